// Texture offsets of a material.
#include "platform/render_state/Material.h"

namespace Engine {

Vector2 Material::GetTextureOffset(const std::string& property) const {
    // Looks up with find because indexing the map would insert an entry.
    auto found = _textureOffsets.find(property);
    return found != _textureOffsets.end() ? found->second : Vector2(0.f);
}

void Material::SetTextureOffset(const std::string& property, const Vector2& offset) {
    // Adds the property or replaces its earlier offset.
    _textureOffsets[property] = offset;
}

}  // namespace Engine
