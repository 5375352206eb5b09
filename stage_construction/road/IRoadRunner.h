// What the road asks of the runner driving on it; the stage play's runner component implements it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::Stages {

class IRoadRunner {
  public:
    virtual ~IRoadRunner() = default;
    // The runner's current level.
    virtual std::int32_t NowLevel() const = 0;

    // The runner component of the loaded scenes, null while there is none.
    static Engine::Component* Find();
};

}  // namespace Assets::MainGame::InGame::Stages
