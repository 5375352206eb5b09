// Builds road pieces and the goal area from their shapes.
#include "stage_construction/road/RoadPieceBuilder.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/math/Rotation.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/field/FieldObjectMarker.h"
#include "stage_construction/road/ForkSign.h"
#include "stage_construction/road/Road.h"
#include "stage_construction/road/RoadPartBuilder.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsBonus.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "stage_construction/stages/Goal.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using FieldObjects::ColliderInfo;
using FieldObjects::FieldObjectMarker;

namespace {

// Signs stand this far before the fork, to the side of the branch they show.
constexpr float SIGN_LEAD = 4.f;
constexpr float SIGN_SIDE = 1.5f;
// Thickness of the goal area's walkable slab, whose top is the road surface.
constexpr float NAV_SLAB = 0.2f;

// Turns the first problem a shape reports into an exception, such as "length: must be greater than
// 0". The builders call it before making anything from that shape, while Check alone lets a caller
// read the problem without a throw.
template <class Shape>
void Require(const Shape& shape) {
    if (auto problem = shape.Check()) throw std::invalid_argument(problem->field + ": " + problem->problem);
}

// Tests the upper limit alone. NaN passes here, so the callers test their lower limits in the
// negated form !(x > y), which is true for NaN and rejects it.
std::optional<RoadPieceBuilder::ShapeProblem> CheckLength(const char* field, float value) {
    if (value > RoadPieceBuilder::MAX_LENGTH) {
        return RoadPieceBuilder::ShapeProblem{
            field, fmt::format("must be at most {}", RoadPieceBuilder::MAX_LENGTH)};
    }
    return std::nullopt;
}

// Shared by both kinds of split, which differ in the minimum spread and its message. The first
// failing rule is the one reported, so the spread is known to be good by the time the lengths are
// compared with it.
std::optional<RoadPieceBuilder::ShapeProblem> CheckSpread(float spread, float forkLength, float mergeLength,
                                                          float minimum, const char* why) {
    if (!(spread > minimum)) return RoadPieceBuilder::ShapeProblem{"spread", why};
    for (const auto& [field, value] : {std::pair{"spread", spread}, std::pair{"forkLength", forkLength},
                                       std::pair{"mergeLength", mergeLength}}) {
        if (auto problem = CheckLength(field, value)) return problem;
    }
    // An arc that leaves facing forward and ends spread to the side and length ahead turns through
    // 2 x atan(spread / length). A length above the spread keeps that below 90 degrees: spread 6
    // over length 12 turns about 53.
    if (!(forkLength > spread)) {
        return RoadPieceBuilder::ShapeProblem{"forkLength", "must be greater than the spread"};
    }
    if (!(mergeLength > spread)) {
        return RoadPieceBuilder::ShapeProblem{"mergeLength", "must be greater than the spread"};
    }
    return std::nullopt;
}

}  // namespace

// Reads just the fields its kind uses: a straight ignores angle and radius, a curve ignores
// length.
std::optional<RoadPieceBuilder::ShapeProblem> RoadPieceBuilder::PartShape::Check() const {
    if (kind == Kind::STRAIGHT) {
        if (!(length > 0.f)) return ShapeProblem{"length", "must be greater than 0"};
        return CheckLength("length", length);
    }
    // The inner edge runs half a width inside the centre line, so a smaller radius would carry it
    // past the circle's centre.
    if (!(radius >= MIN_CURVE_RADIUS)) {
        return ShapeProblem{"radius",
                            fmt::format("must be at least {}, half the road's width", MIN_CURVE_RADIUS)};
    }
    if (auto problem = CheckLength("radius", radius)) return problem;
    // The sign gives the side, so -90 is a valid left turn. A half turn is refused because its
    // start, circle centre and end fall on one line, which leaves RoadPath::DistanceTo without a
    // plane for the arc.
    if (!(std::abs(angle) > 0.f && std::abs(angle) < 180.f)) {
        return ShapeProblem{"angle", "must lie between -180 and 180 degrees, exclusive, and not be 0"};
    }
    return std::nullopt;
}

std::optional<RoadPieceBuilder::ShapeProblem> RoadPieceBuilder::ForkShape::Check() const {
    // Both branches move aside, so their centre lines end up two spreads apart. With a road 4
    // wide, a spread of 2.5 puts them 5 apart, which is enough.
    return CheckSpread(spread, forkLength, mergeLength, RoadParts::DEFAULT_WIDTH / 2.f,
                       "must be greater than half the road width, or the branches overlap");
}

std::optional<RoadPieceBuilder::ShapeProblem> RoadPieceBuilder::BonusShape::Check() const {
    if (level < 1) return ShapeProblem{"level", "must be at least 1"};
    // Here the ordinary branch runs straight on and the centre lines are just one spread apart, so
    // the minimum is the full width: 2.5 would overlap on a road 4 wide.
    return CheckSpread(spread, forkLength, mergeLength, RoadParts::DEFAULT_WIDTH,
                       "must be greater than the road width, or the branches overlap");
}

std::optional<RoadPieceBuilder::ShapeProblem> RoadPieceBuilder::GoalShape::Check() const {
    if (!(goalLine >= 0.f)) return ShapeProblem{"goalLine", "must not be negative"};
    if (!(tower > goalLine)) return ShapeProblem{"tower", "must lie beyond the goal line"};
    if (!(giant > tower)) return ShapeProblem{"giant", "must lie beyond the tower position"};
    if (!(length >= giant)) return ShapeProblem{"length", "must reach the giant"};
    if (auto problem = CheckLength("length", length)) return problem;
    if (!(width >= RoadParts::DEFAULT_WIDTH && width <= MAX_GOAL_WIDTH)) {
        return ShapeProblem{"width", fmt::format("must lie between the road's width {} and {}",
                                                 RoadParts::DEFAULT_WIDTH, MAX_GOAL_WIDTH)};
    }
    return std::nullopt;
}

// The position is local to the parent. A marker hung under a part or an end marker therefore moves
// with it when the parts are laid out.
GameObject& RoadPieceBuilder::Marker(Transform& parent, const char* name, const Vector3& position) {
    GameObject& marker = GameObject::Create(name, parent);
    marker.GetTransform().SetLocalPosition(position);
    return marker;
}

// The box is centred half its height up, so it stands on the object's origin and reaches
// TRIGGER_HEIGHT above it. As a trigger it reports contact without blocking the runner.
void RoadPieceBuilder::AddTrigger(GameObject& object, float width) {
    object
        .AddComponent<Engine::BoxCollider>(Vector3(0.f, TRIGGER_HEIGHT / 2.f, 0.f),
                                           Vector3(width, TRIGGER_HEIGHT, TRIGGER_DEPTH))
        .SetTrigger(true);
}

// Creates the parts under one parent in list order without chaining them. A bad shape throws when
// its turn comes, with the parts before it already created.
std::vector<RoadParts*> RoadPieceBuilder::Parts(Transform& parent, const std::string& prefix,
                                                const std::vector<PartShape>& shapes) {
    std::vector<RoadParts*> parts;
    for (const PartShape& shape : shapes) {
        Require(shape);
        // The number is the count so far, so the prefix "Right" gives Right0, Right1 and so on.
        const std::string name = prefix + std::to_string(parts.size());
        parts.push_back(shape.kind == PartShape::Kind::STRAIGHT
                            ? &RoadPartBuilder::Straight(parent, name, shape.length)
                            : &RoadPartBuilder::Curve(parent, name, shape.angle, shape.radius));
    }
    return parts;
}

Road& RoadPieceBuilder::Plain(Transform& parent, const std::string& name,
                              const std::vector<PartShape>& shapes) {
    // Checked before the object is created, and needed because parts.back() below is undefined on
    // an empty list.
    if (shapes.empty()) throw std::invalid_argument("a road needs at least one part");
    GameObject& object = GameObject::Create(name, parent);
    Road& road = object.AddComponent<Road>();
    const std::vector<RoadParts*> parts = Parts(object.GetTransform(), "Part", shapes);
    road.SetRoadParts(parts);
    // The end point hangs under the last part's end marker and so follows the layout, while the
    // start point belongs to the piece itself.
    road.SetPointList({&Marker(object.GetTransform(), "Start"), &Marker(parts.back()->End(0), "End")});
    return road;
}

// Checks the shape and both lists first, then creates fork, branches and merge side by side under
// the piece. Branch parts are still checked one at a time inside Parts.
Road_Fork& RoadPieceBuilder::Fork(Transform& parent, const std::string& name, const ForkShape& shape,
                                  const std::vector<PartShape>& right, const std::vector<PartShape>& left) {
    Require(shape);
    if (right.empty() || left.empty()) throw std::invalid_argument("a fork needs parts on both branches");
    GameObject& object = GameObject::Create(name, parent);
    Transform& transform = object.GetTransform();
    Road_Fork& road = object.AddComponent<Road_Fork>();
    RoadPartsFork& fork = RoadPartBuilder::Fork(transform, "Fork", shape.spread, shape.forkLength);
    const std::vector<RoadParts*> rightParts = Parts(transform, "Right", right);
    const std::vector<RoadParts*> leftParts = Parts(transform, "Left", left);
    RoadPartsFork& merge = RoadPartBuilder::Merge(transform, "Merge", shape.spread, shape.mergeLength);
    road.SetParts(&fork, rightParts, leftParts, &merge);
    // End 1 is the exit shared by both branches of this merge; its end 0 is where the left branch
    // arrives.
    road.SetPointList({&Marker(transform, "Start"), &Marker(merge.End(1), "End")});
    GameObject* signs[2];
    for (int direction = 0; direction < 2; ++direction) {
        // Direction 0 is the right branch, so its sign stands at x = 1.5 and the other at x =
        // -1.5, both at z = -4 in the fork's own space. The fork's origin is its entry, so
        // negative z lies on the approach.
        const float side = direction == 0 ? SIGN_SIDE : -SIGN_SIDE;
        signs[direction] =
            &Marker(fork.GetTransform(), direction == 0 ? "Sign0" : "Sign1", {side, 0.f, -SIGN_LEAD});
        signs[direction]->AddComponent<ForkSign>(&road, direction);
    }
    // The order matters: the fork destroys the sign whose index equals the direction taken.
    fork.SetSigns(signs[0], signs[1]);
    return road;
}

// Differs from Fork in having entry parts before the split and a trigger at their end. The right
// list belongs to the bonus branch, which is branch 0 of both the fork and the merge.
Road_Bonus& RoadPieceBuilder::Bonus(Transform& parent, const std::string& name, const BonusShape& shape,
                                    const std::vector<PartShape>& enter, const std::vector<PartShape>& right,
                                    const std::vector<PartShape>& left) {
    Require(shape);
    // The entry list must have a part because the hit box is hung on the last one's end.
    if (enter.empty() || right.empty() || left.empty()) {
        throw std::invalid_argument("a bonus road needs entry parts and parts on both branches");
    }
    GameObject& object = GameObject::Create(name, parent);
    Transform& transform = object.GetTransform();
    Road_Bonus& road = object.AddComponent<Road_Bonus>();
    road.SetLevel(shape.level);
    const std::vector<RoadParts*> enterParts = Parts(transform, "Enter", enter);
    RoadPartsBonus& fork = RoadPartBuilder::BonusFork(transform, "Fork", shape.spread, shape.forkLength);
    const std::vector<RoadParts*> rightParts = Parts(transform, "Right", right);
    const std::vector<RoadParts*> leftParts = Parts(transform, "Left", left);
    RoadPartsBonus& merge = RoadPartBuilder::BonusMerge(transform, "Merge", shape.spread, shape.mergeLength);
    road.SetParts(enterParts, &fork, rightParts, leftParts, &merge);
    // A bonus merge leaves by end 0, unlike the plain merge above, which leaves by end 1. Its end
    // 1 is where the bonus branch arrives.
    road.SetPointList({&Marker(transform, "Start"), &Marker(merge.End(0), "End")});
    // Set back from the end of the entry, so the runner meets it before the fork part, which fixes
    // its branch at the first rotation query.
    GameObject& hitBox = Marker(enterParts.back()->End(0), "HitBox", {0.f, 0.f, -HIT_BOX_LEAD});
    AddTrigger(hitBox, RoadParts::DEFAULT_WIDTH);
    road.SetHitBox(&hitBox.AddComponent<FieldObjects::ColliderDelegator>());
    return road;
}

// Lays the goal out on a single straight part. The goal line, tower, slab and giant are children
// of that part, so their z values are distances from its start and they move with it.
Goal& RoadPieceBuilder::GoalArea(Transform& parent, const GoalShape& shape) {
    Require(shape);
    GameObject& object = GameObject::Create("Goal", parent);
    Transform& transform = object.GetTransform();
    Goal& goal = object.AddComponent<Goal>();
    GameObject& partsParent = Marker(transform, "Parts");
    // Takes the shape's own width in place of the default, and the trigger and slab below use the
    // same value to match the road from edge to edge.
    RoadParts& road =
        RoadPartBuilder::Straight(partsParent.GetTransform(), "GoalRoad", shape.length, shape.width);
    goal.SetParts(&partsParent, {&road});
    Transform& onRoad = road.GetTransform();
    // The begin point sits under the goal object and the end point under the road's end marker, so
    // the latter lies a full length ahead.
    goal.SetPoints(&Marker(transform, "BeginPoint"), &Marker(road.End(0), "EndPoint"));
    GameObject& goalLine = Marker(onRoad, "GoalLine", {0.f, 0.f, shape.goalLine});
    goalLine.AddComponent<ColliderInfo>("Goal", &object);
    // As wide as the road, so a runner on it cannot pass beside the line.
    AddTrigger(goalLine, shape.width);
    goal.SetGoalLine(&goalLine);
    goal.SetTowerPos(&Marker(onRoad, "TowerPos", {0.f, 0.f, shape.tower}));
    // The walkable slab under the whole goal road: the tower position, the kick point and the giant's start.
    GameObject& surface = Marker(onRoad, "NavMeshSurface", {0.f, 0.f, shape.length / 2.f});
    goal.SetNavMeshSurface(&surface.AddComponent<Engine::NavMeshSurface>());
    // The slab is 0.2 thick and centred 0.1 below the surface object, so its top is level with it.
    // That object stands at half the length, so for a length of 50 it is at z = 25 and the slab
    // covers 0 to 50.
    surface.AddComponent<Engine::NavMeshSource>(
        Engine::NavMeshSource::Box({shape.width, NAV_SLAB, shape.length}, {0.f, -NAV_SLAB / 2.f, 0.f}));
    // GoalShape::Check keeps this distance within the length, so the giant starts on the slab and
    // not beyond its edge.
    GameObject& giant = Marker(onRoad, "Enemy", {0.f, 0.f, shape.giant});
    // The giant faces the tower it walks to.
    giant.GetTransform().SetLocalRotation(Engine::Rotation::Euler(0.f, 180.f, 0.f));
    giant.AddComponent<FieldObjectMarker>(FieldObjectMarker::Kind::ENEMY);
    goal.SetEnemy(&giant);
    return goal;
}

}  // namespace Assets::MainGame::InGame::Stages
