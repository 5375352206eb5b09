// The review prompt: one live instance, and the request-then-launch routine.
#include "services/review/AppReview.h"

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/services/DeviceServices.h"
#include "toolkit/utils/TypeName.h"

namespace HXUL::Utils {

// Keeps one live component and runs the review prompt on it. Awake claims the instance slot or
// destroys its own object, and Request starts a routine that asks for the review flow, then
// launches it.
void AppReview::Awake() {
    // An instance already being destroyed does not count as a duplicate, so its replacement can
    // take over.
    if (AppReview* current = _inst.Get(); current != nullptr && current != this && !current->IsDestroying()) {
        Engine::Debug::LogError(Toolkit::TypeName<AppReview>() + "が重複起動されました。（in " +
                                GetGameObject().Name() + "）");
        Engine::Destroy(&GetGameObject());
        return;
    }
    _inst = this;
}

void AppReview::OnDestroy() {
    // A destroyed duplicate must not clear the slot held by the live instance.
    if (_inst.Get() == this) _inst = nullptr;
}

void AppReview::Request() {
    StartRoutine(RequestProcess());
}

Engine::Routine AppReview::RequestProcess() {
    // The waits capture plain pointers: the operations stay alive as locals of this routine.
    const auto request = Engine::DeviceServices::Get().Review().RequestReviewFlow();
    const Engine::ReviewAgent::Operation* requested = request.get();
    co_await Engine::WaitUntil([requested] { return requested->IsDone(); });
    if (!request->error.empty()) co_return;
    // The launch needs the info delivered by the finished request, hence the first wait.
    const auto launch = Engine::DeviceServices::Get().Review().LaunchReviewFlow(request->info);
    const Engine::ReviewAgent::Operation* launched = launch.get();
    co_await Engine::WaitUntil([launched] { return launched->IsDone(); });
}

}  // namespace HXUL::Utils
