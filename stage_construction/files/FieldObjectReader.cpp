// Places a stage file's field objects on its road.
#include "stage_construction/files/FieldObjectReader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/util/JsonReader.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/files/StageFileFault.h"
#include "stage_construction/road/RoadBase.h"
#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

using FieldObjects::FieldObjectMarker;
using Kind = FieldObjects::FieldObjectMarker::Kind;

namespace {

// Turns the object entries of a stage file into marker objects on an already laid out road. Place
// walks the entries in order, adds each one's marker count to a running total and hands it to
// PlaceEntry. That resolves piece, route and distance to a pose on the road, and PlaceAt creates
// the object there. Values out of range are reported through StageFileFault, which throws, so
// reading stops at the first fault.
float FloatOr(const Engine::JsonReader& json, std::string_view key, float fallback) {
    return json.Has(key) ? json.Float(key) : fallback;
}

// The index of the entry's route among the piece's routes.
int ChooseRoute(const Engine::JsonReader& entry, const std::vector<RoadRoute>& routes) {
    // With a single route there is nothing to choose, so even a valid route name is refused here
    // instead of being ignored.
    if (routes.size() == 1) {
        if (entry.Has("route")) StageFileFault::At(entry, "route", "only fork and bonus pieces have routes");
        return 0;
    }
    const std::string route = entry.String("route");
    // The numbers index the piece's route list directly and are stored in the marker's placement,
    // so right must stay 0 and left 1.
    if (route == "right") return 0;
    if (route == "left") return 1;
    StageFileFault::At(entry, "route", "expected \"right\" or \"left\", found \"" + route + "\"");
}

void CheckDistance(const Engine::JsonReader& entry, const RoadRoute& route, float distance) {
    // Written as a negated range test so that a NaN distance fails as well; both ends of the route
    // are allowed.
    if (!(distance >= 0.f && distance <= route.Length())) {
        StageFileFault::At(
            entry, "distance",
            fmt::format("{} lies beyond the route, which is {:.2f} long", distance, route.Length()));
    }
}

RoadRoute::Pose PoseOn(const Engine::JsonReader& entry, const RoadRoute& route, float distance) {
    CheckDistance(entry, route, distance);
    return route.PoseAt(distance);
}

// Creates the object as a child of the road part under the pose, then shifts it sideways by the
// offset. A positive offset lies to the right of the direction the pose faces, a negative one to
// the left. entry is used only to report a bad offset.
FieldObjectMarker& PlaceAt(const Engine::JsonReader& entry, const RoadRoute::Pose& pose, float offset,
                           const char* name, Kind kind, const FieldObjectMarker::Placement& placement) {
    const float halfWidth = pose.part->Width() / 2.f;
    if (std::abs(offset) > halfWidth) {
        StageFileFault::At(
            entry, "offset",
            fmt::format("{} puts the {} off the road, whose half width is {}", offset, name, halfWidth));
    }
    Engine::GameObject& object = Engine::GameObject::Create(name, pose.part->GetTransform());
    // The sideways direction comes from the pose's rotation, so offsets stay square to the road in
    // curves too.
    const Engine::Vector3 right = pose.rotation * Engine::VECTOR3_RIGHT;
    object.GetTransform().SetPositionAndRotation(pose.position + right * offset, pose.rotation);
    FieldObjectMarker& marker = object.AddComponent<FieldObjectMarker>(kind);
    marker.SetPlacement(placement);
    return marker;
}

// owner holds the offset: the gate itself, or the pair it belongs to.
FieldObjectMarker& PlaceGate(const Engine::JsonReader& owner, const Engine::JsonReader& gate,
                             const RoadRoute::Pose& pose, float offset,
                             const FieldObjectMarker::Placement& placement) {
    const std::string type = gate.String("type");
    FieldObjectMarker::GateType gateType = FieldObjectMarker::GateType::FLOOR;
    if (type == "LEVEL") {
        gateType = FieldObjectMarker::GateType::LEVEL;
    } else if (type != "FLOOR") {
        StageFileFault::At(gate, "type", "expected \"FLOOR\" or \"LEVEL\", found \"" + type + "\"");
    }
    // The owner goes in, not the gate, because a pair's offset is written on the pair and a fault
    // must point there.
    FieldObjectMarker& marker = PlaceAt(owner, pose, offset, "Gate", Kind::GATE, placement);
    marker.SetGate(gateType, gate.Float("value"));
    return marker;
}

// Piece, route and distance are read before the kind is matched, so an entry with several mistakes
// reports those first and an unknown kind last.
void PlaceEntry(const Engine::JsonReader& entry, const std::vector<RoadBase*>& pieces) {
    const std::string kind = entry.String("kind");
    const int index = entry.Int("piece");
    if (index < 0 || index >= static_cast<int>(pieces.size())) {
        StageFileFault::At(entry, "piece",
                           fmt::format("expected a piece index from 0 to {}", pieces.size() - 1));
    }
    const std::vector<RoadRoute> routes = pieces[index]->Routes();
    const int routeIndex = ChooseRoute(entry, routes);
    // This refers into the local routes vector, which therefore has to live until the entry is
    // placed.
    const RoadRoute& route = routes[routeIndex];
    const float distance = entry.Float("distance");
    const FieldObjectMarker::Placement placement{index, routeIndex, distance};
    if (kind == "gates") {
        const float offset = FloatOr(entry, "offset", FieldObjectReader::GATE_OFFSET);
        // The left gate gets the negated offset, so zero would stack both gates and a negative
        // value would swap their sides.
        if (!(offset > 0.f))
            StageFileFault::At(entry, "offset", "a pair's gates stand a positive offset to each side");
        const RoadRoute::Pose pose = PoseOn(entry, route, distance);
        FieldObjectMarker& left = PlaceGate(entry, entry.Object("left"), pose, -offset, placement);
        FieldObjectMarker& right = PlaceGate(entry, entry.Object("right"), pose, offset, placement);
        // Each gate points at the other, so whichever one is met first leads to its partner.
        left.SetPairGate(&right);
        right.SetPairGate(&left);
        return;
    }
    const float offset = FloatOr(entry, "offset", 0.f);
    if (kind == "gate") {
        PlaceGate(entry, entry, PoseOn(entry, route, distance), offset, placement);
    } else if (kind == "obstacle") {
        PlaceAt(entry, PoseOn(entry, route, distance), offset, "Obstacle", Kind::OBSTACLE, placement)
            .SetObstacleId(entry.Int("id"));
    } else if (kind == "bomb") {
        PlaceAt(entry, PoseOn(entry, route, distance), offset, "Bomb", Kind::BOMB, placement);
    } else if (kind == "coin") {
        // Checked ahead of the row so that a bad start is blamed on the distance and not on the
        // count.
        CheckDistance(entry, route, distance);
        const int count = entry.Has("count") ? entry.Int("count") : 1;
        if (count < 1) StageFileFault::At(entry, "count", "must be at least 1");
        const float spacing = FloatOr(entry, "spacing", FieldObjectReader::COIN_SPACING);
        if (!(spacing > 0.f)) StageFileFault::At(entry, "spacing", "must be greater than 0");
        // A row has one gap fewer than coins: 5 coins from 10 with spacing 2 end at 18, so the
        // route must be at least 18 long.
        if (distance + spacing * static_cast<float>(count - 1) > route.Length()) {
            StageFileFault::At(entry, "count", "the row of coins runs beyond the route");
        }
        for (int i = 0; i < count; ++i) {
            // Each coin gets its own pose and stores its own distance, not that of the row's
            // start, so a row follows curves and may span several parts.
            const float along = distance + spacing * static_cast<float>(i);
            PlaceAt(entry, PoseOn(entry, route, along), offset, "Coin", Kind::COIN,
                    {index, routeIndex, along});
        }
    } else {
        StageFileFault::At(
            entry, "kind",
            "expected \"gates\", \"gate\", \"obstacle\", \"bomb\" or \"coin\", found \"" + kind + "\"");
    }
}

// How many markers the entry places.
long long MarkerCount(const Engine::JsonReader& entry) {
    const std::string kind = entry.String("kind");
    if (kind == "gates") return 2;
    // A count below 1 is taken as 1 here so that it cannot lower the total; PlaceEntry then
    // reports it.
    if (kind == "coin" && entry.Has("count")) return std::max(entry.Int("count"), 1);
    return 1;
}

}  // namespace

void FieldObjectReader::Place(const std::vector<Engine::JsonReader>& entries,
                              const std::vector<RoadBase*>& pieces) {
    // Wider than int, so adding a huge count from the file to the total cannot overflow before the
    // limit is tested.
    long long markers = 0;
    for (const Engine::JsonReader& entry : entries) {
        markers += MarkerCount(entry);
        // Tested before the entry is placed, so an oversized coin row is refused without creating
        // any of its coins. A total of exactly the limit still passes.
        if (markers > MAX_FIELD_OBJECTS) {
            entry.Fail(
                fmt::format("the stage would hold more than {} field objects, the most a stage may hold",
                            MAX_FIELD_OBJECTS));
        }
        PlaceEntry(entry, pieces);
    }
}

}  // namespace Assets::MainGame::InGame::Stages
