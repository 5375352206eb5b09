// Builds "Common": the shared service object and the managers that live for the whole process.
#pragma once

namespace Engine {
class Scene;
}

class CommonScene {
  public:
    static void Build(Engine::Scene& scene);
};
