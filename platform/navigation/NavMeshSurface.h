// Builds, at run time, the navigation mesh of the walkable geometry under its object.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshData;
class NavMeshGeometry;

class NavMeshSurface : public Cloneable<NavMeshSurface, Component> {
  public:
    NavMeshSurface();
    explicit NavMeshSurface(const NavMeshBuildSettings& settings);
    // A copy takes the settings, not the built mesh: build the copy again.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& Settings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings);
    // Mesh renderers without a navigation source of their own count as walkable geometry.
    bool CollectRenderMeshes() const { return _collectRenderMeshes; }
    void SetCollectRenderMeshes(bool collect) { _collectRenderMeshes = collect; }
    // Solid box and mesh colliders without a navigation source of their own count as walkable
    // geometry; triggers, spheres and capsules never do.
    bool CollectColliders() const { return _collectColliders; }
    void SetCollectColliders(bool collect) { _collectColliders = collect; }

    // Gathers the geometry of this object and its active children, in world space as they stand
    // now, and replaces the mesh. Objects carrying an agent, and their children, are left out.
    // False, with the reason in the log, when nothing walkable came of it.
    bool BuildNavMesh();
    void RemoveData();
    bool HasNavMesh() const { return _data != nullptr; }
    int PolygonCount() const;
    // Three corners per triangle of the built surface, for debug drawing.
    std::vector<Vector3> Triangles() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Gather(const GameObject& object, NavMeshGeometry& geometry) const;
    static void GatherRenderMeshes(const GameObject& object, const Matrix4& toWorld,
                                   NavMeshGeometry& geometry);
    static void GatherColliders(const GameObject& object, const Matrix4& toWorld, NavMeshGeometry& geometry);

    NavMeshBuildSettings _settings;
    bool _collectRenderMeshes = true;
    bool _collectColliders = false;
    std::unique_ptr<NavMeshData> _data;
};

}  // namespace Engine
