// Touches and the mouse for the current frame, built at the start of each frame from pushed events.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/input/InputEventSink.h"
#include "platform/input/InputSource.h"
#include "platform/input/Touch.h"

namespace Engine {

class InputRecorder;

// A finger or button changes state at most once a frame: a second change waits for the next frame, so a
// press and release between two frames still shows as a Began frame and then an Ended frame.
class InputService final : public RuntimeService, public InputEventSink {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Input;

    static constexpr int MOUSE_BUTTONS = 3;
    // The finger that the mouse's left button stands in for.
    static constexpr int MOUSE_TOUCH_ID = 0;

    void PushTouch(int fingerId, TouchAction action, Vector2 position) override;
    void PushMouseButton(int button, bool down, Vector2 position) override;
    void PushMouseMove(Vector2 position) override;
    void PushMouseWheel(float delta) override;

    // Polled every frame, in the order added, before the frame's state is built.
    InputSource& AddSource(std::unique_ptr<InputSource> source);

    // Each frame's touches go to the recorder once built; null stops recording. Not owned.
    void SetRecorder(InputRecorder* recorder) { _recorder = recorder; }
    InputRecorder* Recorder() const { return _recorder; }
    // On by default: without a touch screen the left button is reported as touch 0 as well.
    void SetMouseAsTouch(bool enabled) { _mouseAsTouch = enabled; }
    bool MouseAsTouch() const { return _mouseAsTouch; }

    // In the order the fingers came down.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool MouseButton(int button) const { return _mouse.at(CheckButton(button)).held; }
    bool MouseButtonDown(int button) const { return _mouse.at(CheckButton(button)).down; }
    bool MouseButtonUp(int button) const { return _mouse.at(CheckButton(button)).up; }
    Vector2 MousePosition() const { return _mousePosition; }
    float MouseWheel() const { return _wheel; }

    void ReadInput() override;

  private:
    struct Pushed {
        enum class Kind { Touch, MouseButton, MouseMove, MouseWheel } kind;
        int id = 0;
        TouchAction action = TouchAction::Move;
        bool down = false;
        Vector2 position{0.f};
        float wheel = 0.f;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    enum class Outcome { Applied, Deferred };

    static int CheckButton(int button);
    void BeginFrame();
    Outcome Apply(const Pushed& event);
    Outcome ApplyTouch(const Pushed& event);
    Outcome ApplyMouseButton(const Pushed& event);
    Touch* FindTouch(int fingerId);

    std::vector<std::unique_ptr<InputSource>> _sources;
    std::vector<Pushed> _pending;
    std::vector<Pushed> _deferred;
    std::vector<Touch> _touches;
    std::array<ButtonState, MOUSE_BUTTONS> _mouse{};
    Vector2 _mousePosition{0.f};
    float _wheel = 0.f;
    bool _mouseAsTouch = true;
    InputRecorder* _recorder = nullptr;
    // Left button as pushed (not as read), to turn mouse moves into touch moves.
    bool _leftHeldForTouch = false;
};

}  // namespace Engine
