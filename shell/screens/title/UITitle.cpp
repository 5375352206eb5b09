// The title screen.
#include "shell/screens/title/UITitle.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace UITemplate {

using Parts::Scripts::Title::Interact::IGameBeginInteraction;

// Holds the title screen's parts as handles and shows or hides the screen through its game
// object's active flag. Initialize has to run before RegisterGameBeginCallback, because it finds
// the child component that the callback is attached to; until then registration returns without
// effect.
UITitle::UITitle(const Refs& refs)
    : _coinView(refs.coinView),
      _levelView(refs.levelView),
      _progressPointView(refs.progressPointView),
      _progressGaugeView(refs.progressGaugeView),
      _settingButton(refs.settingButton),
      _skinButton(refs.skinButton),
      _noAdsButton(refs.noAdsButton),
      _startButton(refs.startButton) {}

void UITitle::Initialize() {
    if (auto* points = _progressPointView.Get()) points->Initialize();
    _gameBeginInteraction = nullptr;
    for (Engine::Component* component : GetGameObject().GetComponentsInChildren<Engine::Component>(true)) {
        if (dynamic_cast<IGameBeginInteraction*>(component) != nullptr) {
            // The first match wins. It is kept as a plain Component handle, and
            // GameBeginInteraction casts it back to the interface on each use.
            _gameBeginInteraction = component;
            break;
        }
    }
    Close();
}

void UITitle::RegisterGameBeginCallback(std::function<void()> callback) {
    IGameBeginInteraction* interaction = GameBeginInteraction();
    if (interaction == nullptr) return;
    Engine::Event<void()>* onBeginGame = interaction->OnBeginGame();
    if (onBeginGame == nullptr) {
        Engine::Debug::Log("ボタンがない！");
        return;
    }
    onBeginGame->Add(*this, std::move(callback));
}

void UITitle::Activate() {
    GetGameObject().SetActive(true);
}

void UITitle::Close() {
    GetGameObject().SetActive(false);
}

// A dynamic_cast of a null pointer gives null, so an unset handle needs no check of its own.
IGameBeginInteraction* UITitle::GameBeginInteraction() const {
    return dynamic_cast<IGameBeginInteraction*>(_gameBeginInteraction.Get());
}

}  // namespace UITemplate
