// Gathering a surface's geometry, building its mesh and offering it to agents while it is enabled.
#include "platform/navigation/NavMeshSurface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render_state/MeshRenderer.h"

namespace Engine {

// Turns the scene geometry under one object into navigation data and lends that data to the
// NavigationSystem. BuildNavMesh walks the hierarchy through Gather, drops the old data, has
// NavMeshBuilder make the new, and registers it if the component is active and enabled. The
// surface owns the data while the system keeps only a raw pointer, so the data must leave the
// system before it is freed. OnEnable and OnDisable add and withdraw the same data without
// building it again.
NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::NavMeshSurface(const NavMeshBuildSettings& settings) {
    SetSettings(settings);
}

NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Cloneable(other),
      _settings(other._settings),
      _collectRenderMeshes(other._collectRenderMeshes),
      _collectColliders(other._collectColliders) {}

NavMeshSurface::~NavMeshSurface() = default;

// Validation comes before the assignment, so settings it throws on never replace the present ones.
// A mesh already built stays as it was until the next build.
void NavMeshSurface::SetSettings(const NavMeshBuildSettings& settings) {
    NavMeshBuilder::Validate(settings);
    _settings = settings;
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    Gather(GetGameObject(), geometry);
    // Must run while _data still holds the old mesh: the assignment below would otherwise free it
    // with the system still pointing at it.
    RemoveData();
    _data = NavMeshBuilder::Build(geometry, _settings,
                                  &Runtime::Current().Service<NavigationSystem>().TileCache());
    // A disabled surface keeps its result unregistered; OnEnable adds it later.
    if (_data != nullptr && IsActiveAndEnabled())
        Runtime::Current().Service<NavigationSystem>().AddSurface(*_data);
    return _data != nullptr;
}

void NavMeshSurface::RemoveData() {
    if (_data == nullptr) return;
    // The lookup may yield null; then there is no list to leave and the data is just freed.
    if (auto* navigation = Runtime::Current().FindService<NavigationSystem>())
        navigation->RemoveSurface(*_data);
    _data.reset();
}

int NavMeshSurface::PolygonCount() const {
    return _data != nullptr ? _data->PolygonCount() : 0;
}

std::vector<Vector3> NavMeshSurface::Triangles() const {
    return _data != nullptr ? _data->Triangles() : std::vector<Vector3>{};
}

void NavMeshSurface::OnEnable() {
    if (_data != nullptr) Runtime::Current().Service<NavigationSystem>().AddSurface(*_data);
}

void NavMeshSurface::OnDisable() {
    if (_data == nullptr) return;
    if (auto* navigation = Runtime::Current().FindService<NavigationSystem>())
        navigation->RemoveSurface(*_data);
}

// Works depth first, so returning early cuts off the whole subtree. The surface's own object is
// exempt from the agent test, otherwise an agent on it would leave the build empty.
void NavMeshSurface::Gather(const GameObject& object, NavMeshGeometry& geometry) const {
    if (!object.ActiveInHierarchy()) return;
    // Agents walk the surface; their own bodies are not part of it.
    if (&object != &GetGameObject() && object.GetComponent<NavMeshAgent>() != nullptr) return;
    const Matrix4& toWorld = object.GetTransform().LocalToWorldMatrix();
    bool hasSource = false;
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const NavMeshSource*>(component.get());
        if (source == nullptr || !source->Enabled()) continue;
        // Set even if the source turns out to have no mesh, so such a source still silences the
        // object's renderers and colliders.
        hasSource = true;
        if (source->GetShape() == NavMeshSource::Shape::Box) {
            geometry.AddBox(source->Center(), source->Size(), toWorld, source->Walkable());
        } else if (const Mesh* mesh = source->SourceMesh()) {
            geometry.AddMesh(*mesh, toWorld, source->Walkable());
        }
    }
    // An object's own navigation source speaks for it instead of what it draws or collides with.
    if (!hasSource) {
        if (_collectRenderMeshes) GatherRenderMeshes(object, toWorld, geometry);
        // With both flags on, an object can add its drawn mesh and its colliders.
        if (_collectColliders) GatherColliders(object, toWorld, geometry);
    }
    for (const GameObject* child : object.Children()) Gather(*child, geometry);
}

void NavMeshSurface::GatherRenderMeshes(const GameObject& object, const Matrix4& toWorld,
                                        NavMeshGeometry& geometry) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer != nullptr && renderer->Enabled() && renderer->GetMesh() != nullptr) {
            geometry.AddMesh(*renderer->GetMesh(), toWorld, true);
        }
    }
}

void NavMeshSurface::GatherColliders(const GameObject& object, const Matrix4& toWorld,
                                     NavMeshGeometry& geometry) {
    for (const auto& component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider == nullptr || !collider->Enabled() || collider->IsTrigger()) continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            geometry.AddBox(box->Center(), box->Size(), toWorld, true);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            // The offset applies first, in the object's space: with a scale of 2, a center of (1,
            // 0, 0) lands 2 units from the object's origin.
            const Matrix4 meshToWorld = toWorld * glm::translate(Matrix4(1.f), mesh->Center());
            geometry.AddTriangles(mesh->Vertices(), mesh->Indices(), meshToWorld, true);
        }
    }
}

}  // namespace Engine
