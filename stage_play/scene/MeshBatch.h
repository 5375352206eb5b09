// Many placed copies of small meshes merged into one mesh, so a stage's scenery draws in one call a paint.
#pragma once

#include <memory>
#include <string>

#include "platform/render_state/Mesh.h"

namespace Assets::MainGame::Scene {

class MeshBatch {
  public:
    // A copy of mesh carried by placement (normals follow it under any scale).
    void Add(const Engine::Mesh& mesh, const Engine::Matrix4& placement);
    // A flat quad of the four corners in ring order, turned to face along normal.
    void Quad(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
              const Engine::Vector3& d, const Engine::Vector3& normal = Engine::VECTOR3_UP);
    bool Empty() const { return _indices.empty(); }
    std::shared_ptr<Engine::Mesh> Finish(const std::string& name);

  private:
    std::vector<Engine::Vector3> _vertices;
    std::vector<Engine::Vector3> _normals;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Assets::MainGame::Scene
