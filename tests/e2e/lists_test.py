"""Lists and tabs that a script builds, under a finger in the real host."""

from harness import GameTest

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)

# The window is 320 by 480 points of two pixels each.
COMMON = """
Stage:addChild(QXTouchDelegate:instance())

function Tile(index, width, height)
    local shade = function(turn) return index % 3 == turn and 255 or 0 end
    local tile = QXBaseButton:node("tile")
    tile:setContentSize(SizeF(width, height))
    tile:addChild(ColorLayer:create(ColorRGBA8(shade(0), shade(1), shade(2), 255), width, height))
    return tile
end

function ShowLazily(list, width, height)
    list:setVisibleRect(RectF(0, 0, 320, 480), 0, 0, 1)
    list:setLuaRequestElementCallback(0, function(slot)
        local tile = Tile(slot, width, height)
        tile:getEventDispatcher():addEventListenerScript(
            InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_CLICK"), 0,
            function() print("click " .. slot) end, 0)
        list:insertElement(tile, slot, true)
        list:checkAndRequestElements(true)
    end)
    list:refresh()
    Stage:addChild(list)
    function Report() print(("%.0f"):format(list:getScrollDistance())) end
end
"""


def drag(x, y, steps):
    """Presses at a pixel, moves by each (dx, dy), and lifts."""
    lines = [f"down 0 {x} {y}"]
    for dx, dy in steps:
        x, y = x + dx, y + dy
        lines.append(f"move 0 {x} {y}")
    return "; ".join([*lines, f"up 0 {x} {y}"])


class Lists(GameTest):
    def play_steps(self, *steps):
        return self.play("; ".join(["frames 1", *steps]))

    def color(self, name, x, y):
        return tuple(self.picture(name).at(x, y))[:3]

    def test_a_drag_starts_at_the_threshold_takes_the_click_and_coasts(self):
        self.pack(COMMON + "ShowLazily(QXVerSingleColScroller:node(0, 1000), 320, 100)")
        run = self.play_steps(
            "down 0 320 500; move 0 320 488; call Report; up 0 320 488",
            "down 0 320 500; move 0 320 488; move 0 320 478; call Report; up 0 320 478",
            drag(320, 900, [(0, -16)] * 4), "call Report; frames 90; call Report",
            "screenshot rest.png")
        # Steps of 8 points are 480 a second, which lasts one second and 240 points.
        self.assertEqual(run.printed, ["0", "click 2", "11", "43", "283"])
        self.assertEqual([self.color("rest.png", 320, y) for y in (30, 38, 950)],
                         [BLUE, RED, GREEN])

    def test_a_coast_overshoots_the_end_and_returns(self):
        self.pack(COMMON + "ShowLazily(QXVerSingleColScroller:node(0, 8), 320, 100)")
        run = self.play_steps(drag(320, 900, [(0, -40)] * 2), *["frames 1; call Report"] * 70)
        distances = [int(line) for line in run.printed]
        self.assertTrue(320 + 60 < max(distances) <= 320 + 80, distances)
        self.assertEqual(distances[-2:], [320, 320])

    def test_pages_snap_with_and_without_gaps(self):
        for gap in (0, 40):
            with self.subTest(gap=gap):
                self.pack(COMMON + f"ShowLazily(QXHorPageScroller:node({gap}, 5), 320, 480)")
                flick, creep = [(-10, 0)] * 4, [(-2, 0)]
                run = self.play_steps(*[
                    drag(600, 400, steps) + "; frames 40; call Report"
                    for steps in (flick, creep * 100, creep * 250, flick)
                ], "screenshot page.png")
                self.assertEqual(run.printed, [str(-page * (320 + gap)) for page in (1, 1, 2, 3)])
                self.assertEqual([self.color("page.png", x, 400) for x in (0, 639)], [RED, RED])

    def test_a_tab_comes_back_as_it_was_left(self):
        # One grid stands behind both tabs, so only the controller can tell their places apart.
        self.pack(COMMON + """
            local buttons, items, views = Array:create(), Array:create(), Array:create()
            for index = 0, 19 do items:add(Tile(index, 320, 100)) end
            local grid = QXScroller:node(items, RectF(0, 0, 320, 400), false, 4, 1, 320, 100)
            for index = 0, 1 do
                local button = Tile(index, 160, 80)
                button:setPosition(160 * index, 400)
                Stage:addChild(button)
                buttons:add(button)
                views:add(grid)
            end
            local container = Node:create()
            Stage:addChild(container)
            Navigation = QXViewNavController(container, buttons, views, 0, true)
            function Report()
                print(Navigation:getTabControl():getCurrentIndex(), grid:getContainerPosition().y)
            end
        """)
        scroll = drag(320, 900, [(0, -300), (0, 0)])
        first, second = (drag(x, 80, []) + "; call Report" for x in (160, 480))
        run = self.play_steps(scroll, second, scroll, first, second)
        self.assertEqual(run.printed, ["1\t150", "0\t150", "1\t300"])
