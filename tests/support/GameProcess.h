#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// The game executable started headless in the background, its output in a
// file, so that a test can wait for it with a time limit or kill it at any
// moment. Each process gets its own runtime folder.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::string& work_folder) {
        _runtime = work_folder + "/runtime";
        _log = work_folder + "/output.txt";
        std::filesystem::create_directories(_runtime);
        _pid = ::fork();
        if (_pid == 0) {
            const int out = ::open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::setenv("THICKET_HEADLESS", "1", 1);
            ::setenv("XDG_RUNTIME_DIR", _runtime.c_str(), 1);
            ::setenv("XDG_DATA_HOME", _runtime.c_str(), 1);
            std::vector<char*> argv;
            std::string exe = TT2_GAME_EXE;
            argv.push_back(exe.data());
            std::vector<std::string> copy = args;
            for (std::string& arg : copy)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~GameProcess() {
        if (_pid > 0 && !_done) {
            ::kill(_pid, SIGKILL);
            wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; false when it did not end within `limit` (it is
    // then killed).
    bool waitFor(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!_done) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                record(status);
                return true;
            }
            if (std::chrono::steady_clock::now() > until) {
                kill();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void kill() {
        if (_done) return;
        ::kill(_pid, SIGKILL);
        wait();
    }
    bool running() {
        if (_done) return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) record(status);
        return !_done;
    }
    // The exit status, or -signal when a signal ended the process.
    int code() const { return _code; }
    std::string output() const {
        std::ifstream in(_log, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    void wait() {
        int status = 0;
        if (::waitpid(_pid, &status, 0) == _pid) record(status);
    }
    void record(int status) {
        _done = true;
        _code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    pid_t _pid = -1;
    bool _done = false;
    int _code = -1;
    std::string _runtime;
    std::string _log;
};
