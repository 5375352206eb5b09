// Plain-object singletons: one per class, made on demand, also under concurrent first use.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "toolkit/utils/Singleton.h"

using Torvane::TVUL::Utils::Singleton;

namespace {

// Checks that a class derived from Singleton has at most one live object, whether it is built
// directly or through Instance. The constructor passes its own typeid, which is the key the base
// registers it under. One test uses scoped objects, the other starts four threads on the first
// lookup.
class Counter : public Singleton {
  public:
    Counter() : Singleton(typeid(Counter)) {}
};

class SlowPool : public Singleton {
  public:
    static inline std::atomic<int> constructed = 0;

  private:
    // The constructor is private, so the base needs friendship to build the object on demand.
    friend class Torvane::TVUL::Utils::Singleton;
    SlowPool() : Singleton(typeid(SlowPool)) {
        ++constructed;
        // Keeps construction going long enough for the other threads to ask for the instance
        // meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

}  // namespace

TEST(PlainSingleton, SecondConstructionFailsUntilTheFirstIsGone) {
    {
        Counter first;
        // A directly built object registers itself, so Instance returns it rather than making
        // another.
        EXPECT_EQ(&Singleton::Instance<Counter>(), &first);
        try {
            Counter second;
            FAIL() << "a second instance was made";
        } catch (const std::logic_error& failure) {
            EXPECT_NE(std::string(failure.what()).find("already created instance"), std::string::npos);
        }
    }
    // The first object left its scope above, which freed the class for a new one.
    Counter again;
    EXPECT_EQ(&Singleton::Instance<Counter>(), &again);
}

TEST(PlainSingleton, ConcurrentFirstUseMakesOneInstance) {
    std::vector<SlowPool*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes only its own element and the vector is not resized, so no lock is
        // needed.
        threads.emplace_back([&seen, i] { seen[i] = &Singleton::Instance<SlowPool>(); });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(SlowPool::constructed, 1);
    for (SlowPool* pool : seen) EXPECT_EQ(pool, seen[0]);
}
