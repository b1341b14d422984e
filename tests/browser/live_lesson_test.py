#!/usr/bin/env python3
"""export-course --live: the lesson folder opened straight from the disk
(file://, where the browser fetches nothing) opens the courseware live, on
its first page, and turns its pages."""

import os
import shutil
import tempfile

from harness import PageTestCase, SITE, dump_json, fixture, main, pack, vzkit


class LiveLessonTest(PageTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="vzkit-lesson-")
        course = os.path.join(cls.folder, "course")
        os.makedirs(course)
        cls.pages = [fixture("pattern_file/every_figure_linked.vzl"),
                     fixture("pattern_file/sample.vzl")]
        for name, data in zip(("一.vzl", "Two.vzl"), cls.pages):
            with open(os.path.join(course, name), "wb") as f:
                f.write(data)
        # Stored as a Windows system stored them: another letter case, "\".
        with open(os.path.join(course, "unit.vzc"), "wb") as f:
            f.write(pack({"CourseName": "C:\\lessons\\unit.vzc",
                          "Pages": ["", "一.vzl", ".\\TWO.VZL"], "PageCount": 2}, ".vzc"))
        os.environ["VZKIT_WEB_SITE"] = SITE
        vzkit("export-course", os.path.join(course, "unit.vzc"), "-o", os.path.join(cls.folder, "live"),
              "--live", "--script", "traditional")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def test_the_folder_opens_live_from_the_disk(self):
        self.page = self.browser.new_page(width=self.width, height=self.height)
        self.page.goto("file://" + os.path.join(self.folder, "live", "index.html"))
        self.page.evaluate("window.vzkit.ready.then(() => true)", timeout=120)
        state = self.state()
        self.assertEqual(state.value("course page"), "1 of 2 auto=0")
        self.assertEqual(state.value("shapes"), str(dump_json(self.pages[0])["Drawing"]["ShapeCount"]))
        # In the script the teacher chose, and drawn on like any page.
        self.assertEqual(state.value("tooltip Command10(1)"), "相似縮放")

        self.page.click(*state.place("Command4"))
        state = self.wait_state(lambda s: s.value("course page") == "2 of 2 auto=0", what="page two")
        self.assertEqual(state.value("shapes"), str(dump_json(self.pages[1])["Drawing"]["ShapeCount"]))


if __name__ == "__main__":
    main()
