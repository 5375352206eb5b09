// Builds "AppLaunch", the first scene: only the launch component.
#pragma once

namespace Engine {
class Scene;
}

class AppLaunchScene {
  public:
    static void Build(Engine::Scene& scene);
};
