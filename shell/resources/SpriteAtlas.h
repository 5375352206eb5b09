// The sprites found at one resource path, looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Asset.h"
#include "platform/resources/Sprite.h"

namespace HXUL::Utils {

class SpriteAtlas final : public Engine::Asset {
  public:
    // Loads every sprite at the path.
    explicit SpriteAtlas(const std::string& path);
    explicit SpriteAtlas(std::vector<std::shared_ptr<Engine::Sprite>> sprites);

    const std::vector<std::shared_ptr<Engine::Sprite>>& Sprites() const { return _sprites; }
    // The first sprite of that name, or null.
    Engine::Sprite* GetSprite(std::string_view spriteName) const;

  private:
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
};

}  // namespace HXUL::Utils
