"""Kvarbit's page by finger: one table of touch devices by actions, in Chromium, driven by raw
touch events (Input.dispatchTouchEvent over the DevTools pipe), and in Firefox ESR, driven by
WebDriver BiDi's touch actions; the pen by the pen's own pointer events in both. What the boxes
then show is checked against the logic core (kvarbit-clicks).

Each device is a fresh browser at the device's size in CSS pixels and its device pixel ratio:
Chromium headless, told it has a touch screen; Firefox in kiosk mode on an X server of the
device's size of its own (headless Firefox has no WebGL here), whose screen cannot turn. On it,
in order, as a pupil would: the gates window opened from the launcher, flipped by taps, moved by
its title bar, the launcher raised by its visible part and reached again, the trigger held, slid
off and pinched, closed by its close button, the gates window pinched until its toggle inputs
are a finger's size and tapped there, dragged by a finger and pinched back, and the device
turned.

usage: touchTest.py PAGE FACTS [SCREENSHOTS]
  PAGE         the folder of Kvarbit's page
  FACTS        a folder of what the desktop build's tools print (pageFacts.Facts)
  SCREENSHOTS  where to write the phone before and after a pinch and the tablet with the gates
               window open and the launcher raised (from Chromium)
"""

import json
import os
import signal
import subprocess
import sys

from devTools import Chromium, StaticServer, png_pixels
from pageFacts import CLOSE_FROM_RIGHT, CLOSE_FROM_TOP, COLOUR, FRAME_LEFT, FRAME_TOP, LAUNCHER, SILVER, Facts, \
    Results, launcher_drawn, open_page, pixel, poll
from screensTest import Frame
from webDriverBiDi import Context, Firefox

# name, CSS width and height, device pixel ratio, whether its browser is a mobile one
DEVICES = [
    ("panel", 1920, 1080, 1, False),
    ("tablet", 1280, 800, 2, True),
    ("phone", 390, 844, 3, True),
    ("phone turned", 844, 390, 3, True),
]
# Firefox runs on an X server of each device's size, started by this; its column comes back on a line of its own.
WITH_X_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "with-x-server")
COLUMN_LINE = "column: "
# The smallest target a finger needs, in CSS pixels (WCAG 2.2's minimum target size).
FINGER_TARGET = 24
# A pinch goes up to 200 %, however far the fingers go.
LARGEST_ZOOM = 2
BEYOND_LARGEST_ZOOM = 2.4
GATES = "gates"
TRIGGER = "trigger"


class Fingers:
    """Touches of the device's screen, as Chromium's touch emulation takes them: each call says
    which fingers touch it where now; the browser tells the page what changed."""

    def __init__(self, page):
        self.page = page

    def touch(self, kind, *points):
        self.page.call("Input.dispatchTouchEvent", type=kind, touchPoints=[
            {"x": x, "y": y, "id": finger, "radiusX": 5, "radiusY": 5, "force": 1}
            for finger, (x, y) in enumerate(points)])

    def down(self, *points):
        self.touch("touchStart", *points)

    def move(self, *points):
        self.touch("touchMove", *points)

    def up(self):
        self.touch("touchEnd")

    def tap(self, point, slide=(0, 0)):
        self.down(point)
        if slide != (0, 0):
            self.move((point[0] + slide[0], point[1] + slide[1]))
        self.up()

    def drag(self, start, by, steps=10):
        self.down(start)
        for step in range(1, steps + 1):
            self.move((start[0] + by[0] * step / steps, start[1] + by[1] * step / steps))
        self.up()

    def pinch(self, centre, gap, to_gap, steps=12):
        """Two fingers across a point, the first landing before the second, drawn apart or together."""
        def across(g):
            return (centre[0] - g / 2, centre[1]), (centre[0] + g / 2, centre[1])
        self.down(across(gap)[0])
        self.down(*across(gap))
        for step in range(1, steps + 1):
            self.move(*across(gap + (to_gap - gap) * step / steps))
        self.up()


class BiDiFingers(Fingers):
    """The same touches as WebDriver BiDi's touch actions in Firefox: a pointer source of type
    touch for each finger, each call one tick of them all."""

    def __init__(self, page):
        super().__init__(page)
        self.touching = 0

    def perform(self, per_finger):
        self.page.call("input.performActions", actions=[
            {"type": "pointer", "id": "finger%d" % finger, "parameters": {"pointerType": "touch"}, "actions": actions}
            for finger, actions in enumerate(per_finger)])

    @staticmethod
    def to(point):
        return {"type": "pointerMove", "x": round(point[0]), "y": round(point[1]), "duration": 0}

    def down(self, *points):
        self.perform([[self.to(point), {"type": "pointerDown", "button": 0} if finger >= self.touching
                       else {"type": "pause", "duration": 0}] for finger, point in enumerate(points)])
        self.touching = len(points)

    def move(self, *points):
        self.perform([[self.to(point)] for point in points])

    def up(self):
        self.perform([[{"type": "pointerUp", "button": 0}] for _ in range(self.touching)])
        self.touching = 0


def pen_tap(page, point):
    if isinstance(page, Context):
        page.pointer([BiDiFingers.to(point), {"type": "pointerDown", "button": 0},
                      {"type": "pointerUp", "button": 0}], kind="pen")
        return
    for kind, buttons in (("mouseMoved", 0), ("mousePressed", 1), ("mouseReleased", 0)):
        page.call("Input.dispatchMouseEvent", type=kind, x=point[0], y=point[1], button="left", buttons=buttons,
                  clickCount=1, pointerType="pen")


def strip(page, point, width=40):
    """A row of pixels across a point, in device pixels."""
    return png_pixels(page.screenshot(point[0] - width / 2, point[1], width, 1))[2][0]


def middle_of(facts, window, control):
    left, top, width, height = facts.controls[window, control]
    return left + width / 2, top + height / 2


class Device:
    """One device's tab and what the actions found so far: the launcher's and the open windows' frames."""

    def __init__(self, facts, page, name, viewport, factor):
        self.facts, self.page, self.name, self.viewport, self.factor = facts, page, name, viewport, factor
        self.fingers = BiDiFingers(page) if isinstance(page, Context) else Fingers(page)
        self.launcher = self.gates = self.trigger = None

    def layout(self, window):
        return self.facts.windows[window][2]

    def front(self, window, before=None):
        """The frame in front once it is another than `before` (a client place), or None."""
        def found():
            try:
                frame = Frame(self.page, self.viewport, self.factor, self.layout(window)[0])
            except ValueError:  # the window in front changed between the column and the row read
                return None
            return frame if frame.found and frame.client != before else None
        return poll(found, 10, pause=0.2)

    def where_placed(self, frame, window):
        """The client place the page gives a window opening at the frame's zoom: centred by its
        client area, then moved into the page as far as its frame must be."""
        width, height = frame.width, round(self.layout(window)[1] * frame.zoom)
        left = min((self.viewport[0] - width) // 2, self.viewport[0] - width - 2 * FRAME_LEFT)
        top = min((self.viewport[1] - height) // 2, self.viewport[1] - height - FRAME_TOP - FRAME_LEFT)
        return max(0, left) + FRAME_LEFT, max(0, top) + FRAME_TOP

    def placed(self, window, before=None):
        """The frame of a window just opened, another than `before`, once it lies where the page
        places it (a pixel either way for the rounding of its zoom), or None. Firefox may draw it
        first a few pixels off, and move it there a moment later."""
        def found():
            frame = self.front(window, before)
            return frame if frame and all(abs(got - want) <= 1 for got, want in zip(
                frame.client, self.where_placed(frame, window))) else None
        return poll(found, 10, pause=0.2)

    def at(self, frame, window, control):
        return frame.at(*middle_of(self.facts, window, control))

    def boxes(self, frame, window, shows):
        """Whether every box named shows its value, else what the first other one shows."""
        for box, value in shows.items():
            left, top, _, _ = self.facts.controls[window, box]
            point = tuple(map(round, frame.at(left + 5, top + 5)))
            if not poll(lambda: pixel(self.page, *point) == COLOUR[value], 3):
                return "%s shows %s, not %s" % (box, pixel(self.page, *point), value)
        return None

    def launcher_button(self, window):
        left, top, width, height = self.facts.windows[window][1]
        return self.launcher.at(left + width / 2, top + height / 2)

    def visible_launcher_point(self, cover):
        """A point of the launcher's title bar outside a window's frame, or None."""
        left, top, right, _ = self.launcher.frame(self.layout("launcher")[1])
        c_left, c_top, c_right, c_bottom = cover.frame(self.layout(GATES)[1])
        y = top + CLOSE_FROM_TOP
        for x in range(left + 8, right - 8, 4):
            if not (c_left <= x < c_right and c_top <= y < c_bottom):
                return x, y
        return None

    def clear_point(self, gates):
        """A point of the gates window's client area in the page and clear of the launcher's
        frame: across its middle, halfway down what shows of it. No control lies there."""
        _, _, _, launcher_bottom = self.launcher.frame(self.layout("launcher")[1])
        _, _, _, bottom = gates.frame(self.layout(GATES)[1])
        top = max(gates.client[1], launcher_bottom)
        return gates.at(self.layout(GATES)[0] / 2, 0)[0], (top + min(bottom, self.viewport[1])) / 2

    def whole(self, frame, window):
        left, top, right, bottom = frame.frame(self.layout(window)[1])
        return left >= 0 and top >= 0 and right <= self.viewport[0] and bottom <= self.viewport[1]


def toggle_size(page, point, factor):
    """The CSS size of the toggle input drawn around a point of its face: from there out to the
    panel's silver on each side, along a column and along a row above its middle, where its wire
    leaves it."""
    def reach(row):
        # Three silver pixels in a row end the face; a single one may be the caption's edge.
        def out(indices):
            for i in indices:
                if all(row[j] == SILVER for j in range(i, i + 3) if 0 <= j < len(row)):
                    return i
            return None
        middle = len(row) // 2
        right, left = out(range(middle, len(row))), out(range(middle, -1, -1))
        return None if right is None or left is None else (right - left - 1) / factor
    span = 120
    try:
        # A whole CSS pixel across, its first row or column of device pixels: Firefox gives no
        # image of a rectangle less than a CSS pixel across.
        _, _, (row, *_) = png_pixels(page.screenshot(point[0] - span / 2, point[1] - 8, span, 1))
        _, _, column = png_pixels(page.screenshot(point[0] - 4, point[1] - span / 2, 1, span))
    except AssertionError:  # Firefox gives no image of a rectangle that leaves the page
        return None, None
    return reach(row), reach([pixels[0] for pixels in column])


def actions(device, screenshots):
    """The actions in order, each a name and what it does: None where it passes, else what happened."""
    facts, page, fingers = device.facts, device.page, device.fingers
    control, shows = facts.click_plan(GATES)
    untouched = {box: ("0" if value == "1" else "1") for box, value in shows.items()}
    flips = [0]  # of the input so far, each action counting its own

    def flipped(times):
        """What the boxes show after the input flipped so many times more."""
        flips[0] += times
        return shows if flips[0] % 2 else untouched

    def open_gates():
        fingers.tap(device.launcher_button(GATES))
        device.gates = device.front(GATES, before=device.launcher.client)
        return None if device.gates else "no window came to the front"

    def flip():
        fingers.tap(device.at(device.gates, GATES, control))
        return device.boxes(device.gates, GATES, flipped(1))

    def flip_moving():
        fingers.tap(device.at(device.gates, GATES, control), slide=(3, 0))
        return device.boxes(device.gates, GATES, flipped(1))

    def double_tap():
        point = device.at(device.gates, GATES, control)
        fingers.tap(point)
        fingers.tap(point)
        return device.boxes(device.gates, GATES, flipped(2))

    def pen():
        pen_tap(page, device.at(device.gates, GATES, control))
        return device.boxes(device.gates, GATES, flipped(1))

    def move_by_title():
        before = device.gates
        _, top, _, _ = before.frame(device.layout(GATES)[1])
        fingers.drag((before.client[0] + 40, top + CLOSE_FROM_TOP), (0, 100))
        device.gates = device.front(GATES, before=before.client)
        if not device.gates:
            return "the window stayed at %s" % (before.client,)
        moved = (device.gates.client[0] - before.client[0], device.gates.client[1] - before.client[1])
        return None if moved == (0, 100) else "it moved by %s" % (moved,)

    def raise_launcher():
        point = device.visible_launcher_point(device.gates)
        if point is None:
            return "the window covers the launcher's title bar"
        fingers.tap(point)
        front = device.front("launcher")
        return None if front and front.client == device.launcher.client else "the launcher stayed behind"

    def raise_window():
        fingers.tap(device.clear_point(device.gates))
        front = device.front(GATES)
        return None if front and front.client == device.gates.client else "the gates window stayed behind"

    def launcher_again():
        if screenshots and device.name == "tablet":
            fingers.tap(device.visible_launcher_point(device.gates))
            poll(lambda: device.front("launcher"), 5)
            write_screenshot(page, device, screenshots, "tablet-gates-and-launcher.png")
        problem = raise_launcher()
        if problem:
            return problem
        fingers.tap(device.launcher_button(TRIGGER))
        device.trigger = device.placed(TRIGGER, before=device.launcher.client)
        if device.trigger:
            return None
        # The actions on it act where the page puts it, so it must come to lie there.
        opened = device.front(TRIGGER, before=device.launcher.client)
        return ("«Триггер» opened at %s, not %s" % (opened.client, device.where_placed(opened, TRIGGER)) if opened
                else "«Триггер» opened nothing")

    def hold_set():
        button = device.at(device.trigger, TRIGGER, "triggerButton1")
        released = strip(page, button)
        fingers.down(button)
        held = poll(lambda: (lambda now: now if now != released else None)(strip(page, button)), 3)
        still = device.boxes(device.trigger, TRIGGER, {"triggerEditQ": "0", "triggerEditQ_": "1"})
        fingers.up()
        problem = device.boxes(device.trigger, TRIGGER, facts.click_plan(TRIGGER)[1])
        if not held:
            return "the held button looked as before"
        if still:
            return "while held: " + still
        if problem:
            return "after it: " + problem
        # Lifted, it shows its "0" again (and the focus the press gave it).
        return None if poll(lambda: strip(page, button) != held, 3) else "the button still looks held"

    def slide_off_reset():
        button = device.at(device.trigger, TRIGGER, "triggerButton2")
        fingers.drag(button, (0, -60 * device.trigger.zoom))
        return device.boxes(device.trigger, TRIGGER, facts.click_plan(TRIGGER)[1])

    def second_finger():
        # A finger holding Reset, then a second beside it: the two are a pinch, and the press on
        # Reset is taken back, so the latch keeps its Set state.
        button = device.at(device.trigger, TRIGGER, "triggerButton2")
        released = strip(page, button)
        fingers.down(button)
        held = poll(lambda: (lambda now: now if now != released else None)(strip(page, button)), 3)
        fingers.down(button, (button[0] + 60, button[1]))
        fingers.up()
        if not held:
            return "the held button looked as before"
        if not poll(lambda: strip(page, button) != held, 3):
            return "Reset stays held"
        return device.boxes(device.trigger, TRIGGER, facts.click_plan(TRIGGER)[1])

    def close():
        point = device.at(device.trigger, TRIGGER, "triggerButton1")
        shown = strip(page, point)
        _, top, right, _ = device.trigger.frame(device.layout(TRIGGER)[1])
        fingers.tap((right - CLOSE_FROM_RIGHT, top + CLOSE_FROM_TOP))
        return None if poll(lambda: strip(page, point) != shown, 5) else "the window stayed"

    pinched = {}  # where the gates window's input is drawn once pinched, and the window's zoom before

    def pinch():
        # The gates window in front again at the zoom it fits, then pinched across its input
        # beyond the largest zoom, which it stops at.
        fingers.tap(device.clear_point(device.gates))
        gates = device.front(GATES)
        if not gates:
            return "the gates window did not come to the front"
        point = device.at(gates, GATES, control)
        if screenshots and device.name == "phone":
            write_screenshot(page, device, screenshots, "phone-before-pinch.png")
        fingers.pinch(point, 40, 40 * BEYOND_LARGEST_ZOOM / gates.zoom)
        # While the fingers move the page shows a stretched picture; once they lift, the window
        # is drawn afresh at the zoom, its input's edges sharp at the size it has there.
        layout_size = facts.controls[GATES, control][2:]

        def sharp_at_largest_zoom():
            size = toggle_size(page, point, device.factor)
            return None not in size and min(size) >= FINGER_TARGET and all(
                abs(got - LARGEST_ZOOM * length) <= 2 for got, length in zip(size, layout_size))
        drawn = poll(sharp_at_largest_zoom, 5)
        if screenshots and device.name == "phone":
            write_screenshot(page, device, screenshots, "phone-after-pinch.png")
        size = toggle_size(page, point, device.factor)
        if not drawn:
            return "the input is %s CSS px, not %s at %d %%" % (size, tuple(LARGEST_ZOOM * n for n in layout_size),
                                                               LARGEST_ZOOM * 100)
        face = strip(page, point)
        fingers.tap(point)
        pinched["shows"] = flipped(1)
        if not poll(lambda: strip(page, point) != face, 3):
            return "a tap on the %.0f x %.0f px input changed nothing" % size
        pinched.update(point=point, zoom=gates.zoom)
        return None

    def finger_drag():
        # From the group box's caption above the input, clear of every button.
        point, by = pinched["point"], (-80, -60)
        fingers.drag((point[0], point[1] - 30 * LARGEST_ZOOM), by)
        moved = (point[0] + by[0], point[1] + by[1])
        if None in toggle_size(page, moved, device.factor):
            return "the input is no longer %s from where it was" % (by,)
        pinched["point"] = moved
        # Then up, stroke by stroke, until the window's lowest part is in the page, and down
        # again. The strokes go down the middle of the window's layout, where no control lies.
        layout_x, layout_y = middle_of(facts, GATES, control)
        bottom = (layout_x + 120, device.layout(GATES)[1] - 6)  # the silver below the lowest group boxes

        def page_point(layout_point):
            return tuple(moved[i] + (layout_point[i] - (layout_x, layout_y)[i]) * LARGEST_ZOOM for i in (0, 1))
        stroke = device.viewport[1] * 0.6
        up = max(0.0, page_point(bottom)[1] - (device.viewport[1] - 10))
        strokes = int(up // stroke) + 1
        start = (page_point((device.layout(GATES)[0] / 2, 0))[0], device.viewport[1] * 0.8)
        for _ in range(strokes):
            fingers.drag(start, (0, -up / strokes))
        lowest = tuple(map(round, page_point(bottom)))
        lowest = (lowest[0], round(lowest[1] - up))
        seen = poll(lambda: pixel(page, *lowest) == SILVER, 3)
        for _ in range(strokes):
            fingers.drag((start[0], device.viewport[1] * 0.2), (0, up / strokes))
        if not seen:
            return "its lowest part, dragged up by %.0f px, is not at %s" % (up, lowest)
        return None if toggle_size(page, moved, device.factor)[0] else "dragged down again, the input is not back"

    def pinch_back():
        # Drawn together, the window is back at the zoom it fits, whole, and its boxes show
        # what the logic core says of the input flipped.
        fingers.pinch(pinched["point"], 120, 10)
        zoom = pinched["zoom"]
        device.gates = poll(lambda: (lambda f: f if f and abs(f.zoom - zoom) < 0.02 and device.whole(f, GATES)
                                     else None)(device.front(GATES)), 5)
        if not device.gates:
            return "it did not come back whole at its zoom %.2f" % zoom
        return device.boxes(device.gates, GATES, pinched["shows"])

    def turn():
        width, height = device.viewport
        device.viewport = (height, width)
        page.call("Emulation.setDeviceMetricsOverride", width=height, height=width, deviceScaleFactor=device.factor,
                  mobile=True, screenOrientation={"type": "landscapePrimary" if height > width else "portraitPrimary",
                                                  "angle": 90 if height > width else 0})
        gates = poll(lambda: (lambda f: f if f and device.whole(f, GATES) else None)(device.front(GATES)), 10)
        return None if gates else "the gates window no longer lies whole in the page"

    return [
        ("open a window from the launcher", open_gates),
        ("flip an input", flip),
        ("flip it by a tap that moves 3 px", flip_moving),
        ("a double tap flips it twice", double_tap),
        ("a pen flips it", pen),
        ("move a window by its title bar", move_by_title),
        ("raise the launcher by its visible part", raise_launcher),
        ("raise a window by tapping it", raise_window),
        ("the launcher reached again: «Триггер» opens", launcher_again),
        ("hold Set: 1 while held, Set after", hold_set),
        ("slide off Reset before lifting: nothing", slide_off_reset),
        ("a second finger while Reset is held: a pinch, nothing set", second_finger),
        ("close a window by its close button", close),
        ("pinch to %d %% (inputs %d px or more), tap one" % (LARGEST_ZOOM * 100, FINGER_TARGET), pinch),
        ("a finger drags the window that no longer fits, its lowest part into view", finger_drag),
        ("pinched together, it is whole again at its zoom", pinch_back),
        ("turn the device: what no longer fits, fits", turn),
    ]


def write_screenshot(page, device, folder, name):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(page.screenshot(0, 0, *device.viewport))


def started(browser, facts, server, name, viewport, factor, mobile=True):
    """The page in the browser's tab on a touch screen of that size and ratio, once its launcher
    is drawn, as a Device; or None."""
    page = open_page(browser)
    page.call("Emulation.setDeviceMetricsOverride", width=viewport[0], height=viewport[1], deviceScaleFactor=factor,
              mobile=mobile)
    page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    device = Device(facts, page, name, viewport, factor)
    if launcher_drawn(page, server.origin + "/") is None:
        return None
    device.launcher = device.front("launcher")
    return device


def run_actions(results, device, screenshots, label, skipped=()):
    """Every action on a started device, in order: its column of the table."""
    column = {}
    broken = None
    for action, run in actions(device, screenshots):
        if run.__name__ in skipped:
            continue
        # An action that failed leaves the next without what it needs: those say so.
        try:
            outcome = "after: " + broken if broken else run()
        except (AttributeError, TypeError) as error:
            outcome = "nothing to act on (%s)" % error
        column[action] = outcome
        results.check("%s: %s" % (label, action), outcome is None, outcome or "")
        if outcome and run.__name__ in ("open_gates", "launcher_again", "pinch"):
            broken = action
    return column


def chromium_column(results, facts, server, device_row, screenshots):
    name, width, height, factor, mobile = device_row
    browser = Chromium(width, height)
    try:
        device = started(browser, facts, server, name, (width, height), factor, mobile)
        if device is None:
            return {"open a window from the launcher": "the page did not start"}
        return run_actions(results, device, screenshots, "Chromium " + name)
    finally:
        browser.close()


def firefox_column(results, facts, server, device_row):
    """The device in Firefox ESR, on the X server this runs on, whose screen is the device's in
    device pixels: the page is the whole screen (kiosk mode) at the device's pixel ratio. Its
    screen cannot turn, and its WebDriver has no pen ("Unimplemented pointerMove for pointerType
    pen"), so those two are left out."""
    name, width, height, factor, _ = device_row
    browser = Firefox(preferences={"layout.css.devPixelsPerPx": str(factor)})
    try:
        page = browser.page()
        page.navigate(server.origin + "/")
        if not poll(lambda: pixel(page, LAUNCHER[0] + 5, LAUNCHER[1] + 5) == SILVER, 120, pause=0.2):
            return {"open a window from the launcher": "the page did not start"}
        # Firefox keeps its window at least 500 CSS pixels wide: on a narrower screen the page is
        # wider than the screen, and the device is what the page has.
        viewport = tuple(page.evaluate("[innerWidth, innerHeight]"))
        device = Device(facts, page, name, viewport, factor)
        device.launcher = device.front("launcher")
        column = run_actions(results, device, None, "Firefox " + name, skipped=("pen", "turn"))
        if viewport != (width, height):
            column = {"%s (the page %d x %d)" % (action, *viewport) if action == "open a window from the launcher"
                      else action: outcome for action, outcome in column.items()}
        return column
    finally:
        browser.close()


def firefox_columns(page_dir, facts_dir):
    """Each device's Firefox column, from this test run again on an X server of the device's size."""
    columns = {}
    for name, width, height, factor, _ in DEVICES:
        environment = dict(os.environ, E2E_SCREEN="%dx%d" % (width * factor, height * factor), E2E_TIME_LIMIT="900")
        run = subprocess.run([WITH_X_SERVER, sys.executable, __file__, "--firefox", name, page_dir, facts_dir],
                             env=environment, stdout=subprocess.PIPE, text=True)
        lines = run.stdout.splitlines()
        for line in lines:
            if not line.startswith(COLUMN_LINE):
                print(line, flush=True)
        told = [line[len(COLUMN_LINE):] for line in lines if line.startswith(COLUMN_LINE)]
        columns[name] = json.loads(told[0]) if told else {
            "open a window from the launcher": "Firefox did not run (exit %d)" % run.returncode}
    return columns


def print_table(columns):
    """One table: the actions down, each engine's devices across."""
    heads = list(columns)
    actions_in_order = []
    for column in columns.values():
        actions_in_order += [action for action in column if action not in actions_in_order]
    print("\nTouch (device in engine x action):")
    print("| action | " + " | ".join(heads) + " |")
    print("|---|" + "---|" * len(heads))
    for action in actions_in_order:
        print("| %s | %s |" % (action, " | ".join(
            "pass" if columns[head].get(action, "-") is None else columns[head].get(action, "-") for head in heads)))


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    if len(sys.argv) == 5 and sys.argv[1] == "--firefox":
        name, page_dir, facts_dir = sys.argv[2:]
        results, server = Results(), StaticServer(page_dir)
        try:
            column = firefox_column(results, Facts(facts_dir), server, next(row for row in DEVICES if row[0] == name))
        finally:
            server.close()
        print(COLUMN_LINE + json.dumps(column), flush=True)
        return 0
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    page_dir, facts_dir = sys.argv[1:3]
    screenshots = sys.argv[3] if len(sys.argv) == 4 else None
    facts, results = Facts(facts_dir), Results()
    server = StaticServer(page_dir)
    try:
        columns = {"%s, Chromium" % row[0]: chromium_column(results, facts, server, row, screenshots)
                   for row in DEVICES}
    finally:
        server.close()
    # Firefox's checks were told as they ran; here they are counted.
    for name, column in firefox_columns(page_dir, facts_dir).items():
        columns["%s, Firefox" % name] = column
        results.passed += sum(outcome is None for outcome in column.values())
        results.failed += sum(outcome is not None for outcome in column.values())
    print_table(columns)
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
