// Mixes decoded voices into a stereo float stream.
#include "render/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

// Update replaces the list of playing voices, carrying over the playheads of those that continue,
// and Mix then advances each playhead while adding its samples to the output. Playheads count
// frames of the sound, with fractions, so pitch can be any step size. The class has no lock of its
// own, so Update and Mix must not run at once.
SoftwareMixer::SoftwareMixer(int frequency) : _frequency(frequency) {
    if (frequency <= 0) throw std::invalid_argument("a mixer needs a positive frequency");
}

void SoftwareMixer::Update(const std::vector<Voice>& voices) {
    std::vector<Playing> next;
    next.reserve(voices.size());
    for (const Voice& voice : voices) {
        if (!voice.sound || voice.sound->Frames() == 0) continue;
        auto seen = std::find_if(_playing.begin(), _playing.end(), [&](const Playing& p) {
            return p.voice.id == voice.id && p.voice.cue == voice.cue && p.voice.sound == voice.sound;
        });
        if (seen != _playing.end()) {
            // The ended flag carries over, so a finished one-shot stays silent while it is still
            // submitted.
            next.push_back({voice, seen->cursor, seen->ended});
        } else {
            // Seconds become frames: 0.5 at 48000 Hz starts at frame 24000.
            next.push_back({voice, voice.position * _frequency, false});
        }
    }
    // Voices absent from the new list stop here and lose their playheads.
    _playing = std::move(next);
}

void SoftwareMixer::Mix(float* out, int frames) {
    for (Playing& playing : _playing) {
        if (!playing.voice.paused && !playing.ended) MixOne(playing, out, frames);
    }
}

void SoftwareMixer::MixOne(Playing& playing, float* out, int frames) const {
    const std::vector<float>& samples = playing.voice.sound->samples;
    const std::int64_t length = playing.voice.sound->Frames();
    const auto end = static_cast<double>(length);
    const float volume = playing.voice.volume;
    double cursor = playing.cursor;
    for (int frame = 0; frame < frames; ++frame) {
        if (cursor >= end) {
            if (!playing.voice.loop) {
                playing.ended = true;
                break;
            }
            // Keeps the overshoot so the loop stays in time: at length 100, a cursor of 100.5
            // becomes 0.5.
            cursor = std::fmod(cursor, end);
        }
        const auto at = static_cast<std::int64_t>(cursor);
        const auto blend = static_cast<float>(cursor - static_cast<double>(at));
        // Between this frame and the next; past the last one a loop reads its first, else silence.
        const std::int64_t following = at + 1 < length ? at + 1 : (playing.voice.loop ? 0 : -1);
        for (int channel = 0; channel < 2; ++channel) {
            const float here = samples[static_cast<std::size_t>(at * 2 + channel)];
            const float there =
                following >= 0 ? samples[static_cast<std::size_t>(following * 2 + channel)] : 0.f;
            // At cursor 10.25 this gives three quarters of frame 10 and one quarter of frame 11.
            out[frame * 2 + channel] += volume * (here + (there - here) * blend);
        }
        cursor += playing.voice.pitch;
    }
    playing.cursor = cursor;
}

}  // namespace Engine
