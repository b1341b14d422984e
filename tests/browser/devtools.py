"""A small driver of headless Chromium through its DevTools protocol.

Chromium is started with --remote-debugging-pipe: the protocol's JSON
messages, each ended by a NUL byte, go in on the child's descriptor 3 and come
out on its descriptor 4. That needs nothing beyond the standard library (no
websocket package), and no port can be taken by another program.
"""

import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class DevToolsError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise DevToolsError("no chromium on PATH (scripts/setup.sh installs Debian's chromium)")


class Browser:
    def __init__(self, width=1280, height=800, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="vzkit-chromium-")
        to_child_read, self._to_child = os.pipe()
        self._from_child, from_child_write = os.pipe()

        def wire_pipes():
            # Descriptors 3 and 4 may be taken by the pipes themselves: move
            # them out of the way first, then into place.
            a = os.dup(to_child_read)
            b = os.dup(from_child_write)
            os.dup2(a, 3)
            os.dup2(b, 4)

        args = [
            find_chromium(),
            "--headless=new",
            "--remote-debugging-pipe",
            "--no-sandbox",  # CI runs as root, where the sandbox refuses to start
            "--disable-gpu",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-extensions",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--hide-scrollbars",
            "--mute-audio",
            "--force-device-scale-factor=1",
            f"--window-size={width},{height}",
            f"--user-data-dir={self.profile}",
            *extra_args,
            "about:blank",
        ]
        self.process = subprocess.Popen(
            args,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            preexec_fn=wire_pipes,
            close_fds=False,
        )
        os.close(to_child_read)
        os.close(from_child_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []

    # --- the protocol -------------------------------------------------
    def send(self, method, params=None, session=None, timeout=30.0):
        return self.send_together([(method, params)], session, timeout)[0]

    def send_together(self, commands, session=None, timeout=30.0):
        """Writes the commands back to back before reading any answer, so
        that no round trip comes between them (a tap's touches must not be
        held apart into a long press on a busy machine); their results."""
        wanted = {}
        for method, params in commands:
            self._next_id += 1
            message = {"id": self._next_id, "method": method, "params": params or {}}
            if session:
                message["sessionId"] = session
            os.write(self._to_child, json.dumps(message).encode() + b"\0")
            wanted[self._next_id] = method
        results = {}
        deadline = time.monotonic() + timeout
        while len(results) < len(wanted):
            reply = self._read(deadline)
            method = wanted.get(reply.get("id"))
            if method is None:
                self._events.append(reply)
                continue
            if "error" in reply:
                raise DevToolsError(f"{method}: {reply['error'].get('message')}")
            results[reply["id"]] = reply.get("result", {})
        return [results[i] for i in sorted(results)]

    def _read(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError("chromium did not answer in time")
            ready, _, _ = select.select([self._from_child], [], [], left)
            if not ready:
                continue
            chunk = os.read(self._from_child, 1 << 20)
            if not chunk:
                raise DevToolsError("chromium closed its pipe (did it crash?)")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def wait_event(self, method, timeout=30.0, where=lambda params: True, session=None):
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self._events):
                if session and event.get("sessionId") != session:
                    continue
                if event.get("method") == method and where(event.get("params", {})):
                    return self._events.pop(i)["params"]
            self._events.append(self._read(deadline))

    def events(self, method, session=None):
        """Takes the events of one kind (of one page) received so far."""
        def wanted(e):
            return e.get("method") == method and (not session or e.get("sessionId") == session)
        taken = [e for e in self._events if wanted(e)]
        self._events = [e for e in self._events if not wanted(e)]
        return [e.get("params", {}) for e in taken]

    def new_page(self, url="about:blank", width=None, height=None):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, session, target)
        for domain in ("Page", "Runtime"):
            self.send(f"{domain}.enable", session=session)
        if width and height:
            self.send("Emulation.setDeviceMetricsOverride",
                      {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False},
                      session=session)
        if url != "about:blank":
            page.goto(url)
        return page

    def allow_downloads(self, folder):
        self.send("Browser.setDownloadBehavior",
                  {"behavior": "allow", "downloadPath": folder, "eventsEnabled": True})

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except (DevToolsError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_child, self._from_child):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Page:
    MODIFIERS = {"alt": 1, "ctrl": 2, "meta": 4, "shift": 8}

    def __init__(self, browser, session, target):
        self.browser = browser
        self.session = session
        self.target = target

    def send(self, method, params=None, timeout=30.0):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def goto(self, url, timeout=30.0):
        self.send("Page.navigate", {"url": url})
        self.browser.wait_event("Page.loadEventFired", timeout, session=self.session)

    def evaluate(self, expression, timeout=60.0):
        """The value of a JavaScript expression (a promise is awaited);
        an exception in the page fails with its text."""
        reply = self.send("Runtime.evaluate", {
            "expression": expression,
            "awaitPromise": True,
            "returnByValue": True,
            "timeout": int(timeout * 1000),
        }, timeout=timeout + 5)
        if "exceptionDetails" in reply:
            details = reply["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"page threw: {text}")
        return reply["result"].get("value")

    def errors(self):
        """Uncaught exceptions and console errors of the page so far."""
        found = [e["exceptionDetails"].get("exception", {}).get("description", e["exceptionDetails"].get("text"))
                 for e in self.browser.events("Runtime.exceptionThrown", self.session)]
        for call in self.browser.events("Runtime.consoleAPICalled", self.session):
            if call.get("type") == "error":
                found.append(" ".join(str(a.get("value", a.get("description", ""))) for a in call.get("args", [])))
        return found

    # --- input as a user gives it ---------------------------------------
    def mouse(self, kind, x, y, button="left", clicks=1, keys=()):
        modifiers = sum(self.MODIFIERS[k] for k in keys)
        buttons = {"left": 1, "right": 2, "middle": 4, "none": 0}[button]
        self.send("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": button,
            "buttons": buttons if kind != "mouseReleased" else 0,
            "clickCount": clicks, "modifiers": modifiers,
        })

    def click(self, x, y, button="left", keys=()):
        self.mouse("mouseMoved", x, y, button="none")
        self.mouse("mousePressed", x, y, button, keys=keys)
        self.mouse("mouseReleased", x, y, button, keys=keys)

    def drag(self, start, end, steps=8, button="left", keys=()):
        self.mouse("mouseMoved", *start, button="none")
        self.mouse("mousePressed", *start, button, keys=keys)
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.mouse("mouseMoved", x, y, button, keys=keys)
        self.mouse("mouseReleased", *end, button, keys=keys)

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y), ...]."""
        self.send("Input.dispatchTouchEvent", {
            "type": kind,
            "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)],
        })

    def tap(self, x, y):
        """A finger's tap: its touches sent together, so a busy machine
        cannot stretch it into a long press."""
        self.browser.send_together(
            [("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 0}]}),
             ("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})],
            session=self.session)

    def key(self, text=None, key=None, code=None, keys=()):
        modifiers = sum(self.MODIFIERS[k] for k in keys)
        params = {"modifiers": modifiers}
        if key:
            params.update({"key": key, "code": code or key})
        if text:
            params["text"] = text
        self.send("Input.dispatchKeyEvent", {"type": "keyDown", **params})
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", **{k: v for k, v in params.items() if k != "text"}})

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})

    def screenshot_png(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])
