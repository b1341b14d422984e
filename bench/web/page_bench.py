#!/usr/bin/env python3
"""The browser edition's figures beside the desktop's, in rounds in which the
page and the desktop take turns, so that a busy machine slows them alike.

  download   every file of the built site, raw and gzip -9 compressed;
  load       a pattern of 500 triangles (those of bench/startup/startup_time.sh)
             opened with index.html?open=...: from navigation start to the end
             of the page's frame that first shows it, in a fresh profile, on
             a second visit, and opened again in that page (what the engine
             builds once then built); beside it the desktop's launch to drawn
             from startup_time.sh, run for one round at each turn;
  drag       the default pointer dragging the lone shape of a canvas of 1,000
             (the layout of bench/editing_bench.cpp, without its 20 mirror
             images): per pointer move, the page's own move handling and the
             time from the event to the end of the frame that shows it; beside
             it editing_bench's BM_MoveDragOnQImage;
  memory     with the 1,000 shapes loaded: the engine's WebAssembly memory, the
             JS heap and the renderer process's resident memory, against a
             renderer showing about:blank.

Usage: python3 bench/web/page_bench.py [--runs N] [--moves N] [--build DIR]
                                       [--site DIR] [--profile] [--raw FILE]
--build holds src/app/vzkit and bench/{empty_window,editing_bench} (a missing
bench program leaves its desktop figure out); --site is the built site
(scripts/build-web.sh). --profile also prints where the page's main thread
spends a drag (sampled, not timed); --raw writes every round's figures as
JSON. Nothing here asserts a time.
"""

import argparse
import glob
import gzip
import json
import math
import os
import re
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "browser"))
import harness  # noqa: E402
from devtools import Browser  # noqa: E402

WIDTH, HEIGHT = 1280, 1024  # startup_time.sh's screen
WARM_UP_MOVES = 10

# Put into every page before its own scripts run: the frame that follows a
# moment, when vzkit.ready resolves, the engine's memory as instantiated, and
# the time each pointer move spends in the page's handlers (a window listener
# in the capture phase runs before the canvas's, one in the bubble phase
# after it).
PROBE = r"""
(() => {
  const bench = {moves: []};
  window.__bench = bench;
  // The task queued from a requestAnimationFrame callback runs once the
  // main thread has finished that frame: its paint included.
  bench.afterFrame = () => new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now());
    channel.port2.postMessage(0);
  }));
  let page;
  Object.defineProperty(window, "vzkit", {configurable: true, get: () => page, set: (value) => {
    page = value;
    let ready;
    Object.defineProperty(value, "ready", {configurable: true, get: () => ready, set: (promise) => {
      ready = promise;
      bench.drawn = promise.then(() => {
        const at = performance.now();
        return bench.afterFrame().then((painted) => ({ready: at, painted}));
      });
    }});
  }});
  const keepMemory = (result) => {
    const exports = (result.instance || result).exports;
    for (const value of Object.values(exports)) {
      if (value instanceof WebAssembly.Memory) bench.memory = value;
    }
    return result;
  };
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) { return original.apply(this, args).then(keepMemory); };
  }
  let current = null;
  window.addEventListener("pointermove", (event) => {
    current = {event: event.timeStamp, start: performance.now()};
  }, true);
  window.addEventListener("pointermove", () => {
    const move = current;
    move.end = performance.now();
    move.done = bench.afterFrame().then((painted) => { move.painted = painted; return move; });
    bench.moves.push(move);
  });
  bench.moved = (count) => new Promise((resolve) => {
    const wait = () => bench.moves.length >= count
      ? bench.moves[count - 1].done.then((m) => resolve({event: m.event, start: m.start, end: m.end,
                                                           painted: m.painted}))
      : requestAnimationFrame(wait);
    wait();
  });
})();
"""

LOAD_STAGES = r"""
(() => {
  const fetched = (name) => {
    const entry = performance.getEntriesByType("resource").find((e) => e.name.endsWith(name));
    return entry ? entry.responseEnd : NaN;
  };
  return __bench.drawn.then((drawn) => ({
    ...drawn, origin: performance.timeOrigin,
    html: performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
    wasm: fetched("vzkit-engine.wasm"), pattern: fetched("triangles.vzl"),
  }));
})()
"""

# The same pattern opened again in the page that shows it: from the call to
# the end of the frame that shows it, with everything the engine builds once
# already built.
REOPEN = r"""
fetch("triangles.vzl").then((answer) => answer.arrayBuffer()).then((bytes) => {
  const start = performance.now();
  return vzkit.openBytes("triangles.vzl", new Uint8Array(bytes))
    .then(() => __bench.afterFrame()).then((painted) => painted - start);
})
"""

# The canvas box of the pixels of one colour, in page pixels.
FIND_COLOUR = r"""
((r, g, b) => {
  const canvas = document.getElementById("Picture1");
  const box = canvas.getBoundingClientRect();
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let left = Infinity, top = Infinity, right = -1, bottom = -1;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] !== r || data[i + 1] !== g || data[i + 2] !== b) continue;
    const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
  return right < 0 ? null : [box.left + (left + right) / 2, box.top + (top + bottom) / 2,
                             canvas.width, canvas.height];
})
"""


# ---- The patterns, as JSON for `vzkit pack` ----
def figure(kind, points, fill, line, width=1):
    vertices = [{"Name": "", "X": float(x), "Y": float(y), "Mark": 0, "Aux": 0}
                for x, y in [(0, 0), *points]]
    return {"Id": 0, "VertexCount": len(points), "Kind": kind, "Vertices": vertices,
            "FillColor": fill, "FillStyle": 0, "LineStyle": 0, "LineColor": line,
            "LineWidth": width}


def pattern(figures):
    blank = {"Id": 0, "VertexCount": 0, "Kind": 0, "Vertices": None, "FillColor": 0,
             "FillStyle": 0, "LineStyle": 0, "LineColor": 0, "LineWidth": 0}
    for i, f in enumerate(figures):
        f["Id"] = i + 1
    return {"FormatVersion": 50, "Drawing": {
        "PieceMark": 0, "ShapeCount": len(figures), "Shapes": [blank, *figures],
        "GroupCount": 0, "Groups": [{"MemberCount": 0, "Reserved": 0, "Members": None}],
        "LabelCount": 0, "Labels": [{"FontSize": 0, "Width": 0.0, "Color": 0, "Top": 0.0,
                                     "Left": 0.0, "Text": "", "Id": 0}],
        "BackColor": 0xFFFFFF, "ActionLog": "", "NoteText": "", "MusicName": "None"}}


def triangles(count=500):
    """The rule of startup_time.sh, so both draw the same figures."""
    figures = []
    for k in range(count):
        x, y, s = -30 + (k * 37 % 560) / 10, -16 + (k * 53 % 300) / 10, 1 + (k % 7) * 0.5
        figures.append(figure(0, [(x, y), (x + s, y), (x + s / 2, y + s)], 0x80C0FF, 0x202020))
    return pattern(figures)


LONE_COLOUR = 0xFF8800  # stored as 0xBBGGRR: drawn as rgb(0, 136, 255)


def crowd(count=1000):
    """editing_bench's canvas: a grid of squares and hexagons, shape 1 apart
    on the right with room to move."""
    figures = [figure(0, [(14, -2), (14, 1), (16, 1), (16, -2)], LONE_COLOUR, LONE_COLOUR)]
    for k in range(1, count):
        x, y = -20 + (k % 40) * 0.8, -13 + (k // 40) * 1.0
        if k % 2 == 0:
            figures.append(figure(0, [(x, y), (x, y + 0.6), (x + 0.6, y + 0.6), (x + 0.6, y)],
                                  0x00AA00, 0x00AA00))
        else:
            r = math.hypot(0.6, 0.6)
            corners = [(round(x + r * math.cos(math.pi * i / 3), 3),
                        round(y + r * math.sin(math.pi * i / 3), 3)) for i in range(6)]
            figures.append(figure(5, corners, 0x0000CC, 0x0000CC))
    return pattern(figures)


# ---- Processes ----
def children_of(root):
    """The processes below `root`, by their parents in /proc."""
    parents = {}
    for status in glob.glob("/proc/[0-9]*/status"):
        try:
            with open(status) as f:
                ppid = next(line for line in f if line.startswith("PPid:"))
        except (OSError, StopIteration):
            continue
        parents[int(status.split("/")[2])] = int(ppid.split()[1])
    below, grew = {root}, True
    while grew:
        grew = False
        for pid, ppid in parents.items():
            if ppid in below and pid not in below:
                below.add(pid)
                grew = True
    return below - {root}


def renderers(browser):
    found = []
    for pid in children_of(browser.process.pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if b"--type=renderer" in f.read():
                    found.append(pid)
        except OSError:
            pass
    return found


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return 0


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(next(line for line in f if line.startswith("VmRSS:")).split()[1])


def renderer_of(browser, page):
    """The renderer that runs `page`: the one that gets busy while the page
    spins for a moment (Chromium keeps spare and other renderers besides)."""
    candidates = renderers(browser)
    before = {pid: cpu_ticks(pid) for pid in candidates}
    page.evaluate("(() => { const end = performance.now() + 400; while (performance.now() < end); })()")
    return max(candidates, key=lambda pid: cpu_ticks(pid) - before[pid])


def memory(browser, page, engine=True):
    """Once the page has rested a second, after a garbage collection: KiB."""
    time.sleep(1)
    page.send("HeapProfiler.collectGarbage")
    page.send("Performance.enable")
    metrics = {m["name"]: m["value"] for m in page.send("Performance.getMetrics")["metrics"]}
    usage = page.send("Runtime.getHeapUsage")
    rss = {pid: resident_kib(pid) for pid in renderers(browser)}
    figures = {
        "js heap used": metrics["JSHeapUsedSize"] / 1024,
        "js heap total": metrics["JSHeapTotalSize"] / 1024,
        "backing stores": usage.get("backingStorageSize", math.nan) / 1024,
        "renderer rss": rss[renderer_of(browser, page)],
    }
    if engine:
        figures["wasm memory"] = page.evaluate("__bench.memory.buffer.byteLength") / 1024
    return figures


# ---- One turn of each measure ----
class Bench:
    def __init__(self, args):
        self.args = args
        self.server = harness.SiteServer()
        self.server.put("triangles.vzl", harness.pack(triangles()))
        self.server.put("crowd.vzl", harness.pack(crowd()))
        self.results = {}
        self.canvas = "?"

    def add(self, name, value):
        self.results.setdefault(name, []).append(value)

    def open_page(self, browser, name):
        page = browser.new_page(width=WIDTH, height=HEIGHT)
        page.send("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        page.goto(f"{self.server.url}index.html?open={name}", timeout=120)
        return page

    def page_load(self):
        launched = time.time() * 1000
        with Browser(WIDTH, HEIGHT) as browser:
            for visit in ("fresh", "second"):
                page = self.open_page(browser, "triangles.vzl")
                stages = page.evaluate(LOAD_STAGES, timeout=120)
                if visit == "fresh":
                    self.add("launch to painted", stages["origin"] + stages["painted"] - launched)
                    for stage in ("html", "wasm", "pattern", "ready"):
                        self.add(f"stage {stage}", stages[stage])
                self.add(f"{visit} painted", stages["painted"])
                if visit == "second":
                    self.add("reopen painted", page.evaluate(REOPEN, timeout=120))
                page.close()

    def desktop_load(self):
        script = os.path.join(ROOT, "bench", "startup", "startup_time.sh")
        out = subprocess.run(["bash", script, "-n", "1", self.args.empty_window, self.args.vzkit],
                             capture_output=True, text=True, check=True).stdout
        drawn = [int(m) for m in re.findall(r"triangles drawn\s+(\d+) ms", out)]
        self.add("empty window drawn", drawn[0])
        self.add("desktop drawn", drawn[1])

    def desktop_drag(self):
        out = subprocess.run([self.args.editing_bench, "--benchmark_filter=^BM_MoveDragOnQImage$",
                              "--benchmark_format=json"], capture_output=True, text=True, check=True)
        row = json.loads(out.stdout)["benchmarks"][0]
        self.add("desktop move", row["real_time"] / 1000)  # microseconds to milliseconds

    def page_drag(self, profile=False):
        with Browser(WIDTH, HEIGHT) as browser:
            page = self.open_page(browser, "crowd.vzl")
            page.evaluate("__bench.drawn.then(() => true)", timeout=120)
            if not profile:
                for name, value in memory(browser, page).items():
                    self.add(f"page {name}", value)
            found = page.evaluate(f"{FIND_COLOUR}(0, 136, 255)")
            if found is None:
                raise SystemExit("the lone shape of the crowd pattern is not on the canvas")
            x, y, canvas_w, canvas_h = found
            self.canvas = f"{canvas_w}x{canvas_h}"
            before = harness.State(page.evaluate("vzkit.state()")).value("shape(1)")
            page.mouse("mouseMoved", x, y, button="none")
            page.mouse("mousePressed", x, y)
            if profile:
                page.send("Profiler.enable")
                page.send("Profiler.setSamplingInterval", {"interval": 200})
                page.send("Profiler.start")
            count = WARM_UP_MOVES + self.args.moves
            handled, shown, dispatched = [], [], []
            for i in range(1, count + 1):
                # Round the lone shape's place, 15 pixels out, 25 moves a turn.
                angle = 2 * math.pi * i / 25
                sent = time.perf_counter()
                page.mouse("mouseMoved", x + 15 * math.cos(angle), y + 15 * math.sin(angle))
                acknowledged = time.perf_counter()
                move = page.evaluate(f"__bench.moved({i + 1})")  # the hover move was the first
                if i > WARM_UP_MOVES:
                    handled.append(move["end"] - move["start"])
                    shown.append(move["painted"] - move["event"])
                    dispatched.append((acknowledged - sent) * 1000)
            if profile:
                print_profile(page.send("Profiler.stop")["profile"])
            page.mouse("mouseReleased", x, y)
            after = harness.State(page.evaluate("vzkit.state()")).value("shape(1)")
            if after == before:
                raise SystemExit(f"the drag did not move shape 1 ({before}): no figure of a drag")
            if profile:
                return
            for name, values in (("handler", handled), ("event to frame", shown),
                                 ("dispatch", dispatched)):
                self.add(f"move {name} median", statistics.median(values))
                self.add(f"move {name} p90", percentile(values, 90))

    def blank_memory(self):
        with Browser(WIDTH, HEIGHT) as browser:
            page = browser.new_page(width=WIDTH, height=HEIGHT)
            for name, value in memory(browser, page, engine=False).items():
                self.add(f"blank {name}", value)

    def median(self, name):
        values = self.results.get(name)
        return statistics.median(values) if values else math.nan


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]


def print_profile(profile, rows=14):
    nodes = {node["id"]: node["callFrame"] for node in profile["nodes"]}
    spent = {}
    for sample, delta in zip(profile["samples"], profile["timeDeltas"]):
        frame = nodes[sample]
        name = f"{frame['functionName'] or '(anonymous)'} {os.path.basename(frame['url'])}".strip()
        spent[name] = spent.get(name, 0) + delta
    busy = sum(v for k, v in spent.items() if k != "(idle)")
    print("Where the page's main thread spends the drag (self time, idle left out):")
    for name, micro in sorted(spent.items(), key=lambda kv: -kv[1])[:rows]:
        if name != "(idle)":
            print(f"  {micro / 1000:8.1f} ms  {100 * micro / busy:5.1f}%  {name}")


def download_sizes(site):
    rows, fonts = [], []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                data = f.read()
            rows.append((os.path.relpath(path, site), len(data), len(gzip.compress(data, 9))))
            if re.search(r"\.(woff2?|ttf|otf|ttc)$", name) or b"@font-face" in data:
                fonts.append(name)
    return sorted(rows), fonts


def print_download(site):
    rows, fonts = download_sizes(site)
    icons = [r for r in rows if r[0].startswith("icons" + os.sep)]
    shown = [r for r in rows if r not in icons]
    if icons:
        shown.append((f"icons/ ({len(icons)} PNG)", sum(r[1] for r in icons), sum(r[2] for r in icons)))
    print(f"Download size of {site}:")
    print(f"  {'file':<28} {'raw KiB':>9} {'gzip -9 KiB':>12}")
    for name, raw, packed in shown:
        print(f"  {name:<28} {raw / 1024:9.1f} {packed / 1024:12.1f}")
    print(f"  {'total':<28} {sum(r[1] for r in rows) / 1024:9.1f} "
          f"{sum(r[2] for r in rows) / 1024:12.1f}")
    print("  fonts shipped: " + (", ".join(fonts) if fonts else
                                 "none (the page draws with the system's fonts)"))


def row(label, *values):
    print(f"  {label:<66}" + "".join(f" {v}" for v in values))


def print_figures(bench, runs, loads):
    m = bench.median
    desktop = m("desktop drawn")
    print(f"\nMedians of {runs} rounds, page {WIDTH}x{HEIGHT} (canvas {bench.canvas}); "
          f"load average {loads[0]} before, {loads[1]} after")
    print("Load to drawn, 500 triangles (ms):")
    row("page, fresh profile: navigation start to end of frame showing them",
        f"{m('fresh painted'):7.0f}")
    row(f"  of which DOMContentLoaded {m('stage html'):.0f}, .wasm received {m('stage wasm'):.0f}, "
        f"pattern received {m('stage pattern'):.0f}, vzkit.ready {m('stage ready'):.0f}")
    row("page, second visit (browser caches warm): the same", f"{m('second painted'):7.0f}")
    row("page, opened again in that page: openBytes to end of frame", f"{m('reopen painted'):7.0f}")
    row("page, fresh profile: browser launch to end of frame", f"{m('launch to painted'):7.0f}")
    row("desktop vzkit: launch to end of last large paint (startup_time.sh)", f"{desktop:7.0f}")
    row("empty Qt window: launch to the same triangles painted", f"{m('empty window drawn'):7.0f}")
    print(f"Drag step, default pointer, 1,000 shapes (ms per move, {bench.args.moves} moves a round):")
    for name, what in (("handler", "page: its pointermove handlers (engine, frame copy, DOM)"),
                       ("event to frame", "page: event created to end of the frame showing it"),
                       ("dispatch", "page: Input.dispatchMouseEvent round trip")):
        row(what, f"median {m(f'move {name} median'):6.2f}", f"p90 {m(f'move {name} p90'):6.2f}")
    row("desktop: editing_bench BM_MoveDragOnQImage (with 20 mirror images)",
        f"median {m('desktop move'):6.3f}")
    print("Memory after loading the 1,000 shapes (MiB):")
    row("WebAssembly memory (the engine's HEAPU8.length)", f"{m('page wasm memory') / 1024:7.1f}")
    for name, label in (("js heap used", "JS heap used (Performance.getMetrics)"),
                        ("js heap total", "JS heap total"),
                        ("backing stores", "array buffer backing stores (getHeapUsage)"),
                        ("renderer rss", "renderer process VmRSS")):
        row(label, f"{m(f'page {name}') / 1024:7.1f}",
            f"  about:blank {m(f'blank {name}') / 1024:7.1f}")
    print("Ratios:")
    row("load, page fresh (navigation start) / desktop (launch)", f"{m('fresh painted') / desktop:7.2f}x")
    row("load, page second visit / desktop", f"{m('second painted') / desktop:7.2f}x")
    row("load, page reopen / desktop", f"{m('reopen painted') / desktop:7.2f}x")
    row("load, page fresh (browser launch) / desktop (launch)",
        f"{m('launch to painted') / desktop:7.2f}x")
    row("drag move, page handler / desktop editing_bench",
        f"{m('move handler median') / m('desktop move'):7.1f}x")
    row("renderer VmRSS, page / about:blank",
        f"{m('page renderer rss') / m('blank renderer rss'):7.2f}x")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--moves", type=int, default=100)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--profile", action="store_true")
    parser.add_argument("--raw", metavar="FILE", help="also write every round's figures as JSON")
    args = parser.parse_args()
    args.vzkit = os.path.join(args.build, "src", "app", "vzkit")
    args.empty_window = os.path.join(args.build, "bench", "empty_window")
    args.editing_bench = os.path.join(args.build, "bench", "editing_bench")
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        raise SystemExit(f"no built site at {args.site} (bash scripts/build-web.sh builds it)")
    if not os.access(args.vzkit, os.X_OK):
        raise SystemExit(f"no desktop program at {args.vzkit} (it packs the patterns)")
    harness.SITE, harness.VZKIT = args.site, args.vzkit

    bench = Bench(args)
    loads = [" ".join(f"{v:.2f}" for v in os.getloadavg())]
    turns = [bench.page_load, bench.page_drag, bench.blank_memory]
    if os.access(args.empty_window, os.X_OK):
        turns.insert(0, bench.desktop_load)
    else:
        print(f"no {args.empty_window}: the desktop's load figure is left out", file=sys.stderr)
    if os.access(args.editing_bench, os.X_OK):
        turns.insert(-1, bench.desktop_drag)
    else:
        print(f"no {args.editing_bench}: the desktop's drag figure is left out", file=sys.stderr)
    try:
        if args.profile:
            bench.page_drag(profile=True)
        for round_number in range(1, args.runs + 1):
            for turn in turns:
                turn()
            print(f"round {round_number} of {args.runs} done", file=sys.stderr)
    finally:
        bench.server.close()
    loads.append(" ".join(f"{v:.2f}" for v in os.getloadavg()))
    if args.raw:
        with open(args.raw, "w") as f:
            json.dump(bench.results, f, indent=1)
    print_download(args.site)
    print_figures(bench, args.runs, loads)


if __name__ == "__main__":
    main()
