// How a surface is drawn: colour, texture and per-texture offsets; shared by renderers unless instanced.
#pragma once

#include <map>
#include <string>

#include "platform/math/Vector.h"

namespace Engine {

class Material {
  public:
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    Material() = default;
    explicit Material(std::string name, const Color& color = {}, std::string texture = {})
        : _name(std::move(name)), _color(color), _texture(std::move(texture)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // The texture's resource name; empty draws the plain colour.
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }

    // Offsets by texture property name; a property never set reads (0, 0).
    Vector2 GetTextureOffset(const std::string& property = MAIN_TEXTURE) const;
    void SetTextureOffset(const std::string& property, const Vector2& offset);
    void SetTextureOffset(const Vector2& offset) { SetTextureOffset(MAIN_TEXTURE, offset); }

  private:
    std::string _name;
    Color _color;
    std::string _texture;
    std::map<std::string, Vector2, std::less<>> _textureOffsets;
};

}  // namespace Engine
