// One launch button of the goal-game panel: its count label, and the off image once its level is spent.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Assets::MainGame::UI {

class LaunchButton : public Engine::Cloneable<LaunchButton, Engine::Component> {
  public:
    void SetParts(Engine::Text* txtAmount, Engine::Image* imgOff) {
        _txtAmount = txtAmount;
        _imgOff = imgOff;
    }

    Engine::Button* Btn() const { return _btn.Get(); }

    // Takes the button of its object, adds action to its clicks and shows amount.
    void Set(std::function<void()> action, int amount);
    // At 0 or less the button goes off for good.
    void SetAmount(int amount);
    void Off();

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Handle<Engine::Text> _txtAmount;
    Engine::Handle<Engine::Image> _imgOff;
    Engine::Handle<Engine::Button> _btn;
};

}  // namespace Assets::MainGame::UI
