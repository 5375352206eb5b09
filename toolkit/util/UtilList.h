// List helpers over std::vector: shuffles, random and wrapped picks, map and indexed for-each.
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/util/Random.h"
#include "toolkit/util/Util.h"

class Util::List {
  public:
    template <class T>
    class SubList;

    // Fisher-Yates from the back. With isSeed the draws come from seed, and the generator is
    // reseeded from the clock afterwards so later draws do not repeat.
    template <class T>
    static void Shuffle(std::vector<T>& list, bool isSeed, int seed) {
        if (isSeed) Engine::Random::InitState(seed);
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            const int j = Engine::Random::Range(0, i + 1);
            std::swap(list[i], list[j]);
        }
        if (isSeed) ReseedFromClock();
    }
    // start, start + 1, ..., start + count - 1, shuffled.
    static std::vector<int> GetShuffledListKey(int start, int count, bool isSeed, int seed);

    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("cannot pick from an empty list");
        return list[Engine::Random::Range(0, static_cast<int>(list.size()))];
    }
    template <class T>
    static const T& GetLoop(const std::vector<T>& list, int id) {
        return list.at(GetLoopID(id, static_cast<int>(list.size())));
    }

    // func of each element in order, leaving out those exceptionCheck (when given) picks.
    template <class T, class F>
    static auto Map(const std::vector<T>& baseList, F&& func,
                    const std::type_identity_t<std::function<bool(const T&)>>& exceptionCheck = {}) {
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> mapped;
        mapped.reserve(baseList.size());
        for (const T& element : baseList) {
            if (exceptionCheck && exceptionCheck(element)) continue;
            mapped.push_back(func(element));
        }
        return mapped;
    }

    // func(element) or func(element, index) for each element in order.
    template <class T, class F>
    static void ForEach(std::vector<T>& list, F&& func) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_invocable_v<F&, T&, int>) {
                func(list[i], static_cast<int>(i));
            } else {
                func(list[i]);
            }
        }
    }

  private:
    static void ReseedFromClock();
};
