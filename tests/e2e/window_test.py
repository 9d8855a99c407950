"""The host in a real window, worked with a real pointer and keyboard."""

import io
import subprocess
import wave

import play_test
from harness import TIMEOUT, GameTest
from pictures import RED


def silence():
    file = io.BytesIO()
    with wave.open(file, "wb") as sound:
        sound.setparams((1, 2, 8000, 0, "NONE", ""))
        sound.writeframes(bytes(1600))
    return file.getvalue()


class Window(GameTest):
    def setUp(self):
        super().setUp()
        self.open_display()

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *arguments], env=self.environment, text=True,
                                       timeout=TIMEOUT).strip()

    def window(self, *criteria):
        """Waits for the window and gives it the keyboard, as no window manager is there to."""
        window = self.xdotool("search", "--sync", "--onlyvisible", *criteria)
        self.xdotool("windowfocus", "--sync", window)
        return window

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    def test_draws_what_a_headless_run_draws_and_prints_no_trace(self):
        self.pack(play_test.SQUARE + play_test.FIELD + """
            Sound:instance():playMusic("static/a.wav", true)
            Sound:instance():playEffect("static/a.wav")
            QXMBProgressHUD:getInstance():show(true)
            QXAlertView:alertWithOneButton("Title", "消息", "fine", function() print("fine") end)
        """, {**play_test.RED_PNG, "static/a.wav": silence()})
        lines = "frames 1; pause; lose-context; resume; frames 60; button 1; screenshot "
        run = self.play(lines + "window.png")
        self.assertEqual(run.lines, ["fine"])
        self.assertNotRegex(run.stderr, "Exception|cannot play")
        del self.environment["DISPLAY"]
        self.play(lines + "headless.png")
        self.assertEqual(self.picture("window.png").at(50, 910), RED)
        self.assertEqual(self.picture("window.png"), self.picture("headless.png"))

    def test_the_mouse_the_keyboard_and_a_dialog(self):
        self.pack(play_test.FIELD + play_test.SQUARE + """
            function ask()
                local box = QXInputBox()
                box:setTitle("Who")
                box:addButton("Save", function(text) print("saved", text); Continue() end)
                box:show()
            end
            local shown
            Scheduler:instance():schedule(function()
                if shown == Field:getString() then return end
                shown = Field:getString()
                print("field", shown)
                if shown == "ac" then Continue() end
            end, 0)
        """, play_test.RED_PNG)
        host = self.start("wait 60; call ask; wait 60")
        self.await_line("field\t")
        game = self.window("--class", "^ulvo-host$")
        self.click(game, 20, 940)
        self.await_line("CLICK\t10\t10")
        self.click(game, 320, 480)
        self.xdotool("key", "a")
        self.await_line("field\ta")
        self.xdotool("key", "b", "BackSpace", "c")
        self.await_line("field\tac")
        self.click(self.window("--name", "^Who$"), 100, 50)
        # Nothing outside tells when Swing has passed the focus on to the field.
        self.xdotool("sleep", "2", "key", "m", "e", "Return")
        self.assertEqual(self.finish(host).printed[-1], "saved\tme")

    def test_minimising_pauses(self):
        self.pack("""
            Scheduler:instance():schedule(function(elapsed)
                if elapsed == 0 then print("no time passed") end
            end, 0)
        """)
        self.start(None)
        self.await_line("no time passed")
        game = self.window("--class", "^ulvo-host$")
        self.xdotool("windowunmap", "--sync", game, "sleep", "0.2", "windowmap", game)
        self.await_line("no time passed", times=2)
