// Turns SIGINT, SIGTERM and SIGHUP into a request to end the frame loop, so the game still quits normally
// and flushes its saved data.
#pragma once

namespace App {

// The first instance installs the handlers (and lets the signals through, should they arrive blocked)
// and the last one restores the defaults; instances in between share the request, so one made first
// thing in main keeps a signal that arrives during start-up for the frame loop to see.
class QuitSignal {
  public:
    QuitSignal();
    ~QuitSignal();
    QuitSignal(const QuitSignal&) = delete;
    QuitSignal& operator=(const QuitSignal&) = delete;

    bool Raised() const;
};

}  // namespace App
