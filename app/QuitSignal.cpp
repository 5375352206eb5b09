// SIGINT, SIGTERM and SIGHUP as a quit request.
#include "app/QuitSignal.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace App {
namespace {

// The signal handler only raises a flag, which the instances read, while a count of them decides
// when the handlers go in and when the defaults return.
constexpr std::array<int, 3> QUIT_SIGNALS{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_raised = 0;
// Instances alive; only the main thread makes them.
int g_instances = 0;

extern "C" void OnQuitSignal(int) {
    // A handler may interrupt any code, so it does no more than write a sig_atomic_t.
    g_raised = 1;
}

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted resume after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : QUIT_SIGNALS) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignal::QuitSignal() {
    if (g_instances++ > 0) return;
    g_raised = 0;
    Handle(OnQuitSignal);
    sigset_t quit;
    sigemptyset(&quit);
    for (const int signal : QUIT_SIGNALS) sigaddset(&quit, signal);
    pthread_sigmask(SIG_UNBLOCK, &quit, nullptr);
}

QuitSignal::~QuitSignal() {
    if (--g_instances > 0) return;
    Handle(SIG_DFL);
}

bool QuitSignal::Raised() const {
    return g_raised != 0;
}

}  // namespace App
