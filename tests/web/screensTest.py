"""Kvarbit's page on the screens of tests/e2e/screens.txt, the table the desktop's end-to-end
tests take. For each row a fresh browser whose page is the screen less its taskbar, in CSS
pixels: the screen's pixels over the row's scaling times the teacher's zoom, which in a browser
is its own zoom (Ctrl +, kept for the site), at that device pixel ratio. Every window opens from
the launcher whole within the page with its title bar in it, at its full size in its own place
where the row says so, else smaller, at the largest zoom that fits the page; and one click per
circuit window, where the zoom has drawn its input, colours the boxes as the logic core says. Then, as when the browser's window is made
smaller, the page shrinks under an open window, which comes back within it.

usage: screensTest.py PAGE FACTS SCREENS
  PAGE     the folder of Kvarbit's page
  FACTS    a folder of what the desktop build's tools print (pageFacts.Facts)
  SCREENS  the table of screens, tests/e2e/screens.txt
"""

import signal
import sys

from devTools import Chromium, StaticServer, png_pixels
from pageFacts import (CLOSE_FROM_RIGHT, CLOSE_FROM_TOP, COLOUR, FRAME_LEFT, FRAME_TOP, LAUNCHER, Facts, Results,
                       launcher_drawn, open_page, pixel, poll)

# The title bar of the window in front, and how Qt's frame in a page lies around a client area:
# the bar spans it, 4 pixels below the frame's top.
ACTIVE_TITLE = (48, 140, 198)
TITLE_FROM_FRAME_TOP = 4


def rows_of(table):
    for line in open(table, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            name, screen, scale, taskbar, zoom, *smaller = line.split()
            width, height = map(int, screen.split("x"))
            factor = float(scale) * (1 if zoom == "-" else int(zoom) / 100)
            smaller = dict(each.split("=", 1) for each in smaller if each != "-")
            yield name, int(width / factor), int((height - int(taskbar)) / factor), factor, smaller


class Frame:
    """The window in front: its client area's place and size in CSS pixels, found by its title
    bar, and its zoom against the layout's width. Every window lies across the page's middle
    column (the centred ones, and the launcher on any page narrower than twice its width), so
    the bar is looked for down that column, then along its middle row."""

    def __init__(self, page, viewport, factor, layout_width):
        self.factor = factor
        middle = viewport[0] // 2
        _, _, column = png_pixels(page.screenshot(middle, 0, 1, viewport[1]))
        ys = [y for y, row in enumerate(column) if row[0] == ACTIVE_TITLE]
        self.found = bool(ys)
        if not self.found:
            return
        top = min(ys) / factor
        bar_middle = round((min(ys) + max(ys) + 1) / 2 / factor)
        _, _, (row, *_) = png_pixels(page.screenshot(0, bar_middle, viewport[0], 1))
        xs = [x for x, colour in enumerate(row) if colour == ACTIVE_TITLE]
        left, right = min(xs) / factor, (max(xs) + 1) / factor
        self.client = (round(left), round(top) - TITLE_FROM_FRAME_TOP + FRAME_TOP)
        self.width = round(right) - self.client[0]
        self.zoom = self.width / layout_width

    def frame(self, layout_height):
        """left, top, right and bottom of the whole frame, the client's height at its zoom."""
        height = round(layout_height * self.zoom)
        return (self.client[0] - FRAME_LEFT, self.client[1] - FRAME_TOP, self.client[0] + self.width + FRAME_LEFT,
                self.client[1] + height + FRAME_LEFT)

    def at(self, x, y):
        """The page's point that a point of the layout is drawn at."""
        return self.client[0] + x * self.zoom, self.client[1] + y * self.zoom


def front_frame(page, viewport, factor, layout_width, before=None):
    """The frame in front once it is another than `before` (a client place), or None."""
    def found():
        frame = Frame(page, viewport, factor, layout_width)
        return frame if frame.found and frame.client != before else None
    return poll(found, 10, pause=0.2)


def check_window(results, row, what, frame, viewport, layout, expected):
    if not results.check("%s %s: found in front" % (row, what), frame is not None):
        return False
    left, top, right, bottom = frame.frame(layout[1])
    print("     %s %s: client %d x %d at (%d, %d), zoom %.2f"
          % (row, what, frame.width, round(layout[1] * frame.zoom), *frame.client, frame.zoom), flush=True)
    results.check("%s %s: whole within the page" % (row, what),
                  left >= 0 and top >= 0 and right <= viewport[0] and bottom <= viewport[1],
                  "frame from (%d, %d) to (%d, %d)" % (left, top, right, bottom))
    if expected != "=":
        # Shown smaller, at the largest zoom that fits: it fills the page across or down. Qt's
        # frames in a page scale with it, where a window manager's do not, so on a scaled
        # screen the zoom is a little below the desktop's.
        fills = right - left >= viewport[0] - 2 or bottom - top >= viewport[1] - 2
        return results.check("%s %s: shown smaller, as large as fits (%s on the desktop)" % (row, what, expected),
                             frame.zoom < 1 and fills, "zoom %.3f, frame %d x %d" % (frame.zoom, right - left, bottom - top))
    place = (LAUNCHER if what == "launcher"
             else ((viewport[0] - layout[0]) // 2 + FRAME_LEFT, (viewport[1] - layout[1]) // 2 + FRAME_TOP))
    # At a fractional device pixel ratio an odd width ends within a device pixel, which the
    # browser rounds its own way: read back, it may come out a CSS pixel wider.
    width_slack = 0 if float(frame.factor).is_integer() else 1
    return results.check("%s %s: its full size in its own place" % (row, what),
                         abs(frame.width - layout[0]) <= width_slack and abs(frame.client[0] - place[0]) <= 1
                         and abs(frame.client[1] - place[1]) <= 1,
                         "%d wide at (%d, %d), not %d at (%d, %d)" % (frame.width, *frame.client, layout[0], *place))


def click_and_expect(results, row, page, facts, name, frame):
    control, shows = facts.click_plan(name)
    left, top, width, height = facts.controls[name, control]
    page.click(*frame.at(left + width / 2, top + height / 2))
    for box, value in shows.items():
        left, top, _, _ = facts.controls[name, box]
        point = tuple(map(round, frame.at(left + 5, top + 5)))
        got = poll(lambda: pixel(page, *point) == COLOUR[value], 3)
        results.check("%s %s: %s after the click" % (row, name, box), got, "shows %s" % (pixel(page, *point),))


def close_front(page, frame, layout):
    _, top, right, _ = frame.frame(layout[1])
    page.click(right - CLOSE_FROM_RIGHT, top + CLOSE_FROM_TOP)


def screen_test(results, facts, server, row, viewport, factor, smaller):
    names = ["launcher"] + [name for name, *_ in facts.circuit_windows()] + ["about"]
    unknown = sorted(set(smaller) - set(names))
    if not results.check("%s: every window it shows smaller is the program's" % row, not unknown, ", ".join(unknown)):
        return
    expected = [smaller.get(name, "=") for name in names]
    browser = Chromium(*viewport)
    try:
        page = open_page(browser)
        page.call("Emulation.setDeviceMetricsOverride", width=viewport[0], height=viewport[1],
                  deviceScaleFactor=factor, mobile=False)
        if not results.check("%s: the launcher appears" % row, launcher_drawn(page, server.origin + "/") is not None):
            return
        launcher_layout = facts.launcher_size()
        launcher = front_frame(page, viewport, factor, launcher_layout[0])
        if not check_window(results, row, "launcher", launcher, viewport, launcher_layout, expected[0]):
            return
        for name, want in zip(names[1:], expected[1:]):
            layout = facts.windows[name][2]
            left, top, width, height = facts.windows[name][1]
            page.click(*launcher.at(left + width / 2, top + height / 2))
            frame = front_frame(page, viewport, factor, layout[0], before=launcher.client)
            if check_window(results, row, name, frame, viewport, layout, want) and name != "about":
                click_and_expect(results, row, page, facts, name, frame)
            if frame:
                close_front(page, frame, layout)
                front_frame(page, viewport, factor, launcher_layout[0], before=frame.client)
    finally:
        browser.close()


def shrink_test(results, facts, server):
    """A window left outside the page by a smaller browser window comes back within it."""
    viewport = (1920, 1080)
    browser = Chromium(*viewport)
    try:
        page = open_page(browser)
        if not results.check("shrinking: the launcher appears", launcher_drawn(page, server.origin + "/") is not None):
            return
        launcher = front_frame(page, viewport, 1, facts.launcher_size()[0])
        layout = facts.windows["halfadder2"][2]
        left, top, width, height = facts.windows["halfadder2"][1]
        page.click(*launcher.at(left + width / 2, top + height / 2))
        before = front_frame(page, viewport, 1, layout[0], before=launcher.client)
        smaller = (600, 500)
        page.call("Emulation.setDeviceMetricsOverride", width=smaller[0], height=smaller[1], deviceScaleFactor=1,
                  mobile=False)
        after = front_frame(page, smaller, 1, layout[0], before=before.client if before else None)
        results.check("shrinking: the half adder window, at %s, comes back within the page"
                      % (before.client if before else "?",),
                      after is not None and after.frame(layout[1])[0] >= 0
                      and after.frame(layout[1])[0] + 2 * FRAME_LEFT <= smaller[0],
                      "now at %s" % (after.client if after else "none found",))
    finally:
        browser.close()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    page_dir, facts_dir, table = sys.argv[1:]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    facts, results = Facts(facts_dir), Results()
    server = StaticServer(page_dir)
    try:
        for row, width, height, factor, smaller in rows_of(table):
            screen_test(results, facts, server, row, (width, height), factor, smaller)
        shrink_test(results, facts, server)
    finally:
        server.close()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
