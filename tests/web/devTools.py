"""Debian's headless Chromium driven through its DevTools protocol over a pipe, and a static
web server on 127.0.0.1, on Python's standard library alone.

With --remote-debugging-pipe the browser reads the protocol's JSON messages, each ended by a
NUL byte, on its file descriptor 3 and writes its own on 4: no port, no WebSocket. The browser
is started itself, not through Debian's wrapper script, in a session and process group of its
own. It ends when the pipe closes, which happens however this process ends (a failure, an
exception, Ctrl+C, even SIGKILL); close() ends what is left of its group besides. The other
engines' clients start and end their browsers as Program does."""

import base64
import email.utils
import fcntl
import http.server
import json
import os
import select
import signal
import socket
import struct
import tempfile
import threading
import time
import zlib

CHROMIUM = "/usr/lib/chromium/chromium-headless-shell"
# What Debian's headless Chromium needs to run as root in a container and to send nothing
# anywhere but the page asked for. The page draws through WebGL, which with no GPU comes from
# SwiftShader: Chromium asks that it be allowed, else it warns on the console.
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-crash-reporter", "--enable-unsafe-swiftshader",
]
# How long the browser may take to answer one command.
ANSWER_SECONDS = 120


class StaticServer:
    """Serves a folder on 127.0.0.1 at a free port as a school's web server is asked to (the
    README's publishing section): each file's precompressed .br or .gz copy to a browser that
    takes it, the types of the page's files, a validator (ETag) and "Cache-Control: no-cache",
    so that a browser asks again each time and is told "304 Not Modified" when nothing changed.
    Keeps the paths asked for and the bytes sent for each answer, headers included."""

    TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
             ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json"}

    def __init__(self, folder):
        self.requests = []  # (path, status, bytes sent)
        self.folder = folder
        self.connections = set()
        server = self

        class Counted:
            def __init__(self, stream):
                self.stream, self.sent = stream, 0

            def write(self, data):
                self.sent += len(data)
                return self.stream.write(data)

            def flush(self):
                self.stream.flush()

        class Handler(http.server.BaseHTTPRequestHandler):
            # As servers speak: a browser trusts the validators of an HTTP/1.0 answer less.
            protocol_version = "HTTP/1.1"

            def setup(self):
                super().setup()
                server.connections.add(self.connection)
                self.wfile = Counted(self.wfile)

            def finish(self):
                self.wfile = self.wfile.stream
                super().finish()
                server.connections.discard(self.connection)

            def do_HEAD(self):
                self.answer(body=False)

            def do_GET(self):
                self.answer(body=True)

            def answer(self, body):
                start = self.wfile.sent
                status = server._answer(self, body)
                server.requests.append((self.path, status, self.wfile.sent - start))

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def _answer(self, handler, body):
        path = handler.path.split("?", 1)[0].split("#", 1)[0]
        path = path + "index.html" if path.endswith("/") else path
        file = os.path.join(self.folder, os.path.normpath(path).lstrip("/"))
        if not os.path.realpath(file).startswith(os.path.realpath(self.folder) + os.sep) or not os.path.isfile(file):
            handler.send_error(404)
            return 404
        accepted = [e.split(";")[0].strip() for e in handler.headers.get("Accept-Encoding", "").split(",")]
        encoding = next((e for e, ext in (("br", ".br"), ("gzip", ".gz"))
                         if e in accepted and os.path.isfile(file + ext)), None)
        served = file + {"br": ".br", "gzip": ".gz", None: ""}[encoding]
        stat = os.stat(served)
        etag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        if etag in handler.headers.get("If-None-Match", ""):
            handler.send_response(304)
            handler.send_header("ETag", etag)
            handler.end_headers()
            return 304
        handler.send_response(200)
        handler.send_header("Content-Type", self.TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        handler.send_header("Content-Length", str(stat.st_size))
        if encoding:
            handler.send_header("Content-Encoding", encoding)
        handler.send_header("Vary", "Accept-Encoding")
        handler.send_header("ETag", etag)
        handler.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        handler.send_header("Cache-Control", "no-cache")
        handler.end_headers()
        if body:
            with open(served, "rb") as f:
                handler.wfile.write(f.read())
        return 200

    def sent(self):
        """The bytes sent so far, headers included."""
        return sum(size for _, _, size in self.requests)

    def close(self):
        """Stops answering: the port closed, and the connections a browser keeps open too."""
        self.httpd.shutdown()
        self.httpd.server_close()
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Page:
    """One tab of the browser, attached by a session of the pipe: commands by name, and every
    event it sent kept in order."""

    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session
        self.events = browser.events.setdefault(session, [])

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def drain(self, timeout=0.0):
        """Takes in the events sent so far, waiting up to `timeout` seconds for the first."""
        self.browser.drain(timeout)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        return result["result"].get("value")

    def screenshot(self, x, y, width, height):
        """The page's pixels in a rectangle, as PNG bytes."""
        clip = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        return base64.b64decode(self.call("Page.captureScreenshot", format="png", clip=clip)["data"])

    def click(self, x, y, press_only=False):
        for kind in ("mouseMoved", "mousePressed") + (() if press_only else ("mouseReleased",)):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=0 if kind == "mouseMoved" else 1, clickCount=1)

    def release(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left",
                  buttons=0, clickCount=1)

    def close(self):
        self.browser.call("Target.closeTarget", targetId=self.target)


class Chromium:
    """Debian's headless Chromium with a fresh profile and a screen of the given size; flags
    beyond CHROMIUM_FLAGS may be given."""

    def __init__(self, width, height, flags=()):
        self.profile = tempfile.TemporaryDirectory(prefix="kvarbit-chromium-")
        self.log = open(os.path.join(self.profile.name, "chromium.log"), "wb")
        # The browser's ends of the two pipes go to its descriptors 3 and 4; they are first
        # moved above 9, so that putting one in place cannot overwrite the other.
        def above_nine(fd):
            moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
            os.close(fd)
            return moved
        commands_in, self._commands = map(above_nine, os.pipe())
        self._replies, replies_out = map(above_nine, os.pipe())
        args = [CHROMIUM, *CHROMIUM_FLAGS, *flags, "--user-data-dir=" + self.profile.name, "--remote-debugging-pipe",
                "--window-size=%d,%d" % (width, height), "--force-device-scale-factor=1", "about:blank"]
        self.pid = os.posix_spawn(CHROMIUM, args, os.environ, setsid=True, file_actions=[
            (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_DUP2, self.log.fileno(), 1), (os.POSIX_SPAWN_DUP2, self.log.fileno(), 2),
            (os.POSIX_SPAWN_DUP2, commands_in, 3), (os.POSIX_SPAWN_DUP2, replies_out, 4)])
        os.close(commands_in)
        os.close(replies_out)
        self._buffer = b""
        self.next_id = 0
        self.events = {}  # events by session; the browser's own under None
        self.call("Target.setDiscoverTargets", discover=True)

    def _log_tail(self):
        with open(self.log.name, "rb") as f:
            return f.read().decode(errors="replace")[-2000:]

    def _send(self, message):
        data = json.dumps(message).encode() + b"\0"
        while data:
            data = data[os.write(self._commands, data):]

    def _receive(self, timeout):
        """The next message, or None if none came within `timeout` seconds."""
        while b"\0" not in self._buffer:
            if not select.select([self._replies], [], [], timeout)[0]:
                return None
            chunk = os.read(self._replies, 1 << 20)
            if not chunk:
                raise ConnectionError("the browser closed its pipe; its output ends:\n" + self._log_tail())
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _dispatch(self, message):
        if "id" in message:
            return message
        self.events.setdefault(message.get("sessionId"), []).append(message)
        return None

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        deadline = time.monotonic() + ANSWER_SECONDS
        while True:
            left = deadline - time.monotonic()
            message = self._receive(max(left, 0))
            if message is None:
                raise TimeoutError("%s: no answer in %d s" % (method, ANSWER_SECONDS))
            if self._dispatch(message) and message["id"] == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def drain(self, timeout=0.0):
        """Takes in the events sent so far, waiting up to `timeout` seconds for the first."""
        while True:
            message = self._receive(timeout)
            if message is None:
                return
            self._dispatch(message)
            timeout = 0.0

    def _attach(self, target):
        return Page(self, target, self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"])

    def page(self):
        """The tab the browser opened with."""
        targets = self.call("Target.getTargets")["targetInfos"]
        return self._attach(next(t["targetId"] for t in targets if t["type"] == "page"))

    def new_page(self):
        """A new tab, as a user opens one for another visit."""
        return self._attach(self.call("Target.createTarget", url="about:blank")["targetId"])

    def targets(self, kind):
        """The browser's targets of a kind ("page", "service_worker")."""
        return [t for t in self.call("Target.getTargets")["targetInfos"] if t["type"] == kind]

    def processes(self):
        """The ids of the browser's helper processes: its process group but the browser."""
        pids = []
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                fields = open("/proc/%s/stat" % entry).read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[2]) == self.pid and int(entry) != self.pid:
                pids.append(int(entry))
        return pids

    def renderer_pids(self):
        """The renderer processes among the browser's helpers: the tabs' own."""
        pids = []
        for pid in self.processes():
            try:
                if b"--type=renderer" in open("/proc/%d/cmdline" % pid, "rb").read():
                    pids.append(pid)
            except OSError:
                pass
        return pids

    def close(self):
        """Closes the pipe, which ends the browser; then ends whatever is left of its group."""
        if self._commands is None:
            return
        os.close(self._commands)
        self._commands = None
        end_group(self.pid)
        os.close(self._replies)
        self.log.close()
        self.profile.cleanup()


def end_group(pid, ask_first=False, seconds=10):
    """Waits up to `seconds` for a browser (or driver) started in a process group of its own to
    end, the group first asked to end if so wished; kills it past that, then whatever is left
    of its group."""
    if ask_first:
        try:
            os.killpg(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + seconds
    while os.waitpid(pid, os.WNOHANG) == (0, 0):
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            break
        time.sleep(0.02)
    try:
        os.killpg(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


class Program:
    """A browser or driver a test starts in a session and process group of its own, with a
    fresh folder (its profile) and its output in a log there; ended with its group."""

    def __init__(self, prefix):
        self.folder = tempfile.TemporaryDirectory(prefix=prefix)
        self.log, self.pid = open(os.path.join(self.folder.name, "output.log"), "wb"), None

    def spawn(self, path, args, env=None):
        self.pid = os.posix_spawn(path, args, env or os.environ, setsid=True, file_actions=[
            (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
            (os.POSIX_SPAWN_DUP2, self.log.fileno(), 1), (os.POSIX_SPAWN_DUP2, self.log.fileno(), 2)])

    def ended(self):
        """Whether the program ended (and was waited for)."""
        if self.pid and os.waitpid(self.pid, os.WNOHANG) != (0, 0):
            self.pid = None
        return self.pid is None

    def output(self):
        with open(self.log.name, "rb") as f:
            return f.read().decode(errors="replace")

    def stop(self):
        """Asks the group to end, then ends what is left; removes the folder."""
        if self.pid:
            end_group(self.pid, ask_first=True)
            self.pid = None
        if self.log:
            self.log.close()
            self.log = None
            self.folder.cleanup()


def png_pixels(data):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG, not interlaced."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack("!I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack("!IIBB", body[:10])
            assert depth == 8 and colour in (2, 6) and body[12] == 0
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
