// Near-equality checks for vectors and rotations, shared by the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rotations compared by the angle between them, in degrees.
inline void ExpectNear(const Engine::Quaternion& actual, const Engine::Quaternion& expected,
                       float degrees = 0.01f) {
    EXPECT_LT(Engine::Rotation::Angle(actual, expected), degrees);
}
