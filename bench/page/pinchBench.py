"""How the page keeps up with two fingers pinching the gates window, in headless Chromium: the
frames a second it draws while the fingers move, and the time from the fingers lifting to the
window drawn afresh at the zoom they ended at. On the phone (390 x 844 CSS pixels at a device pixel ratio
of 3) and the tablet (1280 x 800 at 2) of tests/web/touchTest.py. Prints figures beside their
goals and fails only where the page does not run.

The fingers move at 60 touch events a second, as a touch screen reports them, for three seconds:
out from the window's fit zoom to 200 % and back. The page counts its own animation frames (the
frames it could draw); a frame that lays the window out again at a new zoom and draws it takes
longer, and so fewer of them fit in a second.

usage: pinchBench.py PAGE FACTS
"""

import os
import signal
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))

from devTools import Chromium, StaticServer  # noqa: E402
from pageFacts import Facts  # noqa: E402
from touchTest import GATES, LARGEST_ZOOM, started  # noqa: E402

DEVICES = [("phone", 390, 844, 3), ("tablet", 1280, 800, 2)]
MOVES_PER_SECOND = 60
GESTURE_SECONDS = 3
LAST_PINCHES = 7  # pinches timed from the fingers lifting, each ending at a zoom of its own
GOAL_FPS = 30
GOAL_REDRAW_MS = 200

COUNT_FRAMES = "window.benchFrames = 0; (function tick() { window.benchFrames++; requestAnimationFrame(tick); })();"
# Resolves once three frames have begun after it: each waits for the work before it, so by then
# the window is laid out at its zoom and Qt has drawn it.
THREE_FRAMES_LATER = ("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => "
                      "requestAnimationFrame(() => done(performance.now() - window.benchLifted)))))")


def pinch_figures(facts, server, name, width, height, factor):
    browser = Chromium(width, height)
    try:
        device = started(browser, facts, server, name, (width, height), factor)
        if device is None:
            raise RuntimeError("the page did not start")
        page = device.page
        device.fingers.tap(device.launcher_button(GATES))
        gates = device.front(GATES, before=device.launcher.client)
        if gates is None:
            raise RuntimeError("the gates window did not open")
        centre = gates.at(device.layout(GATES)[0] / 2, device.layout(GATES)[1] / 2)
        page.evaluate(COUNT_FRAMES)

        # Out to 200 % and back, at 60 events a second; the fingers as far apart as the page allows.
        widest = min(width, height) * 0.8
        narrowest = widest * gates.zoom / LARGEST_ZOOM

        def across(gap):
            return (centre[0] - gap / 2, centre[1]), (centre[0] + gap / 2, centre[1])
        fingers = device.fingers
        fingers.down(across(narrowest)[0])
        fingers.down(*across(narrowest))
        moves = MOVES_PER_SECOND * GESTURE_SECONDS
        frames_before = page.evaluate("window.benchFrames")
        began = time.monotonic()
        for move in range(1, moves + 1):
            phase = move / moves * 2
            fingers.move(*across(narrowest + (widest - narrowest) * (phase if phase <= 1 else 2 - phase)))
            time.sleep(max(0.0, began + move / MOVES_PER_SECOND - time.monotonic()))
        elapsed = time.monotonic() - began
        fps = (page.evaluate("window.benchFrames") - frames_before) / elapsed

        fingers.up()

        # Pinches that end each at a zoom of its own, timed from the fingers lifting to the frames
        # after the window is laid out and drawn afresh at that zoom.
        redraws = []
        for pinch in range(LAST_PINCHES):
            gap = narrowest * (1.2 + 0.15 * pinch)
            fingers.down(across(narrowest)[0])
            fingers.down(*across(narrowest))
            for step in range(1, 6):
                fingers.move(*across(narrowest + (gap - narrowest) * step / 5))
            page.evaluate("window.benchLifted = performance.now()")
            fingers.up()
            redraws.append(page.evaluate(THREE_FRAMES_LATER, await_promise=True))
            # Back to where the next pinch starts from.
            fingers.down(across(gap)[0])
            fingers.down(*across(gap))
            for step in range(1, 6):
                fingers.move(*across(gap + (narrowest - gap) * step / 5))
            fingers.up()
        return fps, redraws
    finally:
        browser.close()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page_dir, facts_dir = sys.argv[1:]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    facts = Facts(facts_dir)
    server = StaticServer(page_dir)
    try:
        print("Pinching the gates window in headless Chromium (WebGL drawn in software, by SwiftShader):")
        for name, width, height, factor in DEVICES:
            fps, redraws = pinch_figures(facts, server, name, width, height, factor)
            print("  %-6s %d x %d at %d: while the fingers move %.1f frames/s (goal %d or more); the fingers lifted to "
                  "the window drawn afresh, median of %d pinches: %.0f ms (%s; goal %d or less)"
                  % (name, width, height, factor, fps, GOAL_FPS, LAST_PINCHES, statistics.median(redraws),
                     " ".join("%.0f" % r for r in redraws), GOAL_REDRAW_MS), flush=True)
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
