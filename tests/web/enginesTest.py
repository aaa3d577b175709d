"""Kvarbit's page in the three browser engines a pupil's device may have: Chromium (headless,
over its DevTools pipe), Firefox ESR (over WebDriver BiDi) and WebKitGTK, Safari's engine
(through WebKitWebDriver), the last two on the X server of $DISPLAY. In each, one browser goes
through the page's visits: the launcher and every window as the desktop program's, pixel for
pixel, the clicks against the logic core and state across close, no console error nor unhandled
rejection, no request but the page's own files; the next visit asking the server for the
service worker alone; and a visit with the server gone, the line down where the protocol can
take it down. Prints a table of engine by check.

usage: enginesTest.py PAGE FACTS REFERENCES WORK
  PAGE        the folder of Kvarbit's page
  FACTS       a folder of what the desktop build's tools print (pageFacts.Facts)
  REFERENCES  the PNG files of kvarbit-pictures --windows
  WORK        where screenshots that differ are kept, and the copy of the page WebKit is given
"""

import os
import shutil
import signal
import sys

import pageTest
import webKitDriver
from devTools import Chromium, StaticServer
from pageFacts import (LAUNCHER, SCREEN, Facts, Results, click_and_expect, console_messages, launcher_drawn,
                       open_page, open_window)
from visitTest import WORKER, kept, worker_check
from webDriverBiDi import Firefox

# The table's columns, and which checks each holds, by what the check's name says.
COLUMNS = ["launcher", "windows", "clicks", "state across close", "console", "requests", "second visit",
           "offline"]
COLUMN_OF = [("console", "console"), ("request", "requests"), ("offline", "offline"),
             ("second visit", "second visit"), ("kept for", "second visit"), ("launcher", "launcher"),
             ("pixel for pixel", "windows"), ("after a click", "clicks"), ("closes", "state across close"),
             ("kept across close", "state across close")]


class Table:
    """The checks' tally, kept too by engine and column."""

    def __init__(self, results):
        self.results, self.cells = results, {}

    def engine(self, name):
        table = self

        class Checks:
            def check(self, what, ok, detail=""):
                column = next((c for key, c in COLUMN_OF if key in what), "windows")
                cell = table.cells.setdefault((name, column), [])
                if not ok:
                    cell.append(what + (" (%s)" % detail if detail else ""))
                return table.results.check("%s: %s" % (name, what), ok, detail)
        return Checks()

    def print(self, engines):
        width = max(len(name) for name in engines)
        print("The page in each engine:")
        print("  %-*s  %s" % (width, "", " | ".join(COLUMNS)))
        for name in engines:
            cells = []
            for column in COLUMNS:
                failures = self.cells.get((name, column))
                cells.append(("pass" if failures == [] else "-" if failures is None else
                              "FAIL %d" % len(failures)).center(len(column)))
            print("  %-*s  %s" % (width, name, " | ".join(cells)))
        for (name, column), failures in sorted(self.cells.items()):
            for failure in failures:
                print("  %s, %s: %s" % (name, column, failure))


class ChromiumEngine:
    name = "Chromium"
    takes_line_down = True

    def __init__(self, flags=()):
        self.flags = flags

    def start(self):
        return Chromium(*SCREEN, flags=self.flags)

    def tab(self, browser, old=None):
        tab = open_page(browser, old and browser.new_page())
        if old:
            old.close()
        return tab

    def line_down(self, tab):
        tab.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)

    def console(self, tab):
        return ([("error", m) for m in console_messages(tab, ("error", "assert"))]
                + [("warning", m) for m in console_messages(tab, ("warning",))])

    def requests(self, tab):
        tab.drain()
        return [e["params"]["request"]["url"] for e in tab.events if e["method"] == "Network.requestWillBeSent"]

    def uncaught(self, tab):
        """The page's uncaught errors and unhandled rejections."""
        tab.drain()
        return [e["params"]["exceptionDetails"].get("exception", {}).get("description", "exception")
                for e in tab.events if e["method"] == "Runtime.exceptionThrown"]


class FirefoxEngine:
    name = "Firefox ESR"
    takes_line_down = True

    def __init__(self, headless=False):
        self.headless = headless

    def start(self):
        browser = Firefox(self.headless)
        browser.subscribe("log.entryAdded", "network.beforeRequestSent")
        return browser

    def tab(self, browser, old=None):
        if not old:
            return browser.page()
        tab = browser.new_page()
        old.close()
        return tab

    def line_down(self, tab):
        tab.browser.call("emulation.setNetworkConditions", networkConditions={"type": "offline"},
                         contexts=[tab.context])

    def console(self, tab):
        """The tab's log entries at warning and above, the service worker's (of no tab) with them."""
        tab.drain()
        entries = [e["params"] for e in tab.events + tab.browser.events.get(None, [])
                   if e["method"] == "log.entryAdded" and e["params"]["level"] in ("error", "warn")]
        return [("error" if p["level"] == "error" else "warning", p.get("text") or "") for p in entries]

    def requests(self, tab):
        tab.drain()
        return [e["params"]["request"]["url"] for e in tab.events if e["method"] == "network.beforeRequestSent"]

    def uncaught(self, tab):
        tab.drain()
        return [e["params"].get("text") or "" for e in tab.events
                if e["method"] == "log.entryAdded" and e["params"]["type"] == "javascript"]


class WebKitEngine:
    """WebKitWebDriver has neither console nor network events, nor a way to take the line down:
    the page it is given is a copy with webKitDriver.CONSOLE_RECORDER first in its head, its
    requests are what the page's resource timing lists, and the visit with the server gone is
    made with the line up."""
    name = "WebKitGTK"
    takes_line_down = False

    def start(self):
        return webKitDriver.WebKit()

    def tab(self, browser, old=None):
        if old:
            browser.navigate("about:blank")
        return browser

    def console(self, tab):
        return [("error" if level == "error" else "warning", text) for level, text in tab.console()]

    def requests(self, tab):
        return tab.evaluate("performance.getEntriesByType('navigation').concat("
                            "performance.getEntriesByType('resource')).map((e) => e.name)")


def with_console_recorder(page_dir, work):
    """A copy of the page whose head first records its console, the compressed copies of its
    page left out so that the server sends the page as changed."""
    copy = os.path.join(work, "recorded-page")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(page_dir, copy, ignore=shutil.ignore_patterns("index.html.*"))
    index = os.path.join(copy, "index.html")
    with open(index, encoding="utf-8") as f:
        text = f.read()
    with open(index, "w", encoding="utf-8") as f:
        f.write(text.replace("<head>", "<head>\n" + webKitDriver.CONSOLE_RECORDER, 1))
    return copy


def visits(checks, engine, facts, page_dir, references, work):
    """The engine's browser through the page's three visits; the console it held."""
    server, browser = StaticServer(page_dir), engine.start()
    url, held = server.origin + "/", []

    def console_clean(tab, visit):
        messages = engine.console(tab)
        held.extend("%s (%s): %s" % (visit, level, text) for level, text in messages)
        errors = [text for level, text in messages if level == "error"]
        checks.check("no console error nor unhandled rejection, %s" % visit, not errors, "; ".join(errors))

    try:
        tab = engine.tab(browser)
        if not checks.check("the launcher appears", launcher_drawn(tab, url)):
            return held + ["%s: %s" % m for m in engine.console(tab)]
        lx, ly = LAUNCHER
        width, height = facts.launcher_size()
        pageTest.same_pixels(checks, tab, "launcher at start", (lx, ly, width, height),
                             os.path.join(references, "launcher.png"), work)
        pageTest.circuit_windows(checks, tab, facts, references, work)
        pageTest.about_window(checks, tab, facts, references, work)
        console_clean(tab, "first visit")
        foreign = [u for u in engine.requests(tab) if not u.startswith(server.origin + "/")]
        checks.check("no request but the page's own files", not foreign, " ".join(foreign))

        checks.check("kept for later visits", kept(tab))
        tab = engine.tab(browser, tab)
        since = len(server.requests)
        checks.check("second visit: the launcher appears", launcher_drawn(tab, url))
        asked = [path for path, _, _ in worker_check(server, since)]
        checks.check("second visit asks the server for the service worker alone", asked == [WORKER],
                     " ".join(asked))
        console_clean(tab, "second visit")

        server.close()
        tab = engine.tab(browser, tab)
        if engine.takes_line_down:
            engine.line_down(tab)
        if checks.check("offline: the launcher appears with the server gone%s"
                        % (" and the line down" if engine.takes_line_down else ""), launcher_drawn(tab, url)):
            name = facts.circuit_windows()[0][0]
            open_window(tab, facts, name)
            click_and_expect(checks, tab, facts, name, "offline, after a click on its input")
            console_clean(tab, "offline visit")
    finally:
        browser.close()
        server.close()
    return held


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    page_dir, facts_dir, references, work = sys.argv[1:]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    facts, results = Facts(facts_dir), Results()
    table = Table(results)
    engines = [ChromiumEngine(), FirefoxEngine(), WebKitEngine()]
    consoles = {}
    for engine in engines:
        folder = os.path.join(work, engine.name.split()[0].lower())
        os.makedirs(folder, exist_ok=True)
        page = with_console_recorder(page_dir, folder) if isinstance(engine, WebKitEngine) else page_dir
        consoles[engine.name] = visits(table.engine(engine.name), engine, facts, page, references, folder)
    table.print([engine.name for engine in engines])
    for name, held in consoles.items():
        print("%s's console: %s" % (name, "; ".join(held) or "nothing at warning or error"))
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
