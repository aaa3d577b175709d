"""What the page tests know of Kvarbit's windows and how they drive them in a tab: the facts
as the desktop build's tools print them (kvarbit-windows: each window's title, size and
launcher button, and every control's place; kvarbit-clicks: one click per circuit window and
what the logic core says each box of its circuit then shows), Qt's window frames in a page,
and the checks' tally."""

import os
import time

from devTools import png_pixels

SCREEN = (1920, 1080)
# Qt's own window frames on the web: a 4 pixel border all round, and above the client area an
# 18 pixel title bar between two borders; the close button sits at the right end of the title bar.
FRAME_LEFT, FRAME_TOP = 4, 26
CLOSE_FROM_RIGHT, CLOSE_FROM_TOP = 14, 13
LAUNCHER_FRAME = (10, 10)
LAUNCHER = (LAUNCHER_FRAME[0] + FRAME_LEFT, LAUNCHER_FRAME[1] + FRAME_TOP)  # its client area
SILVER = (192, 192, 192)  # the launcher's background
BARE_BACKGROUND = (239, 239, 239)  # Fusion's window colour, the bare window's background
BARE_WINDOW_POINT = (FRAME_LEFT + 500, FRAME_TOP + 5)  # where Qt puts a window of no position
COLOUR = {"1": (255, 255, 0), "0": (238, 242, 251)}  # a value box showing 1, and 0
class Results:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, what, ok, detail=""):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        print("%s - %s%s" % ("ok" if ok else "FAIL", what, " (%s)" % detail if detail else ""), flush=True)
        return ok


class Facts:
    """The windows and controls of kvarbit-windows and the clicks of kvarbit-clicks, read from
    a folder holding windows.txt, controls.txt and clicks.txt."""

    def __init__(self, folder):
        self.windows = {}  # name: (title, launcher button or None, client size, kind)
        for line in open(os.path.join(folder, "windows.txt"), encoding="utf-8"):
            name, title, button, size, kind = line.rstrip("\n").split("\t")
            self.windows[name] = (title, None if button == "-" else tuple(map(int, button.split())),
                                  tuple(map(int, size.split())), kind)
        self.controls = {}  # (window, control): left, top, width, height in its client area
        for line in open(os.path.join(folder, "controls.txt"), encoding="utf-8"):
            window, control, rect = line.rstrip("\n").split("\t")
            self.controls[window, control] = tuple(map(int, rect.split()))
        self.clicks = {}  # window: (the input to click, {box: the value it then shows})
        for line in open(os.path.join(folder, "clicks.txt"), encoding="utf-8"):
            window, role, control, *value = line.rstrip("\n").split("\t")
            if role == "input":
                self.clicks[window] = (control, {})
            else:
                self.clicks[window][1][control] = value[0]

    def circuit_windows(self):
        """(name, title, launcher button, client size) of each circuit window, in the launcher's order."""
        return [(name, title, button, size) for name, (title, button, size, kind) in self.windows.items()
                if kind == "circuit"]

    def launcher_size(self):
        return self.windows["launcher"][2]

    def about_button(self):
        return self.windows["about"][1]

    def click_plan(self, window):
        """The input to click first in the window, every input being at 0, and what each value
        box of its circuit then shows."""
        return self.clicks[window]

    def control_point(self, window, control, inside=None):
        """A point of a control in its window's client area: its middle, or (x, y) in from its corner."""
        left, top, width, height = self.controls[window, control]
        return (left + width // 2, top + height // 2) if inside is None else (left + inside[0], top + inside[1])


def poll(condition, seconds, pause=0.05):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(pause)


def pixel(page, x, y):
    return png_pixels(page.screenshot(x, y, 1, 1))[2][0][0]


def pixel_once_shown(page, x, y):
    """The pixel, or None while the tab has no page to draw: a navigation from about:blank
    swaps the tab's renderer, and a screenshot in between is refused."""
    try:
        return pixel(page, x, y)
    except RuntimeError as error:
        if "Not attached to an active page" in str(error):
            return None
        raise


def open_page(browser, page=None):
    """A tab of the browser (its first if none is given), telling of its console, its
    requests and its page's life."""
    page = page or browser.page()
    for domain in ("Page", "Runtime", "Log", "Network"):
        page.call(domain + ".enable")
    return page


def time_to_window(page, url, point, colour, seconds=120):
    """Navigates to the page: the seconds until a pixel of a window's client area shows its
    colour, or None."""
    started = time.monotonic()
    page.navigate(url)
    shown = poll(lambda: pixel_once_shown(page, *point) == colour, seconds, pause=0.01)
    return time.monotonic() - started if shown else None


def launcher_drawn(page, url, seconds=120):
    """time_to_window for the launcher's background."""
    return time_to_window(page, url, (LAUNCHER[0] + 5, LAUNCHER[1] + 5), SILVER, seconds)


def window_place(size):
    """Where a window of that client size opens: centred on the screen."""
    return (SCREEN[0] - size[0]) // 2 + FRAME_LEFT, (SCREEN[1] - size[1]) // 2 + FRAME_TOP


def click_and_expect(results, page, facts, name, what):
    """Clicks the first input of an open circuit window and expects every value box the
    click plan names to show its value."""
    title, button, size, kind = facts.windows[name]
    wx, wy = window_place(size)
    control, shows = facts.click_plan(name)
    x, y = facts.control_point(name, control)
    page.click(wx + x, wy + y)
    return expect_boxes(results, page, facts, name, shows, what)


def expect_boxes(results, page, facts, name, shows, what):
    wx, wy = window_place(facts.windows[name][2])
    ok = True
    for box, value in shows.items():
        x, y = facts.control_point(name, box, inside=(4, 4))  # inside a framed box's frame, clear of the text
        point = (wx + x, wy + y)
        got = poll(lambda: pixel(page, *point) == COLOUR[value], 3)
        ok = results.check("%s %s %s" % (name, box, what), got, "shows %s" % (pixel(page, *point),)) and ok
    return ok


def open_window(page, facts, name):
    """Clicks the window's button on the launcher."""
    left, top, width, height = facts.windows[name][1]
    page.click(LAUNCHER[0] + left + width // 2, LAUNCHER[1] + top + height // 2)


def close_window(page, facts, name):
    """Clicks the close button of the window's frame."""
    wx, wy = window_place(facts.windows[name][2])
    size = facts.windows[name][2]
    page.click(wx - FRAME_LEFT + size[0] + 2 * FRAME_LEFT - CLOSE_FROM_RIGHT, wy - FRAME_TOP + CLOSE_FROM_TOP)


def console_messages(page, levels):
    """The console's messages and the page's uncaught exceptions at the given levels."""
    page.drain()
    messages = []
    for event in page.events:
        method, params = event["method"], event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params["type"] in levels:
            messages.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif method == "Runtime.exceptionThrown" and "error" in levels:
            messages.append(params["exceptionDetails"].get("exception", {}).get("description", "exception"))
        elif method == "Log.entryAdded" and params["entry"]["level"] in levels:
            messages.append(params["entry"]["text"])
    return messages
