// Builds road parts by code under a piece, each with its markers in place and its collider tagged "Road";
// the layout rules then chain them.
#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render_state/Material.h"
#include "platform/render_state/Mesh.h"
#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

class RoadSurface;

class RoadPartsBonus;
class RoadPartsFork;

class RoadPartBuilder {
  public:
    static RoadParts& Straight(Engine::Transform& parent, const std::string& name, float length,
                               float width = RoadParts::DEFAULT_WIDTH);
    // A circular arc turning by degrees (positive to the right) on the given radius.
    static RoadParts& Curve(Engine::Transform& parent, const std::string& name, float degrees, float radius);
    // Splits into a right branch (end 0) and a left branch (end 1), each spread to the side over length,
    // both leaving with the entry's facing.
    static RoadPartsFork& Fork(Engine::Transform& parent, const std::string& name, float spread,
                               float length);
    // Joins the right branch arriving at the origin and the left one arriving at end 0, 2 x spread to
    // the left, into end 1 midway between them, length ahead.
    static RoadPartsFork& Merge(Engine::Transform& parent, const std::string& name, float spread,
                                float length);
    // The bonus branch (end 0) spreads to the right; the ordinary branch (end 1) runs straight on.
    static RoadPartsBonus& BonusFork(Engine::Transform& parent, const std::string& name, float spread,
                                     float length);
    // The ordinary branch arrives at the origin, the bonus branch at end 1, spread to the right; both
    // leave at end 0, straight ahead of the origin.
    static RoadPartsBonus& BonusMerge(Engine::Transform& parent, const std::string& name, float spread,
                                      float length);

  private:
    // The part's surface as its collider, tagged so that the runner's foot ray knows it for road.
    // The surface a runner's foot ray finds, and the same surface drawn.
    static void AddCollider(RoadParts& part);
    static std::shared_ptr<Engine::Mesh> SurfaceMesh(const RoadSurface& surface, const std::string& name);
    static const std::shared_ptr<Engine::Material>& RoadMaterial();
    static Engine::GameObject& MarkerAt(Engine::GameObject& part, const char* name,
                                        const Engine::Vector3& position,
                                        const Engine::Quaternion& rotation = Engine::QUATERNION_IDENTITY);
    // The point halfway along the arc that leaves the origin facing forward and reaches (spread, 0, length).
    static Engine::Vector3 SideStepMidpoint(float spread, float length);
};

}  // namespace Assets::MainGame::InGame::Stages
