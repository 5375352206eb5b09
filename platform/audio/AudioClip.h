// A sound asset: its file and length. The samples are decoded by the audio device that plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioFileInfo.h"

namespace Engine {

class AudioClip {
  public:
    // A WAV or Ogg Vorbis file under the resource root ("sound/SE/se_button_push"); a path without
    // extension tries ".wav", then ".ogg". Null, with a warning, when no such file exists or it
    // cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // The same for a file anywhere.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

    // A clip without sound, which ends as soon as it plays.
    explicit AudioClip(std::string name) : _name(std::move(name)) {}
    AudioClip(std::string name, std::filesystem::path file, const AudioFileInfo& info)
        : _name(std::move(name)), _file(std::move(file)), _info(info) {}

    const std::string& Name() const { return _name; }
    // Empty for a clip without sound.
    const std::filesystem::path& File() const { return _file; }
    float Length() const { return static_cast<float>(_info.Length()); }
    double LengthPrecise() const { return _info.Length(); }
    int Frequency() const { return _info.frequency; }
    int Channels() const { return _info.channels; }
    std::int64_t Frames() const { return _info.frames; }

  private:
    std::string _name;
    std::filesystem::path _file;
    AudioFileInfo _info;
};

}  // namespace Engine
