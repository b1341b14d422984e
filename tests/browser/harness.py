"""What the browser tests share: the site served from a scratch folder, the
desktop program's command line to compare with, and the page's state lines.

Environment: VZKIT (the desktop program), VZKIT_WEB_SITE (the built site),
VZKIT_FIXTURES (tests' sample files). A missing site skips (exit 77): the
test script builds it before the tests run.
"""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from devtools import Browser, DevToolsError  # noqa: E402

SKIP = 77
VZKIT = os.environ.get("VZKIT", "vzkit")
SITE = os.environ.get("VZKIT_WEB_SITE", "")
FIXTURES = os.environ.get("VZKIT_FIXTURES", "")


def site_or_skip():
    if not SITE or not os.path.isfile(os.path.join(SITE, "index.html")):
        print(f"no built site at {SITE!r} (bash scripts/build-web.sh builds it)")
        sys.exit(SKIP)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class SiteServer:
    """The site copied into a scratch folder (so tests can put lessons
    beside it) and served on a free port of 127.0.0.1."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vzkit-site-")
        shutil.copytree(SITE, self.root, dirs_exist_ok=True)
        handler = functools.partial(_QuietHandler, directory=self.root)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}/"

    def put(self, relative, data):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.root, ignore_errors=True)


def vzkit(*args, stdin=None):
    """Runs the desktop program's command line; its standard output as bytes."""
    done = subprocess.run([VZKIT, *args], input=stdin, capture_output=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"vzkit {' '.join(args)} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def dump_json(data, suffix=".vzl"):
    """`vzkit dump` of a file's bytes, parsed."""
    with tempfile.NamedTemporaryFile(suffix=suffix) as f:
        f.write(data)
        f.flush()
        return json.loads(vzkit("dump", f.name))


def pack(document, suffix=".vzl"):
    """`vzkit pack` of a JSON document: the bytes the desktop would write."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "in.json")
        target = os.path.join(folder, "out" + suffix)
        with open(source, "w", encoding="utf-8") as f:
            json.dump(document, f, ensure_ascii=False)
        vzkit("pack", source, target)
        with open(target, "rb") as f:
            return f.read()


def fixture(name):
    with open(os.path.join(FIXTURES, name), "rb") as f:
        return f.read()


class State:
    """The page's state lines (`window.vzkit.state()`), as the desktop's
    state file gives them: NAME=VALUE a line."""

    def __init__(self, text):
        self.lines = text.splitlines()

    def value(self, name):
        prefix = name + "="
        for line in self.lines:
            if line.startswith(prefix):
                return line[len(prefix):]
        return None

    def place(self, control):
        """The centre of a control in page pixels."""
        value = self.value("place " + control)
        if value is None:
            raise AssertionError(f"the page shows no control {control}:\n" + "\n".join(self.lines))
        x, y, w, h = (float(v) for v in value.split()[:4])
        return x + w / 2, y + h / 2

    def rect(self, control):
        value = self.value("place " + control)
        if value is None:
            raise AssertionError(f"the page shows no control {control}")
        return tuple(float(v) for v in value.split()[:4])

    def starting(self, prefix):
        return [line for line in self.lines if line.startswith(prefix)]


class PageTestCase(unittest.TestCase):
    """One Chromium and one server for the whole class; a fresh page per
    test. A page that throws fails its test."""

    width, height = 1280, 800

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()
        cls.browser = Browser(cls.width, cls.height)
        cls.downloads = tempfile.mkdtemp(prefix="vzkit-downloads-")
        cls.browser.allow_downloads(cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def open_page(self, query="", width=None, height=None):
        self.page = self.browser.new_page(width=width or self.width, height=height or self.height)
        self.page.goto(self.server.url + "index.html" + query)
        self.page.evaluate("window.vzkit.ready.then(() => true)", timeout=120)
        return self.page

    def tearDown(self):
        page = getattr(self, "page", None)
        if page is not None:
            errors = page.errors()
            try:
                page.close()
            except DevToolsError:
                pass
            self.page = None
            self.assertEqual(errors, [], "the page reported errors")

    def state(self):
        return State(self.page.evaluate("window.vzkit.state()"))

    def wait_state(self, predicate, timeout=30.0, what="the page"):
        deadline = time.monotonic() + timeout
        while True:
            state = self.state()
            if predicate(state):
                return state
            if time.monotonic() > deadline:
                raise AssertionError(f"{what} did not come:\n" + "\n".join(state.lines))
            time.sleep(0.05)

    def wait_download(self, timeout=30.0):
        """The next file this test's page downloads (an earlier test's late
        download is not it: the page's main frame has the target's id)."""
        begun = self.browser.wait_event("Browser.downloadWillBegin", timeout,
                                        where=lambda p: p.get("frameId") == self.page.target)
        event = self.browser.wait_event(
            "Browser.downloadProgress", timeout,
            where=lambda p: p.get("guid") == begun["guid"] and p.get("state") == "completed")
        path = os.path.join(self.downloads, event["guid"])
        if not os.path.exists(path):  # older Chromium kept the suggested name
            names = sorted(os.listdir(self.downloads), key=lambda n: os.path.getmtime(os.path.join(self.downloads, n)))
            path = os.path.join(self.downloads, names[-1])
        with open(path, "rb") as f:
            return f.read()


def main():
    site_or_skip()
    unittest.main(verbosity=2)
