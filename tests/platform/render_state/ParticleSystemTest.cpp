// Particle playback: emitting, alive after stop, restart, bursts per cycle, stop actions, spaces.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render_state/ParticleSystem.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

// Runs one-second, non-looping particle effects through a stepped runtime and checks when they
// emit, play and count as alive. Each test adjusts a copy of the Puff settings, builds an object
// with Make, then alternates Play, Stop or Emit with StepSeconds. The checks lean on three
// separate states: emitting ends with the timeline or a stop, playing outlasts a natural end until
// the particles are gone, and alive holds while particles remain or may still come. Step lengths
// sit on either side of the 0.5 s lifetime and 1 s duration, so changing a Puff value shifts most
// expectations.
class ParticleSystemTest : public RuntimeFixture {
  protected:
    // A one-second puff: 20 particles a second, each living half a second.
    static ParticleSettings Puff() {
        ParticleSettings settings;
        settings.duration = 1.f;
        settings.loop = false;
        settings.playOnAwake = false;
        settings.startLifetime = 0.5f;
        settings.emissionRate = 20.f;
        settings.randomSeed = 7;
        return settings;
    }

    ParticleSystem& Make(const ParticleSettings& settings, const char* name = "Effect") {
        return GameObject::Create(name).AddComponent<ParticleSystem>(settings);
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient of 17.999 gives 18
    // frames and not 17.
    void StepSeconds(float seconds) { Runtime().StepFrames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }
};

TEST_F(ParticleSystemTest, AStoppedSystemStaysAliveUntilItsLastParticleDies) {
    ParticleSystem& effect = Make(Puff());
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    StepSeconds(0.3f);
    EXPECT_TRUE(effect.IsEmitting());
    EXPECT_GT(effect.ParticleCount(), 0);
    effect.Stop();
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    // From here the count may only fall, because a stopped system adds nothing.
    const int left = effect.ParticleCount();
    StepSeconds(0.2f);
    EXPECT_GT(effect.ParticleCount(), 0);
    EXPECT_LE(effect.ParticleCount(), left);
    // This brings the time since the stop to 0.6 s, past the 0.5 s lifetime of even the youngest
    // particle.
    StepSeconds(0.4f);
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleSystemTest, StoppingWithClearLeavesNothingAlive) {
    ParticleSystem& effect = Make(Puff());
    effect.Play();
    StepSeconds(0.3f);
    // The first argument includes child systems; the clear removes particles at once, so no step
    // is needed before the check.
    effect.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleSystemTest, ANonLoopingRunEndsAfterItsDurationAndItsParticlesLives) {
    ParticleSystem& effect = Make(Puff());
    effect.Play();
    StepSeconds(0.9f);
    EXPECT_TRUE(effect.IsPlaying());
    // At 1.1 s the 1 s timeline is over, but particles born near its end live until about 1.5 s,
    // which keeps the system playing. The next step reaches 1.6 s.
    StepSeconds(0.2f);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    StepSeconds(0.5f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleSystemTest, PlayingAStoppedSystemStartsItsTimelineAgain) {
    ParticleSettings settings = Puff();
    settings.bursts = {{0.f, 5}};
    // With the steady rate at zero, only the burst adds particles and the counts below are exact.
    settings.emissionRate = 0.f;
    ParticleSystem& effect = Make(settings);
    effect.Play();
    Step();
    EXPECT_EQ(effect.ParticleCount(), 5);
    // The first five are about 0.3 s old at the restart, short of their 0.5 s lifetime, so they
    // are still there to be counted.
    StepSeconds(0.3f);
    effect.Stop();
    effect.Play();
    EXPECT_EQ(effect.Time(), 0.f);
    EXPECT_TRUE(effect.IsEmitting());
    Step();
    // The old particles live on beside the new burst.
    EXPECT_EQ(effect.ParticleCount(), 10);
    // Playing a playing system changes nothing.
    StepSeconds(0.1f);
    const float time = effect.Time();
    effect.Play();
    EXPECT_EQ(effect.Time(), time);
}

TEST_F(ParticleSystemTest, ALoopingSystemFiresItsBurstsEveryCycleAndEmitsAtItsRate) {
    ParticleSettings settings = Puff();
    settings.loop = true;
    // A lifetime longer than the run means no particle dies, so the final count equals everything
    // emitted.
    settings.startLifetime = 10.f;
    settings.emissionRate = 10.f;
    settings.bursts = {{0.5f, 3}};
    ParticleSystem& effect = Make(settings);
    effect.Play();
    StepSeconds(3.f);
    // Three seconds at 10 a second, and three bursts of 3.
    EXPECT_NEAR(effect.ParticleCount(), 39, 1);
    EXPECT_TRUE(effect.IsEmitting());
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheFirstEmissionBack) {
    ParticleSettings settings = Puff();
    settings.startDelay = 0.5f;
    ParticleSystem& effect = Make(settings);
    effect.Play();
    StepSeconds(0.4f);
    EXPECT_EQ(effect.ParticleCount(), 0);
    // A system waiting out its delay has no particles yet still counts as alive.
    EXPECT_TRUE(effect.IsAlive());
    StepSeconds(0.3f);
    EXPECT_GT(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheParticleCountNeverPassesItsMaximum) {
    ParticleSettings settings = Puff();
    settings.maxParticles = 4;
    // The burst alone asks for 50, and the rate would add more; both are held to the limit of 4,
    // and none dies within 0.2 s.
    settings.bursts = {{0.f, 50}};
    ParticleSystem& effect = Make(settings);
    effect.Play();
    StepSeconds(0.2f);
    EXPECT_EQ(effect.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheirParent) {
    ParticleSystem& parent = Make(Puff(), "Goal");
    ParticleSystem& child =
        GameObject::Create("Sparks", parent.GetTransform()).AddComponent<ParticleSystem>(Puff());
    // Play reaches child systems by default, which is why the child emits without a call of its
    // own.
    parent.Play();
    StepSeconds(0.2f);
    EXPECT_TRUE(child.IsEmitting());
    // Passing false stops the parent alone. Its own particles, at most 0.2 s old, keep it alive.
    parent.Stop(false);
    EXPECT_TRUE(child.IsEmitting());
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.IsAlive());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, StopActionsRunOnceTheLastParticleHasDied) {
    ParticleSettings settings = Puff();
    settings.stopAction = ParticleStopAction::Destroy;
    // The handle turns false once the object is destroyed, where a plain reference would dangle.
    Handle<GameObject> destroyed(&Make(settings, "Burst").GetGameObject());
    settings.stopAction = ParticleStopAction::Disable;
    ParticleSystem& hidden = Make(settings, "Flash");
    destroyed->GetComponent<ParticleSystem>()->Play();
    hidden.Play();
    // The last particles die at about 1.5 s, so 1.4 s is just too early for either stop action and
    // 1.6 s is past it.
    StepSeconds(1.4f);
    EXPECT_TRUE(destroyed);
    StepSeconds(0.2f);
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndDeactivatingClears) {
    ParticleSettings settings = Puff();
    settings.playOnAwake = true;
    ParticleSystem& effect = Make(settings);
    // No frame has been stepped: adding the component to an active object is enough to start it.
    EXPECT_TRUE(effect.IsPlaying());
    StepSeconds(0.3f);
    effect.GetGameObject().SetActive(false);
    EXPECT_FALSE(effect.IsAlive());
    // Reactivating plays from zero again and does not resume at 0.3 s.
    effect.GetGameObject().SetActive(true);
    EXPECT_TRUE(effect.IsEmitting());
    EXPECT_EQ(effect.Time(), 0.f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheEmitterMoves) {
    ParticleSettings settings = Puff();
    // Zero speed and zero radius put the particle exactly on the emitter, so the positions below
    // can be compared without tolerance.
    settings.startSpeed = 0.f;
    settings.shapeRadius = 0.f;
    settings.simulationSpace = ParticleSpace::World;
    ParticleSystem& world = Make(settings, "World");
    settings.simulationSpace = ParticleSpace::Local;
    ParticleSystem& local = Make(settings, "Local");
    world.Emit(1);
    local.Emit(1);
    world.GetTransform().SetPosition({5.f, 0.f, 0.f});
    local.GetTransform().SetPosition({5.f, 0.f, 0.f});
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), VECTOR3_ZERO);
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), Vector3(5.f, 0.f, 0.f));
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheConeAndGravityPullsThemDown) {
    ParticleSettings settings = Puff();
    settings.shapeAngle = 30.f;
    settings.startSpeed = 2.f;
    settings.gravityModifier = 1.f;
    ParticleSystem& effect = Make(settings);
    effect.Emit(50);
    for (const Particle& particle : effect.Particles()) {
        // Dividing by the start speed of 2 gives the cosine of the angle to the y axis, which must
        // be at least cos 30°, about 0.866.
        EXPECT_GE(particle.velocity.y / 2.f, std::cos(glm::radians(30.f)) - 1e-4f);
    }
    // Long enough for gravity to overcome an upward speed of at most 2, yet below the 0.5 s
    // lifetime, so there are still particles to check.
    StepSeconds(0.45f);
    for (const Particle& particle : effect.Particles()) EXPECT_LT(particle.velocity.y, 0.f);
}

TEST_F(ParticleSystemTest, SettingsOutsideTheirRangeAreRefused) {
    ParticleSettings settings = Puff();
    settings.duration = 0.f;
    EXPECT_THROW(ParticleSystem{settings}, std::invalid_argument);
    // Starting again from Puff leaves one bad value per case, so an earlier fault cannot cause the
    // throw.
    settings = Puff();
    // The burst time of 2 s lies beyond the 1 s duration.
    settings.bursts = {{2.f, 1}};
    EXPECT_THROW(ParticleSystem{settings}, std::invalid_argument);
    settings = Puff();
    settings.shapeAngle = 200.f;
    EXPECT_THROW(ParticleSystem{settings}, std::invalid_argument);
    EXPECT_THROW(Make(Puff()).Emit(-1), std::invalid_argument);
}
