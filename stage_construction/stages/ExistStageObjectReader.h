// Hands over a stage instance that already exists in the scene.
#pragma once

#include "platform/core/Object.h"
#include "stage_construction/stages/IReadStageObject.h"
#include "stage_construction/stages/StageObject.h"

namespace Assets::MainGame::InGame::Stages {

class ExistStageObjectReader : public IReadStageObject {
  public:
    explicit ExistStageObjectReader(StageObject& stageObject) : _stageObject(&stageObject) {}

    // Throws std::logic_error once the instance has been destroyed.
    StageObject& GetStageObject() const override;

  private:
    Engine::Handle<StageObject> _stageObject;
};

}  // namespace Assets::MainGame::InGame::Stages
