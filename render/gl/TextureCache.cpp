// Texture loading.
#include "render/gl/TextureCache.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/util/Resources.h"
#include "render/gl/PngFile.h"

namespace Render {
namespace {

// Turns resource names into GL textures and keeps each result for the life of the cache. Get looks
// in the map first, then tries the files, flips the picture and hands it to Upload, which leaves
// the new texture bound. A name that fails is stored with the shared white texture, so later
// requests for it neither touch the disk nor warn again.
GLuint Upload(int width, int height, const std::uint8_t* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
    for (const auto& [name, texture] : _textures) {
        // Failed names map to _white, which is deleted once, after the loop.
        if (texture != _white) glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &_white);
}

GLuint TextureCache::Get(const std::string& name) {
    if (name.empty()) return _white;
    if (auto found = _textures.find(name); found != _textures.end()) return found->second;
    GLuint texture = _white;
    std::optional<RgbaImage> image;
    for (const std::string& candidate : {name, name + ".png"}) {
        // Absolute paths are skipped, so names resolve through the resource lookup alone.
        if (std::filesystem::path(candidate).is_absolute() || !Engine::Resources::Exists(candidate)) continue;
        image = PngFile::Read(Engine::Resources::PathOf(candidate));
        if (image) break;
    }
    if (image) {
        // PNG rows run top down; texture rows bottom up, so v grows upward as uvs expect.
        RgbaImage flipped = *image;
        const std::size_t row = static_cast<std::size_t>(image->width) * 4;
        // With three rows, row 0 takes row 2, row 1 takes itself and row 2 takes row 0.
        for (int y = 0; y < image->height; ++y) {
            std::copy_n(image->At(0, image->height - 1 - y), row, &flipped.pixels[y * row]);
        }
        texture = Upload(flipped.width, flipped.height, flipped.pixels.data());
    } else {
        Engine::Debug::LogWarning("texture '" + name + "' has no readable PNG under the assets; drawn plain");
    }
    _textures.emplace(name, texture);
    return texture;
}

}  // namespace Render
