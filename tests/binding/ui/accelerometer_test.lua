function Case.ACallbackMayCloseItselfAndAnotherAndOpenANewOne()
    local heard, first, second = {}, nil, nil
    local function note(name)
        return function(_, sample) heard[#heard + 1] = name .. sample.x end
    end
    first = QXAccelerometer:open({}, function(self, sample)
        note("a")(self, sample)
        QXAccelerometer:close(first)
        QXAccelerometer:close(second)
        QXAccelerometer:open({}, note("d"))
    end)
    second = QXAccelerometer:open({}, note("b"))
    QXAccelerometer:open({}, note("c"))
    Accelerate(1, 0, 0)
    Accelerate(2, 0, 0)
    Expect.equal(heard, { "a1", "c1", "c2", "d2" })
    Test.frames()
    Expect.liveIds(2, 2)
end

function Case.PlainDeliveryAnswersANumberAndIsPolled()
    Expect.equal({ QXAccelerometer:open(), QXAccelerometer:open() }, { 1, 0 })
    Accelerate(0, 0.5, 0)
    Expect.equal(QXAccelerometer:getQXAcceleration(true).y, 0.5)
    QXAccelerometer:close()
    Accelerate(0, 1, 0)
    Expect.equal({ QXAccelerometer.isOpened, QXAccelerometer:getIsNew() }, { false, false })
    Expect.equal(QXAcceleration(1, 2, 3, 4).retain, nil)
end
