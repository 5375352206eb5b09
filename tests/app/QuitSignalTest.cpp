// Quit signals: each one is a quit request, from the first instant of the process.
#include "app/QuitSignal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "app/GameApp.h"
#include "support/TempDir.h"

TEST(QuitSignal, EachQuitSignalIsARequestAndALaterInstanceKeepsIt) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const App::QuitSignal first;
        EXPECT_FALSE(first.Raised());
        ASSERT_EQ(raise(signal), 0);
        EXPECT_TRUE(first.Raised()) << signal;
        const App::QuitSignal inner;
        EXPECT_TRUE(inner.Raised()) << "a nested instance forgot the request";
    }
}

// The child is forked with SIGTERM blocked and sent one at once: it is pending from the first instant,
// so the game must take it as a quit request before it checks assets or opens the store, and end
// normally without a frame.
TEST(QuitSignal, ASignalDuringStartUpEndsTheGameNormally) {
    const TestSupport::TempDir data;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigset_t previous;
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &term, &previous), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        const std::string dataText = data.Path().string();
        // The time limit only ends a game that missed the signal.
        const char* argv[] = {"tower-runner", "--headless", "--seconds",     "20",
                              "--summary",    "--data-dir", dataText.c_str()};
        const int code = App::GameApp::Main(7, const_cast<char**>(argv));
        std::cout.flush();
        _exit(code);
    }
    close(output[1]);
    kill(child, SIGTERM);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(out.find("\"frames\":0,"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.sqlite3"));
}
