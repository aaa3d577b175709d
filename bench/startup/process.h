#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program started on an X display; stopped (SIGTERM, then SIGKILL) when it goes
// out of scope, and ended by the kernel should this harness die first.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& display);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool hasExited();
    void stop();

private:
    pid_t pid_ = -1;
};

// The peak resident set size of a running process (VmHWM), in KiB.
long peakRssKiB(pid_t pid);
