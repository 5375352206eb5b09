// Loads assets by path.
#include "platform/resources/AssetLoader.h"

#include <filesystem>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/resources/TextAsset.h"
#include "platform/util/Resources.h"

namespace Engine {
namespace {

// Resolves a path in a fixed order: a registered provider, then a sound, then a text file with
// each of these endings in turn. The empty ending comes first, so a file named in full wins over
// one with an added extension. Providers live in one table shared by the whole program.
constexpr const char* TEXT_EXTENSIONS[] = {"", ".txt", ".json", ".csv", ".xml"};

// Built on first use, so registering during static initialisation works. The transparent
// comparison lets find take a string_view.
std::map<std::string, AssetLoader::Provider, std::less<>>& Providers() {
    static std::map<std::string, AssetLoader::Provider, std::less<>> providers;
    return providers;
}

}  // namespace

void AssetLoader::Register(const std::string& path, Provider provider) {
    Providers().insert_or_assign(path, std::move(provider));
}

void AssetLoader::Unregister(const std::string& path) {
    Providers().erase(path);
}

std::vector<std::shared_ptr<Asset>> AssetLoader::LoadAll(std::string_view path) {
    if (const auto provider = Providers().find(path); provider != Providers().end())
        return provider->second();
    // Sounds first: a ".wav" named in full would otherwise come back as text.
    if (auto clip = AudioClip::Load(path)) return {std::move(clip)};
    for (const char* extension : TEXT_EXTENSIONS) {
        const std::string file = std::string(path) + extension;
        if (auto text = Resources::LoadText(file)) {
            return {
                std::make_shared<TextAsset>(std::filesystem::path(file).stem().string(), std::move(*text))};
        }
    }
    return {};
}

}  // namespace Engine
