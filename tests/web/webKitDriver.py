"""Debian's WebKitGTK driven through WebKitWebDriver, the W3C WebDriver of HTTP and JSON, on
Python's standard library alone.

The driver listens on a free port of 127.0.0.1 and starts WebKitGTK's MiniBrowser for the
session, full-screen on the X server of $DISPLAY. The protocol has no console, and MiniBrowser
under automation writes none out: a page that is to tell its console puts CONSOLE_RECORDER
first in its head, and console() reads what it kept. The driver runs in a session and process
group of its own, the browser inside it; close() ends the session and then the group."""

import base64
import json
import os
import socket
import subprocess
import time
import urllib.error
import urllib.request

from devTools import Program

DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
ANSWER_SECONDS = 120
START_SECONDS = 60
# Keeps what the page's console is told of errors and warnings, the uncaught errors and the
# unhandled rejections, as [level, text] in window.kvarbitConsole.
CONSOLE_RECORDER = """<script>
  window.kvarbitConsole = [];
  for (const level of ['error', 'warn']) {
    const told = console[level].bind(console);
    console[level] = (...args) => { kvarbitConsole.push([level, args.map(String).join(' ')]); told(...args); };
  }
  addEventListener('error', (e) => kvarbitConsole.push(['error', String(e.error || e.message)]));
  addEventListener('unhandledrejection', (e) => kvarbitConsole.push(['error', 'unhandled rejection: ' + e.reason]));
</script>"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def listens(pid, port):
    """Whether the process holds the socket listening on the port of 127.0.0.1: the port was
    free when chosen, and another program may have taken it since."""
    inodes = set()
    with open("/proc/net/tcp") as table:
        for line in list(table)[1:]:
            fields = line.split()
            if fields[1] == "0100007F:%04X" % port and fields[3] == "0A":
                inodes.add("socket:[%s]" % fields[9])
    try:
        return any(os.readlink("/proc/%d/fd/%s" % (pid, fd)) in inodes for fd in os.listdir("/proc/%d/fd" % pid))
    except OSError:
        return False


class WebKit:
    """A MiniBrowser session of WebKitWebDriver; the session's one window is the tab."""

    def __init__(self):
        self.program = Program("kvarbit-webkit-")
        self.port = free_port()
        self.program.spawn(DRIVER, [DRIVER, "--port=%d" % self.port])
        self.session = None
        try:
            self._wait_ready()
            options = {"binary": MINIBROWSER, "args": ["--automation", "--full-screen"]}
            self.session = self._request("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": options}}})["sessionId"]
        except BaseException:
            self.close()
            raise

    def _wait_ready(self):
        deadline = time.monotonic() + START_SECONDS
        while True:
            if listens(self.program.pid, self.port):
                if self._request("GET", "/status", timeout=ANSWER_SECONDS).get("ready"):
                    return
            if self.program.ended():
                raise ConnectionError("WebKitWebDriver ended; its output ends:\n" + self.program.output()[-2000:])
            if time.monotonic() > deadline:
                raise TimeoutError("WebKitWebDriver did not answer in %d s" % START_SECONDS)
            time.sleep(0.05)

    def _request(self, method, path, body=None, timeout=ANSWER_SECONDS):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data, method=method,
                                         headers={"Content-Type": "application/json; charset=utf-8"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.loads(answer.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            value = json.loads(error.read() or b"{}").get("value", {})
            raise RuntimeError("%s %s: %s: %s" % (method, path, value.get("error"), value.get("message")))

    def call(self, method, path, body=None):
        return self._request(method, "/session/%s%s" % (self.session, path), body)

    def page(self):
        return self

    def navigate(self, url):
        self.call("POST", "/url", {"url": url})

    def evaluate(self, expression, await_promise=False):
        if not await_promise:
            return self.call("POST", "/execute/sync", {"script": "return (%s);" % expression, "args": []})
        script = "Promise.resolve(%s).then(arguments[0], (e) => arguments[0]({error: String(e)}))" % expression
        value = self.call("POST", "/execute/async", {"script": script, "args": []})
        if isinstance(value, dict) and set(value) == {"error"}:
            raise RuntimeError("script: " + value["error"])
        return value

    def screenshot(self, x, y, width, height):
        """The page's pixels in a rectangle, as PNG bytes: WebDriver takes the whole viewport
        (an element's screenshot leaves out the canvas beneath it), cut by ImageMagick."""
        whole = base64.b64decode(self.call("GET", "/screenshot"))
        return subprocess.run(["convert", "png:-", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                               "png24:-"], input=whole, capture_output=True, check=True).stdout

    def pointer(self, actions, kind="mouse"):
        self.call("POST", "/actions", {"actions": [{"type": "pointer", "id": kind,
                                                    "parameters": {"pointerType": kind}, "actions": actions}]})
        self.call("DELETE", "/actions")

    def click(self, x, y, press_only=False):
        actions = [{"type": "pointerMove", "x": x, "y": y}, {"type": "pointerDown", "button": 0}]
        self.pointer(actions + ([] if press_only else [{"type": "pointerUp", "button": 0}]))

    def console(self):
        """What CONSOLE_RECORDER kept in the page shown, as (level, text)."""
        return [tuple(entry) for entry in self.evaluate("window.kvarbitConsole || []")]

    def close(self):
        if self.session:
            try:
                self._request("DELETE", "/session/" + self.session, timeout=30)
            except (OSError, RuntimeError):
                pass
            self.session = None
        self.program.stop()
