// A floor model's hurt flash.
#include "stage_play/tower/FloorModel.h"

namespace Assets::MainGame::InGame::Players {

// Flashes a floor model's meshes red and back, and gathers or drops the soldiers that still exist
// on it. The flash is a routine that paints, waits and paints again, relying on the own colours
// that Paint stored during the first flash.
Engine::Routine FloorModel::ChangeColor() {
    Paint(Engine::Color{1.f, 0.f, 0.f, 1.f});
    co_await Engine::WaitSeconds(FLASH_SECONDS);
    Paint(std::nullopt);
}

void FloorModel::Paint(const std::optional<Engine::Color>& color) {
    // The parts' own colours are read before the first flash, while no flash has tinted them.
    const bool firstFlash = _ownColors.empty();
    std::size_t part = 0;
    for (const auto& mesh : _mesh) {
        if (!mesh) continue;
        for (Engine::Material* material : mesh->Materials()) {
            // Stored during the first flash only, so a flash that starts while the parts are still
            // red cannot record red as their own colour.
            if (firstFlash) _ownColors.push_back(material->GetColor());
            if (part < _ownColors.size()) material->SetColor(color.value_or(_ownColors[part]));
            ++part;
        }
    }
}

std::vector<Soldier*> FloorModel::LiveSoldiers() const {
    std::vector<Soldier*> live;
    for (const auto& soldier : Soldiers) {
        if (soldier) live.push_back(soldier.Get());
    }
    return live;
}

void FloorModel::DropSoldiers() {
    // Walks a separate list, so Soldiers itself is not being iterated while its soldiers go limp.
    for (Soldier* soldier : LiveSoldiers()) soldier->Drop();
}

void FloorModel::RemapReferences(const Engine::CloneMap& map) {
    for (auto& soldier : Soldiers) soldier.Remap(map);
    for (auto& mesh : _mesh) mesh.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Players
