// Plays a clip on its object: volume, pitch, loop, pause and a clock of the position in the clip.
// The clock runs on real time times pitch; a clip that ends stops and rewinds unless it loops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace Engine {

class AudioSource : public Cloneable<AudioSource, Component> {
  public:
    static constexpr float MAX_PITCH = 3.f;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    // Kept within 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Kept within 0 to MAX_PITCH; 2 plays twice as fast, an octave up.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // From the position set while stopped (else the start); from the start when already playing or
    // paused. Nothing without a clip or on an inactive source.
    void Play();
    void Pause();
    void UnPause();
    // Also ends the one-shots; the position returns to 0.
    void Stop();
    // Another clip over whatever plays, at volume times volumeScale; IsPlaying and Time ignore it.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }
    // Kept within the clip.
    void SetTime(float seconds);

  protected:
    void OnEnable() override;
    // Stops, as a disabled source stays silent.
    void OnDisable() override;

  private:
    friend class AudioEngine;
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        int voice;
        std::shared_ptr<AudioClip> clip;
        double time;
        float volumeScale;
    };

    void Advance(double seconds);
    void CollectVoices(std::vector<AudioDevice::Voice>& voices, float listenerVolume) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    State _state = State::Stopped;
    double _time = 0.0;
    std::vector<OneShot> _oneShots;
    int _voice = 0;
    std::uint32_t _cue = 0;
};

}  // namespace Engine
