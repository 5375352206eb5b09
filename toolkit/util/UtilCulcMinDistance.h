// Keeps the smallest and the largest distance seen so far.
#pragma once

#include "platform/math/Vector.h"
#include "toolkit/util/Util.h"

class Util::CulcMinDistance {
  public:
    // True, and kept, when the distance is the first or smaller than the smallest so far.
    bool CheckMinDistance(float distance);
    bool CheckMinDistance(const Engine::Vector3& a, const Engine::Vector3& b);
    // True, and kept, when the distance is the first or larger than the largest so far.
    bool CheckMaxDistance(float distance);
    bool CheckMaxDistance(const Engine::Vector3& a, const Engine::Vector3& b);

    // -1: nothing seen yet.
    float min = -1.f;
    float max = -1.f;
};
