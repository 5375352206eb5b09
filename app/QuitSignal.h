// Turns SIGINT and SIGTERM into a request to end the frame loop, so the game still quits normally and
// flushes its saved data.
#pragma once

namespace App {

class QuitSignal {
  public:
    QuitSignal();
    ~QuitSignal();
    QuitSignal(const QuitSignal&) = delete;
    QuitSignal& operator=(const QuitSignal&) = delete;

    bool Raised() const;
};

}  // namespace App
