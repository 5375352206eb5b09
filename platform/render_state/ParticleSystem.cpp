// Particle playback: timeline with delay, loops and bursts; particles aged, moved and emitted.
#include "platform/render_state/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render_state/ParticleSimulation.h"

namespace Engine {
namespace {

// Each Simulate step ages and moves the living particles, then runs the emission timeline, then
// checks whether the run is over. Emission passes from AdvanceEmission, which splits the frame
// into stretches of a cycle, through EmitOver, which turns a stretch into whole particles and
// bursts, to Emit, which creates them. _emitting says the timeline is still running, while
// _playing lasts until the last particle has died unless Stop ends it sooner. Restart arms
// _stopActionDue, so the stop action runs at most once for each start.
constexpr float GRAVITY = 9.81f;

// The multiplier is odd, so successive counter values give different seeds until the 32-bit
// counter wraps. Counting starts at 1 because 0 would yield seed 0.
std::uint32_t FreshSeed() {
    static std::uint32_t next = 1;
    return next++ * 2654435761u;
}

void Validate(const ParticleSettings& settings) {
    // Written as a negation so that NaN is refused too. With a zero duration the loop in
    // AdvanceEmission would never use up its time.
    if (!(settings.duration > 0.f)) throw std::invalid_argument("particle duration must be positive");
    if (settings.startDelay < 0.f || settings.startLifetime < 0.f || settings.emissionRate < 0.f ||
        settings.maxParticles < 0 || settings.startSize < 0.f || settings.shapeRadius < 0.f) {
        throw std::invalid_argument("particle settings cannot be negative");
    }
    if (settings.shapeAngle < 0.f || settings.shapeAngle > 180.f) {
        throw std::invalid_argument("particle shape angle must lie within 0 to 180 degrees");
    }
    for (const ParticleBurst& burst : settings.bursts) {
        // A burst exactly at the duration is allowed: EmitOver includes the end of its stretch, so
        // it still fires.
        if (burst.time < 0.f || burst.time > settings.duration || burst.count < 0) {
            throw std::invalid_argument("particle burst must fall within the duration");
        }
    }
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings{}) {}

ParticleSystem::ParticleSystem(const ParticleSettings& settings) {
    SetSettings(settings);
}

// Going through SetSettings gives a copy its own fresh random sequence when the seed is 0; with a
// fixed seed both start from the same one.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Cloneable(other) {
    SetSettings(other._settings);
}

void ParticleSystem::SetSettings(const ParticleSettings& settings) {
    // Checked before anything is assigned, so settings that throw leave the system as it was.
    Validate(settings);
    _settings = settings;
    _bursts = settings.bursts;
    // EmitOver walks the bursts with one index and needs them in time order. Sorting a separate
    // list keeps Settings() in the authored order, and bursts at equal times keep theirs.
    std::stable_sort(_bursts.begin(), _bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    _random.seed(settings.randomSeed != 0 ? settings.randomSeed : FreshSeed());
    // New particles are appended at the back, so lowering the limit drops the youngest.
    if (_particles.size() > static_cast<std::size_t>(settings.maxParticles)) {
        _particles.resize(static_cast<std::size_t>(settings.maxParticles));
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // A run that has finished emitting still counts as playing while its particles live, so
        // Play leaves it alone; after Stop it restarts at once.
        if (!system->_playing) system->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Family(withChildren)) {
        // _stopActionDue stays set, so the stop action still follows in the step that finds no
        // particles left.
        system->_playing = false;
        system->_emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto family = Family(withChildren);
    return std::any_of(family.begin(), family.end(), [](const ParticleSystem* system) {
        // A system waiting out its start delay is already emitting in this sense, so it counts as
        // alive.
        return system->_emitting || !system->_particles.empty();
    });
}

void ParticleSystem::Emit(int count) {
    if (count < 0) throw std::invalid_argument("cannot emit a negative number of particles");
    const bool world = _settings.simulationSpace == ParticleSpace::World;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // At the limit the rest of the request is dropped and no old particle is replaced: with 8
    // alive, a limit of 10 and a count of 5, two are made.
    for (int i = 0; i < count && _particles.size() < static_cast<std::size_t>(_settings.maxParticles); ++i) {
        const Vector3 direction = EmitDirection();
        Particle particle;
        particle.position = direction * (_settings.shapeRadius * unit(_random));
        particle.velocity = direction * _settings.startSpeed;
        // World particles are converted once at birth and no longer follow the object; local ones
        // stay in its space and move with it through WorldPosition.
        if (world) {
            particle.position = GetTransform().TransformPoint(particle.position);
            particle.velocity = GetTransform().TransformDirection(particle.velocity);
        }
        particle.color = _settings.startColor;
        particle.size = _settings.startSize;
        particle.lifetime = _settings.startLifetime;
        _particles.push_back(particle);
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _settings.simulationSpace == ParticleSpace::World
               ? particle.position
               : GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.f) return;
    // Ageing comes before emission so that new particles are first shown at age 0, where they were
    // born.
    AgeParticles(deltaTime);
    if (_emitting) AdvanceEmission(deltaTime);
    FinishIfDone();
}

void ParticleSystem::OnEnable() {
    Runtime::Current().Service<ParticleSimulation>().Add(*this);
    if (_settings.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (auto* simulation = Runtime::Current().FindService<ParticleSimulation>()) simulation->Remove(*this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    // Otherwise a system enabled again without playOnAwake would carry out the old run's stop
    // action on its first step.
    _stopActionDue = false;
}

// The const_cast lets the const IsAlive share this list with Play, Stop and Clear, which change
// the systems in it.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    auto family = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    // A system on an object without children still answers for itself.
    if (std::find(family.begin(), family.end(), this) == family.end()) {
        family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    }
    return family;
}

void ParticleSystem::Restart() {
    _playing = true;
    _emitting = true;
    _stopActionDue = true;
    _time = 0.f;
    _delayLeft = _settings.startDelay;
    _rateCarry = 0.f;
    _nextBurst = 0;
}

void ParticleSystem::AgeParticles(float deltaTime) {
    const bool world = _settings.simulationSpace == ParticleSpace::World;
    Vector3 pull(0.f, -GRAVITY * _settings.gravityModifier, 0.f);
    // Local particles are stored along the object's axes, so world down is turned into them, anew
    // each step because the object may rotate.
    if (!world && _settings.gravityModifier != 0.f) pull = GetTransform().InverseTransformDirection(pull);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        // Velocity changes before position, so the new speed already counts: from rest with
        // modifier 1, a step of 0.1 gives -0.981 and moves the particle by -0.0981.
        particle.velocity += pull * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    float remaining = deltaTime;
    // Only the part of the frame left after the delay emits: a delay of 0.5 in a frame of 0.7
    // leaves 0.2. Loops do not wait again, since only Restart sets the delay.
    if (_delayLeft > 0.f) {
        const float waited = std::min(_delayLeft, remaining);
        _delayLeft -= waited;
        remaining -= waited;
        if (_delayLeft > 0.f) return;
    }
    // A long frame may cross the end of several cycles; each one emits its own share.
    while (remaining > 0.f) {
        // Steps end at the cycle's end. With duration 5 and time 4.9, a looping frame of 0.3
        // covers 4.9 to 5, then 0 to 0.2.
        const float step = std::min(remaining, _settings.duration - _time);
        EmitOver(_time, _time + step);
        _time += step;
        remaining -= step;
        if (_time < _settings.duration) break;
        if (!_settings.loop) {
            _time = _settings.duration;
            _emitting = false;
            return;
        }
        _time = 0.f;
        _nextBurst = 0;
    }
}

void ParticleSystem::EmitOver(float from, float to) {
    // The fraction is carried over, or short frames would never emit: at rate 10 and steps of
    // 0.016 each adds 0.16, and the seventh reaches 1.12, emitting one and keeping 0.12.
    _rateCarry += _settings.emissionRate * (to - from);
    const float whole = std::floor(_rateCarry);
    _rateCarry -= whole;
    Emit(static_cast<int>(whole));
    while (_nextBurst < _bursts.size() && _bursts[_nextBurst].time <= to) Emit(_bursts[_nextBurst++].count);
}

Vector3 ParticleSystem::EmitDirection() {
    // Uniform over the spherical cap: cos of the angle from the axis is uniform.
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // An angle of 0 gives 1, straight up; 180 gives -1, the whole sphere, where a draw of 0.5
    // makes cosTheta 0, a level direction.
    const float lowestCos = std::cos(glm::radians(_settings.shapeAngle));
    const float cosTheta = 1.f - unit(_random) * (1.f - lowestCos);
    // Rounding could push the difference just below zero, and the root would then be NaN.
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = 2.f * std::numbers::pi_v<float> * unit(_random);
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

void ParticleSystem::FinishIfDone() {
    if (_emitting || !_particles.empty()) return;
    _playing = false;
    if (!_stopActionDue) return;
    // Cleared before acting, so later steps, or a disable caused by the action itself, cannot
    // trigger it twice.
    _stopActionDue = false;
    switch (_settings.stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Destroy(&GetGameObject());
            break;
    }
}

}  // namespace Engine
