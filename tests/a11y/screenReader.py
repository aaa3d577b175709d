#!/usr/bin/python3
"""Kvarbit as a screen reader sees it, through AT-SPI.

Run on an X server with the accessibility bus running (screenReader.sh). Starts the program,
opens every circuit window by the Press action of its launcher button, checks each window's
tree against what the tests expect of it (EXPECTATIONS, and the trigger's own controls below:
role, name and value of every input, value box and truth table; the labels and what they
caption; each truth table's title row as its column headers and no row headers), selects a
row of each truth table by its table interface (each selected cell and the current one must
say so, from their own places in the table), then operates every input by its accessible
action through the whole truth table: after each action every box's text must be the row
expected, and a text-changed event must arrive from each box that changed. A failure prints
the tree.

    screenReader.py PROGRAM EXPECTATIONS

EXPECTATIONS is what the tests expect of each circuit window, as kvarbit-expectations prints it.
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = float(os.environ.get("E2E_WAIT_SECONDS", "20"))  # for anything the program does


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=WAIT):
    """The condition's first true value, checked until the deadline; the events meanwhile are taken in."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {seconds:g} s")
        time.sleep(0.02)


# --- What the tree holds -----------------------------------------------------------------

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def states(node):
    return node.getState()


def value_of(node):
    """What a screen reader reads as the control's value: an input's value, a box's text,
    a table's column headers."""
    role = node.getRole()
    if role == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        return " | ".join(table.getColumnDescription(c) or table.getColumnHeader(c).name
                          for c in range(table.nColumns))
    if "Value" in pyatspi.listInterfaces(node):
        return f"{node.queryValue().currentValue:g}"
    if "Text" in pyatspi.listInterfaces(node):
        return node.queryText().getText(0, -1)
    return None


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def describe(node, depth=0):
    line = f"{'  ' * depth}{role_name(node)} \"{node.name}\""
    value = value_of(node)
    if value is not None:
        line += f" = {value!r}"
    if states(node).contains(pyatspi.STATE_CHECKED):
        line += " [checked]"
    if node.description:
        line += f" ({node.description})"
    if labelled_by(node):
        line += f" labelled by {labelled_by(node)}"
    lines = [line]
    if node.getRole() != pyatspi.ROLE_TABLE:
        for child in children(node):
            lines += describe(child, depth + 1)
    return lines


def controls(window):
    """Every control below the window, keyed by its name, within its named panel if any:
    "Элемент И/Вход a". Tables are not entered."""
    found = {}

    def walk(node, scope):
        for child in children(node):
            key = f"{scope}/{child.name}" if scope else child.name
            if child.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER) and not child.name:
                walk(child, scope)
                continue
            if key in found:
                raise Failure(f"two controls are called {key!r}")
            found[key] = child
            if child.getRole() != pyatspi.ROLE_TABLE:
                walk(child, key if child.getRole() == pyatspi.ROLE_PANEL else scope)

    walk(window, "")
    return found


# --- The windows as a screen reader must find them -----------------------------------------

def role_name(node):
    """The role's name as at-spi2-core 2.46 (Debian 12) gives it; 2.56 (Debian 13) calls a push
    button "button"."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


# Qt 6.4 gives a group box the role panel, naming its controls by its caption.
INPUT, PUSH, BOX, TABLE, PICTURE, LABEL, GROUP = (
    "check box", "push button", "text", "table", "image", "label", "panel")


class Window:
    """A window opened by a launcher button: its role, and every control with its role, its
    value at creation (None: none is read) and, for a box or input, the label captioning it."""

    def __init__(self, name, button, title, role="frame"):
        self.name, self.button, self.title, self.role = name, button, title, role
        self.expected = {}  # key: (role, value, labelled by)
        self.circuits = []

    def add(self, key, role, value=None, label=None):
        self.expected[key] = (role, value, [label] if label else [])


class Circuit:
    """Inputs and boxes by key, and what each shows in every row of the truth table in turn."""

    def __init__(self, table, inputs, boxes, rows):
        self.table, self.inputs, self.boxes, self.rows = table, inputs, boxes, rows


def labelled(w, label, box, role, value):
    """A box or input with the label that captions it."""
    w.add(box, role, value, label)
    w.add(label, LABEL)


def circuit_window(expected):
    """A window of toggle inputs as the tests expect it (kvarbit-expectations): each circuit's
    group box, if it has one, which names its controls and captions its inputs and boxes; its
    picture, inputs, boxes with their labels, and truth table."""
    w = Window(expected["name"], expected["button"], expected["title"])
    for c in expected["circuits"]:
        scope = c["scope"]

        def key(name):
            return f"{scope}/{name}" if scope else name

        if scope:
            w.add(scope, GROUP)
        w.add(key(c["image"]), PICTURE)
        first = c["rows"][0]
        for role, controls, values in ((INPUT, c["inputs"], first["inputs"]), (BOX, c["boxes"], first["boxes"])):
            for control, value in zip(controls, values):
                if control["label"]:
                    labelled(w, key(control["label"]), key(control["spoken"]), role, value)
                else:
                    w.add(key(control["spoken"]), role, value, scope)
        w.add(key(c["table"]), TABLE, " | ".join(c["titles"]))
        w.circuits.append(Circuit(key(c["table"]), [key(i["spoken"]) for i in c["inputs"]],
                                  [key(b["spoken"]) for b in c["boxes"]], c["rows"]))
    return w


# The latch's boxes, each showing Q (True) or not Q (False).
TRIGGER_BOXES = {"Q": True, "не Q": False, "Q на выходе нижнего элемента": True,
                 "не Q на выходе верхнего элемента": False, "Q на входе верхнего элемента": True,
                 "не Q на входе нижнего элемента": False}


def trigger_window(w):
    """The trigger's own: its push buttons and the latch's boxes."""
    w.add("Схема триггера", PICTURE)
    labelled(w, "Set", "Вход Set", PUSH, None)
    labelled(w, "Reset", "Вход Reset", PUSH, None)
    for box, q in TRIGGER_BOXES.items():
        w.add(box, BOX, "0" if q else "1")  # the Reset state at creation
    return w


def windows(expectations_file):
    with open(expectations_file, encoding="utf-8") as f:
        listed = json.load(f)
    return [trigger_window(circuit_window(w)) if w["name"] == "trigger" else circuit_window(w) for w in listed]


# --- Checks ---------------------------------------------------------------------------------

class Events:
    """The text-changed events that arrive, by the name of the control that sent them, and the
    selected and focused states of table cells, by the cell's place among its table's children."""

    def __init__(self, log_all):
        self.inserted = []  # (name, text) of every text inserted since the last action
        self.expected = set()  # the names of the boxes the last action changed
        self.changed = 0  # boxes seen changing, each with its event
        self.cells = []  # (state, on, the table's object path, index in the table) of table cells
        pyatspi.Registry.registerEventListener(self.on_text, "object:text-changed")
        pyatspi.Registry.registerEventListener(self.on_state, "object:state-changed:selected",
                                               "object:state-changed:focused")
        if log_all:
            pyatspi.Registry.registerEventListener(self.on_any, "object", "window")

    def on_text(self, event):
        if event.type.endswith(":insert"):
            self.inserted.append((event.source.name, event.any_data))

    def on_state(self, event):
        cell = event.source
        if cell.getRole() == pyatspi.ROLE_TABLE_CELL:
            state = event.type.split(":")[-1]
            self.cells.append((state, event.detail1, cell.parent.path, cell.getIndexInParent()))

    def on_any(self, event):
        print(f"  event {event.type} from {role_name(event.source)} \"{event.source.name}\" "
              f"detail {event.detail1}, {event.detail2}, data {event.any_data!r}")


def table_problems(key, node):
    """A truth table as a screen reader walks it: the title row's cells as column headers, then
    the value cells row by row; no row headers, neither among its children nor asked for."""
    table = node.queryTable()
    kids = [(role_name(child), child.name) for child in children(node)]
    expected = ["table column header"] * table.nColumns + ["table cell"] * (table.nRows * table.nColumns)
    titles = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    problems = []
    if [role for role, _ in kids] != expected:
        problems.append(f"{key}: {table.nRows} rows of {table.nColumns} columns, but the children {kids}")
    elif [name for _, name in kids[:table.nColumns]] != titles:
        problems.append(f"{key}: column headers {titles}, but the first children {kids[:table.nColumns]}")
    row_headers = [(r, table.getRowHeader(r), table.getRowDescription(r)) for r in range(table.nRows)]
    if any(header or description for _, header, description in row_headers):
        problems.append(f"{key}: row headers {row_headers}")
    return problems


def check_tree(frame, window):
    problems = []
    if role_name(frame) != window.role:
        problems.append(f"the window is a {role_name(frame)}, not a {window.role}")
    found = controls(frame)
    for key, (role, value, labels) in window.expected.items():
        node = found.get(key)
        if node is None:
            problems.append(f"no control {key!r}")
            continue
        if role_name(node) != role:
            problems.append(f"{key}: a {role_name(node)}, not a {role}")
        if value is not None and value_of(node) != value:
            problems.append(f"{key}: value {value_of(node)!r}, not {value!r}")
        if role in (INPUT, PUSH, BOX) and labelled_by(node) != labels:
            problems.append(f"{key}: labelled by {labelled_by(node)}, not {labels}")
        if role == TABLE and role_name(node) == TABLE:
            problems += table_problems(key, node)
    for key, node in found.items():
        if key not in window.expected:
            problems.append(f"a control not in the table: {role_name(node)} {key!r}")
    return problems


def action(node, name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        raise Failure(f"{node.name}: no action {name}, only {names}")
    actions.doAction(names.index(name))


def truth_table(node):
    table = node.queryTable()
    return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]


def texts(nodes):
    return {key: node.queryText().getText(0, -1) for key, node in nodes.items()}


def operate(title, found, boxes, events, operation, done):
    """Runs one operation (an accessible action) and waits until done() holds, then until a
    text-changed event has come from each box whose text changed; from no other box may one
    come, then or before the next operation."""
    stray = [event for event in events.inserted if event[0] not in events.expected]
    if stray:
        raise Failure(f"{title}: text-changed events from boxes that did not change: {stray}")
    before = texts(boxes)
    events.inserted.clear()
    operation()
    wait_for(f"{title}: the action's effect", done)
    changed = {found[key].name: text for key, text in texts(boxes).items() if text != before[key]}
    events.expected = set(changed)
    for name, text in changed.items():
        wait_for(f"{title}: a text-changed event from {name!r} with {text!r}",
                 lambda: (name, text) in events.inserted)
    events.changed += len(changed)
    stray = [event for event in events.inserted if event[0] not in changed]
    if stray:
        raise Failure(f"{title}: text-changed events from boxes that did not change: {stray}")


def walk_truth_table(title, found, circuit, events):
    """Every row of the circuit's truth table in turn, each input set by its Toggle action; the
    table reads as the rows expected."""
    table = [row["inputs"] for row in circuit.rows]
    if [cells[:len(circuit.inputs)] for cells in truth_table(found[circuit.table])] != table:
        raise Failure(f"{title}: {circuit.table} reads {truth_table(found[circuit.table])}, not the inputs {table}")
    boxes = {key: found[key] for key in circuit.boxes}
    for row in circuit.rows:
        for key, value in zip(circuit.inputs, row["inputs"]):
            node = found[key]
            if value_of(node) != value:
                operate(title, found, boxes, events, lambda: action(node, "Toggle"),
                        lambda: value_of(node) == value)
        for key, value in zip(circuit.inputs, row["inputs"]):
            checked = states(found[key]).contains(pyatspi.STATE_CHECKED)
            if value_of(found[key]) != value or checked != (value == "1"):
                raise Failure(f"{title}: {key} reads {value_of(found[key])!r}, checked {checked}, in the row {row}")
        shown = texts(boxes)
        for key, value in zip(circuit.boxes, row["boxes"]):
            if shown[key] != value:
                raise Failure(f"{title}: {key} shows {shown[key]!r}, not {value!r}, in the row {row}")


def select_row(title, key, node, events):
    """The last row of a truth table selected and unselected through its table interface, as
    a screen reader may: each of its cells must say it went selected, then unselected, and one
    of them that it is the current (focused) one, each from its own place in the table."""
    table = node.queryTable()
    row = table.nRows - 1
    cells = {table.getIndexAt(row, c) for c in range(table.nColumns)}

    def seen(state, on):
        return {index for s, o, table, index in events.cells if (s, o, table) == (state, on, node.path)}

    events.cells.clear()
    if not table.addRowSelection(row):
        raise Failure(f"{title}: {key}: the row {row} could not be selected")
    wait_for(f"{title}: {key}: the cells of the row {row} (children {sorted(cells)}) selected, "
             f"one of them focused; events {events.cells}",
             lambda: seen("selected", 1) == cells and seen("focused", 1) & cells)
    if not table.removeRowSelection(row):
        raise Failure(f"{title}: {key}: the row {row} could not be unselected")
    wait_for(f"{title}: {key}: the cells of the row {row} unselected; events {events.cells}",
             lambda: seen("selected", 0) == cells)
    stray = [event for event in events.cells if event[2] == node.path and event[3] not in cells]
    if stray:
        raise Failure(f"{title}: {key}: events from its cells outside the row {row}: {stray}")


def walk_latch(title, found, events):
    """Set, Set again, Reset, Reset again by the push buttons' Press action: the boxes show
    the latched state, Q = 1 after Set and Q = 0 after Reset."""
    boxes = {key: found[key] for key in TRIGGER_BOXES}
    for button, q in [("Вход Set", True), ("Вход Set", True), ("Вход Reset", False), ("Вход Reset", False)]:
        expected = {key: "1" if is_q == q else "0" for key, is_q in TRIGGER_BOXES.items()}
        operate(title, found, boxes, events, lambda: action(found[button], "Press"),
                lambda: texts(boxes) == expected)


# --- The program ------------------------------------------------------------------------------

def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_window(app, title):
    for window in children(app):
        if window.name == title and states(window).contains(pyatspi.STATE_SHOWING):
            return window
    return None


def open_window(app, launcher, button, title):
    """Presses a launcher button by its accessible action; the window it opens."""
    action(controls(launcher)[button], "Press")
    return wait_for(f"the window {title!r} shown", lambda: shown_window(app, title))


def main(program, expectations_file):
    WINDOWS = windows(expectations_file)
    events = Events(log_all=bool(os.environ.get("KVARBIT_A11Y_LOG_EVENTS")))
    # Listening before the program starts: it learns of the listeners as it joins the bus.
    process = subprocess.Popen([program])
    frame = None
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
        frame = launcher = wait_for("the launcher shown", lambda: shown_window(app, "Кварбит"))
        buttons = controls(launcher)
        names = [w.button for w in WINDOWS] + ["О программе"]
        if role_name(launcher) != "frame" or sorted(buttons) != sorted(names) \
                or any(role_name(b) != PUSH for b in buttons.values()):
            raise Failure(f"the launcher: expected a frame with the push buttons {names}")
        for window in WINDOWS:
            frame = open_window(app, launcher, window.button, window.title)
            problems = check_tree(frame, window)
            if problems:
                raise Failure(f"{window.title}:\n  " + "\n  ".join(problems))
            found = controls(frame)
            for circuit in window.circuits:
                select_row(window.title, circuit.table, found[circuit.table], events)
            events.inserted.clear()  # the texts the boxes were made with
            for circuit in window.circuits:
                walk_truth_table(window.title, found, circuit, events)
            if window.name == "trigger":
                walk_latch(window.title, found, events)
            print(f"ok   {window.title}: {len(found)} controls as in the table, every row reached")
        frame = open_window(app, launcher, "О программе", "О программе")
        if role_name(frame) != "dialog" or "Значок программы" not in controls(frame):
            raise Failure("the About window: expected a dialog with the picture \"Значок программы\"")
        print(f"ok   every changed box sent its text-changed event ({events.changed} changes)")
        return 0
    except Failure as failure:
        print(f"FAIL {failure}")
        if frame is not None:
            print("The window's tree as a screen reader sees it:")
            print("\n".join(describe(frame)))
        return 1
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
