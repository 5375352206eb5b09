// Cache of assets loaded by path.
#include "shell/resources/ResourceManager.h"

namespace HXUL::Manager {

// Assets are cached by path in two maps, and an atlas goes into both: _assets makes it visible to
// ExistAsync and GetAsset, _atlasAssets hands it out without a cast. Only _atlasAssets is checked
// here, so a single asset under the same path gives way to the atlas.
Engine::Routine ResourceManager::LoadSpriteAtlasAsync(std::string path) {
    if (_atlasAssets.contains(path)) co_return;
    _assets.erase(path);
    auto atlas = std::make_shared<Utils::SpriteAtlas>(path);
    _assets[path] = atlas;
    _atlasAssets[path] = std::move(atlas);
}

Engine::Routine ResourceManager::ExistAsync(std::string path) {
    // The handle tests false once the manager is gone, which ends the wait before _assets would be
    // touched.
    const Engine::Handle<ResourceManager> self(this);
    // Named: g++ 12 mishandles a capturing lambda made inside the co_await expression itself.
    auto cached = Engine::WaitUntil([self, path] { return !self || self->_assets.contains(path); });
    co_await cached;
}

Engine::GameObject* ResourceManager::GetPrefab(const std::string& path) const {
    const auto* prefab = GetAsset<Engine::PrefabAsset>(path);
    return prefab != nullptr ? &prefab->Template() : nullptr;
}

std::unique_ptr<std::istringstream> ResourceManager::GetStringReader(const std::string& path) const {
    const auto found = _assets.find(path);
    const auto* text =
        found != _assets.end() ? dynamic_cast<const Engine::TextAsset*>(found->second.get()) : nullptr;
    if (text == nullptr) return nullptr;
    return std::make_unique<std::istringstream>(text->Text());
}

void ResourceManager::Remove(const std::string& path) {
    // Both maps share ownership of an atlas, so leaving either entry would keep it alive.
    _assets.erase(path);
    _atlasAssets.erase(path);
}

void ResourceManager::RemoveAll() {
    _assets.clear();
    _atlasAssets.clear();
}

}  // namespace HXUL::Manager
