// The time-stamp client against a real HTTP server on this machine: answers, bad answers, and bounds.
#include "shell/time/NTP.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/net/HttpsClient.h"
#include "support/RuntimeFixture.h"
#include "support/TimeStampServer.h"

namespace {

using HXUL::Utils::NTP;

// Asks for the time over real HTTP connections and checks what reaches the callback, then tests
// the text, address and clock rules on their own. A request runs in the background while its
// answer is handed over in a stepped frame, so a test has to let real time pass and step frames as
// well. A callback without a value means that no usable time was obtained. The endpoint is static,
// so tests that set it rely on it being cleared afterwards; a test that sets none runs without an
// endpoint.
class NTPTest : public RuntimeFixture {
  protected:
    NTPTest() {
        Runtime().Scenes().CreateScene("Test");
        _ntp = &Engine::GameObject::Create("Common").AddComponent<NTP>();
    }
    ~NTPTest() override { NTP::SetEndpoint(std::nullopt); }

    // Serves GET /prod/timeStamp with the given handler; the endpoint points at it.
    void Serve(httplib::Server::Handler handler) {
        _server.emplace(std::move(handler));
        // The trailing slash is added on purpose: the request must still arrive at the path
        // without a doubled slash.
        NTP::SetEndpoint(_server->Base() + "/");
    }

    // The arrived flag tells a callback that brought no value from a callback that has not come.
    struct Answer {
        bool arrived = false;
        std::optional<std::int64_t> seconds;
        double wallSeconds = 0;
    };

    // Steps frames in real time until the callback has run (or 15 s have passed).
    Answer Ask() {
        Answer answer;
        const auto start = std::chrono::steady_clock::now();
        _ntp->GetTimestamp([&](std::optional<std::int64_t> seconds) {
            answer.arrived = true;
            answer.seconds = seconds;
        });
        // Stepping alone would race through frames while the server is still working, so each
        // round also sleeps for a moment.
        while (!answer.arrived && std::chrono::steady_clock::now() - start < std::chrono::seconds(15)) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        answer.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return answer;
    }

    NTP* _ntp;
    std::optional<TimeStampServer> _server;
    Engine::LogCapture _log;
};

TEST_F(NTPTest, FractionalAnswerGivesItsWholeSecondsPlusTheRequestTime) {
    Serve([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        // Just the part before the point is used, so the expected result is 1700000000 plus the
        // one or two seconds added for the request.
        response.set_content("1700000000.975\n", "text/plain");
    });
    const Answer answer = Ask();
    ASSERT_TRUE(answer.arrived);
    ASSERT_TRUE(answer.seconds.has_value());
    // The 1.1 s the request took count as one or two whole seconds on the device clock.
    EXPECT_GE(*answer.seconds, 1700000001);
    EXPECT_LE(*answer.seconds, 1700000002);
}

TEST_F(NTPTest, ErrorPageRedirectAndHugeBodyGiveNothing) {
    int calls = 0;
    Serve([&](const httplib::Request&, httplib::Response& response) {
        // The counter picks the bad answer, so the order here must match the names in the loop
        // below, with one request for each Ask.
        switch (calls++) {
            case 0:
                response.status = 500;
                response.set_content("<html><body>Internal Server Error</body></html>", "text/html");
                break;
            case 1:
                // The redirect carries a valid time in its body, so the test would fail if that
                // body were read despite the status.
                response.set_redirect("http://127.0.0.1:1/prod/timeStamp");
                response.set_content("1700000000", "text/plain");
                break;
            default:
                // A megabyte of digits, 1048576 bytes, is far over the limit of 16384 named in the
                // warning.
                response.set_content(std::string(1 << 20, '7'), "text/plain");
        }
    });
    for (const char* what : {"error page", "redirect", "huge body"}) {
        SCOPED_TRACE(what);
        const Answer answer = Ask();
        ASSERT_TRUE(answer.arrived);
        EXPECT_FALSE(answer.seconds.has_value());
    }
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "redirects are not followed"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "longer than 16384 bytes"));
}

TEST_F(NTPTest, ServerThatNeverAnswersEndsWithinTheWholeRequestBound) {
    // Listens, so the connection is taken, but never reads or writes.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname reads it back for the
    // address below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    NTP::SetEndpoint("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));

    const Answer answer = Ask();
    ::close(listener);
    ASSERT_TRUE(answer.arrived);
    EXPECT_FALSE(answer.seconds.has_value());
    // The limit lies well under the 15 s at which Ask gives up, so passing shows that the client
    // ended the request itself.
    EXPECT_LT(answer.wallSeconds, 7.0);
}

TEST_F(NTPTest, AfterWaitingForTheRequestsTheAnswerLandsInTheNextFrame) {
    Serve([](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        response.set_content("1700000000", "text/plain");
    });
    std::optional<std::int64_t> answer;
    _ntp->GetTimestamp([&](std::optional<std::int64_t> seconds) { answer = seconds; });
    // The request is finished after this, yet the callback has not run: answers are delivered by a
    // frame, not by the waiting call.
    Engine::HttpsClient::Current().WaitForRequests();
    EXPECT_FALSE(answer.has_value());
    Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_GE(*answer, 1700000000);
}

TEST_F(NTPTest, NoEndpointAnswersNothingInALaterFrame) {
    bool arrived = false;
    _ntp->GetTimestamp([&](std::optional<std::int64_t> seconds) {
        arrived = true;
        EXPECT_FALSE(seconds.has_value());
    });
    // Even with nothing to ask, the callback does not run inside the call, so callers can count on
    // one order of events.
    EXPECT_FALSE(arrived);
    Step();
    EXPECT_TRUE(arrived);
}

TEST_F(NTPTest, AnswerForAClientThatIsGoneIsDropped) {
    bool arrived = false;
    _ntp->GetTimestamp([&](std::optional<std::int64_t>) { arrived = true; });
    // The client goes before the frame that would have delivered the answer, and its callback must
    // not run after that.
    Engine::DestroyImmediate(&_ntp->GetGameObject());
    Step();
    EXPECT_FALSE(arrived);
}

TEST(NTPAnswer, TextIsReadUpToItsFirstPoint) {
    // White space around the number is accepted, but the text before the first point must
    // otherwise be all digits: 17e8 gives 0 and not 17. Nothing before the point, or a number too
    // large for 64 bits, gives 0 as well.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1700000000", 1700000000},
        {"1700000000.5", 1700000000},
        {" 1700000000\r\n", 1700000000},
        {"12.34.56", 12},
        {"", 0},
        {"abc", 0},
        {"17e8", 0},
        {"\x01\x02\xff", 0},
        {"99999999999999999999", 0},
        {".5", 0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(NTP::ReadAnswer(text), expected) << text;
}

TEST(NTPEndpoint, OnlyHttpsOrLoopbackHttpIsAsked) {
    Engine::LogCapture log;
    const std::pair<const char*, const char*> cases[] = {
        {"https://time.example.com", "https://time.example.com/prod/timeStamp"},
        {"https://time.example.com/", "https://time.example.com/prod/timeStamp"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/prod/timeStamp"},
        {"http://localhost:8080", "http://localhost:8080/prod/timeStamp"},
        {"http://time.example.com", ""},
        {"ftp://127.0.0.1", ""},
        {"not an address", ""},
    };
    // A base with or without a trailing slash gives the same address. A refused base leaves the
    // address empty, so no request can go out to it.
    for (const auto& [base, url] : cases) {
        NTP::SetEndpoint(base);
        EXPECT_EQ(NTP::NTP_URL(), url) << base;
    }
    // One error for each of the three refused bases: plain HTTP to another host, a foreign scheme
    // and text that is no address.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    NTP::SetEndpoint(std::nullopt);
    EXPECT_EQ(NTP::NTP_URL(), "");
}

TEST(NTPClock, WallClockIsReadInUtcPlusNine) {
    // Nine in the morning at UTC+9 is midnight UTC, the start of Unix time, hence 0.
    EXPECT_EQ(NTP::ToUnixTime(Engine::DateTime::FromParts(1970, 1, 1, 9)), 0);
    EXPECT_EQ(NTP::GetDateTimeFromUnixTime(86400), Engine::DateTime::FromParts(1970, 1, 2));
}

}  // namespace
