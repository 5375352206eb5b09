// The window build's sound output: SDL2_mixer decodes clips and owns the device; our mixer fills it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "render/audio/SoftwareMixer.h"

namespace Engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    static constexpr int FREQUENCY = 48000;

    // The default output, or null (with the reason in the error log) when none can be opened.
    // Only one is open at a time.
    static std::unique_ptr<SdlAudioDevice> Open();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    void Submit(const std::vector<Voice>& voices) override;
    // On the audio thread: adds frames of stereo output.
    void Fill(float* out, int frames);

  private:
    SdlAudioDevice() = default;
    // Decoded once per file; a file that fails stays silent and is reported once.
    std::shared_ptr<const SoftwareMixer::Sound> Decode(const AudioClip& clip);

    static inline bool _open = false;

    std::mutex _mutex;
    SoftwareMixer _mixer{FREQUENCY};
    std::unordered_map<std::string, std::shared_ptr<const SoftwareMixer::Sound>> _sounds;
    std::vector<SoftwareMixer::Voice> _voices;
};

}  // namespace Engine
