// Plays a clip on its object.
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace Engine {

// Runs a small state machine for the main clip, plus a list of one-shots that play over it. The
// engine calls Advance to move the clocks and later CollectVoices to describe what should sound;
// the play controls in between change just state, time and cue. The state leaves Stopped only
// through Play, which requires a clip, and SetClip stops before swapping, so a playing or paused
// source has a clip. Setting the same clip again changes nothing, and swapping clips leaves the
// one-shots running.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    _state = State::Stopped;
    _time = 0.0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, 0.f, MAX_PITCH);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(
            fmt::format("audio source on {} cannot play while inactive", GetGameObject().Name()));
        return;
    }
    if (!_clip) return;
    // A stopped source keeps the time given by SetTime, so playback can begin there.
    if (_state != State::Stopped) _time = 0.0;
    _state = State::Playing;
    // The voice id stays the same across plays, so the new cue is what tells the device to
    // restart.
    ++_cue;
}

void AudioSource::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = State::Playing;
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _time = 0.0;
    _oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(
            fmt::format("audio source on {} cannot play while inactive", GetGameObject().Name()));
        return;
    }
    if (!clip) return;
    // Each shot gets its own voice id, so the same clip can overlap itself. The scale has a floor
    // of 0 but no upper limit here.
    _oneShots.push_back(
        {AudioEngine::Current().NextVoiceId(), std::move(clip), 0.0, std::max(volumeScale, 0.f)});
}

void AudioSource::SetTime(float seconds) {
    const double length = _clip ? _clip->LengthPrecise() : 0.0;
    // Without a clip the length is 0, so the time becomes 0.
    _time = std::clamp(static_cast<double>(seconds), 0.0, length);
    ++_cue;
}

void AudioSource::OnEnable() {
    AudioEngine& engine = AudioEngine::Current();
    _voice = engine.NextVoiceId();
    engine.Register(*this);
}

void AudioSource::OnDisable() {
    // Resets the state too, so enabling the source again does not resume the old sound.
    Stop();
    AudioEngine::Current().Unregister(*this);
}

void AudioSource::Advance(double seconds) {
    // Pausing also freezes the one-shots, which CollectVoices then reports as paused.
    if (_state == State::Paused) return;
    const double step = seconds * _pitch;
    if (_state == State::Playing) {
        const double length = _clip->LengthPrecise();
        _time += step;
        if (_time >= length) {
            if (_loop && length > 0.0) {
                // Keeps the overshoot, so a 2 second clip reaching 2.2 continues at 0.2. A clip of
                // length 0 stops instead, as there is no remainder to take. The cue is left alone
                // because wrapping is not a jump.
                _time = std::fmod(_time, length);
            } else {
                _state = State::Stopped;
                _time = 0.0;
            }
        }
    }
    for (OneShot& shot : _oneShots) shot.time += step;
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.time >= shot.clip->LengthPrecise(); });
}

void AudioSource::CollectVoices(std::vector<AudioDevice::Voice>& voices, float listenerVolume) const {
    const bool paused = _state == State::Paused;
    if (_state != State::Stopped) {
        voices.push_back({_voice, _clip, _time, _volume * listenerVolume, _pitch, _loop, paused, _cue});
    }
    for (const OneShot& shot : _oneShots) {
        // One-shots share the source's volume and pitch but do not loop, and their cue stays 0
        // because they cannot be sought.
        voices.push_back({shot.voice, shot.clip, shot.time, _volume * shot.volumeScale * listenerVolume,
                          _pitch, false, paused, 0});
    }
}

}  // namespace Engine
