// A sound asset.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/util/Resources.h"

namespace Engine {

// Turns a resource path or a file into a clip by checking that the file exists and reading its
// header. Load settles the file name and hands it to LoadFile, which builds the clip from the
// file's stem, path and header info. A name that matches no file gives null quietly from Load,
// while LoadFile logs a warning.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    const std::filesystem::path path = Resources::PathOf(resourcePath);
    std::error_code error;
    std::string extension = path.extension().string();
    // Lower-cased just for the comparison below; path keeps its case. Taking unsigned char keeps
    // the argument within the range tolower accepts.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".wav" || extension == ".ogg") {
        return std::filesystem::is_regular_file(path, error) ? LoadFile(path) : nullptr;
    }
    for (const char* added : {".wav", ".ogg"}) {
        std::filesystem::path candidate = path;
        // Appends rather than replaces, so step.2 becomes step.2.wav.
        candidate += added;
        if (std::filesystem::is_regular_file(candidate, error)) return LoadFile(candidate);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Debug::LogWarning(fmt::format("no sound file at {}", file.string()));
        return nullptr;
    }
    std::string problem;
    const std::optional<AudioFileInfo> info = AudioFileInfo::Read(file, problem);
    if (!info) {
        Debug::LogWarning(fmt::format("sound file {} cannot be used: {}", file.string(), problem));
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), file, *info);
}

}  // namespace Engine
