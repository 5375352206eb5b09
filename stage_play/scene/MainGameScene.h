// The "MainGame" scene built by code: stage driver and injector, runner, touch input and the run's stage.
#pragma once

#include <memory>

#include "platform/core/Scene.h"
#include "stage_play/scene/MainGameAssets.h"

namespace Assets::MainGame::Scene {

class MainGameScene {
  public:
    static constexpr const char* NAME = "MainGame";

    // Registers the builder under NAME; the assets are kept for every later load.
    static void Register(const std::shared_ptr<const MainGameAssets>& assets);
    static void Build(const MainGameAssets& assets);
    // One run camera per camera id of the tower settings; the goal camera comes after them.
    static int RunCameraCount(const InGameSettings& settings);
};

}  // namespace Assets::MainGame::Scene
