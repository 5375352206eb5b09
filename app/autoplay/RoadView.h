// What the autoplay bot sees of the road: the field objects of the stage being played, where each stands
// across its road and how wide it is, gathered once a run; each frame it tells where they are ahead.
#pragma once

#include <vector>

#include "app/autoplay/SeenObject.h"
#include "platform/core/Object.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/road/RoadPath.h"

namespace App {

class RoadView {
  public:
    // Points along a road part searched for the one nearest an object.
    static constexpr int ROAD_SAMPLES = 64;
    // Keep this much clear of a hazard's edge, and this much inside a gate's.
    static constexpr float HAZARD_MARGIN = 0.15f;
    static constexpr float GATE_MARGIN = -0.1f;

    // A new run has begun: its stage's objects are looked up at the next look.
    void Forget();

    // The objects still standing, from the runner's place and facing; runnerHalf is how far the tower
    // reaches to each side of the runner's model.
    std::vector<SeenObject> Seen(const Engine::Vector3& origin, const Engine::Vector3& forward,
                                 const Engine::Vector3& right, float runnerHalf);

    // How far right of a road's centre line a point stands.
    static float OffsetFrom(const Assets::MainGame::InGame::Stages::RoadPath& path,
                            const Engine::Vector3& point);
    // How far an object's colliders reach to each side along a right axis.
    static float HalfWidthAlong(const Engine::Vector3& extents, const Engine::Vector3& right);
    static Engine::Vector3 Extents(const Engine::GameObject& object);

  private:
    struct Tracked {
        Engine::Handle<Assets::MainGame::InGame::FieldObjects::FieldObjectMarker> marker;
        // Across its road, as a player sees it: on a curve the runner's own right axis would misplace
        // objects further ahead. Objects off the road keep none and are placed by the runner's axes.
        bool onRoad = false;
        float side = 0.f;
        Engine::Vector3 extents{0.f};
    };

    void Gather();

    bool _gathered = false;
    std::vector<Tracked> _tracked;
};

}  // namespace App
