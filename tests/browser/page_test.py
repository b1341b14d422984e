#!/usr/bin/env python3
"""The browser edition in headless Chromium: a pattern opened from the
page's address, the area lesson done with the mouse and with a finger, a
save compared with what the desktop writes, a recording replayed as the
desktop replays it, the canvas against the desktop's renderer, both scripts.
"""

import base64
import json
import os
import tempfile

from harness import PageTestCase, dump_json, fixture, main, pack, vzkit

RECTANGLE, SCISSORS, UNIFORM_SCALE = "Command10(15)", "Command10(9)", "Command10(1)"
AREA_ROW = r"^\d+(\.\d)?"


def drawing_without_log(document):
    """A pattern's JSON without what a replay rightly leaves different: the
    recording itself."""
    drawing = dict(document["Drawing"])
    drawing.pop("ActionLog", None)
    return drawing


class PageTest(PageTestCase):
    def at(self, state, x, y):
        """A point of the canvas, in page pixels."""
        left, top, _, _ = state.rect("Picture1")
        return left + x, top + y

    def double_click(self, x, y):
        self.page.mouse("mouseMoved", x, y, button="none")
        for clicks in (1, 2):
            self.page.mouse("mousePressed", x, y, clicks=clicks)
            self.page.mouse("mouseReleased", x, y, clicks=clicks)

    def draw_rectangle(self, state, start, end):
        count = int(state.value("shapes"))
        self.page.click(*state.place(RECTANGLE))
        self.page.drag(self.at(state, *start), self.at(state, *end))
        return self.wait_state(lambda s: s.value("shapes") == str(count + 1), what="the rectangle")

    def test_opens_a_pattern_named_by_its_address(self):
        data = fixture("pattern_play/every_figure_paint_and_styles.vzl")
        self.server.put("lessons/figures.vzl", data)
        self.open_page("?open=lessons/figures.vzl")
        state = self.state()
        self.assertEqual(state.value("shapes"), str(dump_json(data)["Drawing"]["ShapeCount"]))
        self.assertIn("figures", state.value("title"))
        self.assertEqual(state.value("modified"), "0")

    def test_a_missing_pattern_is_named_in_a_message(self):
        self.open_page("?open=lessons/nowhere.vzl")
        state = self.wait_state(lambda s: s.value("question") or s.value("message"), what="a message")
        said = state.value("question") or state.value("message")
        self.assertIn("nowhere", said)
        self.assertEqual(state.value("shapes"), "0")

    def test_the_area_lesson_by_mouse_and_its_download(self):
        self.open_page()
        state = self.draw_rectangle(self.state(), (200, 150), (400, 300))

        # A free cut across it: a click left of it, a double click right of it.
        self.page.click(*state.place(SCISSORS))
        self.page.click(*self.at(state, 170, 200))
        self.double_click(*self.at(state, 430, 260))
        state = self.wait_state(lambda s: s.value("shapes") == "2", what="the two pieces")
        self.assertEqual(state.value("modified"), "1")

        # The area of one piece in the measurement table.
        self.page.click(*state.place("Measure"))
        self.page.click(*self.state().place("C_AreaOfPlg"))
        self.page.click(*self.at(state, 220, 170))
        state = self.wait_state(lambda s: s.value("caption Label4(1)") not in (None, ""),
                                what="the area row")
        self.assertRegex(state.value("caption Label4(1)"), r"面积 = \d")

        # Undo takes the cut back.
        self.page.click(*state.place("Undo"))
        state = self.wait_state(lambda s: s.value("shapes") == "1", what="the undone cut")

        # The download is the pattern as the desktop writes it.
        self.page.click(*state.place("SaveOld"))
        saved = self.wait_download()
        self.assertEqual(saved, pack(dump_json(saved)))
        drawing = dump_json(saved)["Drawing"]
        self.assertEqual(drawing["ShapeCount"], 1)
        self.assertEqual(bytes(self.page.evaluate("Array.from(window.vzkit.saveBytes())")), saved)

    def tap(self, x, y):
        self.page.tap(x, y)

    def swipe(self, start, end, steps=8):
        """A finger drawn quickly from start to end, lifted in full flight."""
        self.page.touch("touchStart", [start])
        for i in range(1, steps + 1):
            self.page.touch("touchMove", [(start[0] + (end[0] - start[0]) * i / steps,
                                           start[1] + (end[1] - start[1]) * i / steps)])
        self.page.touch("touchEnd", [])

    def test_a_finger_does_the_area_lesson(self):
        self.open_page()
        state = self.state()
        self.tap(*state.place(RECTANGLE))
        self.wait_state(lambda s: s.value("tool") != "0", what="the rectangle tool")
        self.swipe(self.at(state, 200, 150), self.at(state, 400, 300))
        state = self.wait_state(lambda s: s.value("shapes") == "1", what="the rectangle drawn by a finger")

        # Halved with the scissors: the list's "2等分", then a tap on the figure.
        self.tap(*state.place(SCISSORS))
        self.wait_state(lambda s: s.value("place List4"), what="the scissors' list")
        self.page.evaluate("""(() => {
            const list = document.getElementById('List4');
            list.selectedIndex = [...list.options].findIndex((o) => o.text === '2等分');
            list.dispatchEvent(new Event('change'));
        })()""")
        self.tap(*self.at(state, 300, 220))
        state = self.wait_state(lambda s: s.value("shapes") == "2", what="the two halves")
        before = state.value("shape(1)")

        # One half dragged away by the finger, 150 pixels (6 units) down.
        self.swipe(self.at(state, 250, 200), self.at(state, 250, 350))
        state = self.wait_state(lambda s: s.value("shape(1)") != before, what="the moved half")
        self.assertIn("from -13.2 -0.64", state.value("shape(1)"))

        # Its area, a tap on the moved half: 4 x 6 units.
        self.tap(*state.place("Measure"))
        self.tap(*self.wait_state(lambda s: s.value("place C_AreaOfPlg"), what="the menu").place("C_AreaOfPlg"))
        self.wait_state(lambda s: s.value("tool") != "0", what="the area tool")
        self.tap(*self.at(state, 250, 350))
        state = self.wait_state(lambda s: s.value("caption Label4(1)") not in (None, ""),
                                what="the area row")
        self.assertRegex(state.value("caption Label4(1)"), r"面积 = 24\.0")

    def test_a_held_finger_asks_for_help(self):
        self.open_page()
        state = self.state()
        before = state.value("help")
        x, y = state.place(SCISSORS)
        self.page.touch("touchStart", [(x, y)])
        self.page.evaluate("new Promise(r => setTimeout(r, 900))")
        self.page.touch("touchEnd", [])
        state = self.wait_state(lambda s: s.value("help") != before, what="the help")
        self.assertNotEqual(state.value("tool"), "9")

    def test_a_recording_replays_as_the_desktop_replays_it(self):
        data = fixture("pattern_play/every_figure_scissors_cut.vzl")
        self.server.put("lessons/cut.vzl", data)
        self.open_page("?open=lessons/cut.vzl")
        state = self.state()
        self.page.click(*state.place("Command6(2)"))
        def at_end(s):
            words = (s.value("playing") or "").split()
            return len(words) == 5 and words[2] == words[4] != "0"
        self.wait_state(at_end, timeout=120, what="the end of the replay")
        self.page.click(*self.state().place("Command6(4)"))  # pause: hold the last picture
        live = dump_json(bytes(self.page.evaluate("Array.from(window.vzkit.saveBytes())")))
        with tempfile.TemporaryDirectory() as folder:
            source, played = os.path.join(folder, "cut.vzl"), os.path.join(folder, "played.vzl")
            with open(source, "wb") as f:
                f.write(data)
            vzkit("play", source, "-o", played)
            with open(played, "rb") as f:
                desktop = dump_json(f.read())
        self.assertEqual(drawing_without_log(live), drawing_without_log(desktop))

    def compare_with_render(self, document):
        """The page's canvas against `vzkit render` of the same pattern: both
        put the origin at their centre at the start-up scale, so the part
        they share is compared. Gives the count of differing pixels, the
        pixels compared, and the box of dark (text) pixels in each."""
        data = pack(document)
        self.server.put("lessons/figures.vzl", data)
        self.open_page("?open=lessons/figures.vzl")
        with tempfile.TemporaryDirectory() as folder:
            source, picture = os.path.join(folder, "f.vzl"), os.path.join(folder, "f.png")
            with open(source, "wb") as f:
                f.write(data)
            vzkit("render", source, "-o", picture)
            with open(picture, "rb") as f:
                png = base64.b64encode(f.read()).decode()
        return self.page.evaluate(f"""(async () => {{
            const canvas = document.getElementById('Picture1');
            const image = new Image();
            image.src = 'data:image/png;base64,{png}';
            await image.decode();
            const w = Math.min(canvas.width, image.width), h = Math.min(canvas.height, image.height);
            const shown = canvas.getContext('2d').getImageData(
                Math.floor((canvas.width - w) / 2), Math.floor((canvas.height - h) / 2), w, h).data;
            const other = new OffscreenCanvas(image.width, image.height).getContext('2d');
            other.drawImage(image, 0, 0);
            const desktop = other.getImageData(
                Math.floor((image.width - w) / 2), Math.floor((image.height - h) / 2), w, h).data;
            const dark = (d) => {{
              const box = [w, h, -1, -1];
              for (let i = 0; i < d.length; i += 4) {{
                if (d[i] > 64 || d[i + 1] > 64 || d[i + 2] > 64) continue;
                const x = (i / 4) % w, y = Math.floor(i / 4 / w);
                box[0] = Math.min(box[0], x); box[1] = Math.min(box[1], y);
                box[2] = Math.max(box[2], x); box[3] = Math.max(box[3], y);
              }}
              return box;
            }};
            let n = 0;
            for (let i = 0; i < shown.length; i += 4)
              if (shown[i] !== desktop[i] || shown[i + 1] !== desktop[i + 1] || shown[i + 2] !== desktop[i + 2]) ++n;
            return {{differing: n, compared: w * h, page: dark(shown), desktop: dark(desktop)}};
        }})()""")

    def test_the_canvas_shows_what_the_desktop_renders(self):
        document = dump_json(fixture("pattern_play/every_figure_paint_and_styles.vzl"))
        drawing = document["Drawing"]
        labels = drawing["Labels"]

        # Figures, fills and line styles: the same pixels.
        drawing["Labels"], drawing["LabelCount"] = labels[:1], 0
        seen = self.compare_with_render(document)
        self.assertEqual(seen["differing"], 0, f"{seen['differing']} of {seen['compared']} pixels differ")

        # A label at a size both canvases show whole: the browser's and Qt's
        # rasterisers shade glyph edges differently, but the text stands in
        # the same place at the same size.
        for label in labels:
            label["FontSize"] = min(label["FontSize"], 120)
        drawing["Labels"], drawing["LabelCount"] = labels, len(labels) - 1
        seen = self.compare_with_render(document)
        self.assertGreater(seen["desktop"][2], seen["desktop"][0], "no text in the desktop's picture")
        for page, desktop in zip(seen["page"], seen["desktop"]):
            self.assertLessEqual(abs(page - desktop), 2, f"text at {seen['page']}, desktop {seen['desktop']}")

    def test_a_question_is_asked_in_the_page_in_the_chosen_script(self):
        self.open_page("?script=traditional")
        self.draw_rectangle(self.state(), (200, 150), (400, 300))
        words = ("是", "否", "取消")  # the same characters in both scripts
        for answer, shapes in (("取消", "1"), ("否", "0")):
            with self.subTest(answer=answer):
                self.page.click(*self.state().place("OpenNew"))
                state = self.wait_state(lambda s: s.value("question"), what="the question")
                self.assertTrue(state.value("question").endswith("[" + ", ".join(sorted(words)) + "]"),
                                state.value("question"))
                self.page.click(*state.place(f"question {answer}"))
                state = self.wait_state(lambda s: not s.value("question"), what="the answer")
                self.assertEqual(state.value("shapes"), shapes)

    def test_both_scripts(self):
        for script, tip in (("simplified", "相似缩放"), ("traditional", "相似縮放")):
            with self.subTest(script=script):
                self.open_page(f"?script={script}")
                self.assertEqual(self.state().value(f"tooltip {UNIFORM_SCALE}"), tip)
                self.tearDown()


if __name__ == "__main__":
    main()
