/*
 * Starts a program by fork and exec, ends it, and reads its peak memory from /proc. pid_ carries
 * the state: positive until the child is reaped, then -1, so hasExited() and stop() can be called
 * again without harm.
 */
#include "process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

[[noreturn]] void execInChild(const std::vector<std::string>& argv, const std::string& display)
{
    // The setting survives exec, so it holds for the started program too.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    if (!display.empty())
        setenv("DISPLAY", display.c_str(), 1);
    // Both programs run on the X server, whatever platform the caller's Qt uses.
    unsetenv("QT_QPA_PLATFORM");
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
}

} // namespace

Child::Child(const std::vector<std::string>& argv, const std::string& display)
{
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork for " + argv.at(0));
    if (pid_ == 0)
        execInChild(argv, display);
}

Child::~Child() { stop(); }

bool Child::hasExited()
{
    if (pid_ < 0)
        return true;
    // Zero means still running. Otherwise pid_ is forgotten, since the kernel may reuse a reaped
    // number.
    if (waitpid(pid_, nullptr, WNOHANG) == 0)
        return false;
    pid_ = -1;
    return true;
}

void Child::stop()
{
    using namespace std::chrono_literals;
    if (hasExited())
        return;
    kill(pid_, SIGTERM);
    // 200 waits of 10 ms give the program about 2 s to end before SIGKILL.
    for (int i = 0; i < 200 && !hasExited(); ++i)
        std::this_thread::sleep_for(10ms);
    if (pid_ >= 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

long peakRssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line, so the next word read is a key again.
        status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}
