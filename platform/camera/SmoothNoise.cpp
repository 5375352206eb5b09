// Seeded one-dimensional gradient noise.
#include "platform/camera/SmoothNoise.h"

#include <cmath>

namespace Engine {

float SmoothNoise::Sample(double x) const {
    const double cell = std::floor(x);
    const auto index = static_cast<std::int64_t>(cell);
    const auto f = static_cast<float>(x - cell);
    // Quintic fade: smooth in speed and acceleration across cells.
    const float u = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    const float left = Gradient(index) * f;
    const float right = Gradient(index + 1) * (f - 1.f);
    return 2.f * (left + (right - left) * u);
}

float SmoothNoise::Gradient(std::int64_t cell) const {
    // A splitmix64 finish over seed and cell.
    std::uint64_t h = (static_cast<std::uint64_t>(_seed) << 32) ^ static_cast<std::uint64_t>(cell);
    h += 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    return static_cast<float>(h >> 40) / static_cast<float>(1 << 23) - 1.f;
}

}  // namespace Engine
