// A state machine that counts frames and time in its current state and its sub-states.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/util/Random.h"
#include "toolkit/util/Util.h"
#include "toolkit/utils/TypeName.h"

// T is usually an enumeration. For the debug lines a state's text is ToString(state) when such a
// function is found beside T, else its number.
template <class T>
class Util::StateMachine {
  public:
    using DoChangeStateFunc = std::function<void(T prevState, T currentState)>;

    explicit StateMachine(T firstState) : CurrentState(firstState), PrevState(firstState) {}

    // Nothing when state is already current; otherwise the hooks run around the change and the
    // counters start afresh.
    void ChangeState(T state) {
        if (state == CurrentState) return;
        if (BeforeChangeStateFunc) BeforeChangeStateFunc(PrevState, CurrentState);
        PrevState = CurrentState;
        CurrentState = state;
        if (AfterChangeStateFunc) AfterChangeStateFunc(PrevState, CurrentState);
        Reset(false);
        _subStateCount = 0;
        if (isDebug) StateDebugLog();
    }
    void NextSubState() {
        Reset(true);
        ++_subStateCount;
    }
    void EndPrepare() { NextSubState(); }
    void StartOver() {
        Reset(true);
        _subStateCount = 0;
    }

    void Update(float dt) {
        ElapsedTime += dt;
        UnscaledElapsedTime += Engine::Time::UnscaledDeltaTime();
        ++FrameCounter;
    }

    // True the first time it is asked after entering the (sub-)state.
    bool IsFirst() {
        const bool first = _isFirst;
        _isFirst = false;
        return first;
    }
    bool FirstFrame() const { return FrameCounter == 1; }
    bool IsPrepare() const { return _subStateCount == 0; }
    int SubStateCount() const { return _subStateCount; }
    // A random value in [0, 1] kept for the current (sub-)state.
    float Rand() {
        if (_rand < 0.f) _rand = Engine::Random::Value();
        return _rand;
    }
    bool IsCurrentState(T state) const { return state == CurrentState; }
    // True the first time this id is asked in the current (sub-)state.
    bool IsOnce(int id) {
        if (std::find(_onceFlagList.begin(), _onceFlagList.end(), id) != _onceFlagList.end()) return false;
        _onceFlagList.push_back(id);
        return true;
    }

    void StateDebugLog() const {
        std::string line = DebugObjectName.empty() ? "" : DebugObjectName + " \n";
        line += Toolkit::TypeName<T>() + " : " + StateText(CurrentState) +
                " - resetcount : " + std::to_string(_subStateCount);
        Engine::Debug::Log(line);
    }

    DoChangeStateFunc BeforeChangeStateFunc;
    DoChangeStateFunc AfterChangeStateFunc;
    bool isDebug = false;
    std::string DebugObjectName;
    T CurrentState;
    T PrevState;
    int FrameCounter = 0;
    float ElapsedTime = 0.f;
    // Real time summed by Update; never reset.
    float UnscaledElapsedTime = 0.f;

  private:
    void Reset(bool logState) {
        _isFirst = true;
        FrameCounter = 0;
        ElapsedTime = 0.f;
        _rand = Engine::Random::Value();
        _onceFlagList.clear();
        if (logState && isDebug) StateDebugLog();
    }

    static std::string StateText(T state) {
        if constexpr (requires {
                          { ToString(state) } -> std::convertible_to<std::string>;
                      }) {
            return ToString(state);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(state));
        } else {
            return fmt::format("{}", state);
        }
    }

    float _rand = -1.f;
    std::vector<int> _onceFlagList;
    // The first state counts as just entered.
    bool _isFirst = true;
    int _subStateCount = 0;
};
