// What a GET of text brought back: the body when the exchange completed, else why it failed.
#pragma once

#include <string>

namespace Engine {

struct HttpsResponse {
    // The exchange completed (whatever the status); false on a refused address, a connection or
    // certificate failure, a time-out, a redirect or an over-long body.
    bool completed = false;
    long status = 0;
    std::string body;
    // Why it did not complete; empty when it did.
    std::string error;
};

}  // namespace Engine
