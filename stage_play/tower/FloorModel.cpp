// A floor model's hurt flash.
#include "stage_play/tower/FloorModel.h"

namespace Assets::MainGame::InGame::Players {

Engine::Routine FloorModel::ChangeColor() {
    Paint({1.f, 0.f, 0.f, 1.f});
    co_await Engine::WaitSeconds(FLASH_SECONDS);
    Paint({1.f, 1.f, 1.f, 1.f});
}

void FloorModel::Paint(const Engine::Color& color) {
    for (const auto& mesh : _mesh) {
        if (!mesh) continue;
        for (Engine::Material* material : mesh->Materials()) material->SetColor(color);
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
    for (Soldier* soldier : LiveSoldiers()) soldier->Drop();
}

void FloorModel::RemapReferences(const Engine::CloneMap& map) {
    for (auto& soldier : Soldiers) soldier.Remap(map);
    for (auto& mesh : _mesh) mesh.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Players
