// Keeps the smallest and the largest distance seen so far.
#include "toolkit/util/UtilCulcMinDistance.h"

#include <glm/geometric.hpp>

// Tracks the extremes of a series of distances, with a negative field meaning nothing seen yet.
// Distances 5, 3, 3 return true, true, false here, since a tie keeps the earlier one. The minimum
// and maximum are independent, so a distance counts towards both only when passed to both checks.
bool Util::CulcMinDistance::CheckMinDistance(float distance) {
    if (min >= 0.f && distance >= min) return false;
    min = distance;
    return true;
}

bool Util::CulcMinDistance::CheckMinDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return CheckMinDistance(glm::distance(a, b));
}

bool Util::CulcMinDistance::CheckMaxDistance(float distance) {
    if (max >= 0.f && distance <= max) return false;
    max = distance;
    return true;
}

bool Util::CulcMinDistance::CheckMaxDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return CheckMaxDistance(glm::distance(a, b));
}
