"""The page as a class meets it, visit after visit: on a slow school line the first visit
and the next, Kvarbit's page beside the bare Qt page, timed and weighed by the bytes the server
sent; a visit with the line down; a new build published over an old one a browser keeps; and
the page as an app Chromium offers to install. Run by pageTest.py."""

import json
import os
import re
import shutil
import subprocess

from devTools import Chromium, StaticServer
from pageFacts import (BARE_BACKGROUND, BARE_WINDOW_POINT, LAUNCHER, SCREEN, SILVER, click_and_expect,
                       console_messages, launcher_drawn, open_page, open_window, poll, time_to_window)

# A school's line as DevTools emulates it: 10 Mbit/s each way and 40 ms from request to answer.
LINE = {"latency": 40, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}
WORKER = "/serviceWorker.js"
FINISH_PAGE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "web", "finishPage.py")
WORKER_TEMPLATE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "web", "serviceWorker.js.in")


def on_line(page, offline=False):
    if offline:
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)
    else:
        page.call("Network.emulateNetworkConditions", offline=False, **LINE)


def kept(page, seconds=60):
    """Waits until the page's files are kept for later visits: its service worker active, in
    control and holding one version. Gives that version's cache, or None."""
    def cache():
        names = page.evaluate("navigator.serviceWorker.controller && "
                              "navigator.serviceWorker.controller.state === 'activated' ? caches.keys() : []",
                              await_promise=True) or []
        return names[0] if len(names) == 1 else None
    return poll(cache, seconds, pause=0.1)


def next_visit(browser, page):
    """The page visited again later, as the next lesson opens it: in a new tab, the old one closed."""
    later = open_page(browser, browser.new_page())
    page.close()
    return later


def version_of(folder):
    with open(os.path.join(folder, "serviceWorker.js"), encoding="utf-8") as f:
        return "kvarbit-" + re.search(r"const version = '([0-9a-f]+)'", f.read()).group(1)


def worker_check(server, since, seconds=10):
    """The requests since the given count, once the browser has checked the worker for a new version."""
    poll(lambda: any(path == WORKER for path, _, _ in server.requests[since:]), seconds)
    return server.requests[since:]


def slow_line_visits(results, name, folder, point, colour):
    """A first and a second visit on the slow line: (seconds, bytes) of the first, the bytes
    the service worker's keeping took after it, and (seconds, bytes) of the second."""
    server, browser = StaticServer(folder), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        on_line(page)
        first = time_to_window(page, server.origin + "/", point, colour)
        first_bytes = server.sent()
        results.check("%s: first visit on the slow line draws its window" % name, first is not None)
        results.check("%s: kept for later visits" % name, kept(page))
        keeping = server.sent() - first_bytes
        page = next_visit(browser, page)
        on_line(page)
        since, before = len(server.requests), server.sent()
        second = time_to_window(page, server.origin + "/", point, colour)
        asked = worker_check(server, since)
        results.check("%s: second visit asks the server for the service worker alone" % name,
                      [path for path, _, _ in asked] == [WORKER], " ".join(path for path, _, _ in asked))
        return first, first_bytes, keeping, second, server.sent() - before
    finally:
        browser.close()
        server.close()


def offline_visit(results, facts, folder):
    """After one visit the line goes down, server and all: the page opens all the same, and
    its windows work."""
    server, browser = StaticServer(folder), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        url = server.origin + "/"
        results.check("offline: the first visit, online, shows the launcher", launcher_drawn(page, url))
        results.check("offline: the first visit kept the page", kept(page))
        server.close()
        page = next_visit(browser, page)
        on_line(page, offline=True)
        seconds = launcher_drawn(page, url)
        if not results.check("offline: the launcher appears with the line down", seconds is not None):
            return
        print("offline: the launcher drawn %.0f ms after navigation" % (seconds * 1000))
        name = facts.circuit_windows()[0][0]
        open_window(page, facts, name)
        click_and_expect(results, page, facts, name, "offline, after a click on its input")
        errors = console_messages(page, ("error", "assert"))
        print("offline: console errors: %s" % ("; ".join(errors) or "none"))
    finally:
        browser.close()
        server.close()


def make_old_build(page_dir, work):
    """A copy of the page as an older build: another title, and a script that says so on the
    console, finished as the build finishes a page (its own version, its compressed copies)."""
    old = os.path.join(work, "old-page")
    shutil.rmtree(old, ignore_errors=True)
    shutil.copytree(page_dir, old, ignore=shutil.ignore_patterns("*.gz", "*.br", "serviceWorker.js"))
    index = os.path.join(old, "index.html")
    with open(index, encoding="utf-8") as f:
        text = f.read()
    with open(index, "w", encoding="utf-8") as f:
        f.write(text.replace("<title>Кварбит</title>", "<title>Кварбит (прежняя сборка)</title>"))
    with open(os.path.join(old, "kvarbit.js"), "a", encoding="utf-8") as f:
        f.write('\nconsole.info("прежняя сборка");\n')
    subprocess.run(["/usr/bin/python3", FINISH_PAGE, old, WORKER_TEMPLATE], check=True)
    return old


def new_build_over_old(results, page_dir, work):
    """A browser keeps an old build; a new one is published over it. The next visit still
    shows the old one whole (title and script alike) while the new one is fetched and kept,
    the old one's files removed; the visit after shows the new one whole."""
    old = make_old_build(page_dir, work)
    server, browser = StaticServer(old), Chromium(*SCREEN)
    url = server.origin + "/"

    def build_shown(page):
        messages = console_messages(page, ("info",))
        title = page.evaluate("document.title")
        return "old" if title.endswith("(прежняя сборка)") and "прежняя сборка" in messages else \
            "new" if title == "Кварбит" and "прежняя сборка" not in messages else "a mix: " + title

    try:
        page = open_page(browser)
        results.check("new build over old: the old build shown", launcher_drawn(page, url)
                      and build_shown(page) == "old")
        results.check("new build over old: the old build kept", kept(page) == version_of(old))
        server.folder = page_dir
        page = next_visit(browser, page)
        results.check("new build over old: the next visit shows the old build whole", launcher_drawn(page, url)
                      and build_shown(page) == "old", build_shown(page))
        results.check("new build over old: the new build kept instead of the old",
                      poll(lambda: kept(page, 5) == version_of(page_dir), 60))
        page = next_visit(browser, page)
        since = len(server.requests)
        shown = launcher_drawn(page, url) and build_shown(page)
        results.check("new build over old: the visit after shows the new build whole", shown == "new", shown)
        asked = [path for path, _, _ in worker_check(server, since)]
        results.check("new build over old: that visit asks for the service worker alone", asked == [WORKER],
                      " ".join(asked))
        errors = console_messages(page, ("error", "assert"))
        results.check("new build over old: no console error", not errors, "; ".join(errors))
    finally:
        browser.close()
        server.close()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return "%dx%d" % (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))


def installable(results, facts, page_dir):
    """The manifest as Chromium reads it, with no error, and no reason Chromium would not
    offer to install the page as an app."""
    server, browser = StaticServer(page_dir), Chromium(*SCREEN)
    try:
        page = open_page(browser)
        results.check("app: the launcher appears", launcher_drawn(page, server.origin + "/"))
        kept(page)
        manifest = page.call("Page.getAppManifest")
        results.check("app: the manifest read with no error", manifest.get("data") and not manifest["errors"],
                      json.dumps(manifest["errors"], ensure_ascii=False))
        data = json.loads(manifest.get("data") or "{}")
        results.check("app: its name and language", (data.get("name"), data.get("lang")) ==
                      (facts.windows["launcher"][0], "ru"), "%s %s" % (data.get("name"), data.get("lang")))
        results.check("app: opens in a window of its own", data.get("display") == "standalone")
        for icon in data.get("icons", []):
            results.check("app: icon %s is %s" % (icon["src"], icon["sizes"]),
                          png_size(os.path.join(page_dir, icon["src"])) == icon["sizes"])
        errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        results.check("app: Chromium reports no installability error", not errors,
                      json.dumps(errors, ensure_ascii=False))
    finally:
        browser.close()
        server.close()


def run(results, facts, page_dir, bare_dir, work):
    rows = [("Kvarbit's page", slow_line_visits(results, "Kvarbit's page", page_dir,
                                                 (LAUNCHER[0] + 5, LAUNCHER[1] + 5), SILVER)),
            ("the bare Qt page", slow_line_visits(results, "the bare Qt page", bare_dir,
                                                   BARE_WINDOW_POINT, BARE_BACKGROUND))]
    print("on a %g Mbit/s line with %d ms latency, from navigation to the window drawn, and the bytes "
          "the server sent:" % (LINE["downloadThroughput"] * 8 / 1e6, LINE["latency"]))
    print("  %-18s %18s %14s %18s" % ("", "first visit", "then kept", "second visit"))
    for name, (first, first_bytes, keeping, second, second_bytes) in rows:
        if None in (first, second):
            continue
        print("  %-18s %7.0f ms %8d B %12d B %7.0f ms %8d B" % (name, first * 1000, first_bytes, keeping,
                                                               second * 1000, second_bytes))
    offline_visit(results, facts, page_dir)
    new_build_over_old(results, page_dir, work)
    installable(results, facts, page_dir)
