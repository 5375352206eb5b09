// A scene built by code that shows every kind of thing the renderer draws, to check it without the game.
#pragma once

namespace Engine {
class Scene;
}

namespace Render {

class RenderTestScene {
  public:
    static constexpr const char* NAME = "RenderTest";
    // Where the scene's labels stand on the 1080 x 1920 reference screen, as fractions of it.
    static constexpr float TITLE_LABEL_HEIGHT = 0.93f;
    static constexpr float JAPANESE_LABEL_HEIGHT = 0.16f;

    // Makes the scene loadable by NAME (once per process is enough; again is harmless).
    static void Register();
    static void Build(Engine::Scene& scene);
};

}  // namespace Render
