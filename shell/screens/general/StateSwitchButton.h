// An on/off switch: a button that flips a state it reads and writes through injected actions.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace UITemplate::Scripts::General {

class StateSwitchButton final : public Engine::Component {
  public:
    using ReadState = std::function<bool()>;
    using SwitchState = std::function<void(bool)>;

    StateSwitchButton(Engine::Button* button, Engine::Image* onImage, Engine::Image* offImage)
        : _button(button), _onImage(onImage), _offImage(offImage) {}

    void SetActions(ReadState read, SwitchState write);
    // Redraws from the reader; without one the images stay as they are.
    void Refresh();

    Engine::Button* GetButton() const { return _button.Get(); }

  protected:
    void Awake() override;

  private:
    void OnClick();
    void Draw(bool state);

    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _onImage;
    Engine::Handle<Engine::Image> _offImage;
    SwitchState _switchStateAction;
    ReadState _readStateAction;
};

}  // namespace UITemplate::Scripts::General
