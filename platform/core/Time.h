// The frame clock: frame time, game time (scaled), real time, time scale, frame count.
#pragma once

#include <cstdint>

#include "platform/core/RuntimeState.h"

namespace Engine {

class Time {
  public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // Longest game time one frame may advance, so a stall does not run dozens of physics steps.
    static constexpr float MAXIMUM_DELTA_TIME = 1.f / 3.f;

    // Game frame time; the fixed step while physics-step hooks run.
    static float DeltaTime() {
        const Clock& clock = State();
        return clock.inPhysicsStep ? FIXED_DELTA_TIME : clock.deltaTime;
    }
    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float FixedDeltaTime() { return FIXED_DELTA_TIME; }
    static float TimeScale() { return State().timeScale; }
    static void SetTimeScale(float scale);
    // Game time since start, scaled.
    static float GameTime() { return static_cast<float>(State().gameTime); }
    static double GameTimePrecise() { return State().gameTime; }
    // Real time since start: unscaled frame times summed (in a headless run, the fixed frame times).
    static float RealTime() { return static_cast<float>(State().realTime); }
    static double RealTimePrecise() { return State().realTime; }
    static std::int64_t FrameCount() { return State().frameCount; }
    static std::int64_t PhysicsStepCount() { return State().physicsStepCount; }
    static int TargetFrameRate() { return State().targetFrameRate; }
    static void SetTargetFrameRate(int rate) { State().targetFrameRate = rate; }

  private:
    friend class Runtime;

    // Each runtime's clock starts at zero.
    struct Clock {
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float timeScale = 1.f;
        double gameTime = 0.0;
        double realTime = 0.0;
        std::int64_t frameCount = 0;
        std::int64_t physicsStepCount = 0;
        int targetFrameRate = -1;
        bool inPhysicsStep = false;
    };
    static Clock& State() { return RuntimeState::Get<Clock>(); }
    static void BeginFrame(float unscaledFrameTime);
};

}  // namespace Engine
