// Textures by resource name (material textures, UI sprites), loaded from PNG files under the assets.
#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace Render {

class TextureCache {
  public:
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // One white texel: what a plain colour is drawn with.
    GLuint White() const { return _white; }
    // name, or name + ".png", under the assets; a missing picture draws plain (reported once).
    GLuint Get(const std::string& name);

  private:
    GLuint _white = 0;
    std::unordered_map<std::string, GLuint> _textures;
};

}  // namespace Render
