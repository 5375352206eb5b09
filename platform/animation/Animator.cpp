// Animator playback: transition choice, clip time, blended poses and event delivery.
#include "platform/animation/Animator.h"

#include <stdexcept>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Engine {
namespace {

using ParameterType = AnimatorController::ParameterType;

// Plays one current state and, during a blend, one next state, both stored as indices into the
// shared controller. Each frame picks a transition, moves the state times on while gathering event
// names, writes poses and only then delivers the events, since handlers may change the animator.
// Parameter values sit in a list parallel to the controller's parameters, with a trigger stored as
// 0 or 1. A settled flag skips the transition search until a parameter or state change could alter
// its result.
const std::string NO_STATE;

bool Holds(AnimatorController::Test test, int value, int reference) {
    switch (test) {
        case AnimatorController::Test::Equals:
            return value == reference;
        case AnimatorController::Test::NotEqual:
            return value != reference;
        case AnimatorController::Test::Greater:
            return value > reference;
        case AnimatorController::Test::Less:
            return value < reference;
    }
    return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Parameter values, playing time and bindings are not copied. The bindings point at objects under
// the source animator, so the copy has to find its own.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      _speed(other._speed),
      _keepStateOnDisable(other._keepStateOnDisable),
      _cullingMode(other._cullingMode) {
    SetController(other._controller);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Bindings belong to the old controller's clips, and keeping them would also keep those clips
    // alive.
    _bindings.clear();
    Reset();
}

void Animator::SetInteger(const std::string& name, int value) {
    const int index = Parameter(name, ParameterType::Integer);
    // Writing the value already held leaves the settled flag alone, so setting a parameter every
    // frame costs no new search.
    if (index < 0 || _values[index] == value) return;
    _values[index] = value;
    _settled = false;
}

int Animator::GetInteger(const std::string& name) const {
    const int index = Parameter(name, ParameterType::Integer);
    return index >= 0 ? _values[index] : 0;
}

void Animator::SetTrigger(const std::string& name) {
    const int index = Parameter(name, ParameterType::Trigger);
    if (index < 0) return;
    _values[index] = 1;
    _settled = false;
}

void Animator::ResetTrigger(const std::string& name) {
    const int index = Parameter(name, ParameterType::Trigger);
    // The settled flag can stay as it is, because clearing a trigger never makes a transition
    // possible.
    if (index >= 0) _values[index] = 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const int index = Parameter(name, ParameterType::Trigger);
    return index >= 0 && _values[index] != 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = _controller != nullptr ? _controller->FindState(state) : -1;
    if (index < 0) {
        Debug::LogWarning("Animator.Play: no state named " + state);
        return;
    }
    // The normalised time is scaled by the clip length: 0.5 on a 2 second clip starts at 1.0.
    // Marking the state fresh lets an event at exactly that time fire.
    _current = {index, static_cast<double>(normalizedTime) * _controller->States()[index].clip->Length(),
                true};
    _next = {};
    _settled = false;
}

void Animator::SetSpeed(float speed) {
    if (speed < 0.f) throw std::invalid_argument("animator speed cannot be negative");
    _speed = speed;
}

const std::string& Animator::CurrentStateName() const {
    return _current.state >= 0 ? StateOf(_current).name : NO_STATE;
}

bool Animator::IsInState(std::string_view name) const {
    return _current.state >= 0 && _controller->FindState(name) == _current.state;
}

float Animator::NormalizedTime() const {
    return _current.state >= 0 ? Normalized(_current) : 0.f;
}

const std::string& Animator::NextStateName() const {
    return _next.state >= 0 ? StateOf(_next).name : NO_STATE;
}

void Animator::Advance(float deltaTime) {
    // No state is current without a controller, or with one that has no states.
    if (_current.state < 0) return;
    // Event handlers may swap the controller; the clips stay alive until delivery is done.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    // No new transition is looked for during a blend, so a trigger set meanwhile waits until the
    // blend ends.
    if (!IsInTransition() && !_settled) TryTransition();
    std::vector<std::string> events;
    const double delta = static_cast<double>(deltaTime) * _speed;
    AdvanceState(_current, delta * StateOf(_current).speed, events);
    if (IsInTransition()) {
        AdvanceState(_next, delta * StateOf(_next).speed, events);
        // The blend runs at the animator's speed but ignores the speeds of the two states.
        _blendElapsed += deltaTime * _speed;
        if (_blendElapsed >= _blendDuration) {
            // The incoming state keeps the time it gained during the blend. Clearing the settled
            // flag makes the next frame search the transitions of the new current state.
            _current = _next;
            _next = {};
            _settled = false;
        }
    }
    if (_cullingMode == CullingMode::AlwaysAnimate || Runtime::Current().IsShownFrame()) {
        Pose(_current, 1.f);
        // The outgoing state is posed first at full weight, then the incoming one at the blend's
        // progress: 0.1 s into a 0.4 s blend gives 0.25. The divisor is above zero because only
        // transitions with a positive duration set a next state.
        if (IsInTransition()) Pose(_next, _blendElapsed / _blendDuration);
    }
    Deliver(events);
}

void Animator::OnEnable() {
    Runtime::Current().Service<AnimationSystem>().Add(*this);
    if (!_keepStateOnDisable) Reset();
}

void Animator::OnDisable() {
    if (auto* system = Runtime::Current().FindService<AnimationSystem>()) system->Remove(*this);
}

void Animator::Reset() {
    _values.clear();
    _current = {};
    _next = {};
    _blendElapsed = 0.f;
    _blendDuration = 0.f;
    _settled = false;
    if (_controller == nullptr) return;
    // Values are added in parameter order, so an index from the controller also fits this list.
    for (const auto& parameter : _controller->Parameters()) _values.push_back(parameter.defaultValue);
    _current.state = _controller->DefaultState();
}

int Animator::Parameter(const std::string& name, ParameterType type) const {
    const int index = _controller != nullptr ? _controller->FindParameter(name) : -1;
    // A parameter of the other type is treated like a missing one, so an integer cannot be written
    // through the trigger calls.
    if (index < 0 || _controller->Parameters()[index].type != type) {
        const char* kind = type == ParameterType::Trigger ? "trigger" : "integer";
        Debug::LogWarning(std::string("Animator: no ") + kind + " parameter named " + name);
        return -1;
    }
    return index;
}

void Animator::TryTransition() {
    // Records whether a refused transition was waiting on an exit time, which can come true merely
    // by time passing.
    bool timed = false;
    // Transitions from any state come before the current state's own.
    for (bool anyState : {true, false}) {
        for (const auto& transition : _controller->Transitions()) {
            const bool matches = anyState ? transition.From() < 0 : transition.From() == _current.state;
            if (!matches) continue;
            if (Allows(transition)) {
                // The first transition allowed wins, so within each group the order of adding sets
                // the priority.
                Begin(transition);
                return;
            }
            timed = timed || transition.HasExitTime();
        }
    }
    // Without timed candidates, the same search would fail again until a parameter or the state
    // changes.
    _settled = !timed;
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    // Only any-state transitions are held back here; one added explicitly from a state to itself
    // may still run.
    if (transition.From() < 0 && transition.To() == _current.state && !transition.CanTransitionToSelf()) {
        return false;
    }
    // Looping clips count whole loops, so an exit time of 2.5 waits for two and a half plays.
    if (transition.HasExitTime() && Normalized(_current) < transition.ExitTime()) return false;
    for (const auto& condition : transition.Conditions()) {
        const int value = _values[condition.parameter];
        if (_controller->Parameters()[condition.parameter].type == ParameterType::Trigger) {
            if (value == 0) return false;
        } else if (!Holds(condition.test, value, condition.value)) {
            return false;
        }
    }
    return true;
}

void Animator::Begin(const AnimatorController::Transition& transition) {
    // Only the triggers this transition tested are used up; others stay set for later transitions.
    for (const auto& condition : transition.Conditions()) {
        if (_controller->Parameters()[condition.parameter].type == ParameterType::Trigger) {
            _values[condition.parameter] = 0;
        }
    }
    _settled = false;
    const Playing target{transition.To(), 0.0, true};
    // Switching directly leaves no next state behind, so a zero duration never reaches the
    // division in the blend.
    if (transition.Duration() <= 0.f) {
        _current = target;
        return;
    }
    _next = target;
    _blendElapsed = 0.f;
    _blendDuration = transition.Duration();
}

void Animator::AdvanceState(Playing& playing, double delta, std::vector<std::string>& events) const {
    // A paused frame returns before the fresh flag is cleared, so events at the start time still
    // fire once time moves.
    if (delta <= 0.0) return;
    const AnimationClip& clip = *StateOf(playing).clip;
    const double from = playing.time;
    double to = from + delta;
    // Stopping at the clip's end means later frames cover an empty stretch and fire no event
    // again.
    if (!clip.Loop()) to = std::min(to, static_cast<double>(clip.Length()));
    std::vector<const AnimationClip::Event*> passed;
    clip.CollectEvents(from, to, playing.fresh, passed);
    for (const auto* event : passed) events.push_back(event->name);
    // Play can start a non-looping clip beyond its end, where the clamped target lies before the
    // start; taking the larger keeps time from running back.
    playing.time = std::max(from, to);
    playing.fresh = false;
}

float Animator::Normalized(const Playing& playing) const {
    const AnimationClip& clip = *StateOf(playing).clip;
    const double normalized = playing.time / clip.Length();
    return static_cast<float>(clip.Loop() ? normalized : std::min(normalized, 1.0));
}

const AnimatorController::State& Animator::StateOf(const Playing& playing) const {
    return _controller->States()[static_cast<std::size_t>(playing.state)];
}

void Animator::Pose(const Playing& playing, float weight) {
    const std::shared_ptr<const AnimationClip>& clip = StateOf(playing).clip;
    const auto& curves = clip->Curves();
    if (curves.empty()) return;
    const float time = clip->ClipTime(playing.time);
    std::vector<Handle<GameObject>>& targets = TargetsOf(clip);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (Transform* target = Bound(targets[i], curves[i].Path())) curves[i].Apply(*target, time, weight);
    }
}

std::vector<Handle<GameObject>>& Animator::TargetsOf(const std::shared_ptr<const AnimationClip>& clip) {
    for (Binding& binding : _bindings) {
        if (binding.clip == clip) return binding.targets;
    }
    // One empty handle per curve, at the curve's own index; each is filled when first posed.
    _bindings.push_back({clip, std::vector<Handle<GameObject>>(clip->Curves().size())});
    return _bindings.back().targets;
}

Transform* Animator::Bound(Handle<GameObject>& bound, const std::string& path) {
    // An empty path means the animator's own object, which needs no lookup.
    if (path.empty()) return &GetTransform();
    GameObject* object = bound.Get();
    // Children may be destroyed or moved elsewhere; find the path again then.
    if (object == nullptr || !object->GetTransform().IsChildOf(GetTransform())) {
        Transform* found = GetTransform().Find(path);
        object = found != nullptr ? &found->GetGameObject() : nullptr;
        // A failed search stores an empty handle, so the path is tried again at the next pose.
        bound = Handle<GameObject>(object);
    }
    return object != nullptr ? &object->GetTransform() : nullptr;
}

void Animator::Deliver(const std::vector<std::string>& events) {
    if (events.empty()) return;
    // Handles notice destruction, so the loop can check this animator and each component after a
    // handler has run.
    const Handle<Animator> self(this);
    std::vector<Handle<Component>> targets;
    // The components are listed before any handler runs, so one that adds or removes components
    // cannot disturb the loop.
    for (const auto& component : GetGameObject().Components()) targets.emplace_back(component.get());
    for (const std::string& name : events) {
        for (const auto& target : targets) {
            // A handler may disable or destroy this animator; the rest of the frame's events are dropped.
            if (!self || !self->IsActiveAndEnabled()) return;
            if (Component* component = target.Get()) component->SendAnimationEvent(name);
        }
    }
}

}  // namespace Engine
