// What a sound file holds, read from its headers without decoding: sample rate, channels and length.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct AudioFileInfo {
    int frequency = 0;
    int channels = 0;
    // Samples per channel.
    std::int64_t frames = 0;

    double Length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }

    // WAV (RIFF) or Ogg Vorbis, told apart by their first bytes; none, with the reason, otherwise.
    static std::optional<AudioFileInfo> Read(const std::filesystem::path& file, std::string& problem);
};

}  // namespace Engine
