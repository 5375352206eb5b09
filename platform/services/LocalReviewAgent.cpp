// The desktop in-app review service: a prompt that a person would see is written to the debug log.
#include "platform/services/LocalReviewAgent.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace Engine {

std::shared_ptr<const ReviewAgent::Operation> LocalReviewAgent::RequestReviewFlow() {
    ++_requests;
    auto operation = std::make_shared<Operation>();
    operation->error = _requestError;
    if (_requestError.empty()) operation->info.token = fmt::format("review-{}", _requests);
    _pending.push_back(operation);
    return operation;
}

std::shared_ptr<const ReviewAgent::Operation> LocalReviewAgent::LaunchReviewFlow(const ReviewInfo& info) {
    ++_launches;
    auto operation = std::make_shared<Operation>();
    if (info.token.empty())
        operation->error = "no review flow was requested";
    else
        Debug::Log("Review: the rating prompt is shown");
    _pending.push_back(operation);
    return operation;
}

void LocalReviewAgent::Tick() {
    for (const auto& operation : _pending) operation->done = true;
    _pending.clear();
}

}  // namespace Engine
