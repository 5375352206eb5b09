// SIGINT and SIGTERM as a quit request.
#include "app/QuitSignal.h"

#include <csignal>

namespace App {
namespace {

volatile std::sig_atomic_t g_raised = 0;

extern "C" void OnQuitSignal(int) {
    g_raised = 1;
}

}  // namespace

QuitSignal::QuitSignal() {
    g_raised = 0;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

QuitSignal::~QuitSignal() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool QuitSignal::Raised() const {
    return g_raised != 0;
}

}  // namespace App
