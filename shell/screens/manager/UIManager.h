// This game's screen manager, keyed by UIList, with the canvas coordinate conversions.
#pragma once

#include <map>
#include <memory>

#include "platform/camera/Camera.h"
#include "platform/math/Vector.h"
#include "platform/ui/RectTransform.h"
#include "shell/screens/manager/UIList.h"
#include "shell/screens/manager/UIManagerBase.h"

namespace UITemplate {

class UIManager final : public UIManagerBase<UIList> {
  public:
    struct Refs {
        Engine::GameObject* uiCanvas = nullptr;
        Engine::Camera* uiCamera = nullptr;
        Engine::GameObject* uiStage = nullptr;
        // The template of each key; a key left out has none.
        std::map<UIList, std::unique_ptr<Engine::GameObject>> templates;
    };

    explicit UIManager(Refs refs);

    // The last created manager.
    static UIManager* Inst() { return _inst.Get(); }
    bool isInitialized() const { return _isInitialized; }

    // The screen point in the local coordinates of parentRect.
    static Engine::Vector2 ScreenToCanvasPos(const Engine::RectTransform& parentRect,
                                             Engine::Vector2 screenPos);
    // The x and y of the world point on parentRect's plane under the screen point.
    static Engine::Vector2 ScreenToCanvasWorldPos(const Engine::RectTransform& parentRect,
                                                  Engine::Vector2 screenPos);

    Engine::GameObject* UICanvas() const { return _uiCanvas.Get(); }
    // Screen canvases need no camera for conversions; kept for canvases that are drawn through one.
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline Engine::Handle<UIManager> _inst;

    Engine::Handle<Engine::GameObject> _uiCanvas;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::Handle<Engine::GameObject> _uiStage;
    std::map<UIList, std::unique_ptr<Engine::GameObject>> _templates;
    bool _isInitialized = false;
};

}  // namespace UITemplate
