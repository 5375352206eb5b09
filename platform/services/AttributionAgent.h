// The install-attribution service as the game sees it.
#pragma once

#include <string_view>

namespace Engine {

class AttributionAgent {
  public:
    virtual ~AttributionAgent() = default;
    virtual void Connect(std::string_view apiKey) = 0;
};

}  // namespace Engine
