// GET requests over libcurl, bounded in time and size, answered on the main thread.
#include "platform/net/HttpsClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Runtime.h"

namespace Engine {
namespace {

// Fetches short texts with libcurl, either on the calling thread or on a worker whose answer is
// posted to the main thread. Get does the whole exchange: RefuseUrl checks the address, WriteBody
// collects the body up to the limit, and the outcome is sorted into an error or a completed
// response. GetAsync wraps Get in a thread and keeps it in _workers, guarded by _lock, until it is
// joined by a later GetAsync or by WaitForRequests. Both RefuseUrl and GetAsync come through here
// first, because libcurl's global setup should run once before other use.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct BodySink {
    std::string body;
    std::size_t limit;
    bool tooLong = false;
};

// Called by libcurl for each piece of the body. Returning fewer bytes than offered makes it abort
// the transfer, and tooLong lets Get tell that abort from other write errors.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly the limit still fits. With a limit of 16384 and 16000 bytes held, a piece
    // of 500 is refused whole.
    if (sink.body.size() + bytes > sink.limit) {
        sink.tooLong = true;
        return 0;
    }
    sink.body.append(data, bytes);
    return bytes;
}

}  // namespace

HttpsClient& HttpsClient::Current() {
    return Runtime::Current().Service<HttpsClient>();
}

HttpsClient::~HttpsClient() {
    WaitForRequests();
}

void HttpsClient::WaitForRequests() {
    std::vector<Worker> workers;
    {
        std::lock_guard guard(_lock);
        // Taken out under the lock but joined outside it, so that a long wait does not block
        // GetAsync. Destroying a jthread joins it.
        workers.swap(_workers);
    }
    // Each request ends within its own time limit, so this wait is bounded too.
    workers.clear();
}

std::optional<std::string> HttpsClient::RefuseUrl(const std::string& url) {
    InitCurlOnce();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Parsed by the library that also makes the request, so the check and the transfer read the
    // address by the same rules.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return "not a valid address";
    }
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const std::string schemeText = scheme != nullptr ? Lower(scheme) : "";
    const std::string hostText = host != nullptr ? Lower(host) : "";
    curl_free(scheme);
    curl_free(host);
    if (schemeText == "https") return std::nullopt;
    if (schemeText == "http") {
        if (hostText == "127.0.0.1" || hostText == "[::1]" || hostText == "::1" || hostText == "localhost") {
            return std::nullopt;
        }
        return "plain http is allowed only to this machine";
    }
    return "only https addresses are allowed";
}

HttpsResponse HttpsClient::Get(const std::string& url, const HttpsLimits& limits) {
    HttpsResponse response;
    if (auto refused = RefuseUrl(url)) {
        response.error = *refused;
        return response;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP library could not start a request";
        return response;
    }
    BodySink sink{.body = {}, .limit = limits.maxBodyBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect could lead to an address that RefuseUrl has not checked.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Stops early when the server announces too large a size; WriteBody counts the bytes for
    // answers that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    // Worker threads must not take signals for time-outs.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode result = curl_easy_perform(handle);
    // Read before the error checks, so a failed response also carries the status, or 0 if none
    // arrived.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // Comes before the general check, which would report the abort by WriteBody as a mere write
    // error.
    if (sink.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is longer than " + std::to_string(limits.maxBodyBytes) + " bytes";
        return response;
    }
    if (result != CURLE_OK) {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        return response;
    }
    if (response.status >= 300 && response.status < 400) {
        response.error = "redirects are not followed (status " + std::to_string(response.status) + ")";
        return response;
    }
    // Statuses such as 404 also count as completed; the caller has to look at status.
    response.completed = true;
    response.body = std::move(sink.body);
    return response;
}

void HttpsClient::GetAsync(std::string url, std::function<void(HttpsResponse)> done, HttpsLimits limits) {
    InitCurlOnce();
    std::lock_guard guard(_lock);
    // Finished workers are joined (at once) and dropped.
    std::erase_if(_workers, [](const Worker& worker) { return worker.finished->load(); });
    // Shared because the worker sets the flag while _workers may move or drop its entry.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([url = std::move(url), done = std::move(done), limits, finished]() mutable {
        HttpsResponse response = Get(url, limits);
        MainThreadQueue::Post([done = std::move(done), response = std::move(response)]() mutable {
            done(std::move(response));
        });
        // Set last, after the answer is posted, so joining a worker marked finished takes hardly
        // any time.
        finished->store(true);
    });
    _workers.push_back({std::move(finished), std::move(thread)});
}

}  // namespace Engine
