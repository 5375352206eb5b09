// The engine's seedable random generator, one per runtime; same draws for a seed everywhere.
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vector.h"

namespace Engine {

class Random {
  public:
    // Until then, each runtime's generator is seeded from the device's entropy source.
    static void InitState(int seed);

    // In [0, 1], both ends included.
    static float Value();
    // A whole number in [minInclusive, maxExclusive); minInclusive when both are equal.
    static int Range(int minInclusive, int maxExclusive);
    // Between min and max, both included, in either order.
    static float Range(float min, float max);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();

  private:
    // xoshiro128**: small, fast, and defined bit for bit, unlike the standard distributions.
    static std::uint32_t NextUInt();
    // Seeded before the runtime starts (--seed), every runtime after starts from that seed.
    struct Generator {
        static constexpr bool FROM_LAUNCH = true;
        Generator();
        std::array<std::uint32_t, 4> state;
    };
    static std::array<std::uint32_t, 4>& State();
};

}  // namespace Engine
