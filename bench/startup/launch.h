#pragma once

#include <string>

#include "xsession.h"

struct Startup {
    double mappedMs;   // from exec to the first top-level window on screen
    double peakRssMiB; // VmHWM one second after that
};

// Starts the program on the session's display, measures its start-up, then stops it
// and waits until the window manager has let go of its windows.
Startup measureStartup(const XSession& session, const std::string& program);
