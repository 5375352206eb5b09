// A particle effect: plays, emits over time and in bursts, and moves its particles for the render layer.
#pragma once

#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render_state/Particle.h"
#include "platform/render_state/ParticleSettings.h"

namespace Engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Cloneable<ParticleSystem, Component> {
  public:
    ParticleSystem();
    explicit ParticleSystem(const ParticleSettings& settings);
    // A copy takes the settings only; it starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other);

    const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(const ParticleSettings& settings);

    // With children, the systems on child objects follow too. Playing a playing system changes
    // nothing; playing a stopped one starts its timeline again (particles still alive stay).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    // From Play until it is stopped, or until a non-looping run has emitted and its particles died.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles left (here or, with children, below).
    bool IsAlive(bool withChildren = true) const;
    // Playback time within the current cycle.
    float Time() const { return _time; }

    const std::vector<Particle>& Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    Vector3 WorldPosition(const Particle& particle) const;

    // One step of the simulation; the particle simulation service calls it every frame.
    void Simulate(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void Restart();
    void AgeParticles(float deltaTime);
    void AdvanceEmission(float deltaTime);
    void EmitOver(float from, float to);
    Vector3 EmitDirection();
    void FinishIfDone();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _playing = false;
    bool _emitting = false;
    bool _stopActionDue = false;
    float _time = 0.f;
    float _delayLeft = 0.f;
    float _rateCarry = 0.f;
    std::size_t _nextBurst = 0;
    std::vector<ParticleBurst> _bursts;
};

}  // namespace Engine
