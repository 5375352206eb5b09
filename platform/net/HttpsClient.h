// GET requests of short texts over HTTPS (plain HTTP only to this machine), run off the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/RuntimeService.h"
#include "platform/net/HttpsLimits.h"
#include "platform/net/HttpsResponse.h"

namespace Engine {

// Every request is bounded: it never follows redirects, refuses bodies over the limit, checks
// certificates and ends within the whole-request time. The runtime's client waits for the requests
// still running when it ends, so none outlives the runtime.
class HttpsClient final : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Network;

    static HttpsClient& Current();

    HttpsClient() = default;
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;
    ~HttpsClient() override;

    // Why the address may not be asked, or nothing when it may: https anywhere, http only to a
    // loopback host (127.0.0.1, ::1, localhost).
    static std::optional<std::string> RefuseUrl(const std::string& url);

    // On a worker thread; done runs on the main thread at a later frame's input step.
    void GetAsync(std::string url, std::function<void(HttpsResponse)> done, HttpsLimits limits = {});
    // Blocks until every request under way has ended (each within its time limit); their answers run
    // at the next frame's input step. A headless run waits here so the answer's frame does not depend on
    // how fast the network is.
    void WaitForRequests();
    // On the calling thread.
    static HttpsResponse Get(const std::string& url, const HttpsLimits& limits = {});

  private:
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };
    std::mutex _lock;
    std::vector<Worker> _workers;
};

}  // namespace Engine
