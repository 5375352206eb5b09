// Building and looking up an animator controller; names are checked as they are added.
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

namespace Engine {

// Builds the tables an animator plays from: parameters, states and transitions that refer to each
// other by index. Entries are only ever appended, so an index stays valid once handed out.
// Parameters and states must be added before the transitions that name them, because names are
// resolved at once and unknown ones throw. The chained setters each return the same transition,
// and all its conditions must hold together.
AnimatorController::Transition& AnimatorController::Transition::WhenInteger(const std::string& parameter,
                                                                            Test test, int value) {
    const int index = _owner->FindParameter(parameter);
    if (index < 0 || _owner->_parameters[index].type != ParameterType::Integer) {
        throw std::invalid_argument("no integer parameter named " + parameter);
    }
    _conditions.push_back({index, test, value});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::WhenTrigger(const std::string& trigger) {
    const int index = _owner->FindParameter(trigger);
    if (index < 0 || _owner->_parameters[index].type != ParameterType::Trigger) {
        throw std::invalid_argument("no trigger named " + trigger);
    }
    // The animator checks a trigger only for being set, so this test and value merely fill the
    // condition's form.
    _conditions.push_back({index, Test::Equals, 1});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::AfterExitTime(float normalizedTime) {
    if (normalizedTime < 0.f) throw std::invalid_argument("exit time cannot be negative");
    // Zero counts as an exit time too; only the negative default means there is none.
    _exitTime = normalizedTime;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::Over(float seconds) {
    if (seconds < 0.f) throw std::invalid_argument("transition time cannot be negative");
    _duration = seconds;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::AllowSelf() {
    _allowSelf = true;
    return *this;
}

void AnimatorController::AddInteger(const std::string& name, int defaultValue) {
    AddParameter(name, ParameterType::Integer, defaultValue);
}

void AnimatorController::AddTrigger(const std::string& name) {
    AddParameter(name, ParameterType::Trigger, 0);
}

void AnimatorController::AddParameter(const std::string& name, ParameterType type, int defaultValue) {
    // Names are shared across both types, so an integer and a trigger cannot have the same one.
    if (FindParameter(name) >= 0) throw std::invalid_argument("animator parameter added twice: " + name);
    _parameters.push_back({name, type, defaultValue});
}

AnimatorController::State& AnimatorController::AddState(const std::string& name,
                                                        std::shared_ptr<const AnimationClip> clip,
                                                        float speed) {
    if (name.empty()) throw std::invalid_argument("animator state needs a name");
    // The lookup strips the layer prefix, so adding "Base Layer.Run" after "Run" is refused as a
    // duplicate.
    if (FindState(name) >= 0) throw std::invalid_argument("animator state added twice: " + name);
    if (clip == nullptr) throw std::invalid_argument("animator state needs a clip: " + name);
    if (speed < 0.f) throw std::invalid_argument("animator state speed cannot be negative");
    _states.push_back({name, std::move(clip), speed});
    if (_defaultState < 0) _defaultState = 0;
    // States live in a deque, so this reference stays valid as more are added.
    return _states.back();
}

void AnimatorController::SetDefaultState(const std::string& name) {
    _defaultState = RequireState(name);
}

AnimatorController::Transition& AnimatorController::AddTransition(const std::string& from,
                                                                  const std::string& to) {
    // The deque keeps earlier transitions in place, so a caller may go on chaining on one after
    // adding others.
    return _transitions.emplace_back(*this, RequireState(from), RequireState(to));
}

AnimatorController::Transition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // The source index -1 cannot clash with a state, since real indices start at 0.
    return _transitions.emplace_back(*this, -1, RequireState(to));
}

int AnimatorController::FindState(std::string_view name) const {
    // The prefix goes only when something follows the dot: "Base Layer.Run" becomes "Run", while
    // "Base Layer." is looked up unchanged. The size test also keeps the index of the dot in
    // range.
    if (name.size() > BASE_LAYER.size() + 1 && name.starts_with(BASE_LAYER) &&
        name[BASE_LAYER.size()] == '.') {
        name.remove_prefix(BASE_LAYER.size() + 1);
    }
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Building fails loudly on an unknown state, whereas the plain lookup returns -1 for callers that
// can carry on.
int AnimatorController::RequireState(const std::string& name) const {
    const int index = FindState(name);
    if (index < 0) throw std::invalid_argument("no animator state named " + name);
    return index;
}

}  // namespace Engine
