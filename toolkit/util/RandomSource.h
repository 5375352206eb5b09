// The toolkit's random draws, seeded for repeatable runs; one place to swap in the engine's generator.
#pragma once

namespace Toolkit {

class RandomSource {
  public:
    static void Seed(int seed);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace Toolkit
