// Figures of a screenshot that tell a real picture from a blank or flat one, and two pictures apart.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

#include "render/gl/RgbaImage.h"

namespace TestSupport {

// Mean colour and how spread the brightness is; how many distinct colours, coarsely binned.
struct PictureFigures {
    std::array<double, 3> mean{};
    double brightnessSpread = 0.0;
    std::size_t colours = 0;

    static PictureFigures Of(const Render::RgbaImage& image) {
        PictureFigures figures;
        std::set<int> bins;
        double sum = 0.0;
        double squares = 0.0;
        const double count = static_cast<double>(image.width) * image.height;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.At(x, y);
                for (int c = 0; c < 3; ++c) figures.mean[c] += p[c] / count;
                const double brightness = (p[0] + p[1] + p[2]) / 3.0;
                sum += brightness;
                squares += brightness * brightness;
                bins.insert((p[0] / 16) << 8 | (p[1] / 16) << 4 | (p[2] / 16));
            }
        }
        const double mean = sum / count;
        figures.brightnessSpread = std::sqrt(std::max(0.0, squares / count - mean * mean));
        figures.colours = bins.size();
        return figures;
    }

    // The share of pixels that differ clearly between two pictures of one size.
    static double ChangedShare(const Render::RgbaImage& a, const Render::RgbaImage& b) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
            int most = 0;
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a.pixels[i + c] - b.pixels[i + c]));
            if (most > 40) ++changed;
        }
        return static_cast<double>(changed) / (a.pixels.size() / 4);
    }
};

}  // namespace TestSupport
