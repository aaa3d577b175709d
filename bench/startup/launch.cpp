#include "launch.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include "process.h"

using namespace std::chrono_literals;

namespace {

// Whether a window is a top-level window of the process, larger than the 1 x 1
// windows Qt keeps unmapped, and on screen: mapped, and its window manager's
// frame too (map state viewable).
bool isShownWindowOf(const XSession& session, xcb_window_t window, pid_t pid, xcb_atom_t wmPid)
{
    xcb_connection_t* c = session.connection();
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto pidCookie = xcb_get_property(c, 0, window, wmPid, XCB_ATOM_CARDINAL, 0, 1);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    const ReplyPtr<xcb_get_property_reply_t> owner(xcb_get_property_reply(c, pidCookie, nullptr));
    if (!attributes || !geometry || !owner || xcb_get_property_value_length(owner.get()) != 4)
        return false;
    const auto ownerPid = *static_cast<const uint32_t*>(xcb_get_property_value(owner.get()));
    return attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry->width > 1
        && geometry->height > 1 && ownerPid == uint32_t(pid);
}

int eventType(const Event& event) { return event->response_type & 0x7f; }

template <class Specific>
const Specific& as(const Event& event)
{
    return *reinterpret_cast<const Specific*>(event.get());
}

// Windows made at the top: the program's and its frames, until destroyed.
class TopLevels {
public:
    explicit TopLevels(const XSession& session) : session_(session) {}

    // Follows the windows made at the top until one of the child's is on screen;
    // returns when it was heard of.
    Clock::time_point waitUntilShown(Child& child, const std::string& program)
    {
        const xcb_atom_t wmPid = session_.atom("_NET_WM_PID");
        const auto deadline = Clock::now() + 30s;
        for (;;) {
            const Event event = session_.nextEvent(std::min(deadline, Clock::now() + 50ms));
            const auto now = Clock::now();
            if (!event) {
                if (child.hasExited())
                    throw std::runtime_error(program + " ended before it showed a window");
                if (now >= deadline)
                    throw std::runtime_error(program + " showed no window within 30 s");
            } else if (eventType(event) == XCB_MAP_NOTIFY) {
                // The window and its frame are mapped one after the other; it shows with the later.
                if (std::ranges::any_of(windows_, [&](xcb_window_t window) {
                        return isShownWindowOf(session_, window, child.pid(), wmPid);
                    }))
                    return now;
            } else {
                follow(event);
            }
        }
    }

    // Waits (3 s at most) until every window made at the top is destroyed.
    void waitUntilGone()
    {
        for (const auto deadline = Clock::now() + 3s; !windows_.empty();) {
            const Event event = session_.nextEvent(deadline);
            if (!event)
                return;
            follow(event);
        }
    }

private:
    void follow(const Event& event)
    {
        if (eventType(event) == XCB_CREATE_NOTIFY) {
            const auto& created = as<xcb_create_notify_event_t>(event);
            if (created.parent != session_.root() || created.override_redirect)
                return;
            // Once the window manager has moved the window into its frame, the root
            // no longer hears of it: listen to the window itself.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(session_.connection(), created.window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(session_.connection());
            windows_.push_back(created.window);
        } else if (eventType(event) == XCB_DESTROY_NOTIFY) {
            std::erase(windows_, as<xcb_destroy_notify_event_t>(event).window);
        }
    }

    const XSession& session_;
    std::vector<xcb_window_t> windows_;
};

} // namespace

Startup measureStartup(const XSession& session, const std::string& program)
{
    session.discardEvents();
    TopLevels topLevels(session);
    const auto start = Clock::now();
    Child child({program}, session.display());
    const auto shown = topLevels.waitUntilShown(child, program);
    std::this_thread::sleep_for(1s);
    const Startup result{std::chrono::duration<double, std::milli>(shown - start).count(),
                         double(peakRssKiB(child.pid())) / 1024};
    child.stop();
    // The next run starts on an empty screen.
    topLevels.waitUntilGone();
    return result;
}
