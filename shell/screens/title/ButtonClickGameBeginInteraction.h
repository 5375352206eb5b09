// A start control that begins the run on a click of the button on its own object.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "shell/screens/title/IGameBeginInteraction.h"

namespace UITemplate::Parts::Scripts::Title::Interact {

class ButtonClickGameBeginInteraction final : public Engine::Component, public IGameBeginInteraction {
  public:
    Engine::Event<void()>* OnBeginGame() override {
        Engine::Button* button = _button.Get();
        return button != nullptr ? &button->OnClick() : nullptr;
    }

  protected:
    void Awake() override { _button = GetComponent<Engine::Button>(); }

  private:
    Engine::Handle<Engine::Button> _button;
};

}  // namespace UITemplate::Parts::Scripts::Title::Interact
