// Tracks each finger (or the mouse) from down to up as a TouchInfo and raises tap, long-tap, swipe and flick
// events.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/Touch.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {
class EventSystem;
}

namespace Torvane::TVUL::Utils {

// A finger that comes down on a UI element is never tracked, so pressing a button never steers.
// Without touches, mouse button 0 is finger -1.
class MultiTouchController final : public Engine::Cloneable<MultiTouchController, Engine::Component> {
  public:
    class TouchInfo;
    using OnTouchEvent = Engine::Event<void(TouchInfo&, Engine::Touch)>;
    // True consumes the gesture: the finger ends at once.
    using OnInputEvent = Engine::Event<bool(TouchInfo&, Engine::Touch)>;
    using OnWheelEvent = Engine::Event<void(float)>;

    static constexpr int MOUSE_FINGER_ID = -1;

    // The last controller created; reads null once it is destroyed.
    static inline Engine::Handle<MultiTouchController> Inst;

    // The trailing anchors' distance behind the finger, in pixels.
    static float FollowLength();

    // The tracked record of that finger, or null.
    TouchInfo* GetTouchInfo(int fingerID) const;
    // Ends every tracked finger.
    void Clean();
    void SetDebugLogging(bool enabled) { _isDebugLogging = enabled; }

    // When false no new finger is taken on; fingers already tracked go on to their end.
    bool CanInput = true;
    // Seconds of holding after which a long tap fires.
    float LongTapTime = 0.5f;
    // Swipe and flick threshold, as a fraction of the mean screen side.
    float SwipeAndFlickRatio = 0.05f;

    OnTouchEvent OnTouchBegan;
    OnTouchEvent OnTouchMove;
    OnTouchEvent OnTouchFinaly;
    OnWheelEvent OnWheelUpdate;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Fraction of the screen width.
    static constexpr float _followLength = 0.3f;

    void TouchMain(Engine::Touch touch, int id, Engine::TouchPhase phase, Engine::Vector2 pos);
    void BeginFinger(Engine::Touch touch, int id, Engine::Vector2 pos);
    void UpdateFinger(TouchInfo& info, Engine::Touch touch);
    void LiftFinger(TouchInfo& info, Engine::Touch touch);
    // Raises the gesture; when it is consumed the finger ends and true is returned.
    bool Raise(OnInputEvent& gesture, const char* name, TouchInfo& info, Engine::Touch touch);
    void TouchFinaly(TouchInfo& info, Engine::Touch touch);
    bool IsTracked(const TouchInfo& info) const;
    void DebugLog(const char* gesture) const;

    bool _isDebugLogging = false;
    std::map<int, std::shared_ptr<TouchInfo>> _touchList;
    Engine::EventSystem* _eventSystem = nullptr;
    std::vector<Engine::RaycastResult> _raycastResults;
    // Fingers whose end events are being raised, innermost last.
    std::vector<const TouchInfo*> _ending;
};

}  // namespace Torvane::TVUL::Utils

#include "toolkit/input/TouchInfo.h"
