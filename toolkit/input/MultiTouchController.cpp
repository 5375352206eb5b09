// The multi-touch controller's per-frame step and gestures.
#include "toolkit/input/MultiTouchController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "toolkit/log/LogUtil.h"

namespace Torvane::TVUL::Utils {
namespace {

using Engine::TouchPhase;
using Engine::Vector2;

// Turns touches, or the mouse when there are none, into per-finger records and raises swipe,
// flick, tap and long-tap events from them. Update feeds TouchMain, which begins, updates or ends
// the record for a finger ID, and endings go through TouchFinaly. Listeners can end fingers from
// inside an event, so code checks IsTracked after raising one before going on with that finger.
// Callers hold a shared pointer to the record meanwhile, which keeps it valid after it leaves
// _touchList.
enum class Direction { Left, Right, Up, Down };

// Travel of one finger along each axis. Larger() is compared with the gesture threshold, so one
// axis has to pass it alone; the two are not added up.
struct Displacement {
    float rx;
    float ry;
    float Larger() const { return std::max(rx, ry); }
};

Displacement Measure(const MultiTouchController::TouchInfo& info) {
    return {info.TouchingDistanceRatioAvgX(), info.TouchingDistanceRatioAvgY()};
}

// Screen y grows upward.
Direction DirectionOf(const MultiTouchController::TouchInfo& info, const Displacement& d) {
    // Equal ratios count as vertical. With rx 0.3 and ry 0.1, moving from x 400 to x 250 gives
    // Left.
    if (d.rx > d.ry) return info.StartPos.x > info.LastPos.x ? Direction::Left : Direction::Right;
    return info.StartPos.y < info.LastPos.y ? Direction::Up : Direction::Down;
}

}  // namespace

// Converts a fraction of the screen width to pixels, for example 0.05 of 1000 gives 50. The width
// is read on each call, so a resize takes effect at once.
float MultiTouchController::FollowLength() {
    return _followLength * static_cast<float>(Engine::Screen::Width());
}

// Null when the finger is not tracked. The list keeps ownership, so the pointer should not be kept
// past the finger's end.
MultiTouchController::TouchInfo* MultiTouchController::GetTouchInfo(int fingerID) const {
    const auto found = _touchList.find(fingerID);
    return found != _touchList.end() ? found->second.get() : nullptr;
}

void MultiTouchController::Clean() {
    // IDs are copied first because ending a finger erases from the list being walked.
    std::vector<int> ids;
    for (const auto& [id, info] : _touchList) ids.push_back(id);
    for (int id : ids) {
        // Looked up again, since a listener of an earlier finger may have ended this one already.
        const auto found = _touchList.find(id);
        if (found == _touchList.end()) continue;
        const std::shared_ptr<TouchInfo> info = found->second;
        TouchFinaly(*info, Engine::Touch{});
    }
}

void MultiTouchController::Awake() {
    Inst = this;
}

void MultiTouchController::Start() {
    // BeginFinger uses this pointer, so Start has to run before the first touch is handled.
    _eventSystem = &Engine::Runtime::Current().Service<Engine::EventSystem>();
    _raycastResults.reserve(8);
}

void MultiTouchController::Update() {
    const int count = Engine::Input::TouchCount();
    if (count > 0) {
        for (int i = 0; i < count; ++i) {
            const Engine::Touch touch = Engine::Input::GetTouch(i);
            TouchMain(touch, touch.fingerId, touch.phase, touch.position);
        }
        // Frames with touches skip the mouse and the wheel, so a touch also reported as a mouse
        // press is not handled twice.
        return;
    }
    const Vector2 mouse = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        // The mouse has no engine touch, so listeners get a blank one and should read positions
        // from the record.
        TouchMain(Engine::Touch{}, MOUSE_FINGER_ID, TouchPhase::Began, mouse);
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        TouchMain(Engine::Touch{}, MOUSE_FINGER_ID, TouchPhase::Ended, mouse);
    } else if (Engine::Input::GetMouseButton(0)) {
        TouchMain(Engine::Touch{}, MOUSE_FINGER_ID, TouchPhase::Moved, mouse);
    }
    if (const float axis = Engine::Input::MouseWheel(); axis != 0.f) OnWheelUpdate.Invoke(axis);
}

void MultiTouchController::TouchMain(Engine::Touch touch, int id, TouchPhase phase, Vector2 pos) {
    const auto found = _touchList.find(id);
    // CanInput only blocks new fingers; those already tracked go on to their end.
    if (phase == TouchPhase::Began && CanInput && found == _touchList.end()) {
        BeginFinger(touch, id, pos);
        return;
    }
    if (found == _touchList.end()) return;
    // Held here so the record outlives an end raised by one of its own listeners.
    const std::shared_ptr<TouchInfo> info = found->second;
    // The order matters: the old last position must be saved before it is overwritten.
    info->PrevPos = info->LastPos;
    info->LastPos = pos;
    switch (phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            UpdateFinger(*info, touch);
            break;
        case TouchPhase::Ended:
            LiftFinger(*info, touch);
            break;
        case TouchPhase::Canceled:
            TouchFinaly(*info, touch);
            break;
        // A repeated begin for a tracked finger only updates its positions.
        case TouchPhase::Began:
            break;
    }
}

void MultiTouchController::BeginFinger(Engine::Touch touch, int id, Vector2 pos) {
    Engine::PointerEventData pointer;
    pointer.pointerId = id;
    pointer.position = pos;
    _eventSystem->RaycastAll(pointer, _raycastResults);
    // A finger that starts on something the raycast hits gets no record, so TouchMain drops its
    // later phases too.
    if (_raycastResults.empty()) {
        auto info = std::make_shared<TouchInfo>(id, pos);
        try {
            _touchList.emplace(id, info);
        } catch (const std::exception& error) {
            LogUtil::AutoSnapLog(fmt::format("{}:{} \n---\n{}", _touchList.size(), id, error.what()));
        }
        OnTouchBegan.Invoke(*info, touch);
    }
    _raycastResults.clear();
}

// Raises the move events first, then at most one swipe and one long tap per touch. A listener
// returning true consumes the gesture and ends the finger.
void MultiTouchController::UpdateFinger(TouchInfo& info, Engine::Touch touch) {
    OnTouchMove.Invoke(info, touch);
    info.OnTouchMove.Invoke(info, touch);
    // A listener may have ended the finger (Clean); its gestures are over then.
    if (!IsTracked(info)) return;
    if (!info.Swiped) {
        const Displacement d = Measure(info);
        if (d.Larger() > SwipeAndFlickRatio) {
            // Set before raising, so the swipe is not offered again even when no listener consumes
            // it.
            info.Swiped = true;
            if (info.OnSwipe.Invoke(info, touch)) {
                DebugLog("OnSwipe");
                TouchFinaly(info, touch);
                return;
            }
            bool consumed = false;
            switch (DirectionOf(info, d)) {
                case Direction::Left:
                    consumed = Raise(info.OnSwipeLeft, "OnSwipeLeft", info, touch);
                    break;
                case Direction::Right:
                    consumed = Raise(info.OnSwipeRight, "OnSwipeRight", info, touch);
                    break;
                case Direction::Up:
                    consumed = Raise(info.OnSwipeUp, "OnSwipeUp", info, touch);
                    break;
                case Direction::Down:
                    consumed = Raise(info.OnSwipeDown, "OnSwipeDown", info, touch);
                    break;
            }
            if (consumed || !IsTracked(info)) return;
        }
    }
    // Does not depend on Swiped, so a finger whose swipe nobody consumed can still become a long
    // tap.
    if (!info.LongTapped && info.TouchingTime() > LongTapTime) {
        info.LongTapped = true;
        Raise(info.OnLongTap, "OnLongTap", info, touch);
    }
}

// Measures the whole travel again, whether or not a swipe was raised earlier. A flick that is not
// consumed falls through to OnTap.
void MultiTouchController::LiftFinger(TouchInfo& info, Engine::Touch touch) {
    const Displacement d = Measure(info);
    if (d.Larger() > SwipeAndFlickRatio) {
        bool consumed = false;
        switch (DirectionOf(info, d)) {
            case Direction::Left:
                consumed = Raise(info.OnFlickLeft, "OnFlickLeft", info, touch);
                break;
            case Direction::Right:
                consumed = Raise(info.OnFlickRight, "OnFlickRight", info, touch);
                break;
            case Direction::Up:
                consumed = Raise(info.OnFlickUp, "OnFlickUp", info, touch);
                break;
            case Direction::Down:
                consumed = Raise(info.OnFlickDown, "OnFlickDown", info, touch);
                break;
        }
        if (consumed || !IsTracked(info)) return;
    }
    DebugLog("OnTap");
    info.OnTap.Invoke(info, touch);
    // The tap's return value does not matter, because a lifted finger ends either way.
    if (IsTracked(info)) TouchFinaly(info, touch);
}

// Returns whether a listener consumed the gesture, ending the finger if so. A listener may have
// ended it already, hence the check before TouchFinaly.
bool MultiTouchController::Raise(OnInputEvent& gesture, const char* name, TouchInfo& info,
                                 Engine::Touch touch) {
    DebugLog(name);
    if (!gesture.Invoke(info, touch)) return false;
    if (IsTracked(info)) TouchFinaly(info, touch);
    return true;
}

void MultiTouchController::TouchFinaly(TouchInfo& info, Engine::Touch touch) {
    // An end listener may end fingers (Clean); the one already ending is left to this call.
    if (std::find(_ending.begin(), _ending.end(), &info) != _ending.end()) return;
    _ending.push_back(&info);
    // Removes the mark on scope exit, even if a listener throws. Nested endings push and pop
    // within this call, so the last entry is this finger again.
    struct Ended {
        std::vector<const TouchInfo*>& ending;
        ~Ended() { ending.pop_back(); }
    } ended{_ending};
    // The finger's own listeners run before the controller's, both while the record can still be
    // found by ID.
    info.OnTouchFinaly.Invoke(info, touch);
    OnTouchFinaly.Invoke(info, touch);
    if (IsTracked(info)) _touchList.erase(info.FingerId);
}

// Compares the record as well as the ID, because an ID can be reused by a later finger while an
// old record is still held.
bool MultiTouchController::IsTracked(const TouchInfo& info) const {
    const auto found = _touchList.find(info.FingerId);
    return found != _touchList.end() && found->second.get() == &info;
}

void MultiTouchController::DebugLog(const char* gesture) const {
    if (_isDebugLogging) Engine::Debug::Log(gesture);
}

}  // namespace Torvane::TVUL::Utils
