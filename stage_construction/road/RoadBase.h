// A road piece of a stage: where the next piece starts, its layout rule and the ways through it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadRoute.h"

namespace Assets::MainGame::InGame::Stages {

class RoadBase : public Engine::Component {
  public:
    // World position and orientation where the next piece starts.
    virtual Engine::Vector3 GetEndPos() const = 0;
    virtual Engine::Quaternion GetEndRotation() const = 0;
    // Places the piece's parts end to start, from the piece's own origin.
    virtual void AlignRoadParts() = 0;
    // Every way from the piece's start to its end, the right-hand one first.
    virtual std::vector<RoadRoute> Routes() const = 0;

  protected:
    using PartList = std::vector<Engine::Handle<RoadParts>>;
    // Entry 0 is a piece's start marker, entry 1 its end marker.
    using Points = std::vector<Engine::Handle<Engine::GameObject>>;

    // Puts the first part at the given world placement and each later one at the end marker 0 of the
    // part before it; returns the last part placed, null for an empty list.
    static RoadParts* ChainParts(const PartList& parts, const Engine::Vector3& position,
                                 const Engine::Quaternion& rotation);
    static bool AllPresent(const PartList& parts);
    void AddToRoute(RoadRoute& route, const PartList& parts) const;
    template <class T>
    T& Require(const Engine::Handle<T>& part, const char* what) const {
        if (!part) throw std::logic_error("road piece '" + GetGameObject().Name() + "' lacks its " + what);
        return *part;
    }
    static void Remap(PartList& parts, const Engine::CloneMap& map);
    static void Remap(Points& points, const Engine::CloneMap& map);
    // The end marker (entry 1) of a point list; a piece without one is an authoring fault.
    const Engine::Transform& EndPoint(const Points& points) const;
};

}  // namespace Assets::MainGame::InGame::Stages
