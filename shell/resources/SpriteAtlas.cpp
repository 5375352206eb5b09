// The sprites found at one resource path.
#include "shell/resources/SpriteAtlas.h"

#include "platform/resources/AssetLoader.h"

namespace HXUL::Utils {

// Shares ownership of a set of sprites, loaded from a path or handed in ready-made, and finds one
// by scanning their names in order.
SpriteAtlas::SpriteAtlas(const std::string& path)
    : Asset(path), _sprites(Engine::AssetLoader::LoadAll<Engine::Sprite>(path)) {}

SpriteAtlas::SpriteAtlas(std::vector<std::shared_ptr<Engine::Sprite>> sprites)
    : Asset(""), _sprites(std::move(sprites)) {}

Engine::Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : _sprites) {
        // The caller gets a borrowed pointer; ownership stays with the shared pointers.
        if (sprite->Name() == spriteName) return sprite.get();
    }
    return nullptr;
}

}  // namespace HXUL::Utils
