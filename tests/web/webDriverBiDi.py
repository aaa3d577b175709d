"""Debian's Firefox ESR driven through WebDriver BiDi, on Python's standard library alone.

Started with --remote-debugging-port, Firefox serves the protocol as a WebSocket on
127.0.0.1; this speaks it with a small WebSocket client of its own (RFC 6455: a text frame per
JSON message). The browser runs in a session and process group of its own with a fresh
profile, in kiosk mode, so that its page is the whole screen of the X server it is given
(headless Firefox has no WebGL without a GPU). close() ends it and whatever is left of its
group."""

import base64
import json
import os
import re
import select
import socket
import struct
import time

from devTools import Program

FIREFOX = "/usr/lib/firefox-esr/firefox-esr"
# How long the browser may take to answer one command, and to start.
ANSWER_SECONDS = 120
START_SECONDS = 60
# The profile's preferences beyond those the remote agent sets itself: nothing fetched but
# what the page asks for, and no first-run pages.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "extensions.update.enabled": False,
}


class WebSocket:
    """A WebSocket client connection: JSON text messages in and out."""

    def __init__(self, host, port, path):
        self.sock = socket.create_connection((host, port), timeout=START_SECONDS)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET %s HTTP/1.1\r\nHost: %s:%d\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           "Sec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n"
                           % (path, host, port, key)).encode())
        self._buffer = b""
        while b"\r\n\r\n" not in self._buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("the browser closed the connection during the handshake")
            self._buffer += chunk
        head, self._buffer = self._buffer.split(b"\r\n\r\n", 1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise ConnectionError("no WebSocket: " + head.decode(errors="replace").splitlines()[0])
        self.sock.setblocking(False)
        self._message = b""

    def send(self, message):
        self._frame(0x1, json.dumps(message).encode())

    def _frame(self, opcode, payload):
        mask = os.urandom(4)
        length = len(payload)
        head = struct.pack("!B", 0x80 | opcode)
        if length < 126:
            head += struct.pack("!B", 0x80 | length)
        elif length < 1 << 16:
            head += struct.pack("!BH", 0x80 | 126, length)
        else:
            head += struct.pack("!BQ", 0x80 | 127, length)
        data = head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.setblocking(True)
        try:
            self.sock.sendall(data)
        finally:
            self.sock.setblocking(False)

    def _take(self, count, deadline):
        while len(self._buffer) < count:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.sock], [], [], left)[0]:
                return None
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise ConnectionError("the browser closed its WebSocket")
            self._buffer += chunk
        data, self._buffer = self._buffer[:count], self._buffer[count:]
        return data

    def receive(self, timeout):
        """The next message, or None if none came within `timeout` seconds. A frame begun is
        read whole, however long that takes."""
        deadline = time.monotonic() + timeout
        while True:
            head = self._take(2, deadline)
            if head is None:
                return None
            far = time.monotonic() + ANSWER_SECONDS
            opcode, length = head[0] & 0x0F, head[1] & 0x7F
            if length == 126:
                length = struct.unpack("!H", self._take(2, far))[0]
            elif length == 127:
                length = struct.unpack("!Q", self._take(8, far))[0]
            payload = self._take(length, far) if length else b""
            if opcode == 0x9:
                self._frame(0xA, payload)
            elif opcode == 0x8:
                raise ConnectionError("the browser closed its WebSocket")
            elif opcode in (0x0, 0x1):
                self._message += payload
                if head[0] & 0x80:
                    message, self._message = self._message, b""
                    return json.loads(message)

    def close(self):
        self.sock.close()


class Context:
    """One tab (a top-level browsing context): commands on it, and the events of it kept in order."""

    def __init__(self, browser, context):
        self.browser, self.context = browser, context
        self.events = browser.events.setdefault(context, [])

    def call(self, method, **params):
        return self.browser.call(method, context=self.context, **params)

    def drain(self, timeout=0.0):
        self.browser.drain(timeout)

    def navigate(self, url):
        self.call("browsingContext.navigate", url=url, wait="none")

    def evaluate(self, expression, await_promise=False):
        result = self.browser.call("script.evaluate", expression=expression, awaitPromise=await_promise,
                                   target={"context": self.context}, resultOwnership="none")
        if result.get("type") == "exception":
            raise RuntimeError("script: " + result["exceptionDetails"].get("text", ""))
        return plain(result["result"])

    def screenshot(self, x, y, width, height):
        """The page's pixels in a rectangle of the viewport, as PNG bytes."""
        clip = {"type": "box", "x": x, "y": y, "width": width, "height": height}
        return base64.b64decode(self.call("browsingContext.captureScreenshot", origin="viewport", clip=clip)["data"])

    def pointer(self, actions, kind="mouse"):
        """Performs a pointer's actions (WebDriver's pointerMove, pointerDown, pointerUp, pause)."""
        self.call("input.performActions", actions=[{"type": "pointer", "id": kind,
                                                    "parameters": {"pointerType": kind}, "actions": actions}])

    def click(self, x, y, press_only=False):
        actions = [{"type": "pointerMove", "x": x, "y": y}, {"type": "pointerDown", "button": 0}]
        self.pointer(actions + ([] if press_only else [{"type": "pointerUp", "button": 0}]))

    def release(self, x, y):
        self.pointer([{"type": "pointerMove", "x": x, "y": y}, {"type": "pointerUp", "button": 0}])

    def close(self):
        self.browser.call("browsingContext.close", context=self.context)


def plain(value):
    """A BiDi remote value as the Python value it stands for (numbers, strings, lists, objects)."""
    kind, inner = value.get("type"), value.get("value")
    if kind in ("array", "set"):
        return [plain(v) for v in inner or []]
    if kind == "object":
        return {k if isinstance(k, str) else plain(k): plain(v) for k, v in inner or []}
    if kind == "number" and isinstance(inner, str):
        return {"NaN": float("nan"), "-0": 0.0, "Infinity": float("inf"), "-Infinity": float("-inf")}[inner]
    if kind in ("undefined", "null"):
        return None
    return inner


class Firefox:
    """Debian's Firefox ESR with a fresh profile, on the X server of $DISPLAY, its page the
    whole screen; or headless, with no screen and, without a GPU, no WebGL."""

    def __init__(self, headless=False, preferences=None):
        self.program = Program("kvarbit-firefox-")
        profile = self.program.folder.name
        with open(os.path.join(profile, "user.js"), "w") as f:
            for name, value in dict(PREFERENCES, **(preferences or {})).items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        self.program.spawn(FIREFOX, [FIREFOX, "--no-remote", "--profile", profile, "--remote-debugging-port=0",
                                     "--headless" if headless else "--kiosk", "about:blank"],
                           dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        self.socket = None
        self.events = {}  # events by browsing context; the others under None
        self.next_id = 0
        try:
            self.socket = WebSocket("127.0.0.1", self._port(), "/session")
            self.call("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": False}})
        except BaseException:
            self.close()
            raise

    def _port(self):
        """The port Firefox says it listens on, once it does."""
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline and not self.program.ended():
            found = re.search(r"WebDriver BiDi listening on ws://[^:]+:(\d+)", self.program.output())
            if found:
                return int(found.group(1))
            time.sleep(0.05)
        raise ConnectionError("Firefox did not open WebDriver BiDi; its output ends:\n" + self.program.output()[-2000:])

    def _dispatch(self, message):
        if message.get("type") == "event":
            params = message.get("params", {})
            context = params.get("context") or params.get("source", {}).get("context")
            self.events.setdefault(context, []).append(message)
            return None
        return message

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send({"id": self.next_id, "method": method, "params": params})
        deadline = time.monotonic() + ANSWER_SECONDS
        while True:
            message = self.socket.receive(max(deadline - time.monotonic(), 0))
            if message is None:
                raise TimeoutError("%s: no answer in %d s" % (method, ANSWER_SECONDS))
            if self._dispatch(message) and message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError("%s: %s: %s" % (method, message.get("error"), message.get("message")))
                return message.get("result", {})

    def drain(self, timeout=0.0):
        while True:
            message = self.socket.receive(timeout)
            if message is None:
                return
            self._dispatch(message)
            timeout = 0.0

    def subscribe(self, *events):
        self.call("session.subscribe", events=list(events))

    def page(self):
        """The tab the browser opened with."""
        return Context(self, self.call("browsingContext.getTree", maxDepth=0)["contexts"][0]["context"])

    def new_page(self):
        return Context(self, self.call("browsingContext.create", type="tab")["context"])

    def close(self):
        """Ends the session, then the browser and whatever is left of its group."""
        if self.socket:
            try:
                self.call("session.end")
            except (OSError, RuntimeError, TimeoutError):
                pass
            self.socket.close()
            self.socket = None
        self.program.stop()
