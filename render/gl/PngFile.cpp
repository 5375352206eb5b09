// PNG reading and writing through libpng's simplified interface.
#include "render/gl/PngFile.h"

#include <png.h>

#include <cstring>

namespace Render {

// Both directions go through a zeroed png_image control structure and trade tightly packed RGBA
// rows with libpng, whose failures come back as the return value.
std::optional<RgbaImage> PngFile::Read(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // PNG_IMAGE_SIZE depends on the format, so that must be set first: 2 by 3 pixels take 24
    // bytes.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

bool PngFile::Write(const std::filesystem::path& path, const RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The pixels must hold width * height * 4 bytes, as libpng is told no length.
    return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

}  // namespace Render
