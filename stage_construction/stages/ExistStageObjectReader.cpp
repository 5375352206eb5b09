// Hands over an existing stage instance.
#include "stage_construction/stages/ExistStageObjectReader.h"

#include <stdexcept>

namespace Assets::MainGame::InGame::Stages {

StageObject& ExistStageObjectReader::GetStageObject() const {
    if (!_stageObject) throw std::logic_error("the stage instance has been destroyed");
    return *_stageObject;
}

}  // namespace Assets::MainGame::InGame::Stages
