// One catalogue entry: a stage index and the stage template played for it.
#pragma once

#include <cstdint>

namespace Assets::MainGame::InGame::Stages {

class StageObject;

class StageElement {
  public:
    StageElement(std::int32_t id, StageObject& mainStage) : _id(id), _mainStage(&mainStage) {}

    std::int32_t Id() const { return _id; }
    StageObject& MainStage() const { return *_mainStage; }

  private:
    std::int32_t _id;
    StageObject* _mainStage;
};

}  // namespace Assets::MainGame::InGame::Stages
