// Cache of assets loaded by path, filled by timed routines and read back by path.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/resources/Asset.h"
#include "platform/resources/AssetLoader.h"
#include "platform/resources/PrefabAsset.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"
#include "shell/resources/SpriteAtlas.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

// Load first (LoadAsync, ExistAsync), then read: reading a path that was never loaded throws
// std::out_of_range. The load routines are started by the caller; loads in flight are not cancelled,
// but one that ends after the manager is gone caches nothing.
class ResourceManager : public Behaviour::SingletonComponent<ResourceManager> {
  public:
    // Nothing when path is cached; otherwise loads a T, checking once per frame, and caches it when found.
    template <class T>
    Engine::Routine LoadAsync(std::string path) {
        if (_assets.contains(path)) co_return;
        const Engine::AssetRequest request = Engine::AssetLoader::LoadAsync<T>(path);
        const Engine::Handle<ResourceManager> self(this);
        while (!request.IsDone()) {
            co_await Engine::NextFrame();
            if (!self) co_return;
        }
        if (auto asset = request.GetAsset()) _assets[path] = std::move(asset);
    }
    Engine::Routine LoadAsync(std::string path) { return LoadAsync<Engine::Asset>(std::move(path)); }
    Engine::Routine LoadSpriteAsync(std::string path) { return LoadAsync<Engine::Sprite>(std::move(path)); }
    Engine::Routine LoadTextAsync(std::string path) { return LoadAsync<Engine::TextAsset>(std::move(path)); }
    // Loads every sprite at path at once into an atlas cached under path, in place of a single asset there.
    Engine::Routine LoadSpriteAtlasAsync(std::string path);
    // Waits until path is cached (or the manager is gone).
    Engine::Routine ExistAsync(std::string path);

    // The cached asset as T; null when it is of another type.
    template <class T>
    T* GetAsset(const std::string& path) const {
        return dynamic_cast<T*>(_assets.at(path).get());
    }
    Engine::Sprite* GetSprite(const std::string& path) const { return GetAsset<Engine::Sprite>(path); }
    // The cached template.
    Engine::GameObject* GetPrefab(const std::string& path) const;
    // The template's component T, or null.
    template <class T>
    T* GetPrefab(const std::string& path) const {
        Engine::GameObject* prefab = GetPrefab(path);
        return prefab != nullptr ? prefab->GetComponent<T>() : nullptr;
    }
    Utils::SpriteAtlas& GetSpriteAtlas(const std::string& path) const { return *_atlasAssets.at(path); }
    Engine::TextAsset* GetTextAsset(const std::string& path) const {
        return GetAsset<Engine::TextAsset>(path);
    }
    // A line reader over the cached text asset's text; null when path holds no text asset.
    std::unique_ptr<std::istringstream> GetStringReader(const std::string& path) const;

    void Remove(const std::string& path);
    void RemoveAll();

  private:
    std::map<std::string, std::shared_ptr<Engine::Asset>> _assets;
    std::map<std::string, std::shared_ptr<Utils::SpriteAtlas>> _atlasAssets;
};

}  // namespace HXUL::Manager
