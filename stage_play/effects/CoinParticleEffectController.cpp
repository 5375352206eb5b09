// The coin-burst marker's placement.
#include "stage_play/effects/CoinParticleEffectController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace Assets::MainGame::InGame::Effects {

// Moves a marker from its world position to the matching spot on the canvas, going through screen
// coordinates. The constructor looks up the canvas once, from the parents of the coin assemble
// point, and Play uses it for each conversion. The objects are held by handles, and Play tests the
// ones it needs before use.
CoinParticleEffectController::CoinParticleEffectController(Engine::RectTransform& coinAssemblePoint,
                                                           Engine::Camera* inGameCamera,
                                                           Engine::RectTransform& particleBeginMarker,
                                                           float particleRatio)
    : _coinAssemblePoint(&coinAssemblePoint),
      _inGameCamera(inGameCamera),
      _particleRatio(particleRatio),
      _particleBeginMarker(&particleBeginMarker) {
    // Without a canvas above the assemble point the handle stays empty, and Play then does
    // nothing.
    if (auto* canvas = coinAssemblePoint.GetGameObject().GetComponentInParent<Engine::Canvas>())
        _canvasRectTransform = canvas->GetGameObject().GetComponent<Engine::RectTransform>();
}

void CoinParticleEffectController::Play(int) {
    if (!_inGameCamera || !_canvasRectTransform || !_particleBeginMarker) return;
    Engine::Transform& marker = _particleBeginMarker->GetTransform();
    const Engine::Vector3 screen = _inGameCamera->WorldToScreenPoint(marker.Position());
    Engine::Vector2 local{0.f};
    // A failed conversion leaves the marker where it was; the screen depth is dropped.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_canvasRectTransform,
                                                                          {screen.x, screen.y}, local))
        return;
    marker.SetLocalPosition({local.x, local.y, 0.f});
}

}  // namespace Assets::MainGame::InGame::Effects
