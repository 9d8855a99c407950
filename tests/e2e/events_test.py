"""Touches through the host's entries, and what base nodes draw."""

from harness import GameTest
from pictures import BLACK, GREEN, RED

# Buttons "a" and "b" on a panel "p". Each prints the touch events that it hears.
PANEL = """
    local function box(parent, name, x, y, width, height)
        local node = QXBaseNode:node()
        node:setPosition(x, y)
        node:setContentSize(SizeF(width, height))
        parent:addChild(node)
        for _, event in ipairs{"DOWN", "UP", "UP_ANYWAY", "CLICK", "CLICK_ACCURATE", "MOVE",
                               "MOVE_SENSITIVE", "MOVE_ROLL", "MOVE_ROLL_OUT", "MOVE_ROLL_IN"} do
            node:getEventDispatcher():addEventListenerScript(
                InitStaticInt:getEventTypeFromStr("TOUCH_EVENT_" .. event), {}, function()
                    print(event .. ":" .. name)
                    if event .. ":" .. name == RemoveOn then node:removeFromParent(true) end
                end, 0)
        end
        return node
    end
    Stage:addChild(QXTouchDelegate:instance())
    local panel = box(Stage, "p", 0, 380, 320, 100)
    box(panel, "a", 0, 0, 100, 100)
    box(panel, "b", 200, 0, 100, 100)

    function removeOn(heard) RemoveOn = heard end
    function countIds() print((require("runtime.callbacks").liveCounts())) end
"""
ON_A, ON_B = "100 100", "500 100"


class Touches(GameTest):
    def heard(self, lines):
        """What was printed between the dashes that each line ends with."""
        self.pack(PANEL)
        run = self.play("frames 1\n" + "".join(f"{line}; call print -\n" for line in lines))
        return [part.strip() for part in " ".join(run.printed).split("-")[:-1]]

    def expect(self, *steps):
        self.assertEqual(self.heard(line for line, _ in steps), [heard for _, heard in steps])

    def test_two_fingers_each_keep_their_own_order_of_events(self):
        self.expect(
            (f"down 0 {ON_A}", "DOWN:a DOWN:p"),
            (f"down 1 {ON_B}", "DOWN:b DOWN:p"),
            (f"move 0 {ON_A}",
             "MOVE_SENSITIVE:a MOVE_SENSITIVE:p MOVE_ROLL:a MOVE_ROLL:p MOVE:a MOVE:p"),
            (f"move 0 {ON_B}", "MOVE_ROLL_OUT:a MOVE_ROLL_IN:b MOVE_SENSITIVE:p "
                               "MOVE_ROLL:b MOVE_ROLL:p MOVE:a MOVE:p"),
            (f"up 1 {ON_B}", "UP:b UP:p UP_ANYWAY:b UP_ANYWAY:p "
                             "CLICK_ACCURATE:b CLICK_ACCURATE:p CLICK:b CLICK:p"),
            (f"up 0 {ON_B}", "UP:b UP:p UP_ANYWAY:a UP_ANYWAY:p CLICK_ACCURATE:p CLICK:a CLICK:p"),
            (f"down 0 {ON_A}; cancel 0 {ON_A}; up 0 {ON_A}", "DOWN:a DOWN:p"))

    def test_a_node_that_its_listener_removes_hears_the_touch_out_and_then_dies(self):
        self.expect(
            (f"call removeOn DOWN:a; down 0 {ON_A}; frames 2; call countIds", "DOWN:a DOWN:p 30"),
            (f"up 0 {ON_A}; frames 2; call countIds",
             "UP:p UP_ANYWAY:a UP_ANYWAY:p CLICK_ACCURATE:p CLICK:a CLICK:p 20"),
            (f"call removeOn UP:p; down 0 {ON_B}; up 0 {ON_B}; frames 2; call countIds",
             "DOWN:b DOWN:p UP:b UP:p UP_ANYWAY:b UP_ANYWAY:p "
             "CLICK_ACCURATE:b CLICK_ACCURATE:p CLICK:b CLICK:p 0"))


class BaseNodes(GameTest):
    def test_nested_clips_show_their_overlap_on_a_surface_of_another_scale(self):
        self.pack("""
            local outer, inner = QXBaseNode:node(), QXBaseNode:node()
            outer:setScissorRect(RectF(0, 0, 100, 100))
            outer:setPosition(20, 40)
            inner:setScissorRect(RectF(60, -40, 200, 80))
            inner:addChild(ColorLayer:create(ColorRGBA8(255, 0, 0, 255), 320, 480))
            outer:addChild(inner)
            Stage:addChild(outer)
        """)
        self.play("frames 1; screenshot a.png", "--size", "960x1440")
        self.assertEqual(self.picture("a.png").ink(), (240, 1200, 360, 1320))

    def test_the_grey_overlay_of_a_scaled_and_turned_node_covers_just_that_node(self):
        self.pack("""
            local node = QXBaseNode:node()
            node:addChild(ColorLayer:create(ColorRGBA8(255, 0, 0, 255), 40, 20))
            node:setPosition(100, 100)
            node:setScale(2)
            node:setRotation(90)
            Stage:addChild(node)
            function grey() node:setIsGrey(true) end
        """)
        self.play("frames 1; screenshot plain.png; call grey; frames 1; screenshot grey.png")
        plain, grey = self.picture("plain.png"), self.picture("grey.png")
        left, top, right, bottom = plain.ink()
        self.assertEqual((right - left, bottom - top), (80, 160))
        self.assertEqual(grey.ink(), plain.ink())
        inside = [(x, y) for x in (left + 4, right - 5) for y in (top + 4, bottom - 5)]
        self.assertEqual({grey.at(*point) for point in inside}, {(76,) * 3})

    def test_the_grey_overlay_and_text_come_back_after_a_lost_context(self):
        self.pack("""
            local node = QXBaseNode:node()
            node:addChild(ColorLayer:create(ColorRGBA8(255, 0, 0, 255), 50, 50))
            node:addChild(ColorLayer:create(ColorRGBA8(0, 255, 0, 255), 50, 25))
            Stage:addChild(node)
            local field = QXInputTextNode:node("龙 name", SizeF(320, 100), 12, "Arial", 20)
            field:setPosition(160, 430)
            Stage:addChild(field)
            function grey() node:setIsGrey(true) end
        """)
        self.play("frames 1; screenshot plain.png; call grey; frames 1; screenshot grey.png; "
                  "pause; lose-context; resume; frames 30; screenshot again.png")
        plain, grey = self.picture("plain.png"), self.picture("grey.png")
        points = (50, 880), (50, 940), (110, 940)
        self.assertEqual([plain.at(*point) for point in points], [RED, GREEN, BLACK])
        self.assertEqual([grey.at(*point) for point in points], [(76,) * 3, (150,) * 3, BLACK])
        _, top, right, _ = grey.ink()
        self.assertTrue(top < 20 and right > 620, "the text is in the top right corner")
        self.assertEqual(self.picture("again.png"), grey)
