// Places the stage of a run in the scene.
#include "stage_construction/stages/StageInstantiator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "stage_construction/stages/StageDatabase.h"

namespace Assets::MainGame::InGame::Stages {

// Turns a stage number into a stage in the scene. BuildRunStage has the database fold the number
// into an entry id, and GenerateMainStageInstance copies that entry's template.
StageObject& StageInstantiator::GenerateMainStageInstance(std::int32_t id) const {
    return Engine::GameObject::Instantiate(_stageDB->GetMainStage(id));
}

ExistStageObjectReader StageInstantiator::BuildRunStage(std::int32_t stageNumber) const {
    // Searched before the new copy exists, or the copy would be destroyed too.
    for (StageObject* old : Engine::GameObject::FindObjectsOfType<StageObject>(true)) {
        Engine::Destroy(&old->GetGameObject());
    }
    return ExistStageObjectReader(GenerateMainStageInstance(_stageDB->EntryIdFor(stageNumber)));
}

}  // namespace Assets::MainGame::InGame::Stages
