"""Kvarbit's web page as a screen reader finds it, through Chromium's accessibility tree
(Accessibility.getFullAXTree over the DevTools pipe): the launcher's push buttons; each window
opened by activating its launcher button from the tree, its controls with the roles, names and
values the desktop's screen reader test expects of them (kvarbit-expectations: the logic core's
truth tables); every row of each truth table reached by activating the inputs from the tree, the
boxes then reading the row, each the same live element it was; an input flipped by Space once
focused; the trigger latched by its push buttons; the About window's picture and texts; a
closed window gone from the tree. Prints the half adder v.2 window's tree before and after its
input a is activated.

usage: accessibilityTest.py PAGE FACTS
  PAGE   the folder of Kvarbit's page
  FACTS  a folder of what the desktop build's tools print (pageFacts.Facts), and expectations.json
"""

import json
import os
import signal
import sys

from devTools import Chromium, StaticServer
from pageFacts import SCREEN, Facts, Results, close_window, console_messages, launcher_drawn, open_page, poll

WAIT = 20  # seconds for anything the page does, on a busy machine
# The desktop's roles (AT-SPI) as Chromium's tree names them.
INPUT, PUSH, BOX, TABLE, PICTURE, LABEL, GROUP = "checkbox", "button", "textbox", "table", "image", "StaticText", "group"
# Chromium's nodes that stand for no control, and the controls whose text nodes are their own
# name or value.
NOT_CONTROLS = ("generic", "none")
SPOKEN_AS_TEXT = ("StaticText", "InlineTextBox", "textbox", "cell", "columnheader")


class Node:
    """A node of the tree as a screen reader reads it: the ignored nodes left out."""

    def __init__(self, raw, children):
        self.role = raw["role"]["value"]
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.description = raw.get("description", {}).get("value", "")
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}
        self.dom = raw.get("backendDOMNodeId")
        self.children = children

    def find(self, role, name):
        return next((n for n in self.walk() if n.role == role and n.name == name), None)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def describe(self, depth=0):
        """Role, name, value, states and description of the node and those below it; the
        unnamed nodes that stand for no control left out."""
        if self.role in NOT_CONTROLS and not self.name:
            return [line for child in self.children for line in child.describe(depth)]
        line = "%s%s %r" % ("  " * depth, self.role, self.name)
        if self.value is not None:
            line += " = %r" % self.value
        states = ["%s=%s" % (k, v) for k, v in sorted(self.properties.items())
                  if k in ("checked", "readonly", "disabled", "live", "focusable")]
        line += " [%s]" % ", ".join(states) if states else ""
        line += " (%s)" % self.description if self.description else ""
        lines = [line]
        if self.role not in SPOKEN_AS_TEXT:
            for child in self.children:
                lines += child.describe(depth + 1)
        return lines


def tree(page):
    nodes = page.call("Accessibility.getFullAXTree")["nodes"]
    by_id = {n["nodeId"]: n for n in nodes}

    def build(raw):
        children = []
        for child in raw.get("childIds", []):
            children += build(by_id[child])
        return children if raw.get("ignored") else [Node(raw, children)]

    return build(nodes[0])[0]


def window(page, role, title):
    return tree(page).find(role, title)


def control(page, title, key):
    """A control of the window by its key (controls), as the tree has it now."""
    return controls(window(page, "region", title))[0][key]


def shown(page, title):
    """The window's tree as text, or that it is not there."""
    node = window(page, "region", title)
    return "\n".join(node.describe()) if node else "no window %r" % title


def activate(page, node):
    """What a screen reader's activation does: a click on the node's element."""
    element = page.call("DOM.resolveNode", backendNodeId=node.dom)["object"]["objectId"]
    page.call("Runtime.callFunctionOn", objectId=element, functionDeclaration="function () { this.click(); }")


def press_space(page, node):
    page.call("DOM.focus", backendNodeId=node.dom)
    for kind in ("keyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key=" ", code="Space", windowsVirtualKeyCode=32, text=" ")


def controls(region):
    """Every control below the window, keyed by its name within its named group, as
    "Элемент И/Вход a"; nodes that are no control are looked through, controls not entered."""
    found, twice = {}, []

    def walk(node, scope):
        for child in node.children:
            if child.role in NOT_CONTROLS and not child.name:
                walk(child, scope)
                continue
            key = "%s/%s" % (scope, child.name) if scope else child.name
            if key in found:
                twice.append(key)
            found[key] = child
            if child.role == GROUP:
                walk(child, key)

    walk(region, "")
    return found, twice


def checked(node):
    return node.properties.get("checked") == "true"


def table_rows(node):
    return [[cell.name for cell in row.children if cell.role in ("cell", "columnheader")]
            for row in node.children if row.role == "row"]


def expected_controls(circuits):
    """(role, value) of every control of a circuit window by its key, as they are at creation."""
    expected = {}
    for c in circuits:
        key = (lambda name, scope=c["scope"]: "%s/%s" % (scope, name) if scope else name)
        if c["scope"]:
            expected[c["scope"]] = (GROUP, None)
        expected[key(c["image"])] = (PICTURE, None)
        first = c["rows"][0]
        for role, listed, values in ((INPUT, c["inputs"], first["inputs"]), (BOX, c["boxes"], first["boxes"])):
            for control, value in zip(listed, values):
                expected[key(control["spoken"])] = (role, value)
                if control["label"]:
                    expected[key(control["label"])] = (LABEL, None)
        expected[key(c["table"])] = (TABLE, [c["titles"]] + [r["inputs"] for r in c["rows"]])
    return expected


def tree_problems(found, twice, expected):
    problems = ["two controls are called %r" % key for key in twice]
    for key, (role, value) in expected.items():
        node = found.get(key)
        if node is None:
            problems.append("no control %r" % key)
        elif node.role != role:
            problems.append("%s: a %s, not a %s" % (key, node.role, role))
        elif role == INPUT and checked(node) != (value == "1"):
            problems.append("%s: checked %s at %s" % (key, checked(node), value))
        elif role == BOX and (node.value != value or node.properties.get("live") != "polite"
                              or not node.properties.get("readonly")):
            problems.append("%s: %r, %s; not %r, read-only and live" % (key, node.value, node.properties, value))
        elif role == TABLE and [row[:len(value[1])] if i else row for i, row in enumerate(table_rows(node))] != value:
            problems.append("%s: reads %s, not the titles and inputs %s" % (key, table_rows(node), value))
        elif role == PICTURE and not node.description:
            problems.append("%s: no description" % key)
    problems += ["a control not expected: %s %r" % (node.role, key) for key, node in found.items()
                 if key not in expected]
    return problems


def walk_truth_table(results, page, title, circuit):
    """Every row in turn, each input set by activating it from the tree: the inputs then say
    they are checked or not, and the boxes read the row, each still the element it was (a live
    region replaced is not announced)."""
    key = (lambda name: "%s/%s" % (circuit["scope"], name) if circuit["scope"] else name)
    inputs = [key(i["spoken"]) for i in circuit["inputs"]]
    boxes = [key(b["spoken"]) for b in circuit["boxes"]]
    elements = {box: control(page, title, box).dom for box in boxes}
    for row in circuit["rows"]:
        for name, value in zip(inputs, row["inputs"]):
            if checked(control(page, title, name)) != (value == "1"):
                activate(page, control(page, title, name))
                poll(lambda: checked(control(page, title, name)) == (value == "1"), WAIT)

        def reads_row():
            now, _ = controls(window(page, "region", title))
            return ([checked(now[i]) for i in inputs] == [v == "1" for v in row["inputs"]]
                    and [now[b].value for b in boxes] == row["boxes"] and now)

        now = poll(reads_row, WAIT)
        if not results.check("%s: %s at %s reads %s" % (title, ", ".join(inputs), row["inputs"], row["boxes"]),
                             now, "" if now else shown(page, title)):
            return
        results.check("%s: %s at %s, the boxes the same elements" % (title, ", ".join(inputs), row["inputs"]),
                      {box: now[box].dom for box in boxes} == elements)


def trigger_test(results, page, title):
    """Set and Reset by activating the push buttons: Q and not Q latch."""
    for button, q in (("Вход Set", "1"), ("Вход Set", "1"), ("Вход Reset", "0")):
        activate(page, control(page, title, button))
        latched = poll(lambda: [control(page, title, box).value for box in ("Q", "не Q")] == [q, str(1 - int(q))],
                       WAIT)
        results.check("%s: Q reads %s after %s" % (title, q, button), latched, "" if latched else shown(page, title))


def circuit_window_test(results, page, facts, expected_window, launcher):
    name, title = expected_window["name"], expected_window["title"]
    activate(page, launcher.find(PUSH, expected_window["button"]))
    region = poll(lambda: window(page, "region", title), WAIT)
    if not results.check("%s opens from its launcher button in the tree" % title, region):
        return
    found, twice = controls(region)
    expected = expected_controls(expected_window["circuits"])
    if name == "trigger":  # its latch at Reset, as it opens; of its other boxes, none is looked at
        expected = {"Схема триггера": (PICTURE, None), "Вход Set": (PUSH, None), "Вход Reset": (PUSH, None),
                    "Q": (BOX, "0"), "не Q": (BOX, "1")}
        found = {k: v for k, v in found.items() if k in expected or v.role not in (BOX, LABEL)}
    problems = tree_problems(found, twice, expected)
    results.check("%s: every control with its role, name and value" % title, not problems,
                  "\n  ".join(problems + region.describe()) if problems else "")
    if name == "halfadder2":
        print("The half adder v.2 window in Chromium's accessibility tree, as it opens:")
        print("\n".join(region.describe()))
        # Each input flipped and back, the window left as it opened.
        for key, operate, how in (("Вход a", activate, "activated from the tree"),
                                  ("Вход b", press_space, "given Space once focused")):
            for to in (True, False):
                operate(page, control(page, title, key))
                flipped = poll(lambda: checked(control(page, title, key)) == to, WAIT)
                results.check("%s: %s %s when %s" % (title, key, "checked" if to else "unchecked", how), flipped)
                if key == "Вход a" and to:
                    print("... and once its input a is activated from the tree:")
                    print(shown(page, title))
    for circuit in expected_window["circuits"]:
        walk_truth_table(results, page, title, circuit)
    if name == "trigger":
        trigger_test(results, page, title)
    close_window(page, facts, name)
    results.check("%s: gone from the tree once closed" % title,
                  poll(lambda: window(page, "region", title) is None, WAIT))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page_dir, facts_dir = sys.argv[1:]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    facts = Facts(facts_dir)
    with open(os.path.join(facts_dir, "expectations.json"), encoding="utf-8") as f:
        expected_windows = json.load(f)
    results = Results()
    server, browser = StaticServer(page_dir), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        for domain in ("Accessibility", "DOM"):
            page.call(domain + ".enable")
        if not results.check("the launcher appears", launcher_drawn(page, server.origin + "/") is not None):
            return 1
        launcher_title = facts.windows["launcher"][0]
        launcher = poll(lambda: window(page, "region", launcher_title), WAIT)
        buttons = [n.name for n in launcher.children if n.role == PUSH] if launcher else []
        names = [w["button"] for w in expected_windows] + ["О программе"]
        if not results.check("the launcher: a region of the push buttons", sorted(buttons) == sorted(names),
                             "%s, not %s" % (buttons, names)):
            return 1
        for expected_window in expected_windows:
            circuit_window_test(results, page, facts, expected_window, launcher)

        activate(page, launcher.find(PUSH, "О программе"))
        about = poll(lambda: window(page, "dialog", "О программе"), WAIT)
        picture = about and about.find(PICTURE, "Значок программы")
        texts = [n.name for n in about.walk() if n.role == LABEL] if about else []
        ok = picture and picture.description and {"Кварбит\nv1.0 (5.2011)", "Автор: команда «Кварбит»"} <= set(texts)
        results.check("About: a dialog with the program's picture, described, and its texts", ok,
                      "" if ok else "\n".join(about.describe()) if about else "no dialog")
        errors = console_messages(page, ("error", "assert"))
        results.check("no console error", not errors, "; ".join(errors))
    finally:
        browser.close()
        server.close()
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
