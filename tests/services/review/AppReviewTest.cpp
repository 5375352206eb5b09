// The review prompt: one live instance, and the request that launches the flow unless it failed.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/services/LocalReviewAgent.h"
#include "services/review/AppReview.h"
#include "support/ServicesFixture.h"

using HXUL::Utils::AppReview;

// Adds the review component to game objects and watches the local agent's request and launch
// counters. A request is counted at once, but the launch follows only after a frame step, so the
// tests step before judging the outcome.
class AppReviewTest : public ServicesFixture {
  protected:
    Engine::LocalReviewAgent& Agent() { return *Services().As<Engine::LocalReviewAgent>(); }
};

TEST_F(AppReviewTest, SecondInstanceDestroysItsWholeObject) {
    auto& first = Engine::GameObject::Create("Review").AddComponent<AppReview>();
    Engine::GameObject& second = Engine::GameObject::Create("Review2");
    // The handle reads as null once its object is destroyed, where the plain reference would
    // dangle.
    Engine::Handle<Engine::GameObject> secondHandle(&second);
    second.AddComponent<AppReview>();
    Step();
    EXPECT_EQ(AppReview::Inst(), &first);
    EXPECT_EQ(secondHandle.Get(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "AppReviewが重複起動されました。（in Review2）"));
}

TEST_F(AppReviewTest, RequestLaunchesTheFlowOnceTheRequestIsDone) {
    auto& review = Engine::GameObject::Create("Review").AddComponent<AppReview>();
    review.Request();
    EXPECT_EQ(Agent().Requests(), 1);
    // The launch must not happen inside Request itself; it waits for the request's result.
    EXPECT_EQ(Agent().Launches(), 0);
    Step();
    EXPECT_EQ(Agent().Launches(), 1);
}

TEST_F(AppReviewTest, FailedRequestEndsSilently) {
    Agent().SetRequestError("offline");
    Engine::GameObject::Create("Review").AddComponent<AppReview>().Request();
    Step(3);
    EXPECT_EQ(Agent().Launches(), 0);
    // A failed request is not reported as an error in the log.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
}
