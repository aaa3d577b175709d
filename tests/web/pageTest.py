"""Kvarbit's web page in Debian's headless Chromium: the page loads with no console error and
asks for nothing but its own files, the launcher appears, each circuit window and the About
window open from it with the pixels of the desktop program's windows, clicks on inputs colour
the value boxes, and a closed window keeps its state. Measures the page's start-up against a
bare Qt page made the same way, and the tab's memory; then the visits of visitTest.py: on a
slow line, offline, a new build over an old one, and the page as an installable app.

usage: pageTest.py PAGE BARE_PAGE FACTS REFERENCES WORK [SCREENSHOTS]
  PAGE, BARE_PAGE  the folders of Kvarbit's page and of the bare Qt window's page
  FACTS            a folder of what the desktop build's tools print (pageFacts.Facts)
  REFERENCES       the PNG files of kvarbit-pictures --windows
  WORK             where screenshots that differ, and copies of the page, are kept
  SCREENSHOTS      where to write the launcher's and one window's screenshot for the documents
"""

import os
import signal
import statistics
import subprocess
import sys
import time

import visitTest
from devTools import Chromium, StaticServer
from pageFacts import (BARE_BACKGROUND, BARE_WINDOW_POINT, FRAME_LEFT, FRAME_TOP, LAUNCHER, LAUNCHER_FRAME,
                       SCREEN, COLOUR, Facts, Results, click_and_expect, close_window, console_messages,
                       expect_boxes, launcher_drawn, open_page, open_window, pixel, poll, time_to_window,
                       window_place)

STARTUP_ROUNDS = 5
# What all of the page's files together may weigh on the wire, brotli-compressed as a server
# sends them to a browser that takes it.
GOAL_BROTLI_BYTES = 2_500_000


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


def foreign_requests(page, origin):
    page.drain()
    return [e["params"]["request"]["url"] for e in page.events
            if e["method"] == "Network.requestWillBeSent"
            and not e["params"]["request"]["url"].startswith(origin + "/")]


def circuit_windows(results, page, facts, references, work, screenshots=None):
    """Each circuit window opened from the launcher with the desktop's pixels, clicked against
    the logic core, closed by its frame and opened again with its state kept."""
    for name, title, button, size in facts.circuit_windows():
        open_window(page, facts, name)
        wx, wy = window_place(size)
        same_pixels(results, page, "%s as it opens" % name, (wx, wy, *size),
                    os.path.join(references, name + ".png"), work)
        if screenshots and name == "halfadder2":
            with open(os.path.join(screenshots, "halfadder2.png"), "wb") as f:
                f.write(page.screenshot(wx - FRAME_LEFT, wy - FRAME_TOP, size[0] + 2 * FRAME_LEFT,
                                        size[1] + FRAME_TOP + FRAME_LEFT))
        click_and_expect(results, page, facts, name, "after a click on its input")

        # Closed by its frame's close button and opened again: placed anew, the same state.
        close_window(page, facts, name)
        _, shows = facts.click_plan(name)
        box = next(b for b, value in shows.items() if value == "1")
        bx, by = facts.control_point(name, box, inside=(4, 4))
        results.check("%s closes by its close button" % name,
                      poll(lambda: pixel(page, wx + bx, wy + by) != COLOUR["1"], 3))
        open_window(page, facts, name)
        expect_boxes(results, page, facts, name, shows, "kept across close")
        close_window(page, facts, name)


def about_window(results, page, facts, references, work):
    """The About window opened from the launcher with the desktop's pixels."""
    lx, ly = LAUNCHER
    about = os.path.join(references, "about.png")
    left, top, bw, bh = facts.about_button()
    page.click(lx + left + bw // 2, ly + top + bh // 2)
    same_pixels(results, page, "About as it opens", (*window_place(png_size(about)), *png_size(about)),
                about, work)


def copy_check(results, browser, page, facts, origin):
    """A value box's text copied with Ctrl+C reaches the browser's clipboard: a double click
    selects it in the first circuit window, open again after its click."""
    name = facts.circuit_windows()[0][0]
    _, shows = facts.click_plan(name)
    box, value = next(iter(shows.items()))
    open_window(page, facts, name)
    wx, wy = window_place(facts.windows[name][2])
    # The double click selects only once the window is shown, which takes longer on a busy machine.
    bx, by = facts.control_point(name, box, inside=(4, 4))
    poll(lambda: pixel(page, wx + bx, wy + by) == COLOUR[value], 10)
    x, y = facts.control_point(name, box)
    for kind, count in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 1), ("mousePressed", 2),
                        ("mouseReleased", 2)):
        page.call("Input.dispatchMouseEvent", type=kind, x=wx + x, y=wy + y, button="left",
                  buttons=int(kind == "mousePressed"), clickCount=count)
    # As a user allows it when the browser asks, which the headless one cannot.
    browser.call("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"],
                 origin=origin)
    read = []

    def copied():
        # Ctrl+C again until the clipboard holds the text: the keys may come before the selection.
        for kind in ("rawKeyDown", "keyUp"):
            page.call("Input.dispatchKeyEvent", type=kind, key="c", code="KeyC", windowsVirtualKeyCode=67,
                      modifiers=2)
        read.append(page.evaluate("navigator.clipboard.readText().catch((e) => 'failed: ' + e)",
                                  await_promise=True))
        return read[-1] == value

    results.check("%s %s copies to the clipboard" % (name, box), poll(copied, 10, pause=0.2),
                  "the clipboard held %r" % (read[-1],))
    close_window(page, facts, name)


def windows_test(results, facts, page_dir, references, work, screenshots):
    """The page's windows as the desktop's, clicked, closed and opened again; the tab's memory
    at the end, or None if the launcher never came."""
    server, browser = StaticServer(page_dir), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        seconds = launcher_drawn(page, server.origin + "/")
        if not results.check("the launcher appears", seconds is not None):
            print("\n".join(console_messages(page, ("error", "assert", "warning"))))
            return None
        lx, ly = LAUNCHER
        width, height = facts.launcher_size()
        same_pixels(results, page, "launcher at start", (lx, ly, width, height),
                    os.path.join(references, "launcher.png"), work)
        results.check("page title", page.evaluate("document.title") == facts.windows["launcher"][0],
                      page.evaluate("document.title"))
        results.check("page language", page.evaluate("document.documentElement.lang") == "ru")
        results.check("page icon is the program's",
                      page.evaluate("document.querySelector('link[rel=icon]').href") == server.origin + "/icon-32.png")
        if screenshots:
            with open(os.path.join(screenshots, "launcher.png"), "wb") as f:
                f.write(page.screenshot(0, 0, LAUNCHER_FRAME[0] * 2 + FRAME_LEFT * 2 + width,
                                        LAUNCHER_FRAME[1] * 2 + FRAME_TOP + FRAME_LEFT + height))

        circuit_windows(results, page, facts, references, work, screenshots)
        copy_check(results, browser, page, facts, server.origin)
        about_window(results, page, facts, references, work)

        errors = console_messages(page, ("error", "assert"))
        results.check("no console error", not errors, "; ".join(errors))
        warnings = console_messages(page, ("warning",))
        foreign = foreign_requests(page, server.origin)
        results.check("no request but the page's own files", not foreign, " ".join(foreign))
        memory = memory_of(browser, page)
    finally:
        browser.close()
        server.close()
    print("requests: %s" % " ".join(sorted(set(path for path, _, _ in server.requests))))
    print("console warnings: %s" % ("; ".join(sorted(set(warnings))) or "none"))
    return memory


def sizes_test(results, page_dir, bare_dir):
    """The sizes of the page's files, raw and as the server sends them compressed, Kvarbit's
    page beside the bare Qt page (Qt's share); the whole against the goal."""
    totals = {}
    print("The page's files (bytes): raw, gzip -9 (.gz), brotli (.br); the bare Qt page's beside them")
    for label, folder in (("Kvarbit", page_dir), ("bare Qt", bare_dir)):
        total = [0, 0, 0]
        for name in sorted(os.listdir(folder)):
            if name.endswith((".gz", ".br")):
                continue
            path = os.path.join(folder, name)
            sizes = [os.path.getsize(path)] + [os.path.getsize(path + ext) if os.path.exists(path + ext)
                                               else os.path.getsize(path) for ext in (".gz", ".br")]
            total = [t + size for t, size in zip(total, sizes)]
            if label == "Kvarbit":
                print("  %-22s %10d %10d %10d" % (name, *sizes))
        totals[label] = total
        print("  %-22s %10d %10d %10d" % ("%s page, all files" % label, *total))
    results.check("the page's files together within %d bytes with brotli" % GOAL_BROTLI_BYTES,
                  totals["Kvarbit"][2] <= GOAL_BROTLI_BYTES, "%d bytes" % totals["Kvarbit"][2])


def startup_test(results, page_dir, bare_dir):
    """Start-up against the bare page, each load in a fresh browser, the two taking turns so
    that the machine's other work falls on both alike."""
    bare_times, page_times = [], []
    for _ in range(STARTUP_ROUNDS):
        bare_times.append(first_draw(bare_dir, BARE_WINDOW_POINT, BARE_BACKGROUND))
        page_times.append(first_draw(page_dir, (LAUNCHER[0] + 5, LAUNCHER[1] + 5), (192, 192, 192)))
    if not (results.check("bare page: its window drawn", None not in bare_times)
            and results.check("Kvarbit's page: its launcher drawn at every start", None not in page_times)):
        return
    bare, kvarbit = statistics.median(bare_times), statistics.median(page_times)
    print("start-up, navigation to the window drawn, median of %d (ms): Kvarbit's launcher %.0f "
          "(%s), the bare Qt page %.0f (%s); ratio %.2f"
          % (STARTUP_ROUNDS, kvarbit * 1000, " ".join("%.0f" % (t * 1000) for t in page_times),
             bare * 1000, " ".join("%.0f" % (t * 1000) for t in bare_times), kvarbit / bare))


def main():
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    page_dir, bare_dir, facts_dir, references, work = sys.argv[1:6]
    screenshots = sys.argv[6] if len(sys.argv) == 7 else None
    # Ended from outside, as by CTest or a terminal's Ctrl+C, the browsers close on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    facts = Facts(facts_dir)
    results = Results()

    sizes_test(results, page_dir, bare_dir)
    startup_test(results, page_dir, bare_dir)
    memory = windows_test(results, facts, page_dir, references, work, screenshots)
    if memory:
        print("tab memory: renderer %.1f MiB resident (peak %.1f MiB), JavaScript heap %.1f MiB, "
              "WebAssembly memory %.1f MiB" % memory)
        visitTest.run(results, facts, page_dir, bare_dir, work)
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
