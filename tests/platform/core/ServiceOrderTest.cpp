// Services run in the written slot order whatever order they were first used in, and go in reverse.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/input/InputService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenEngine.h"

using namespace Engine;

namespace {

// Checks that a Runtime orders its services by slot and not by first use, both in the walk of a
// step and in destruction. The test services push a line into this shared list from Draw and from
// their destructors, so its entries stand in the order the runtime made the calls. Both tests
// clear it first and keep their Runtime in an inner block, so the first test can read it again
// once the services are gone.
std::vector<std::string> g_calls;

// Records its draws and its end under its name.
template <ServiceSlot Slot>
class SlottedService : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = Slot;
    // Name is static and depends on Slot alone, so it can still be called while the object is
    // being destroyed.
    ~SlottedService() override { g_calls.push_back(Name() + " gone"); }
    void Draw() override { g_calls.push_back(Name() + " draws"); }
    static std::string Name() { return "slot " + std::to_string(static_cast<int>(Slot)); }
};

// Declares no SLOT. The first test expects it after TweenEngine and before the Window service.
class UnslottedService : public RuntimeService {
  public:
    ~UnslottedService() override { g_calls.push_back("unslotted gone"); }
    void Draw() override { g_calls.push_back("unslotted draws"); }
};

using WindowService = SlottedService<ServiceSlot::Window>;
using DeviceService = SlottedService<ServiceSlot::Device>;

// Makes a device service from its input hook, the way a lazily reached service appears mid-frame.
class InputMakesDevice : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Input;
    // Asking for the service here adds to the runtime's list while a step is walking it.
    void ReadInput() override { Runtime::Current().Service<DeviceService>(); }
};

}  // namespace

TEST(ServiceOrder, ServicesRunAtTheirSlotsAndAreDestroyedInReverse) {
    g_calls.clear();
    {
        Runtime runtime;
        // Window is made first although it has to come last, so an order of first use would fail
        // the comparison below.
        runtime.Service<WindowService>();
        runtime.Service<UnslottedService>();
        runtime.Service<TweenEngine>();
        runtime.Service<PhysicsWorld>();
        runtime.Service<InputService>();
        runtime.Service<DeviceService>();
        std::vector<std::string> order;
        // The dereference makes typeid give the dynamic type; on the pointer it would give the
        // same name for all of them.
        for (const RuntimeService* service : runtime.Services()) order.push_back(typeid(*service).name());
        const std::vector<std::string> written = {
            typeid(InputService).name(), typeid(DeviceService).name(),    typeid(PhysicsWorld).name(),
            typeid(TweenEngine).name(),  typeid(UnslottedService).name(), typeid(WindowService).name()};
        EXPECT_EQ(order, written);
        runtime.Step(1.f / 60.f);
        EXPECT_EQ(g_calls, (std::vector<std::string>{DeviceService::Name() + " draws", "unslotted draws",
                                                     WindowService::Name() + " draws"}));
        // Drops the draw lines, so what is left after the block comes from the destructors alone.
        g_calls.clear();
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{WindowService::Name() + " gone", "unslotted gone",
                                                 DeviceService::Name() + " gone"}));
}

TEST(ServiceOrder, AServiceMadeDuringAHookTakesItsSlotAndTheWalkGoesOn) {
    g_calls.clear();
    {
        Runtime runtime;
        runtime.Service<WindowService>();
        runtime.Service<InputMakesDevice>();
        runtime.Step(1.f / 60.f);
        // The device service did not exist when the step began, yet it draws in that same step.
        EXPECT_EQ(g_calls, (std::vector<std::string>{DeviceService::Name() + " draws",
                                                     WindowService::Name() + " draws"}));
        ASSERT_EQ(runtime.Services().size(), 3u);
        EXPECT_EQ(runtime.Services()[1], runtime.FindService<DeviceService>());
    }
}
