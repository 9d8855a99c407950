"""The lines of a play file, and the host's answers to bad input."""

import socket

from harness import GameTest
from pictures import BLACK, BLUE, RED, png

CLOCK = """
    Scheduler:instance():schedule(function(elapsed) print(("%.7f"):format(elapsed)) end, 0)
"""
TOUCHABLE = """
    if not QXTouchDelegate:instance():getParent() then Stage:addChild(QXTouchDelegate:instance()) end
"""
# A red square of 100 pixels in the window's bottom-left corner, which reports its touches.
SQUARE = TOUCHABLE + """
    local square = Sprite:create("static/red.png")
    square:setPosition(25, 25)
    Stage:addChild(square)
    local events = QXObjectEventDispathcerCenter:instance():createOrGetEventDispatcherByNode(square)
    for _, name in ipairs{"DOWN", "MOVE", "CLICK"} do
        local kind = InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_" .. name)
        events:addEventListenerScript(kind, 0, function(event)
            print(name, event:getTouchLocation().x, event:getTouchLocation().y)
        end, 0)
    end
"""
RED_PNG = {"static/red.png": png(100, 100, RED)}
# A text field that fills the window.
FIELD = TOUCHABLE + """
    Field = QXInputTextNode:node("name", SizeF(320, 480), 33, "Arial", 20)
    Field:setPosition(160, 240)
    Stage:addChild(Field)
"""


class Lines(GameTest):
    def test_frames_are_exact_and_no_time_passes_in_a_pause(self):
        self.pack(CLOCK)
        run = self.play("# a comment; frames 2; ; frames 0; frames 1; pause; frames 9; resume; "
                        "frames 2")
        self.assertEqual(run.printed, ["0.0000000", "0.0166667", "0.0166667",
                                       "0.0000000", "0.0166667"])

    def test_wait_ends_with_the_scripts_signal_or_fails(self):
        self.pack("""
            local timer
            timer = Scheduler:instance():schedule(function()
                Scheduler:instance():unschedule(timer)
                Continue()
            end, 0.2)
        """)
        run = self.play("wait 60; call print one; call Continue; wait 0; call print two; "
                        "wait 0.1; call print three", status=1)
        self.assertEqual(run.printed, ["one", "two"])
        self.assertIn("test.play:6: 'wait 0.1'", run.stderr)

    def test_touches_and_screenshots_are_in_frame_pixels_from_the_top(self):
        self.pack(SQUARE, RED_PNG)
        run = self.play("frames 1; down 4 45 1235; move 4 90 1190; cancel 4 90 1190; "
                        "down 5 45 1235; down 4 9 1271; up 4 9 1271; screenshot a.png",
                        "--size", "720x1280")
        self.assertEqual(run.printed, ["DOWN\t20\t20", "MOVE\t40\t40", "DOWN\t4\t4", "CLICK\t4\t4"])
        picture = self.picture("a.png")
        self.assertEqual((picture.width, picture.height), (720, 1280))
        self.assertEqual([picture.at(1, 1278), picture.at(110, 1170), picture.at(115, 1165)],
                         [RED, RED, BLACK])

    def test_typing_goes_to_the_touched_field(self):
        self.pack(FIELD + "function show() print(Field:getString()) end")
        run = self.play("type lost; backspace; frames 1; down 0 320 480; up 0 320 480; "
                        "type a 龙😀; backspace; type !; call show")
        self.assertEqual(run.printed, ["a 龙!"])
        self.assertEqual(run.calls("keyboard"), [[True]])

    def test_the_sensor_and_the_network_reach_the_scripts(self):
        self.pack("""
            QXAccelerometer:open(0, function(sample) print(sample.x, sample.y, sample.z) end)
            function show() print(AppInformation:getInstance().networkType) end
        """)
        run = self.play("accelerate 0.1 -2 3e2; network mobile; call show; network Mobile; "
                        "call show; network wifi; call show; call noSuchGlobal")
        self.assertEqual(run.printed, ["0.1\t-2\t300", "3", "1", "2"])

    def test_the_picture_comes_back_after_a_lost_context(self):
        self.pack(SQUARE + """
            local label = QXTextNode:node("龙 text", "Arial", 30)
            label:setPosition(160, 400)
            Stage:addChild(label)
            function addBlue()
                local sprite = Sprite:create("static/blue.png")
                sprite:setPosition(160, 240)
                Stage:addChild(sprite, 0, 7)
            end
            function dropBlue() Stage:getChildByTag(7):removeFromParent(true) end
        """, {**RED_PNG, "static/blue.png": png(8, 8, BLUE)})
        # A texture made before the reload gets a GL name that an old one still remembers.
        self.play("frames 1; screenshot before.png; pause; lose-context; screenshot kept.png; "
                  "resume; call addBlue; frames 2; screenshot during.png; frames 30; "
                  "screenshot both.png; call dropBlue; frames 1; purge; frames 1; "
                  "screenshot after.png")
        before, during = self.picture("before.png"), self.picture("during.png")
        self.assertEqual(before.at(50, 910), RED)
        self.assertEqual(self.picture("kept.png"), before)
        self.assertNotIn(during.at(50, 910), (RED, BLUE))
        self.assertEqual(self.picture("both.png").at(320, 480), BLUE)
        self.assertEqual(self.picture("after.png"), before)

    def test_the_end_flushes_everything_and_waits_for_no_transfer(self):
        with socket.create_server(("127.0.0.1", 0)) as silent:
            self.pack(f"""
                CommunicationManager:instance():addJsonTask("{{}}",
                    "http://127.0.0.1:{silent.getsockname()[1]}/")
                AppInformation:fileDebugLog("last words")
                io.write("no line feed")
            """)
            run = self.play("frames 30")
        self.assertEqual(run.printed, ["no line feed"])
        self.assertIn("last words", self.log())


class BadInput(GameTest):
    def assert_refused(self, process, status, words):
        run = self.finish(process, status=status)
        complaints = [line for line in run.stderr.splitlines() if line.startswith("ulvo-host: ")]
        self.assertEqual(len(complaints), 1, run.stderr)
        self.assertIn(words, complaints[0])
        return run

    def test_help_names_the_options_and_the_lines(self):
        text = "\n".join(self.finish(self.start_host("--help")).lines)
        self.assertRegex(text, "(?s)^usage: ulvo-host GAME.apk.*--external DIR.*lose-context")

    def test_on_the_command_line(self):
        self.pack("")
        self.write("text.apk", "no archive")
        for arguments, status, words in [
            ("", 2, "no package"),
            ("game.apk --fast", 2, "'--fast'"),
            ("game.apk other.apk", 2, "'other.apk'"),
            ("game.apk --data", 2, "--data needs a value"),
            ("game.apk --size 0x960", 2, "'0x960'"),
            ("game.apk --size 99999999999x1", 2, "'99999999999x1'"),
            ("missing.apk --headless", 1, "missing.apk: no such file"),
            ("text.apk --headless", 1, "text.apk"),
            ("game.apk --play missing.play", 1, "missing.play: no such file"),
            ("game.apk --data text.apk", 1, "text.apk: a file is in the way"),
            ("game.apk --data data", 1, "no display"),
        ]:
            with self.subTest(arguments):
                self.assert_refused(self.start_host(*arguments.split()), status, words)

    def test_a_malformed_line_stops_the_host_before_the_launch(self):
        self.pack('print("launched")')
        for line in ["jump", "frames", "frames -1", "frames 1.5", "frames 99999999999", "wait NaN",
                     "down 0 1", "pause now", "call", "screenshot "]:
            with self.subTest(line):
                run = self.assert_refused(self.start("frames 1; " + line), 2, f".play:2: '{line}'")
                self.assertEqual((run.lines, run.stderr.count("\n")), ([], 1))

    def test_a_line_that_cannot_be_carried_out(self):
        self.pack('QXAlertView:alert("Title", "")')
        for lines, words in [("button 2", "has no button 2"), ("button 0", "has no button 0"),
                             ("button 1; button 1", "no alert or input box is open"),
                             ("screenshot nowhere/a.png", "cannot write nowhere/a.png")]:
            with self.subTest(lines):
                self.assert_refused(self.start(lines), 1, words)
