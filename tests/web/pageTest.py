"""Kvarbit's web page in Debian's headless Chromium: the page loads with no console error and
asks for nothing but its own files, the launcher appears, each circuit window and the About
window open from it with the pixels of the desktop program's windows, clicks on inputs colour
the value boxes, and a closed window keeps its state. Measures the page's start-up against a
bare Qt page made the same way, and the tab's memory.

usage: pageTest.py PAGE BARE_PAGE WINDOW_LIST REFERENCES WORK [SCREENSHOTS]
  PAGE, BARE_PAGE  the folders of Kvarbit's page and of the bare Qt window's page
  WINDOW_LIST      what kvarbit-windows prints: the circuit windows and their launcher buttons
  REFERENCES       the PNG files of kvarbit-pictures --windows
  WORK             where screenshots that differ are kept
  SCREENSHOTS      where to write the launcher's and one window's screenshot for the README
"""

import os
import statistics
import subprocess
import sys
import time

from devTools import Chromium, StaticServer, png_pixels

SCREEN = (1920, 1080)
# Qt's own window frames on the web: a 4 pixel border all round, and above the client area an
# 18 pixel title bar between two borders; the close button sits at the right end of the title bar.
FRAME_LEFT, FRAME_TOP = 4, 26
CLOSE_FROM_RIGHT, CLOSE_FROM_TOP = 14, 13
LAUNCHER_FRAME = (10, 10)
SILVER = (192, 192, 192)  # the launcher's background
BARE_BACKGROUND = (239, 239, 239)  # Fusion's window colour, the bare window's background
BARE_WINDOW_POINT = (FRAME_LEFT + 500, FRAME_TOP + 5)  # where Qt puts a window of no position
ONE, ZERO = (255, 255, 0), (238, 242, 251)
ABOUT_BUTTON = (944, 24, 44, 33)
STARTUP_ROUNDS = 5

# One click on an input of each circuit window and the value boxes it colours: the input's
# "left top width height" and each box's "left top value", in the client area of the panel
# at "panel" (past a sunken edge, or a group box's frame and caption band).
CLICKS = {
    "gates": {"panel": (354, 32), "input": (22, 16, 32, 30),
              "boxes": {"orEdit": (254, 34, 1), "xorEdit": (336 + 254, 34, 0)}},
    "halfadder1": {"panel": (26, 18), "input": (16, 16, 32, 30),
                   "boxes": {"d": (363, 39, 1), "C": (363, 273, 0), "carry": (848, 269, 0),
                             "e": (602, 166, 1), "S": (848, 54, 1)}},
    "halfadder2": {"panel": (34, 18), "input": (16, 58, 32, 30),
                   "boxes": {"S": (377, 36, 1), "C": (377, 179, 0)}},
    "adder": {"panel": (26, 18), "input": (37, 51, 32, 30),
              "boxes": {"d": (373, 68, 1), "S": (929, 43, 1), "e": (373, 227, 0),
                        "f": (686, 186, 0), "C2": (929, 201, 0)}},
    "trigger": {"panel": (26, 18), "input": (56, 23, 32, 29),
                "boxes": {"triggerEdit1": (367, 46, 0), "triggerEdit4": (141, 211, 0),
                          "triggerEditQ_": (458, 42, 0), "triggerEdit3": (367, 232, 1),
                          "triggerEdit2": (141, 67, 1), "triggerEditQ": (458, 227, 1)}},
}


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


def pixels_unlike(page, rect, reference, keep_as):
    """How many pixels of the page's rectangle differ from the reference PNG (ImageMagick)."""
    with open(keep_as, "wb") as f:
        f.write(page.screenshot(*rect))
    diff = subprocess.run(["compare", "-metric", "AE", reference, keep_as, keep_as + ".diff.png"],
                          capture_output=True, text=True)
    try:
        return int(float(diff.stderr.split()[0]))
    except (ValueError, IndexError):
        return diff.stderr.strip() or "compare failed"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def same_pixels(results, page, what, rect, reference, work):
    """Expects the rectangle to match the reference, giving the page up to five seconds."""
    keep_as = os.path.join(work, os.path.basename(reference))
    deadline = time.monotonic() + 5
    while True:
        unlike = pixels_unlike(page, rect, reference, keep_as)
        if unlike == 0 or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    return results.check("%s: pixel for pixel as %s" % (what, os.path.basename(reference)), unlike == 0,
                         "%s differ, kept in %s" % (unlike, keep_as) if unlike else "")


def open_page(browser):
    """The browser's tab, telling of its console, its requests and its page's life."""
    page = browser.page()
    for domain in ("Page", "Runtime", "Log", "Network"):
        page.call(domain + ".enable")
    return page


def time_to_window(page, url, point, colour, seconds=120):
    """Navigates to the page: the seconds until a pixel of a window's client area shows its
    colour, or None."""
    started = time.monotonic()
    page.call("Page.navigate", url=url)
    shown = poll(lambda: pixel_once_shown(page, *point) == colour, seconds, pause=0.01)
    return time.monotonic() - started if shown else None


def first_draw(folder, point, colour):
    """time_to_window of a page served from the folder, in a fresh browser of its own."""
    server, browser = StaticServer(folder), Chromium(*SCREEN)
    try:
        return time_to_window(open_page(browser), server.origin + "/", point, colour)
    finally:
        browser.close()
        server.close()


def memory_of(browser, page):
    """The tab's renderer processes' resident and peak memory, the JavaScript heap and the
    WebAssembly memory, in MiB."""
    def status_kib(pid, field):
        for line in open("/proc/%d/status" % pid):
            if line.startswith(field + ":"):
                return int(line.split()[1])
        return 0
    pids = browser.renderer_pids()
    rss = sum(status_kib(p, "VmRSS") for p in pids) / 1024
    hwm = sum(status_kib(p, "VmHWM") for p in pids) / 1024
    heap = page.call("Runtime.getHeapUsage")["usedSize"] / 2**20
    wasm = (page.evaluate("(() => { try { return loader.module().HEAP8.length } catch (e) { return 0 } })()")
            or 0) / 2**20
    return rss, hwm, heap, wasm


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


def foreign_requests(page, origin):
    page.drain()
    return [e["params"]["request"]["url"] for e in page.events
            if e["method"] == "Network.requestWillBeSent"
            and not e["params"]["request"]["url"].startswith(origin + "/")]


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    page_dir, bare_dir, window_list, references, work = sys.argv[1:6]
    screenshots = sys.argv[6] if len(sys.argv) == 7 else None
    windows = []
    for line in open(window_list, encoding="utf-8"):
        name, title, button, size, kind = line.rstrip("\n").split("\t")
        if kind == "circuit":
            windows.append((name, title, tuple(map(int, button.split())), tuple(map(int, size.split()))))
    results = Results()

    lx, ly = LAUNCHER_FRAME[0] + FRAME_LEFT, LAUNCHER_FRAME[1] + FRAME_TOP

    # Start-up against the bare page, each load in a fresh browser, the two taking turns so
    # that the machine's other work falls on both alike.
    bare_times, page_times = [], []
    for _ in range(STARTUP_ROUNDS):
        bare_times.append(first_draw(bare_dir, BARE_WINDOW_POINT, BARE_BACKGROUND))
        page_times.append(first_draw(page_dir, (lx + 5, ly + 5), SILVER))
    results.check("bare page: its window drawn", None not in bare_times)

    server, browser = StaticServer(page_dir), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        seconds = time_to_window(page, server.origin + "/", (lx + 5, ly + 5), SILVER)
        if not results.check("the launcher appears", seconds is not None and None not in page_times):
            print("\n".join(console_messages(page, ("error", "assert", "warning"))))
            return 1
        same_pixels(results, page, "launcher at start", (lx, ly, 1000, 80),
                    os.path.join(references, "launcher.png"), work)
        results.check("page title", page.evaluate("document.title") == "Кварбит", page.evaluate("document.title"))
        results.check("page language", page.evaluate("document.documentElement.lang") == "ru")
        results.check("page icon is the program's",
                      page.evaluate("document.querySelector('link[rel=icon]').href") == server.origin + "/kvarbit.png")
        if screenshots:
            with open(os.path.join(screenshots, "launcher.png"), "wb") as f:
                f.write(page.screenshot(0, 0, LAUNCHER_FRAME[0] * 2 + FRAME_LEFT * 2 + 1000,
                                        LAUNCHER_FRAME[1] * 2 + FRAME_TOP + FRAME_LEFT + 80))

        for name, title, button, size in windows:
            bx, by = lx + button[0] + button[2] // 2, ly + button[1] + button[3] // 2
            page.click(bx, by)
            wx = (SCREEN[0] - size[0]) // 2 + FRAME_LEFT
            wy = (SCREEN[1] - size[1]) // 2 + FRAME_TOP
            same_pixels(results, page, "%s as it opens" % name, (wx, wy, *size),
                        os.path.join(references, name + ".png"), work)
            if screenshots and name == "halfadder2":
                with open(os.path.join(screenshots, "halfadder2.png"), "wb") as f:
                    f.write(page.screenshot(wx - FRAME_LEFT, wy - FRAME_TOP, size[0] + 2 * FRAME_LEFT,
                                            size[1] + FRAME_TOP + FRAME_LEFT))

            click = CLICKS[name]
            px, py = wx + click["panel"][0], wy + click["panel"][1]
            left, top, width, height = click["input"]
            page.click(px + left + width // 2, py + top + height // 2)

            def boxes_show(what):
                for box, (bx_, by_, value) in click["boxes"].items():
                    point = (px + bx_ + 4, py + by_ + 4)
                    expected = ONE if value else ZERO
                    got = poll(lambda: pixel(page, *point) == expected, 3)
                    results.check("%s %s %s" % (name, box, what), got, "shows %s" % (pixel(page, *point),))
            boxes_show("after a click on its input")

            # Closed by its frame's close button and opened again: placed anew, the same state.
            page.click(wx - FRAME_LEFT + size[0] + 2 * FRAME_LEFT - CLOSE_FROM_RIGHT,
                       wy - FRAME_TOP + CLOSE_FROM_TOP)
            bx1, by1, _ = next(b for b in click["boxes"].values() if b[2])
            results.check("%s closes by its close button" % name,
                          poll(lambda: pixel(page, px + bx1 + 4, py + by1 + 4) != ONE, 3))
            page.click(bx, by)
            boxes_show("kept across close")
            page.click(wx - FRAME_LEFT + size[0] + 2 * FRAME_LEFT - CLOSE_FROM_RIGHT,
                       wy - FRAME_TOP + CLOSE_FROM_TOP)

        aw, ah = png_size(os.path.join(references, "about.png"))
        page.click(lx + ABOUT_BUTTON[0] + ABOUT_BUTTON[2] // 2, ly + ABOUT_BUTTON[1] + ABOUT_BUTTON[3] // 2)
        same_pixels(results, page, "About as it opens", ((SCREEN[0] - aw) // 2 + FRAME_LEFT,
                                                          (SCREEN[1] - ah) // 2 + FRAME_TOP, aw, ah),
                    os.path.join(references, "about.png"), work)

        errors = console_messages(page, ("error", "assert"))
        results.check("no console error", not errors, "; ".join(errors))
        warnings = console_messages(page, ("warning",))
        foreign = foreign_requests(page, server.origin)
        results.check("no request but the page's own files", not foreign, " ".join(foreign))
        rss, hwm, heap, wasm = memory_of(browser, page)
    finally:
        browser.close()
        server.close()

    print("requests: %s" % " ".join(sorted(set(server.requests))))
    print("console warnings: %s" % ("; ".join(sorted(set(warnings))) or "none"))
    if None not in bare_times + page_times:
        bare, kvarbit = statistics.median(bare_times), statistics.median(page_times)
        print("start-up, navigation to the window drawn, median of %d (ms): Kvarbit's launcher %.0f "
              "(%s), the bare Qt page %.0f (%s); ratio %.2f"
              % (STARTUP_ROUNDS, kvarbit * 1000, " ".join("%.0f" % (t * 1000) for t in page_times),
                 bare * 1000, " ".join("%.0f" % (t * 1000) for t in bare_times), kvarbit / bare))
    print("tab memory: renderer %.1f MiB resident (peak %.1f MiB), JavaScript heap %.1f MiB, "
          "WebAssembly memory %.1f MiB" % (rss, hwm, heap, wasm))
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
