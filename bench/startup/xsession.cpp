#include "xsession.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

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
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                             "0", "1920x1080x24", "-dpi", "96", "-nolisten", "tcp"},
                    "", Child::Output::hidden);
    close(ready[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    for (char c; read(ready[0], &c, 1) == 1 && c != '\n';)
        number += c;
    close(ready[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;

    connection_.reset(xcb_connect(display_.c_str(), nullptr));
    if (xcb_connection_has_error(connection()))
        throw std::runtime_error("cannot connect to Xvfb on " + display_);
    // The programs measured must not inherit this connection.
    fcntl(xcb_get_file_descriptor(connection()), F_SETFD, FD_CLOEXEC);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection(), root_, XCB_CW_EVENT_MASK, &mask);
    startWindowManager();
}

xcb_atom_t XSession::atom(const char* name) const
{
    const auto cookie = xcb_intern_atom(connection(), 0, uint16_t(std::string_view(name).size()), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection(), cookie, nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot intern atom ") + name);
    return reply->atom;
}

void XSession::startWindowManager()
{
    xcb_connection_t* c = connection();
    const xcb_atom_t wmCheck = atom("_NET_SUPPORTING_WM_CHECK");
    const auto announced = [&] {
        const auto cookie = xcb_get_property(c, 0, root_, wmCheck, XCB_ATOM_WINDOW, 0, 1);
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    };
    windowManager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, display_,
                           Child::Output::hidden);
    const auto deadline = Clock::now() + 10s;
    // openbox announces itself on the root window...
    while (!announced())
        if (!nextEvent(deadline))
            throw std::runtime_error("openbox did not start on " + display_);

    // ...and is at work once it has framed a probe window of ours. A map requested
    // while it is still starting may go unheeded, so the request is repeated.
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    for (bool framed = false; !framed;) {
        if (Clock::now() >= deadline)
            throw std::runtime_error("openbox does not manage windows on " + display_);
        xcb_map_window(c, probe);
        xcb_flush(c);
        for (const auto retry = Clock::now() + 100ms; !framed;) {
            const Event event = nextEvent(retry);
            if (!event)
                break;
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event.get());
            framed = (event->response_type & 0x7f) == XCB_REPARENT_NOTIFY && reparent->window == probe;
        }
    }
    xcb_destroy_window(c, probe);
    discardEvents();
}

Event XSession::nextEvent(Clock::time_point deadline) const
{
    xcb_connection_t* c = connection();
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(c))
            return Event(event);
        if (xcb_connection_has_error(c))
            throw std::runtime_error("lost the connection to Xvfb");
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms)
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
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
