// Util as a component: the timeout list it runs every frame.
#include "toolkit/util/Util.h"

#include "toolkit/util/UtilTimeoutStore.h"

void Util::setTimeout(std::function<void()> callback, float time, bool isTimeScale) {
    TimeoutStore::Current().Add(std::move(callback), time, isTimeScale);
}

const std::vector<Util::Timeout>& Util::TimeoutList() {
    return TimeoutStore::Current().Pending();
}

void Util::Update() {
    TimeoutStore::Current().RunFrame();
}
