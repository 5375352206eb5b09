// Places the stage of a run in the scene: a fresh copy of the catalogue's template for the stage number.
#pragma once

#include <cstdint>

#include "stage_construction/stages/ExistStageObjectReader.h"

namespace Assets::MainGame::InGame::Stages {

class StageDatabase;

class StageInstantiator {
  public:
    explicit StageInstantiator(const StageDatabase& stageDB) : _stageDB(&stageDB) {}

    // A new copy of the entry's template at the template's own placement, with no parent.
    StageObject& GenerateMainStageInstance(std::int32_t id) const;
    // The stage start of a run: every stage object already in the scene is destroyed (at the end of the
    // frame), then the entry for the stage number is instantiated.
    ExistStageObjectReader BuildRunStage(std::int32_t stageNumber) const;

  private:
    const StageDatabase* _stageDB;
};

}  // namespace Assets::MainGame::InGame::Stages
