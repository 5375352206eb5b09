// Builds road parts with their markers.
#include "stage_construction/road/RoadPartBuilder.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include "platform/math/Rotation.h"

#include "platform/physics/MeshCollider.h"
#include "platform/render_state/Material.h"
#include "platform/render_state/Mesh.h"
#include "platform/render_state/MeshRenderer.h"
#include "stage_construction/field/ColliderInfo.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsBonus.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "stage_construction/road/RoadSurface.h"

namespace Assets::MainGame::InGame::Stages {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using RoadType = RoadParts::RoadType;

// Builds road parts as game objects whose shape is given by child markers for their ends and
// centres. Each builder checks its sizes before creating anything, adds the part component, sets
// the markers in the part's local space, and finally calls AddCollider, which derives one surface
// from the part for both hits and drawing. Forks and merges share the same side-step arc, mirrored
// or reversed as needed.
GameObject& RoadPartBuilder::MarkerAt(GameObject& part, const char* name, const Vector3& position,
                                      const Quaternion& rotation) {
    GameObject& marker = GameObject::Create(name, part.GetTransform());
    marker.GetTransform().SetLocalPosition(position);
    marker.GetTransform().SetLocalRotation(rotation);
    return marker;
}

// Finds the halfway point of an arc from the origin to (spread, 0, length). The radius follows
// from (r - spread)² + length² = r². For spread 3 and length 9 it is 90 / 6 = 15, the sweep is
// about 36.9 degrees and the midpoint about (0.77, 0, 4.74). Spread must not be zero, which the
// callers check first.
Vector3 RoadPartBuilder::SideStepMidpoint(float spread, float length) {
    // The circle touches the forward axis at the origin, so its centre lies on the right axis.
    const float radius = (spread * spread + length * length) / (2.f * spread);
    // This is the end's angle seen from the circle's centre. A length beyond the spread makes the
    // radius larger than the spread, so the sweep stays under 90 degrees.
    const float sweep = std::atan2(length, radius - spread);
    return {radius - radius * std::cos(sweep / 2.f), 0.f, radius * std::sin(sweep / 2.f)};
}

// Must come after the markers are set, because the surface is worked out from the part itself.
// Collider and drawn mesh share its vertices, but the mesh may get its own winding.
void RoadPartBuilder::AddCollider(RoadParts& part) {
    const RoadSurface surface = RoadSurface::Of(part);
    GameObject& object = part.GetGameObject();
    object.AddComponent<Engine::MeshCollider>(surface.Vertices(), surface.Indices());
    object.AddComponent<FieldObjects::ColliderInfo>(RoadParts::COLLIDER_TAG, &object);
    object.AddComponent<Engine::MeshRenderer>(SurfaceMesh(surface, object.Name()), RoadMaterial());
}

std::shared_ptr<Engine::Mesh> RoadPartBuilder::SurfaceMesh(const RoadSurface& surface,
                                                           const std::string& name) {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    // A copy is taken because the winding is changed below while the surface's own indices stay as
    // the collider uses them.
    std::vector<std::uint32_t> indices(surface.Indices().begin(), surface.Indices().end());
    // The collider's faces are wound for hits from above; the drawn ones must face up as well.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = surface.Vertices()[indices[i]];
        const Vector3& b = surface.Vertices()[indices[i + 1]];
        const Vector3& c = surface.Vertices()[indices[i + 2]];
        // A negative y means the face looks down, and swapping two corners turns it over. Corners
        // (0, 0, 0), (1, 0, 0) and (0, 0, 1) give y = -1 and are swapped.
        if (glm::cross(b - a, c - a).y < 0.f) std::swap(indices[i + 1], indices[i + 2]);
    }
    mesh->SetGeometry(surface.Vertices(), std::move(indices));
    // Comes after the winding is settled, since a face's normal depends on the order of its
    // corners.
    mesh->RecalculateNormals();
    return mesh;
}

const std::shared_ptr<Engine::Material>& RoadPartBuilder::RoadMaterial() {
    // One shared asphalt material, so every part of every stage draws in one batch.
    static const auto material =
        std::make_shared<Engine::Material>("Road", Engine::Color{0.36f, 0.37f, 0.41f, 1.f});
    return material;
}

RoadParts& RoadPartBuilder::Straight(Transform& parent, const std::string& name, float length, float width) {
    // The negated test rejects NaN as well as zero and negative lengths.
    if (!(length > 0.f)) throw std::invalid_argument("a straight part needs a positive length");
    GameObject& object = GameObject::Create(name, parent);
    RoadParts& part = object.AddComponent<RoadParts>(RoadType::STRAIGHT, width);
    part.SetEnd({&MarkerAt(object, "End0", {0.f, 0.f, length})});
    part.SetCenter(&MarkerAt(object, "Center", {0.f, 0.f, length / 2.f}));
    AddCollider(part);
    return part;
}

RoadParts& RoadPartBuilder::Curve(Transform& parent, const std::string& name, float degrees, float radius) {
    if (!(radius > 0.f) || !(std::abs(degrees) > 0.f && std::abs(degrees) < 180.f)) {
        throw std::invalid_argument("a curve needs a positive radius and a turn between 0 and 180 degrees");
    }
    GameObject& object = GameObject::Create(name, parent);
    RoadParts& part = object.AddComponent<RoadParts>(RoadType::CURVE);
    // A turn to the right goes round a centre on the right, a turn to the left round one on the left.
    const Vector3 center = Engine::VECTOR3_RIGHT * (degrees > 0.f ? radius : -radius);
    const auto pointAt = [&](float turn) {
        // Turns the arm from the centre to the part's origin, so a turn of 0 gives the origin
        // itself. For 90 degrees and radius 10 the centre is (10, 0, 0) and the end (10, 0, 10);
        // for -90 the end is (-10, 0, 10).
        return center + Engine::Rotation::Euler(0.f, turn, 0.f) * -center;
    };
    part.SetEnd({&MarkerAt(object, "End0", pointAt(degrees), Engine::Rotation::Euler(0.f, degrees, 0.f))});
    part.SetCenter(&MarkerAt(object, "Center", pointAt(degrees / 2.f),
                             Engine::Rotation::Euler(0.f, degrees / 2.f, 0.f)));
    AddCollider(part);
    return part;
}

RoadPartsFork& RoadPartBuilder::Fork(Transform& parent, const std::string& name, float spread, float length) {
    // The length must exceed the spread so that the side-step arc turns through less than 90
    // degrees.
    if (!(spread > 0.f) || !(length > spread)) {
        throw std::invalid_argument("a fork needs a positive spread and a length beyond it");
    }
    GameObject& object = GameObject::Create(name, parent);
    RoadPartsFork& part = object.AddComponent<RoadPartsFork>(RoadType::FORK);
    // End 0 is the right branch and end 1 the left, the same order in which routes are listed.
    part.SetEnd({&MarkerAt(object, "End0", {spread, 0.f, length}),
                 &MarkerAt(object, "End1", {-spread, 0.f, length})});
    part.SetCenter(&MarkerAt(object, "Center", {0.f, 0.f, length / 2.f}));
    const Vector3 via = SideStepMidpoint(spread, length);
    part.SetBranchCenters(&MarkerAt(object, "RightCenter", via),
                          &MarkerAt(object, "LeftCenter", {-via.x, 0.f, via.z}));
    AddCollider(part);
    return part;
}

RoadPartsFork& RoadPartBuilder::Merge(Transform& parent, const std::string& name, float spread,
                                      float length) {
    if (!(spread > 0.f) || !(length > spread)) {
        throw std::invalid_argument("a merge needs a positive spread and a length beyond it");
    }
    GameObject& object = GameObject::Create(name, parent);
    RoadPartsFork& part = object.AddComponent<RoadPartsFork>(RoadType::MERGE);
    // With spread 3 and length 9, the entries lie at x = 0, the part's origin, and x = -6, and
    // both lead to the exit at (-3, 0, 9).
    part.SetEnd({&MarkerAt(object, "End0", {-2.f * spread, 0.f, 0.f}),
                 &MarkerAt(object, "End1", {-spread, 0.f, length})});
    // The side test sends a runner right of the centre marker along branch 0, the one from end 0 on the
    // left; so the marker looks back up the road, which turns its right axis to that side.
    part.SetCenter(
        &MarkerAt(object, "Center", {-spread, 0.f, 0.f}, Engine::Rotation::Euler(0.f, 180.f, 0.f)));
    // Each arc is a fork's arc run backwards, meeting the exit with its facing.
    const Vector3 via = SideStepMidpoint(spread, length);
    // Reversing the arc measures its midpoint back from the exit: for spread 3 and length 9 the
    // two points are about (-2.23, 0, 4.26) and (-3.77, 0, 4.26), mirrored about x = -3.
    part.SetBranchCenters(&MarkerAt(object, "RightCenter", {via.x - spread, 0.f, length - via.z}),
                          &MarkerAt(object, "LeftCenter", {-via.x - spread, 0.f, length - via.z}));
    AddCollider(part);
    return part;
}

RoadPartsBonus& RoadPartBuilder::BonusFork(Transform& parent, const std::string& name, float spread,
                                           float length) {
    if (!(spread > 0.f) || !(length > spread)) {
        throw std::invalid_argument("a bonus fork needs a positive spread and a length beyond it");
    }
    GameObject& object = GameObject::Create(name, parent);
    RoadPartsBonus& part = object.AddComponent<RoadPartsBonus>(RoadType::FORK);
    // End 0 steps aside to the right while end 1 lies straight ahead, so only the right branch
    // needs an arc midpoint.
    part.SetEnd(
        {&MarkerAt(object, "End0", {spread, 0.f, length}), &MarkerAt(object, "End1", {0.f, 0.f, length})});
    part.SetCenter(&MarkerAt(object, "Center", {0.f, 0.f, length / 2.f}));
    part.SetRightCenter(&MarkerAt(object, "RightCenter", SideStepMidpoint(spread, length)));
    AddCollider(part);
    return part;
}

RoadPartsBonus& RoadPartBuilder::BonusMerge(Transform& parent, const std::string& name, float spread,
                                            float length) {
    if (!(spread > 0.f) || !(length > spread)) {
        throw std::invalid_argument("a bonus merge needs a positive spread and a length beyond it");
    }
    GameObject& object = GameObject::Create(name, parent);
    RoadPartsBonus& part = object.AddComponent<RoadPartsBonus>(RoadType::MERGE);
    // End 0 is the exit straight ahead and end 1 the side entry, level with the part's origin.
    part.SetEnd(
        {&MarkerAt(object, "End0", {0.f, 0.f, length}), &MarkerAt(object, "End1", {spread, 0.f, 0.f})});
    // Halfway between the two entries at x = 0 and x = spread.
    part.SetCenter(&MarkerAt(object, "Center", {spread / 2.f, 0.f, 0.f}));
    const Vector3 via = SideStepMidpoint(spread, length);
    // The arc runs from the side entry back to the centre line: for spread 3 and length 9 it
    // passes through about (0.77, 0, 4.26).
    part.SetRightCenter(&MarkerAt(object, "RightCenter", {via.x, 0.f, length - via.z}));
    AddCollider(part);
    return part;
}

}  // namespace Assets::MainGame::InGame::Stages
