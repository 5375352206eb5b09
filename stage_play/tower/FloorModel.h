// One of a floor's models, shown for one rank: its soldiers and the meshes that flash when the tower is hurt.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render_state/MeshRenderer.h"
#include "stage_play/soldier/Soldier.h"

namespace Assets::MainGame::InGame::Players {

using Soldier = Soldiers::Soldier;

class FloorModel : public Engine::Cloneable<FloorModel, Engine::Component> {
  public:
    static constexpr float FLASH_SECONDS = 0.3f;

    void SetMeshes(const std::vector<Engine::MeshRenderer*>& meshes) {
        _mesh.assign(meshes.begin(), meshes.end());
    }

    void SetSoldiers(const std::vector<Soldier*>& soldiers) {
        Soldiers.assign(soldiers.begin(), soldiers.end());
    }
    // The soldiers still standing on this model.
    std::vector<Soldier*> LiveSoldiers() const;
    // The floor left the tower: every soldier on it goes limp.
    void DropSoldiers();

    // Red, then its own colours again 0.3 seconds later.
    Engine::Routine ChangeColor();

    std::vector<Engine::Handle<Soldier>> Soldiers;

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    // Every part in one colour, or each back in the colour of its own material.
    void Paint(const std::optional<Engine::Color>& color);

    std::vector<Engine::Handle<Engine::MeshRenderer>> _mesh;
    std::vector<Engine::Color> _ownColors;
};

}  // namespace Assets::MainGame::InGame::Players
