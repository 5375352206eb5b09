// Mixes decoded voices into a stereo float stream, with pitch, loops and pause: the audio thread's work.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class SoftwareMixer {
  public:
    // Stereo samples, interleaved, at the mixer's frequency.
    struct Sound {
        std::vector<float> samples;
        std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
    };
    struct Voice {
        int id = 0;
        std::shared_ptr<const Sound> sound;
        double position = 0.0;
        float volume = 1.f;
        float pitch = 1.f;
        bool loop = false;
        bool paused = false;
        std::uint32_t cue = 0;
    };

    explicit SoftwareMixer(int frequency);

    // This frame's voices. A voice seen before keeps its own playhead unless its cue or sound changed;
    // then it starts at its position.
    void Update(const std::vector<Voice>& voices);
    // Adds frames of stereo output into out.
    void Mix(float* out, int frames);

  private:
    struct Playing {
        Voice voice;
        // In frames of the sound.
        double cursor;
        bool ended;
    };

    void MixOne(Playing& playing, float* out, int frames) const;

    int _frequency;
    std::vector<Playing> _playing;
};

}  // namespace Engine
