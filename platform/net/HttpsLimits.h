// Bounds of one HTTPS request: connect time, whole-request time and body size.
#pragma once

#include <cstddef>

namespace Engine {

struct HttpsLimits {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 5000;
    std::size_t maxBodyBytes = std::size_t{16} * 1024;
};

}  // namespace Engine
