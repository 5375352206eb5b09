// Plays frame functions one after another from a queue, each over its own duration.
#pragma once

#include <deque>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilSingleCoroutineManager.h"

class Util::FuncAnimatorManager : public Util::SingleCoroutineManager {
  public:
    // A snapshot of one object's placement; all zero until taken.
    struct ObjectInfo {
        Engine::Vector3 position{0.f};
        Engine::Vector3 localPosition{0.f};
        Engine::Vector3 eulerAngles{0.f};
        Engine::Vector3 localEulerAngles{0.f};
        Engine::Vector3 lossyScale{0.f};
        Engine::Vector3 localScale{0.f};
    };

    explicit FuncAnimatorManager(Engine::Component& component) : SingleCoroutineManager(component) {}
    FuncAnimatorManager(Engine::Component& component, const Engine::GameObject& obj);

    // Plays this step now, then the queued ones.
    FuncAnimatorManager& Start(AnimationFrameFunc animationFrameFunc, float animationTime);
    // Plays the first queued step, if any, then the rest.
    FuncAnimatorManager& Start();
    FuncAnimatorManager& Queue(float animationTime, AnimationFrameFunc animationFrameFunc);
    // A step that only waits.
    FuncAnimatorManager& Delay(float time);
    void SaveDefaultInfo(const Engine::GameObject& obj);

    ObjectInfo Info;

  private:
    Engine::Routine PlaySteps(AnimationFrameFunc animationFrameFunc, float animationTime);

    std::deque<AnimationFrameFunc> _funcQueue;
    std::deque<float> _timeQueue;
};
