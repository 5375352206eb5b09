// Plays an animator controller on its object: parameters, triggers, states, blends, events and poses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {

class Animator : public Cloneable<Animator, Component> {
  public:
    // Culled animators still run their states and events in frames that nobody sees, but leave the
    // poses alone: for figures whose moving parts only show.
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms };

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy shares the controller and starts afresh in its default state.
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Starts over in the default state with every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names are warned about and change nothing (reads give 0).
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // Jumps to the state now, ending any blend; the state's events from that time on fire.
    void Play(const std::string& state, float normalizedTime = 0.f);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    // Unless kept, the animator starts over each time it is enabled again.
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }
    CullingMode GetCullingMode() const { return _cullingMode; }
    void SetCullingMode(CullingMode mode) { _cullingMode = mode; }

    // Empty without a controller.
    const std::string& CurrentStateName() const;
    // The state's own name or its path "Base Layer.<name>".
    bool IsInState(std::string_view name) const;
    // Clip time over length: held at 1 once a non-looping clip has ended; a looping one counts
    // its loops in the whole part.
    float NormalizedTime() const;
    bool IsInTransition() const { return _next.state >= 0; }
    const std::string& NextStateName() const;

    // One frame of animator time: transitions, clip time, poses (unless culled), then events to this object.
    void Advance(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Playing {
        int state = -1;
        double time = 0.0;
        // Events exactly at the start time still fire when the state is entered.
        bool fresh = true;
    };

    void Reset();
    int Parameter(const std::string& name, AnimatorController::ParameterType type) const;
    void TryTransition();
    bool Allows(const AnimatorController::Transition& transition) const;
    void Begin(const AnimatorController::Transition& transition);
    void AdvanceState(Playing& playing, double delta, std::vector<std::string>& events) const;
    float Normalized(const Playing& playing) const;
    const AnimatorController::State& StateOf(const Playing& playing) const;
    void Pose(const Playing& playing, float weight);
    // The objects a clip's curves move, found by path once and again only when one has gone or moved away.
    std::vector<Handle<GameObject>>& TargetsOf(const std::shared_ptr<const AnimationClip>& clip);
    Transform* Bound(Handle<GameObject>& bound, const std::string& path);
    void Deliver(const std::vector<std::string>& events);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values;
    float _speed = 1.f;
    bool _keepStateOnDisable = false;
    CullingMode _cullingMode = CullingMode::AlwaysAnimate;
    Playing _current;
    Playing _next;
    float _blendElapsed = 0.f;
    float _blendDuration = 0.f;
    // No transition can start before a parameter or the state changes: none waits for an exit time.
    bool _settled = false;
    struct Binding {
        // Held, so no other clip takes its place at the same address.
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Handle<GameObject>> targets;
    };
    std::vector<Binding> _bindings;
};

}  // namespace Engine
