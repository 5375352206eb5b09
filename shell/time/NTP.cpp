// The time-stamp client.
#include "shell/time/NTP.h"

#include <charconv>

#include "platform/core/Debug.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Object.h"
#include "platform/net/HttpsClient.h"

namespace HXUL::Utils {

// Clears the old address first, so a missing, empty or refused base leaves no endpoint rather than
// the previous one.
void NTP::SetEndpoint(const std::optional<std::string>& base) {
    _url.clear();
    if (!base || base->empty()) return;
    // Trailing slashes go because TIME_STAMP_PATH begins with one of its own.
    std::string trimmed = *base;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    std::string url = trimmed + std::string(TIME_STAMP_PATH);
    if (auto refused = Engine::HttpsClient::RefuseUrl(url)) {
        Engine::Debug::LogError("NTP: time-stamp endpoint \"" + *base + "\" refused: " + *refused +
                                "; the device clock stands in");
        return;
    }
    _url = std::move(url);
}

// For example, " +12.9" gives 12, while ".5" is empty after the cut and gives 0.
std::int64_t NTP::ReadAnswer(std::string_view text) {
    text = text.substr(0, text.find('.'));
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a plus is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a tail, such as "12ab"; a number too large for 64 bits gives
    // an error code. Since 0 stands for failure, an answer of 0 counts as none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

void NTP::GetTimestamp(std::function<void(std::optional<std::int64_t>)> callback) {
    const std::int64_t before = ToUnixTime(Engine::DateTime::Now());
    // The answer arrives later, so the lambda holds a handle it can test instead of a bare this.
    Engine::Handle<NTP> self(this);
    auto answer = [self, before, callback = std::move(callback)](std::int64_t result) {
        if (!self) return;
        if (result == 0) {
            callback(std::nullopt);
            return;
        }
        // Both device readings go through the same conversion, so a constant zone offset cancels
        // out. Sent at 100 and answered at 103, a result of 5000 becomes 5003.
        callback(result + (ToUnixTime(Engine::DateTime::Now()) - before));
    };
    if (_url.empty()) {
        // Posted rather than called, so the callback comes later here too, as it does with a
        // network answer.
        Engine::MainThreadQueue::Post([answer] { answer(0); });
        return;
    }
    Engine::HttpsClient::Current().GetAsync(_url, [answer](const Engine::HttpsResponse& response) {
        if (!response.completed) {
            Engine::Debug::LogWarning("NTP: no time stamp (" + response.error + ")");
            answer(0);
            return;
        }
        const std::int64_t result = ReadAnswer(response.body);
        if (result == 0) Engine::Debug::LogWarning("NTP: the time-stamp answer is not a number");
        answer(result);
    });
}

void NTP::GetTimestamp(std::function<void(std::optional<Engine::DateTime>)> callback) {
    // The lambda's parameter type picks the overload in seconds, which does the work.
    GetTimestamp([callback = std::move(callback)](std::optional<std::int64_t> seconds) {
        if (!seconds) {
            callback(std::nullopt);
            return;
        }
        callback(Engine::DateTime::FromUnixSecondsLocal(*seconds));
    });
}

}  // namespace HXUL::Utils
