// Runs the built game executable as a child process and collects its exit code, stdout and stderr.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace TestSupport {

// Starts a program, waits for it to end and returns its exit code with everything it printed.
// Running the game only puts its path in front of the arguments and uses the general command path.
// The child writes stdout and stderr to files in a temporary folder, so it cannot block on a full
// pipe while the parent waits. The files are read after the child has ended and before the folder
// object goes out of scope.
struct GameResult {
    int code = -1;
    std::string out;
    std::string err;
};

class GameProcess {
  public:
    // The game, with XDG_CONFIG_HOME pointed at an empty folder so that no settings file of the person
    // running the tests takes part.
    static GameResult Run(const std::vector<std::string>& args) {
        std::vector<std::string> command = {TR_GAME_EXE};
        command.insert(command.end(), args.begin(), args.end());
        return RunCommand(command);
    }

    // Any program: command[0] is looked up on PATH.
    static GameResult RunCommand(const std::vector<std::string>& command) {
        const TempDir files;
        const std::filesystem::path outFile = files.Path() / "out";
        const std::filesystem::path errFile = files.Path() / "err";
        const std::filesystem::path config = files.Path() / "config";
        std::filesystem::create_directories(config);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        // The pointers refer to the strings in command, which outlives the spawn. The list must
        // end with a null pointer, hence the extra slot reserved.
        for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config.string()};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            // Drops an inherited XDG_CONFIG_HOME, since with two entries it would be unclear which
            // one the child reads.
            if (std::string(*variable).rfind("XDG_CONFIG_HOME=", 0) != 0) environment.emplace_back(*variable);
        }
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        // Pointers are taken only once the list is complete, because a growing vector moves its
        // strings.
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawnp returns its error directly. With some systems a program that cannot be run
        // shows up as exit code 127 instead.
        if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        GameResult result;
        // Death by signal is reported as shells do it: signal 11 gives 139.
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = Read(outFile);
        result.err = Read(errFile);
        return result;
    }

  private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace TestSupport
