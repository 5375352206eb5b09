// List helpers that need no element type.
#include "toolkit/util/UtilList.h"

#include <chrono>
#include <numeric>

// Builds consecutive keys and shuffles them, and supplies the clock reseed that Shuffle runs after
// a seeded draw. A count below zero gives an empty list.
std::vector<int> Util::List::GetShuffledListKey(int start, int count, bool isSeed, int seed) {
    std::vector<int> keys(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(keys.begin(), keys.end(), start);
    Shuffle(keys, isSeed, seed);
    return keys;
}

void Util::List::ReseedFromClock() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Keeps 0 to 999, so the cast to int cannot overflow.
    const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    Engine::Random::InitState(static_cast<int>(millisecond));
}
