// The runtime service behind audio sources: their clocks, the listener volume and the output device.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/RuntimeService.h"

namespace Engine {

class AudioSource;

class AudioEngine final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Audio;

    // Starts silent; the window build hands it a real device.
    AudioEngine();

    static AudioEngine& Current();

    // Null goes back to silence.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *_device; }
    // Scales every source; 0 to 1.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);

    // Sources advance by the real frame time first thing in a frame, so a clip started during a
    // frame counts from the next one.
    void ReadInput() override;
    // When the frame is complete, its voices go to the device.
    void Draw() override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    int NextVoiceId() { return ++_lastVoiceId; }

    std::unique_ptr<AudioDevice> _device;
    float _listenerVolume = 1.f;
    std::vector<AudioSource*> _sources;
    std::vector<AudioDevice::Voice> _voices;
    int _lastVoiceId = 0;
};

}  // namespace Engine
