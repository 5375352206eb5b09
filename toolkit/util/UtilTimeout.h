// One pending call of setTimeout.
#pragma once

#include <functional>

#include "toolkit/util/Util.h"

struct Util::Timeout {
    float timeoutManagerID = 0.f;
    float timeoutTime = 0.f;
    std::function<void()> callback;
    float elapsedTime = 0.f;
    // Counts real time, so a slowed or paused game does not hold the timeout back.
    bool isTimeScale = false;
};
