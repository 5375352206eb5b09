// A real HTTP time-stamp endpoint on 127.0.0.1 for tests, answering GET /prod/timeStamp with a handler.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

class TimeStampServer {
  public:
    explicit TimeStampServer(httplib::Server::Handler handler) {
        _server.Get("/prod/timeStamp", std::move(handler));
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Always answers this text.
    explicit TimeStampServer(std::string answer)
        : TimeStampServer([answer](const httplib::Request&, httplib::Response& response) {
              response.set_content(answer, "text/plain");
          }) {}
    ~TimeStampServer() {
        _server.stop();
        _thread.join();
    }
    TimeStampServer(const TimeStampServer&) = delete;
    TimeStampServer& operator=(const TimeStampServer&) = delete;

    // The endpoint's base, without the path.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }

  private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};
