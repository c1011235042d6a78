"""A small client of Chromium's DevTools protocol for the browser tests (Debian's python3-websocket).

    with serve("build/web/smoke") as url, Browser() as browser:
        page = browser.open(url + "index.html")        # a phone: 844 x 390, pixel ratio 3, touch
        page.wait_for("window.smoke && window.smoke.ready")
        page.tap(100, 50)                               # CSS pixels of the page
        page.drag([(10, 10), (200, 100)])
        print(page.evaluate("window.smoke.touches"))
        page.screenshot("canvas.png", selector="canvas")

Browser starts Debian's chromium headless with a profile folder (a temporary one unless given, so
that a test can close the browser and start it again on the same profile) and a DevTools port that
the browser picks itself. serve() serves a folder from 127.0.0.1 on a free port, with .wasm as
application/wasm. Every wait is bounded and raises DevToolsError when it runs out.
"""
import base64
import contextlib
import functools
import http.server
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websocket

# A phone held in landscape: CSS pixels, and the device pixels per CSS pixel.
PHONE = {"width": 844, "height": 390, "scale": 3}


class DevToolsError(Exception):
    pass


@contextlib.contextmanager
def serve(folder):
    """Serves folder at http://127.0.0.1:PORT/ while the block runs; yields that address."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

        def log_message(self, *args):
            pass

    class Server(http.server.ThreadingHTTPServer):
        def handle_error(self, request, client_address):
            # A download the page abandons resets the connection: nothing to report.
            if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
                super().handle_error(request, client_address)

    server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def find_chromium():
    """The browser: $CHROMIUM, or chromium on PATH."""
    path = os.environ.get("CHROMIUM") or shutil.which("chromium")
    if not path:
        raise DevToolsError("chromium not found: install it (scripts/install-deps.sh) or set CHROMIUM")
    return path


class Browser:
    """Headless chromium and one DevTools connection to it. Its output goes to log (a path) if given."""

    def __init__(self, profile=None, log=None, timeout=30):
        self.timeout = timeout
        self._own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="escape-chromium-")
        active = os.path.join(self.profile, "DevToolsActivePort")
        if os.path.exists(active):
            os.remove(active)
        args = [find_chromium(), "--headless=new", "--disable-gpu", f"--user-data-dir={self.profile}",
                "--remote-debugging-port=0", "--no-first-run", "--no-default-browser-check",
                # This machine has no network but the loopback: nothing of Chromium's own traffic.
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-quic", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root with its sandbox
        self._log = open(log, "ab") if log else subprocess.DEVNULL
        self.process = subprocess.Popen(args, stdout=self._log, stderr=self._log, stdin=subprocess.DEVNULL)
        try:
            # The browser writes its port and the browser endpoint's path once it listens.
            lines = self._wait(lambda: _read_lines(active, 2), "chromium's DevTools port")
            self._socket = websocket.create_connection(f"ws://127.0.0.1:{lines[0]}{lines[1]}",
                                                       timeout=timeout, suppress_origin=True)
        except BaseException:
            self.close()
            raise
        self._ids = itertools.count(1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _wait(self, probe, what):
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError(f"chromium exited ({self.process.returncode}) while waiting for {what}")
            value = probe()
            if value:
                return value
            time.sleep(0.05)
        raise DevToolsError(f"no {what} after {self.timeout} s")

    def send(self, method, params=None, session=None):
        """One command; returns its result. Events that arrive meanwhile are dropped."""
        message = {"id": next(self._ids), "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._socket.send(json.dumps(message))
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            try:
                reply = json.loads(self._socket.recv())
            except websocket.WebSocketTimeoutException:
                break
            if reply.get("id") == message["id"]:
                if "error" in reply:
                    raise DevToolsError(f"{method}: {reply['error'].get('message')}")
                return reply.get("result", {})
        raise DevToolsError(f"{method}: no answer after {self.timeout} s")

    def open(self, url, width=PHONE["width"], height=PHONE["height"], scale=PHONE["scale"], touch=True,
             before=None):
        """A new tab on url, in a mobile viewport of width x height CSS pixels at scale device pixels
        each, with touch emulated; set up before the page loads, so the page starts as on a phone.
        `before`: a script run in the page before any of its own (a browser without some API)."""
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True,
                   "screenOrientation": {"type": "landscapePrimary" if width >= height else "portraitPrimary",
                                         "angle": 90 if width >= height else 0}})
        if touch:
            page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if before:
            page.send("Page.enable")
            page.send("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        page.send("Page.navigate", {"url": url})
        page.wait_for("document.readyState === 'complete'")
        return page

    def close(self):
        """Ends the browser (and removes its profile if it was a temporary one)."""
        with contextlib.suppress(Exception):
            self._socket.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self._log is not subprocess.DEVNULL:
            self._log.close()
        if self._own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab: evaluate, wait_for, tap, drag and screenshot. Coordinates are the page's CSS pixels."""

    def __init__(self, browser, target, session):
        self.browser, self.target, self.session = browser, target, session

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def evaluate(self, expression):
        """The value of a JavaScript expression (a promise is awaited), as JSON data."""
        result = self.send("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": True})
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise DevToolsError(f"{expression}: {details.get('exception', {}).get('description') or details['text']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=None):
        """Polls the expression until it is truthy; returns its value."""
        deadline = time.monotonic() + (timeout or self.browser.timeout)
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() >= deadline:
                raise DevToolsError(f"still false after {timeout or self.browser.timeout} s: {expression}")
            time.sleep(0.05)

    def _touch(self, kind, points):
        self.touch(kind, {0: p for p in points})

    def touch(self, kind, fingers):
        """One touch event: fingers maps finger ids to (x, y). touchStart and touchMove list every
        finger down (a new one is put down, a listed one moved); touchEnd lists the ones lifted."""
        self.send("Input.dispatchTouchEvent",
                  {"type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in fingers.items()]})

    def tap(self, x, y):
        """One finger down and up at (x, y)."""
        self._touch("touchStart", [(x, y)])
        self._touch("touchEnd", [])

    def drag(self, points, steps=8):
        """One finger down at the first point, moved through the others in steps moves per leg, up at
        the last."""
        self._touch("touchStart", [points[0]])
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for i in range(1, steps + 1):
                self._touch("touchMove", [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)])
        self._touch("touchEnd", [])

    def rect(self, selector):
        """An element's box in CSS pixels: {x, y, width, height}."""
        box = self.evaluate(f"(() => {{ const e = document.querySelector({json.dumps(selector)});"
                            " if (!e) return null; const r = e.getBoundingClientRect();"
                            " return {x: r.x, y: r.y, width: r.width, height: r.height}; })()")
        if not box:
            raise DevToolsError(f"no element {selector}")
        return box

    def screenshot(self, path, selector=None):
        """A PNG of the viewport, or of one element's box, at the device's pixel ratio."""
        params = {"format": "png"}
        if selector:
            params["clip"] = {**self.rect(selector), "scale": 1}
        data = base64.b64decode(self.send("Page.captureScreenshot", params)["data"])
        with open(path, "wb") as f:
            f.write(data)
        return path

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})


def _read_lines(path, count):
    try:
        with open(path) as f:
            lines = f.read().split()
    except OSError:
        return None
    return lines if len(lines) >= count else None
