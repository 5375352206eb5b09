// An engine service that the runtime calls at its places in the frame (input, physics, animation, drawing).
#pragma once

namespace Engine {

class RuntimeSystem {
  public:
    virtual ~RuntimeSystem() = default;

    // First thing in a frame.
    virtual void ReadInput() {}
    // Each physics step, after the physics-step hooks: step the world, then deliver contacts.
    virtual void PhysicsStep(float) {}
    // After routines resume: tweens, animators, agents and effects advance by the game frame time.
    virtual void Animate(float) {}
    // After pending destroys, when the frame is complete.
    virtual void Draw() {}
};

}  // namespace Engine
