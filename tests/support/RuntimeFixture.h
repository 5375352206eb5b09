// A fresh runtime per test, stepped by hand with a fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"

class RuntimeFixture : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.f / 60.f;

    void Step(int frames = 1) { _runtime.StepFrames(frames, FRAME); }
    Engine::Runtime& Runtime() { return _runtime; }

    // Declared before the runtime so hooks that run while it shuts down can still write here.
    std::vector<std::string> log;

  private:
    Engine::Runtime _runtime;
};
