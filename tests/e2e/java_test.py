"""What crosses between the library and the Java classes."""

import os
import subprocess
from pathlib import Path

from harness import GameTest


class Dialogs(GameTest):
    def test_buttons_reach_the_handlers_of_the_newest_dialog(self):
        self.pack("""
            local function says(word) return function(...) print(word, ...) end end
            QXAlertView:alertWithTwoButton("two", "m", "no", says "no", "yes", says "yes")
            QXAlertView:alertWithOneButton("one", "m", "fine", says "fine")
            QXAlertView:alert("plain", "m")
            local box = QXInputBox()
            box:setTitle("Name")
            box:setText("as shown")
            box:addButton("cancel", says "cancel")
            box:addButton("save", says "save")
            box:show()
            box:show()
        """)
        run = self.play("button 2  龙 😀; button 1; button 1; button 1; button 2")
        self.assertEqual(run.printed, ["save\t 龙 😀", "cancel\tas shown", "fine", "yes"])
        self.assertEqual(run.calls("inputBox"), [["Name", "Description"]] * 2)
        self.assertEqual(run.calls("alert"), [["plain", "m"]])
        self.assertRegex(run.lines[2], r'\["alertWithTwoButton","two","m","no",\d+,"yes",\d+\]$')

    def test_trace_lines_keep_their_place_among_what_scripts_print(self):
        self.pack(r"""
            print("before")
            QXMBProgressHUD:getInstance():show(true)
            print("between")
            Sound:instance():playMusic("a.wav", true)
            QXAlertView:alert("😀 \"\\\n\1", "a\255b\237\160\128")
            AppInformation:getInstance():getRealFileName("missing.png")
        """)
        run = self.play()
        self.assertEqual(run.lines[2:-1], [
            "before", '[java] ["showProgress",1]', "between",
            '[java] ["sound","playMusic","a.wav",true]',
            r'[java] ["alert","😀 \"\\\n\u0001","a�b�"]'])
        self.assertEqual(run.trace[-1][:2], ["messageBox", "错误"])


class Calls(GameTest):
    def test_leave_no_local_reference_behind(self):
        # All in one native call, with far more than the heap holds going in and coming out.
        self.environment["JAVA_TOOL_OPTIONS"] += " -Xmx32m"
        self.pack("""
            local fontName = ("x"):rep(2 ^ 20)
            for _ = 1, 64 do
                decryptFile("static/large")
                QXTextNode:node("text", fontName, -1)
            end
        """, {"static/large": bytes(2**20)})
        self.assertNotIn("OutOfMemoryError", self.play().stderr)

    def test_a_method_that_is_missing_or_throws_gives_the_default(self):
        sources = [
            self.write("uuid.java", "package com.vostrel.ulvo; public class uuid {}"),
            self.write("QXInputBox.java", """package com.vostrel.ulvo; public class QXInputBox {
                QXInputBox() { throw new IllegalStateException("no room"); } }"""),
        ]
        javac = Path(os.environ.get("ULVO_JDK", "/usr"), "bin/javac")
        subprocess.run([javac, "-d", self.folder / "broken", *sources], check=True)
        self.environment["JAVA_TOOL_OPTIONS"] += " -Xbootclasspath/a:broken"
        self.pack('QXInputBox():show(); print(getCFUUID()); QXAlertView:alert("still", "here")')
        run = self.play()
        self.assertEqual(run.printed, ["android_pid"])
        self.assertEqual(run.trace[2:], [["alert", "still", "here"]])
        self.assertIn("getUUID failed: java.lang.NoSuchMethodError", run.stderr)
        self.assertIn("IllegalStateException: no room", run.stderr)


class Text(GameTest):
    def draw(self, *labels):
        """A picture of each label: the arguments of QXTextNode:node, in the window's middle."""
        self.pack("""
            function show(arguments)
                Stage:removeAllChildren(true)
                local label = loadstring("return QXTextNode:node(" .. arguments .. ")")()
                label:setPosition(160, 240)
                Stage:addChild(label)
            end
        """)
        self.play("".join(f"call show {label}; frames 1; screenshot {i}.png\n"
                          for i, label in enumerate(labels)))
        return [self.picture(f"{i}.png") for i in range(len(labels))]

    def test_has_nine_alignments(self):
        codes = [10 * vertical + horizontal for vertical in (1, 2, 3) for horizontal in (1, 2, 3)]
        pictures = self.draw(*(f'"H", SizeF(320, 480), {code}, "Arial", 20' for code in codes))
        for code, picture in zip(codes, pictures):
            left, top, right, bottom = picture.ink()
            with self.subTest(code):
                self.assertAlmostEqual((left + right) / 2, (15, 625, 320)[code % 10 - 1], delta=4)
                self.assertAlmostEqual((top + bottom) / 2, (24, 936, 480)[code // 10 - 1], delta=4)

    def test_wraps_at_the_box_and_at_line_feeds(self):
        wrapped, broken, line = self.draw('"HHH HHH", SizeF(60, 0), 11, "Arial", 20',
                                          r'"HHH\nHHH", SizeF(60, 0), 11, "Arial", 20',
                                          '"HHH HHH", "Arial", 20')
        self.assertEqual(wrapped, broken)
        (left, top, right, bottom), (start, ceiling, end, floor) = wrapped.ink(), line.ink()
        self.assertGreater(bottom - top, 2 * (floor - ceiling))
        self.assertGreater(end - start, 2 * (right - left))

    def test_has_chinese_glyphs_in_any_font(self):
        for picture in self.draw('"一", "Arial", 50', '"一", "DejaVu Serif", 50'):
            left, top, right, bottom = picture.ink()  # One flat stroke, not a missing glyph's box.
            self.assertGreater(right - left, 4 * (bottom - top))

    def test_is_refused_beyond_all_measure(self):
        pictures = self.draw('"H", "Arial", 1e9', '"H", "Arial", -5', '("H"):rep(1e6), "Arial", 9',
                             '("H"):rep(6e4), "Arial", 9', r'("H\n"):rep(3e4), "Arial", 9',
                             '"H", SizeF(1e9, 1e9), 33, "Arial", 9')
        self.assertEqual([picture.ink() for picture in pictures], [None] * 6)
