// This game's screen manager.
#include "shell/screens/manager/UIManager.h"

#include "platform/ui/RectTransformUtility.h"

namespace UITemplate {

// Sets up the keyed screen table that the base class opens screens from, and publishes the manager
// as the current instance. The templates stay owned here, while the base gets plain pointers to
// them, filled in by Awake; until then setUI finds no template and returns null.
UIManager::UIManager(Refs refs)
    : _uiCanvas(refs.uiCanvas),
      _uiCamera(refs.uiCamera),
      _uiStage(refs.uiStage),
      _templates(std::move(refs.templates)) {}

void UIManager::Awake() {
    _inst = this;
    _Stage = _uiStage;
    UIInst.clear();
    UIPrefabList.clear();
    // Each listed key gets an entry, null when it has no template, so GetPrefab returns null for
    // it instead of throwing; a new UIList key must be added here too.
    for (UIList key : {UIList::Result, UIList::Title, UIList::Gaming, UIList::Settings, UIList::UnlockSkin,
                       UIList::Reward, UIList::Garden, UIList::Shop}) {
        auto found = _templates.find(key);
        UIPrefabList[key] = found != _templates.end() ? found->second.get() : nullptr;
    }
    _canCasheList = {UIList::Result};
    _isInitialized = true;
}

void UIManager::OnDestroy() {
    // If a newer manager has taken over, destroying the older one must not clear the newer one's
    // registration.
    if (_inst == this) _inst = nullptr;
}

Engine::Vector2 UIManager::ScreenToCanvasPos(const Engine::RectTransform& parentRect,
                                             Engine::Vector2 screenPos) {
    Engine::Vector2 local{0.f};
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, screenPos, local);
    return local;
}

Engine::Vector2 UIManager::ScreenToCanvasWorldPos(const Engine::RectTransform& parentRect,
                                                  Engine::Vector2 screenPos) {
    Engine::Vector3 world{0.f};
    Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRect, screenPos, world);
    // The depth is dropped, so callers needing z must take it from elsewhere.
    return {world.x, world.y};
}

}  // namespace UITemplate
