// The frame clock: frame time, game time (scaled), real time, time scale, frame count.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
  public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    // Longest game time one frame may advance, so a stall does not run dozens of physics steps.
    static constexpr float MAXIMUM_DELTA_TIME = 1.f / 3.f;

    // Game frame time; the fixed step while physics-step hooks run.
    static float DeltaTime() { return _inPhysicsStep ? FIXED_DELTA_TIME : _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float FixedDeltaTime() { return FIXED_DELTA_TIME; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale);
    // Game time since start, scaled.
    static float GameTime() { return static_cast<float>(_gameTime); }
    static double GameTimePrecise() { return _gameTime; }
    // Real time since start: unscaled frame times summed (in a headless run, the fixed frame times).
    static float RealTime() { return static_cast<float>(_realTime); }
    static double RealTimePrecise() { return _realTime; }
    static std::int64_t FrameCount() { return _frameCount; }
    static std::int64_t PhysicsStepCount() { return _physicsStepCount; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

  private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(float unscaledFrameTime);

    static inline float _deltaTime = 0.f;
    static inline float _unscaledDeltaTime = 0.f;
    static inline float _timeScale = 1.f;
    static inline double _gameTime = 0.0;
    static inline double _realTime = 0.0;
    static inline std::int64_t _frameCount = 0;
    static inline std::int64_t _physicsStepCount = 0;
    static inline int _targetFrameRate = -1;
    static inline bool _inPhysicsStep = false;
};

}  // namespace Engine
