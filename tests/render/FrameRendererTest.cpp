// The renderer's draw is the frame's last step, however early it was made, and it draws nothing headless.
#include "render/FrameRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/DebugDraw.h"
#include "platform/core/Runtime.h"
#include "platform/render_state/ParticleSimulation.h"

namespace {

TEST(FrameRendererTest, RunsAfterEveryServiceMadeLaterAndIsInertWithoutAWindow) {
    Engine::Runtime runtime;
    auto& renderer = runtime.Service<Render::FrameRenderer>();
    runtime.Service<Engine::DebugDraw>();
    runtime.Service<Engine::ParticleSimulation>();
    EXPECT_EQ(runtime.Services().back(), &renderer);
    EXPECT_FALSE(renderer.Attached());
    runtime.Step(1.f / 60.f);
    EXPECT_EQ(renderer.LastCounters().drawCalls, 0);
    EXPECT_EQ(renderer.Capture().width, 0);
}

}  // namespace
