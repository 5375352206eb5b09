// A start control that begins the run as soon as a finger goes down on its area.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"
#include "shell/screens/title/IGameBeginInteraction.h"

namespace UITemplate::Parts::Scripts::Title::Interact {

class PointerDownGameBeginInteraction final : public Engine::Component,
                                              public IGameBeginInteraction,
                                              public Engine::PointerDownHandler,
                                              public Engine::PointerUpHandler {
  public:
    Engine::Event<void()>* OnBeginGame() override { return &_onBeginGame; }

    void OnPointerDown(const Engine::PointerEventData&) override { _onBeginGame.Invoke(); }
    // Taken so that the release does not reach a handler further up.
    void OnPointerUp(const Engine::PointerEventData&) override {}

  private:
    Engine::Event<void()> _onBeginGame;
};

}  // namespace UITemplate::Parts::Scripts::Title::Interact
