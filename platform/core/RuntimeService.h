// An engine service that the runtime calls at its places in the frame (input, physics, animation, drawing).
#pragma once

#include "platform/core/ServiceSlot.h"

namespace Engine {

// A service states its place with `static constexpr ServiceSlot SLOT = ServiceSlot::...;`; one that
// states none runs in ServiceSlot::Game.
class RuntimeService {
  public:
    virtual ~RuntimeService() = default;

    // First thing in a frame.
    virtual void ReadInput() {}
    // Each physics step, after the physics-step hooks: step the world, then deliver contacts.
    virtual void PhysicsStep(float) {}
    // After routines resume: tweens, animators, agents and effects advance by the game frame time.
    virtual void Animate(float) {}
    // After pending destroys, when the frame is complete.
    virtual void Draw() {}
    // Whether Draw puts the scene on a screen, so that what moves out of sight still shows.
    virtual bool ShowsScene() const { return false; }
};

}  // namespace Engine
