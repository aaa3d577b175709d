/*
 * Opens the X connection through which windows under the root are watched, with the session
 * variables put in place first. XSession holds a SessionEnvironment as its first member, so the
 * environment is set before DISPLAY is read and restored after the disconnect. The constructor
 * asks for events on the root window; nextEvent hands them out one at a time, and discardEvents
 * clears those already sent.
 */
#include "xsession.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>

using namespace std::chrono_literals;

SessionEnvironment::SessionEnvironment()
{
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        setBusAddress_ = true;
    }
    if (std::getenv("XDG_RUNTIME_DIR"))
        return;
    std::string path = (std::filesystem::temp_directory_path() / "bench_startup.XXXXXX").string();
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a runtime directory");
    // Set only once the directory exists, so a non-empty path tells the destructor that the
    // variable and the directory are its to remove.
    runtimeDirectory_ = path;
    setenv("XDG_RUNTIME_DIR", runtimeDirectory_.c_str(), 1);
}

SessionEnvironment::~SessionEnvironment()
{
    if (setBusAddress_)
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (runtimeDirectory_.empty())
        return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDirectory_, ignored);
}

XSession::XSession()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        throw std::runtime_error("no X server: run it under scripts/with-x-server");
    display_ = display;
    connection_.reset(xcb_connect(display, nullptr));
    // xcb_connect returns an object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection()))
        throw std::runtime_error("cannot connect to the X server on " + display_);
    // The programs measured must not inherit this connection.
    fcntl(xcb_get_file_descriptor(connection()), F_SETFD, FD_CLOEXEC);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Only queued here; a call that waits for a reply, such as atom or discardEvents, sends it.
    xcb_change_window_attributes(connection(), root_, XCB_CW_EVENT_MASK, &mask);
}

xcb_atom_t XSession::atom(const char* name) const
{
    const auto cookie = xcb_intern_atom(connection(), 0, uint16_t(std::string_view(name).size()), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection(), cookie, nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot intern atom ") + name);
    return reply->atom;
}

Event XSession::nextEvent(Clock::time_point deadline) const
{
    xcb_connection_t* c = connection();
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(c))
            return Event(event);
        if (xcb_connection_has_error(c))
            throw std::runtime_error("lost the connection to the X server");
        // Rounded up: 0.3 ms left waits 1 ms, where truncation would give 0 and return before the
        // deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        // The result is not needed: after data, a timeout or a signal, the loop checks the queue,
        // connection and clock again.
        poll(&readable, 1, int(left.count()));
    }
}

void XSession::discardEvents() const
{
    xcb_connection_t* c = connection();
    // A round trip: every event sent before it has arrived once the reply is in.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(c))
        std::free(event);
}
