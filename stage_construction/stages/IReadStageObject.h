// The handle through which the stage play receives the stage instance to play.
#pragma once

namespace Assets::MainGame::InGame::Stages {

class StageObject;

class IReadStageObject {
  public:
    virtual ~IReadStageObject() = default;
    virtual StageObject& GetStageObject() const = 0;
};

}  // namespace Assets::MainGame::InGame::Stages
