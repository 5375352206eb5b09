// The desktop install-attribution service: records each connect (never the key).
#pragma once

#include <vector>

#include "platform/services/AttributionAgent.h"

namespace Engine {

class LocalAttributionAgent final : public AttributionAgent {
  public:
    struct Connection {
        double realTime;
        bool keyGiven;
    };

    void Connect(std::string_view apiKey) override;
    const std::vector<Connection>& Connections() const { return _connections; }

  private:
    std::vector<Connection> _connections;
};

}  // namespace Engine
