// Seeded one-dimensional gradient noise: the same seed always gives the same smooth wobble.
#pragma once

#include <cstdint>

namespace Engine {

class SmoothNoise {
  public:
    explicit SmoothNoise(std::uint32_t seed) : _seed(seed) {}

    // In [-1, 1], zero at whole numbers, changing about once per unit of x.
    float Sample(double x) const;

  private:
    float Gradient(std::int64_t cell) const;

    std::uint32_t _seed;
};

}  // namespace Engine
