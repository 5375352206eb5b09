// The desktop install-attribution service: a connect is recorded and written to the debug log.
#include "platform/services/LocalAttributionAgent.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace Engine {

void LocalAttributionAgent::Connect(std::string_view apiKey) {
    _connections.push_back({Time::RealTimePrecise(), !apiKey.empty()});
    Debug::Log(fmt::format("Attribution: connect #{} ({})", _connections.size(),
                           apiKey.empty() ? "no API key" : "API key set"));
}

}  // namespace Engine
