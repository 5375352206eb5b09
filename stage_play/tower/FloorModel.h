// One of a floor's models, shown for one rank: its soldiers and the meshes that flash when the tower is hurt.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render_state/MeshRenderer.h"

namespace Assets::MainGame::InGame::Players {

class FloorModel : public Engine::Cloneable<FloorModel, Engine::Component> {
  public:
    static constexpr float FLASH_SECONDS = 0.3f;

    void SetMeshes(const std::vector<Engine::MeshRenderer*>& meshes) {
        _mesh.assign(meshes.begin(), meshes.end());
    }

    // Red, then white again 0.3 seconds later.
    Engine::Routine ChangeColor();

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    void Paint(const Engine::Color& color);

    std::vector<Engine::Handle<Engine::MeshRenderer>> _mesh;
};

}  // namespace Assets::MainGame::InGame::Players
