"""Kvarbit's page where it cannot run: without WebGL (headless Firefox, which has none without
a GPU), without WebAssembly (Chromium with no JIT, which has none), without a browser feature the
loader needs, and with a file of the page that cannot be fetched. Each time the page says so
in Russian with what to try, the desktop program among it, shows no English, logs the
technical reason on the console, and leaves no uncaught error. Writes the page without WebGL
into SCREENSHOTS as no-webgl.png.

usage: cannotRunTest.py PAGE WORK [SCREENSHOTS]
  PAGE         the folder of Kvarbit's page
  WORK         where the copies of the page with a file missing are made
  SCREENSHOTS  where to write the screenshot for the documentation
"""

import os
import re
import shutil
import signal
import sys

from devTools import StaticServer
from enginesTest import ChromiumEngine, FirefoxEngine
from pageFacts import Results, poll

SHOT = (1024, 640)
# The words in Latin letters the page may say: the names of browsers, systems and techniques
# a pupil may look for.
NAMES = {"WebGL", "WebAssembly", "Firefox", "Chrome", "Edge", "Safari", "Windows", "Linux"}
# Each advice by a phrase of it.
ADVICE = {"acceleration": "аппаратное ускорение", "browser": "в другом браузере", "reload": "обновите страницу",
          "desktop": "программа для компьютера"}
NO_FETCH = "delete window.fetch"

# What keeps the page from running, in which engine, with which files missing and which script
# run first; what the page must advise and what the console must say.
CASES = [
    ("no WebGL", FirefoxEngine(headless=True), [], None, ["acceleration", "browser", "desktop"],
     'getContext("webgl") gave no context'),
    # V8 of Chromium 156 still gives WebAssembly with --noexpose_wasm; with no JIT it has none.
    ("no WebAssembly", ChromiumEngine(flags=["--js-flags=--jitless"]), [], None, ["browser", "desktop"],
     "WebAssembly is not available"),
    ("no fetch", ChromiumEngine(), [], NO_FETCH, ["browser", "desktop"], "the browser lacks fetch"),
    ("the program's WebAssembly cannot be fetched", ChromiumEngine(), ["kvarbit.wasm"], None,
     ["reload", "browser", "desktop"], "404"),
    ("the loader cannot be fetched", ChromiumEngine(), ["qtloader.js"], None, ["reload", "browser", "desktop"],
     "qtloader.js could not be fetched"),
]


def without(page_dir, work, missing):
    """The page, or a copy of it with the named files (and their compressed copies) taken out."""
    if not missing:
        return page_dir
    copy = os.path.join(work, "without-" + "-".join(missing))
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(page_dir, copy, ignore=shutil.ignore_patterns(*[m + "*" for m in missing]))
    return copy


def run_first(engine, tab, script):
    if isinstance(engine, ChromiumEngine):
        tab.call("Page.addScriptToEvaluateOnNewDocument", source=script)
    else:
        tab.browser.call("script.addPreloadScript", functionDeclaration="() => { %s }" % script,
                         contexts=[tab.context])


def case(results, name, engine, page, script, advice, reason, screenshot):
    server, browser = StaticServer(page), engine.start()
    try:
        tab = engine.tab(browser)
        if screenshot:
            tab.call("browsingContext.setViewport", viewport={"width": SHOT[0], "height": SHOT[1]})
        if script:
            run_first(engine, tab, script)
        tab.navigate(server.origin + "/")
        shown = poll(lambda: tab.evaluate("document.getElementById('cannot-run') && "
                                          "!document.getElementById('cannot-run').hidden"), 60, pause=0.1)
        if not results.check("%s: the page says it cannot run" % name, shown):
            return
        text = tab.evaluate("document.body.innerText")
        said = tab.evaluate("document.getElementById('cannot-run').innerText")
        print("%s, the page says:\n  %s" % (name, said.replace("\n", "\n  ")))
        latin = set(re.findall(r"[A-Za-z]+", text)) - NAMES
        results.check("%s: in Russian, no English on the page" % name, re.search("[а-яё]", said) and not latin,
                      " ".join(sorted(latin)))
        results.check("%s: says what to try" % name, all(ADVICE[a] in said for a in advice),
                      ", ".join(a for a in advice if ADVICE[a] not in said))
        errors = [text for level, text in engine.console(tab) if level == "error"]
        logged = [e for e in errors if e.startswith("Kvarbit cannot run:")]
        print("%s, the console's errors: %s" % (name, "; ".join(errors)))
        results.check("%s: the reason on the console" % name, any(reason in e for e in logged), "; ".join(logged))
        uncaught = engine.uncaught(tab)
        results.check("%s: no uncaught error" % name, not uncaught, "; ".join(uncaught))
        if screenshot:
            with open(screenshot, "wb") as f:
                f.write(tab.screenshot(0, 0, *SHOT))
    finally:
        browser.close()
        server.close()


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    page_dir, work = sys.argv[1:3]
    screenshots = sys.argv[3] if len(sys.argv) == 4 else None
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    results = Results()
    for name, engine, missing, script, advice, reason in CASES:
        shot = os.path.join(screenshots, "no-webgl.png") if screenshots and name == "no WebGL" else None
        case(results, name, engine, without(page_dir, work, missing), script, advice, reason, shot)
    print("%d passed, %d failed" % (results.passed, results.failed))
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
