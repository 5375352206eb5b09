// Shared description of an animator: parameters, named states with their clips, and the transitions.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Engine {

class AnimatorController {
  public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";

    enum class ParameterType { Integer, Trigger };
    enum class Test { Equals, NotEqual, Greater, Less };

    struct Parameter {
        std::string name;
        ParameterType type;
        int defaultValue;
    };

    struct Condition {
        int parameter;
        Test test;
        int value;
    };

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        // Multiplies the animator's speed for this state.
        float speed;
    };

    // Built by chaining: AddAnyStateTransition("Run").WhenInteger("State", Test::Equals, 1);
    class Transition {
      public:
        Transition(const AnimatorController& owner, int from, int to)
            : _owner(&owner), _from(from), _to(to) {}

        Transition& WhenInteger(const std::string& parameter, Test test, int value);
        Transition& WhenTrigger(const std::string& trigger);
        // Taken only once the state has played this far (normalised, counted from entering it).
        Transition& AfterExitTime(float normalizedTime);
        // Blend time in seconds of animator time; 0 switches at once.
        Transition& Over(float seconds);
        // An any-state transition may restart the state it leads to.
        Transition& AllowSelf();

        // -1 for any state.
        int From() const { return _from; }
        int To() const { return _to; }
        const std::vector<Condition>& Conditions() const { return _conditions; }
        bool HasExitTime() const { return _exitTime >= 0.f; }
        float ExitTime() const { return _exitTime; }
        float Duration() const { return _duration; }
        bool CanTransitionToSelf() const { return _allowSelf; }

      private:
        const AnimatorController* _owner;
        int _from;
        int _to;
        std::vector<Condition> _conditions;
        float _exitTime = -1.f;
        float _duration = 0.f;
        bool _allowSelf = false;
    };

    AnimatorController() = default;
    // Transitions point back at their controller.
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    void AddInteger(const std::string& name, int defaultValue = 0);
    void AddTrigger(const std::string& name);
    // The first state added is the default one until SetDefaultState says otherwise.
    State& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1.f);
    void SetDefaultState(const std::string& name);
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& AddAnyStateTransition(const std::string& to);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::deque<State>& States() const { return _states; }
    const std::deque<Transition>& Transitions() const { return _transitions; }
    int DefaultState() const { return _defaultState; }
    // -1 when missing; states answer to their own name or to "Base Layer.<name>".
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

  private:
    int RequireState(const std::string& name) const;
    void AddParameter(const std::string& name, ParameterType type, int defaultValue);

    std::vector<Parameter> _parameters;
    std::deque<State> _states;
    std::deque<Transition> _transitions;
    int _defaultState = -1;
};

}  // namespace Engine
