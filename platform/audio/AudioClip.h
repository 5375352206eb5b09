// A sound asset: its file and length. The samples are decoded by the audio device that plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioFileInfo.h"
#include "platform/resources/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
  public:
    // The sound file at a resource path ("sound/SE/se_button_push"): as written when it ends in .wav
    // or .ogg, else with ".wav", then ".ogg" added. Null when there is none, with a warning when the
    // file cannot be read. AssetLoader finds clips through this.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // A WAV or Ogg Vorbis file anywhere; null, with a warning, when it is missing or cannot be read.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

    // A clip without sound, which ends as soon as it plays.
    explicit AudioClip(std::string name) : Asset(std::move(name)) {}
    AudioClip(std::string name, std::filesystem::path file, const AudioFileInfo& info)
        : Asset(std::move(name)), _file(std::move(file)), _info(info) {}

    // Empty for a clip without sound.
    const std::filesystem::path& File() const { return _file; }
    float Length() const { return static_cast<float>(_info.Length()); }
    double LengthPrecise() const { return _info.Length(); }
    int Frequency() const { return _info.frequency; }
    int Channels() const { return _info.channels; }
    std::int64_t Frames() const { return _info.frames; }

  private:
    std::filesystem::path _file;
    AudioFileInfo _info;
};

}  // namespace Engine
