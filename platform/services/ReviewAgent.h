// The in-app review service as the game sees it: request the review flow, then launch it; each step is an
// operation that finishes later.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class ReviewAgent {
  public:
    struct ReviewInfo {
        std::string token;
    };
    // Filled in by the service; a routine waits until IsDone().
    struct Operation {
        bool IsDone() const { return done; }
        bool done = false;
        // Empty when the step succeeded.
        std::string error;
        ReviewInfo info;
    };

    virtual ~ReviewAgent() = default;
    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(const ReviewInfo& info) = 0;
    // Once a frame, at its start.
    virtual void Tick() {}
};

}  // namespace Engine
