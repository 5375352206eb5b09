// A sound asset.
#include "platform/audio/AudioClip.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/util/Resources.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return LoadFile(Resources::PathOf(resourcePath));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    std::filesystem::path found = file;
    std::error_code error;
    if (!file.has_extension()) {
        for (const char* extension : {".wav", ".ogg"}) {
            std::filesystem::path candidate = file;
            candidate += extension;
            if (std::filesystem::is_regular_file(candidate, error)) {
                found = candidate;
                break;
            }
        }
    }
    if (!std::filesystem::is_regular_file(found, error)) {
        Debug::LogWarning(fmt::format("no sound file at {}", file.string()));
        return nullptr;
    }
    std::string problem;
    const std::optional<AudioFileInfo> info = AudioFileInfo::Read(found, problem);
    if (!info) {
        Debug::LogWarning(fmt::format("sound file {} cannot be used: {}", found.string(), problem));
        return nullptr;
    }
    return std::make_shared<AudioClip>(found.stem().string(), found, *info);
}

}  // namespace Engine
