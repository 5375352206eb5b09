// The desktop in-app review service: steps finish at the start of the next frame; every request and launch
// is recorded; a test can make requests fail.
#pragma once

#include <vector>

#include "platform/services/ReviewAgent.h"

namespace Engine {

class LocalReviewAgent final : public ReviewAgent {
  public:
    std::shared_ptr<const Operation> RequestReviewFlow() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(const ReviewInfo& info) override;
    void Tick() override;

    // Later requests report this error; empty lets them succeed.
    void SetRequestError(std::string error) { _requestError = std::move(error); }
    int Requests() const { return _requests; }
    int Launches() const { return _launches; }

  private:
    std::vector<std::shared_ptr<Operation>> _pending;
    std::string _requestError;
    int _requests = 0;
    int _launches = 0;
};

}  // namespace Engine
