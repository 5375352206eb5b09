// Places a coin-burst marker on the in-run canvas over a point of the world, for a burst that flies to the
// coin counter.
#pragma once

#include "platform/camera/Camera.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Assets::MainGame::InGame::Effects {

class CoinParticleEffectController {
  public:
    CoinParticleEffectController(Engine::RectTransform& coinAssemblePoint, Engine::Camera* inGameCamera,
                                 Engine::RectTransform& particleBeginMarker, float particleRatio);

    // The marker's world position as the in-game camera sees it, as a point of the canvas; amount is not
    // used.
    void Play(int amount);

    Engine::RectTransform* CanvasRectTransform() const { return _canvasRectTransform.Get(); }
    // Screen canvases are drawn over everything, with no camera of their own.
    Engine::Camera* CanvasCamera() const { return nullptr; }

  private:
    Engine::Handle<Engine::RectTransform> _coinAssemblePoint;
    Engine::Handle<Engine::RectTransform> _canvasRectTransform;
    Engine::Handle<Engine::Camera> _inGameCamera;
    float _particleRatio;
    Engine::Handle<Engine::RectTransform> _particleBeginMarker;
};

}  // namespace Assets::MainGame::InGame::Effects
