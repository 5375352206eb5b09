// Reads and writes PNG pictures (textures, sprites, screenshots) with libpng.
#pragma once

#include <filesystem>
#include <optional>

#include "render/gl/RgbaImage.h"

namespace Render {

class PngFile {
  public:
    // Any PNG, converted to RGBA; std::nullopt when the file is missing or not a PNG.
    static std::optional<RgbaImage> Read(const std::filesystem::path& path);
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const RgbaImage& image);
};

}  // namespace Render
