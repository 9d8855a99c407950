local BLACK, RED, BLUE = { 0, 0, 0 }, { 255, 0, 0 }, { 0, 0, 255 }

local function xy(point) return { point.x, point.y } end

local function sides(rect)
    return { rect.origin.x, rect.origin.y, rect.size.width, rect.size.height }
end

function Case.ASceneIsBuiltAndMovedByAnAction()
    Test.addAsset("red.png", Test.png(20, 20, 255, 0, 0))
    local scene, sprite = Scene:create(), Sprite:create("red.png")
    scene:addChild(sprite, 1)
    scene:addChild(ColorLayer:create(ColorRGBA8(0, 0, 255, 255), 200, 200))
    sprite:setPosition(50, 50)
    sprite:runAction(EaseIn:create(MoveTo:create(1, PointF(150, 50)), 2))
    Director:instance():runScene(scene)
    Expect.equal(Test.colorAt(50, 50), BLACK)

    Test.frames(30)
    Expect.near(xy(sprite:getPosition()), { 75, 50 }, 2)
    Test.frames(31)
    Expect.equal({ Test.colorAt(50, 50), Test.colorAt(150, 50), Test.colorAt(250, 50) },
        { BLUE, RED, BLACK })
    assert(Director:instance():getRunningScene() == scene)
end

function Case.AChildKeepsItsTagUnlessOneIsGiven()
    local parent, first, second = Node:create(), Node:create(), Node:create()
    first:setTag(7)
    parent:addChild(first, 2)
    parent:addChild(second, 1, 8)
    assert(parent:getChildByTag(7) == first and parent:getChildByTag(8) == second)

    local children = parent:getChildren()
    second:removeFromParent(true)
    Expect.equal({ children:getCount(), parent:getChildrenCount() }, { 2, 1 })
    assert(children:getAt(0) == second and children:getAt(2) == nil)
    Expect.equal(second:getParent(), nil)
end

function Case.BoundsLeaveOutInvisibleChildrenByDefault()
    local parent, shown, hidden = Node:create(), Node:create(), Node:create()
    parent:setPosition(PointF(5, 5))
    shown:setContentSize(SizeF(10, 10))
    hidden:setContentSize(SizeF(40, 20))
    hidden:setIsVisible(false)
    parent:addChild(shown)
    parent:addChild(hidden)
    Expect.near(sides(parent:getBoundRect()), { 5, 5, 10, 10 })
    Expect.near(sides(parent:getBoundRectAsSelf(false)), { 0, 0, 40, 20 })
end

function Case.EachPropertyOfANodeIsItsOwn()
    local values = {
        ScaleX = 2, ScaleY = 3, Rotation = 4, SkewX = 5, SkewY = 6, Tag = 7, Alpha = 0.5,
        IsVisible = false, IgnoreAlpha = true, IsTouchEnable = false, IsTouchChildren = false,
    }
    local function read(node)
        local found = {}
        for name in pairs(values) do found[name] = node["get" .. name](node) end
        return found
    end
    for name, value in pairs(values) do
        local node = Node:create()
        local expected = read(node)
        expected[name] = value
        node["set" .. name](node, value)
        Expect.equal(read(node), expected)
    end
end

function Case.ATimerRunsUntilItIsUnscheduled()
    local scheduler, ticks, id = Scheduler:instance(), {}, nil
    id = scheduler:schedule(function(elapsed)
        ticks[#ticks + 1] = elapsed
        if #ticks == 2 then scheduler:unschedule(id) end
    end, 0.04)
    Test.frames(20)
    Expect.near(ticks, { 0.05, 0.05 }, 0.001)
end

function Case.SoundGoesToTheJavaSide()
    Sound:instance():playMusic("theme.ogg", true)
    Sound:instance():playEffect("hit.ogg")
    local calls = Test.javaCalls("sound")
    Expect.equal({ calls[1][1], calls[1][2], calls[2][1], calls[2][2] },
        { "playMusic", "theme.ogg", "playEffect", "hit.ogg" })
end

function Case.TheValueFactoriesKeepTheOrderOfTheirArguments()
    local path = createBezierConfig(PointF(1, 2), PointF(3, 4), PointF(5, 6))
    Expect.equal({ xy(path.endPosition), xy(path.controlPoint1), xy(path.controlPoint2) },
        { { 1, 2 }, { 3, 4 }, { 5, 6 } })
    local blend = createBlendFunc(770.9, -1)
    Expect.equal({ tolua.type(blend), blend.source, blend.destination }, { "BlendFactors", 770, 0 })
    Expect.error("argument #3 is 'nil'; 'PointF' expected",
        createBezierConfig, PointF(), PointF(), nil)
end
