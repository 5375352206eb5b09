// Where sound goes: the audio engine hands it, once per frame, every voice that should be sounding.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

class AudioDevice {
  public:
    struct Voice {
        int id = 0;
        std::shared_ptr<const AudioClip> clip;
        // Seconds into the clip, as the engine's clock has it.
        double position = 0.0;
        // Source volume times listener volume.
        float volume = 1.f;
        float pitch = 1.f;
        bool loop = false;
        bool paused = false;
        // Changes whenever the voice jumps (play, seek): the device then restarts it at position.
        std::uint32_t cue = 0;
    };

    virtual ~AudioDevice() = default;

    // A voice missing from the list falls silent.
    virtual void Submit(const std::vector<Voice>& voices) = 0;
};

}  // namespace Engine
