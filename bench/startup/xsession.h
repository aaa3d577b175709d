#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeDeleter>;
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeDeleter>;

// What a desktop session gives the programs started in it, where the caller has not:
// a runtime directory of their own (Qt warns without one), and the word that no D-Bus
// session bus runs (without it libdbus forks dbus-launch to start one). Both programs
// measured see the same.
class SessionEnvironment {
public:
    SessionEnvironment();
    ~SessionEnvironment();
    SessionEnvironment(const SessionEnvironment&) = delete;
    SessionEnvironment& operator=(const SessionEnvironment&) = delete;

private:
    std::string runtimeDirectory_; // made here, removed at the end
    bool setBusAddress_ = false;
};

// A connection to the X server of DISPLAY, whose window manager is at work (both started by
// scripts/with-x-server, as the end-to-end tests start theirs), that hears every window
// created, mapped or destroyed at the top.
class XSession {
public:
    XSession();

    const std::string& display() const { return display_; }
    xcb_connection_t* connection() const { return connection_.get(); }
    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char* name) const;

    // The next event, or none once the deadline has passed.
    Event nextEvent(Clock::time_point deadline) const;
    // Drops every event the server has sent so far.
    void discardEvents() const;

private:
    struct Disconnect {
        void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
    };

    SessionEnvironment environment_;
    std::string display_;
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = 0;
};
