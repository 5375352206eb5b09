// Owners of running routines: disposing stops them, and a host that is gone is no fault.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "shell/screens/helpers/DisposableCoroutine.h"
#include "shell/screens/helpers/DisposableCoroutines.h"
#include "support/RuntimeFixture.h"

using UITemplate::Scripts::Helpers::DisposableCoroutine;
using UITemplate::Scripts::Helpers::DisposableCoroutines;

namespace {

// Runs endless counting routines on a host and takes a counter that no longer rises as proof that
// its routine was stopped. A routine is started on the host first and then handed to an owner,
// which is given the same host. Disposing the list or destroying the single owner stops what it
// holds.
class Host : public Engine::Component {};

// The counter belongs to the caller and must outlive the routine, which writes to it once per
// frame.
Engine::Routine Count(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await Engine::NextFrame();
    }
}

}  // namespace

class DisposableRoutines : public RuntimeFixture {
  protected:
    Host& host = Engine::GameObject::Create("Host").AddComponent<Host>();
};

TEST_F(DisposableRoutines, DisposingStopsEveryListedRoutine) {
    int first = 0;
    int second = 0;
    DisposableCoroutines owner(host);
    owner.Add(host.StartRoutine(Count(&first)));
    owner.Add(host.StartRoutine(Count(&second)));
    Step(3);
    owner.Dispose();
    const int firstAtDispose = first;
    Step(3);
    EXPECT_EQ(first, firstAtDispose);
    // Both routines started in the same frame, so their counts are equal at the moment of
    // disposal.
    EXPECT_EQ(second, firstAtDispose);
    // Disposing twice is allowed; the second call finds nothing left to stop.
    owner.Dispose();
}

TEST_F(DisposableRoutines, DroppingTheOwnerStopsItsRoutine) {
    int ticks = 0;
    auto owner = std::make_unique<DisposableCoroutine>(host, host.StartRoutine(Count(&ticks)));
    Step(2);
    owner.reset();
    const int atDrop = ticks;
    Step(2);
    EXPECT_EQ(ticks, atDrop);
}

TEST_F(DisposableRoutines, AHostThatIsGoneIsNoFault) {
    int ticks = 0;
    DisposableCoroutines owner(host);
    owner.Add(host.StartRoutine(Count(&ticks)));
    // The routine's host is destroyed before its owner is disposed. The test passes if Dispose
    // simply returns.
    Engine::DestroyImmediate(&host.GetGameObject());
    owner.Dispose();
}
