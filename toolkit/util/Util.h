// The game's grab-bag of helpers: timed routines, curves, animators, geometry, text and debug aids.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {
class Button;
class Camera;
class Material;
class Renderer;
}  // namespace Engine

// Everything is static or a small nested class; as a component it runs the pending timeouts, so
// setTimeout needs one Util in a loaded scene.
class Util : public Engine::Cloneable<Util, Engine::Component> {
  public:
    using AnimationFrameFunc = std::function<void(float)>;
    using EasingFunc = std::function<float(float)>;

    struct Timeout;
    class Easing;
    class SingleCoroutineManager;
    class FuncAnimatorManager;
    class ValueAnimator;
    class MoveAnimator;
    template <class T>
    class StateMachine;
    class List;
    class CulcMinDistance;
    class LockData;
    class UnlockData;
    struct RayCastResult;
    struct CanvasTransform;

    // The callback runs once time seconds have passed: game time, or real time when isTimeScale.
    static void setTimeout(std::function<void()> callback, float time, bool isTimeScale);
    // Pending timeouts of the running runtime, in creation order.
    static const std::vector<Timeout>& TimeoutList();

    // Routines for the caller to start on a component of its choice.
    // Calls the frame function with r from 0 to exactly 1 over animationTime seconds of game time.
    static Engine::Routine PlayFuncAnimationCoroutine(AnimationFrameFunc animationFrameFunc,
                                                      float animationTime);
    // Calls update with the elapsed ratio each frame, the first time one frame in.
    static Engine::Routine ElapsedTimeCoroutine(float endTime, AnimationFrameFunc update);
    static Engine::Routine SetTimeoutCoroutine(std::function<void()> func, float animationTime);
    // At once, then every interval seconds of game time until stopped.
    static Engine::Routine SetIntervalCoroutine(float interval, std::function<void()> callback);
    // ceil(time / interval) calls, interval seconds apart, the first at once. interval must be
    // positive when time is.
    static Engine::Routine TickCoroutine(float time, float interval, std::function<void()> callback);

    // id wrapped into [0, length); length 0 leaves it unchanged.
    static int GetLoopID(int id, int length);
    template <class T>
    static bool isIncludeList(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
    // Centre of the circle through three points; their centroid when they are in a line.
    static Engine::Vector3 CalcCircumcenter(const Engine::Vector3& A, const Engine::Vector3& B,
                                            const Engine::Vector3& C);
    // Degrees, positive clockwise, from up (0, 1) to the direction.
    static float ConvertDir2Angle(const Engine::Vector2& direction);
    // Degrees, positive clockwise, from baseVec to direction.
    static float Convert2Vec2Angle(const Engine::Vector2& direction, const Engine::Vector2& baseVec);
    // PrevAngle moved by a whole turn where needed so that turning on to AfterAngle goes the short way.
    static float ModRotAngle(float PrevAngle, float AfterAngle);
    static Engine::Vector3 ModRotVec(const Engine::Vector3& prevRot, const Engine::Vector3& afterRot);
    // Clockwise by angle degrees; the XZ form turns in the ground plane and keeps y.
    static Engine::Vector2 RotateVector2(const Engine::Vector2& vec, float angle);
    static Engine::Vector3 RotateVector2XZ(const Engine::Vector3& vec, float angle);
    // The local scale that cancels the parent's world scale (1 on an axis where that scale is 0).
    static Engine::Vector3 GetDefaultScale(const Engine::Transform& parent);
    static Engine::Color CreateRGB255(float r, float g, float b, float a);

    // The vertical field of view (degrees) that spans the horizontal one (degrees) at the camera's aspect.
    static float GetVerticalFovFromHorizontal(float ratio, const Engine::Camera& camera);
    // What the camera's ray through the screen point strikes first, at any distance; the ray also
    // goes, 100 units long and red, to the frame's debug lines.
    static RayCastResult TapRaycast(const Engine::Camera& camera, const Engine::Vector2& screenPoint);
    // Every UI element under the screen point, topmost first.
    static std::vector<Engine::RaycastResult> RaycastUI(const Engine::Vector2& screenPos);

    // A point of TR's plane carried up the hierarchy into the space of the canvas above (or of the
    // root when there is none); z is 0.
    static Engine::Vector3 GetCanvasPos(const Engine::Transform& TR, const Engine::Vector2& Pos);
    // The same walk for a placement: ctr's position is carried up like a point and its scale takes on
    // every level's local scale.
    static CanvasTransform LocalToCanvas(const Engine::Transform& tr);
    static CanvasTransform LocalToCanvas(const Engine::Transform& tr, const CanvasTransform& ctr);

    // A new entry of the event type with eventFunc as its listener.
    static void SetEventTrigger(Engine::EventTrigger& eventTrigger, Engine::EventTrigger::Listener eventFunc,
                                Engine::EventTrigger::EventType eventType);
    // The same on the button's trigger, added to its object when it has none.
    static void ForceSetEventTrigger(Engine::Button& btn, Engine::EventTrigger::Listener eventFunc,
                                     Engine::EventTrigger::EventType eventType);

    // A copy to change on its own, properties and all.
    static std::shared_ptr<Engine::Material> CloneMaterial(const Engine::Material& baseMaterial);
    // The renderer gets its own copy of its first material, or of each one; nothing without materials.
    static void VariantizationMaterial(Engine::Renderer& renderer);
    static void VariantizationMaterials(Engine::Renderer& renderer);

    // "HH:MM:SS" and "MM:SS", each part rounded down; negative times read as 0.
    static std::string GetFormattedTimeHMS(float time);
    static std::string GetFormattedTimeMS(float time);
    // The last digits characters of the text behind digits zeros (digits below 2 count as 1).
    static std::string zerofillText(const std::string& text, int digits);
    static std::string zerofillText(float value, int digits);
    // A debug line in colour markup: "<color=" color ">" log "</color>".
    static void Log(std::string_view log, std::string_view color);
    // A stopwatch under the key (a key in use is a programming error); ending it logs
    // "key : Nms" and forgets it.
    static void performanceTime(const std::string& key);
    static void performanceTimeEnd(const std::string& key);

  protected:
    void Update() override;

  private:
    class TimeoutStore;
};
