// An obstacle on the road.
#include "stage_play/field/Obstacle.h"

#include "stage_play/driver/GameSceneManager.h"

namespace Assets::MainGame::InGame::FieldObjects {

// Applies the animation speed from the stage settings once GameSceneManager exists, using the
// first row whose ID matches; without settings the animator stays as it is.
void Obstacle::Start() {
    StartRoutine(ApplySettings());
}

Engine::Routine Obstacle::ApplySettings() {
    co_await Engine::WaitUntil([] { return static_cast<bool>(GameSceneManager::Inst); });
    const auto& settings = GameSceneManager::Inst->GameSettings().ObstacleSettings;
    if (!settings) co_return;
    for (const auto& row : settings->Datas) {
        if (row.ID != _id) continue;
        // ID 0 leaves the animator's speed alone even when a row matches it.
        if (row.ID != 0 && _anim) _anim->SetSpeed(row.AnimSpeed);
        break;
    }
}

}  // namespace Assets::MainGame::InGame::FieldObjects
