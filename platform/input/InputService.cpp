// Folding pushed input events into the frame's touches and mouse state.
#include "platform/input/InputService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/input/InputRecorder.h"

namespace Engine {
namespace {

// Deferred events keep their order per finger and per mouse, so later ones wait behind them.
constexpr int MOUSE_KEY = -1000000;

// An ended touch stays in the list for the rest of its frame, so that readers see the final phase;
// the next BeginFrame removes it.
bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

// Returns the index it checked, so callers can use it in place. ApplyMouseButton indexes _mouse
// without a check of its own and relies on this one at push time.
int InputService::CheckButton(int button) {
    if (button < 0 || button >= MOUSE_BUTTONS) {
        throw std::out_of_range("mouse button " + std::to_string(button) + " does not exist");
    }
    return button;
}

// Pushing only queues: nothing shows in the touches or the mouse state until ReadInput applies the
// queue.
void InputService::PushTouch(int fingerId, TouchAction action, Vector2 position) {
    _pending.push_back({Pushed::Kind::Touch, fingerId, action, false, position});
}

void InputService::PushMouseButton(int button, bool down, Vector2 position) {
    _pending.push_back({Pushed::Kind::MouseButton, CheckButton(button), TouchAction::Move, down, position});
    // A repeated press or release adds no touch event, because _leftHeldForTouch already has that
    // value.
    if (button != 0 || !_mouseAsTouch || down == _leftHeldForTouch) return;
    _leftHeldForTouch = down;
    PushTouch(MOUSE_TOUCH_ID, down ? TouchAction::Down : TouchAction::Up, position);
}

void InputService::PushMouseMove(Vector2 position) {
    _pending.push_back({Pushed::Kind::MouseMove, 0, TouchAction::Move, false, position});
    if (_mouseAsTouch && _leftHeldForTouch) PushTouch(MOUSE_TOUCH_ID, TouchAction::Move, position);
}

void InputService::PushMouseWheel(float delta) {
    _pending.push_back({Pushed::Kind::MouseWheel, 0, TouchAction::Move, false, {0.f, 0.f}, delta});
}

InputSource& InputService::AddSource(std::unique_ptr<InputSource> source) {
    if (source == nullptr) throw std::invalid_argument("an input source is required");
    _sources.push_back(std::move(source));
    return *_sources.back();
}

void InputService::ReadInput() {
    // Loops by index and reads the size each time, so a source added during a Poll does not break
    // the loop and is polled in the same frame.
    for (std::size_t i = 0; i < _sources.size(); ++i) _sources[i]->Poll(*this);
    BeginFrame();
    std::vector<Pushed> events;
    // Deferred events are older than the pending ones and go first. The swap also empties
    // _deferred, which the loop below fills again for the next frame.
    events.swap(_deferred);
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
    std::vector<int> waiting;
    for (const Pushed& event : events) {
        const bool keyed = event.kind == Pushed::Kind::Touch;
        // Mouse buttons and moves share one key, so a move cannot overtake a click that is waiting
        // and shift the pointer too early.
        const int key = keyed ? event.id : MOUSE_KEY;
        const bool ordered = event.kind != Pushed::Kind::MouseWheel;
        // If down, up, down arrive for one finger in a single frame, the first down applies, the
        // up is deferred and marks the finger as waiting, and the second down queues behind it.
        // They then show in three successive frames. Wheel events just add up and never wait.
        if (ordered && std::find(waiting.begin(), waiting.end(), key) != waiting.end()) {
            _deferred.push_back(event);
        } else if (Apply(event) == Outcome::Deferred) {
            _deferred.push_back(event);
            waiting.push_back(key);
        }
    }
    if (_recorder != nullptr) _recorder->RecordFrame(_touches);
}

// Clears what belongs to one frame only: ended touches, deltas, button edges and the wheel.
// Positions and held buttons carry over.
void InputService::BeginFrame() {
    std::erase_if(_touches, HasEnded);
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0.f, 0.f};
    }
    for (ButtonState& button : _mouse) button.down = button.up = false;
    _wheel = 0.f;
}

InputService::Outcome InputService::Apply(const Pushed& event) {
    switch (event.kind) {
        case Pushed::Kind::Touch:
            return ApplyTouch(event);
        case Pushed::Kind::MouseButton:
            return ApplyMouseButton(event);
        case Pushed::Kind::MouseMove:
            _mousePosition = event.position;
            return Outcome::Applied;
        case Pushed::Kind::MouseWheel:
            _wheel += event.wheel;
            return Outcome::Applied;
    }
    return Outcome::Applied;
}

InputService::Outcome InputService::ApplyTouch(const Pushed& event) {
    Touch* touch = FindTouch(event.id);
    const bool down = event.action == TouchAction::Down;
    if (touch == nullptr) {
        // Only a down can start a touch; a move, up or cancel for an unknown finger is dropped.
        if (down) _touches.push_back({event.id, event.position, {0.f, 0.f}, TouchPhase::Began});
        return Outcome::Applied;
    }
    if (HasEnded(*touch)) {
        // Lifted this frame: a new touch-down starts the next frame; anything else is stale.
        return down ? Outcome::Deferred : Outcome::Applied;
    }
    const bool lifts = event.action == TouchAction::Up || event.action == TouchAction::Cancel;
    if (lifts && touch->phase == TouchPhase::Began) return Outcome::Deferred;
    if (event.position != touch->position) {
        // Deltas add up over the frame's events: moves from x 10 to 13 and then 15 leave a delta
        // of 5. A touch that began this frame keeps the phase Began even when it moves.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    }
    // Set last, so a lift at a new position replaces Moved with the final phase but keeps the
    // delta.
    if (lifts) touch->phase = event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
    return Outcome::Applied;
}

InputService::Outcome InputService::ApplyMouseButton(const Pushed& event) {
    ButtonState& button = _mouse[event.id];
    if (event.down == button.held) return Outcome::Applied;
    // The button already changed this frame. Returning before the position is set keeps the
    // pointer where it was until the click itself applies.
    if (button.down || button.up) return Outcome::Deferred;
    _mousePosition = event.position;
    button.held = event.down;
    (event.down ? button.down : button.up) = true;
    return Outcome::Applied;
}

// The pointer is into _touches and holds only until that list changes. Ids are unique there,
// because ApplyTouch adds a touch only when none is found.
Touch* InputService::FindTouch(int fingerId) {
    for (Touch& touch : _touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

}  // namespace Engine
