/*
 * Feeds made-up samples to the engine's accelerometer and checks what QXAccelerometer passes on,
 * sums up and keeps. `shake` plays the sensor, `Tilt` records the y of each sample its callback
 * gets, and the fake Java side tells whether the sensor is on. QXAccelerometer is reached through
 * static calls, so it has to be opened before a test shakes.
 */
#include "ui/accelerometer.h"

#include "support/matchers.h"
#include "support/scripts.h"
#include "support/stage.h"

namespace {

class Tilt : public engine::Object {
public:
    void onSample(engine::Object* sample) {
        heard.push_back(dynamic_cast<QXAcceleration&>(*sample).y);
        // Runs after the sample is recorded, so a script can tell the first call by the size of
        // `heard`.
        if (more) more();
    }

    std::vector<double> heard;
    std::function<void()> more;
};

class Accelerometer : public testing::Test {
protected:
    static void shake(double x, double y, double z) {
        // Every sample carries the timestamp 1, so a summed timestamp counts the samples.
        engine::Accelerometer::instance().deliver({x, y, z, 1});
    }

    support::FakeJavaSide& java = support::FakeJavaSide::instance();
    engine::Ref<Tilt> tilt = engine::make<Tilt>();
};

TEST_F(Accelerometer, SumsEverySampleAndPassesOnThoseThatReachTheThreshold) {
    QXAccelerometer::open(tilt, &Tilt::onSample);
    QXAccelerometer::setDistance(0.5);
    shake(0.1, -0.25, 0.3);
    EXPECT_FALSE(QXAccelerometer::getIsNew());
    shake(0.1, -0.5, 0);
    EXPECT_THAT(tilt->heard, testing::ElementsAre(-0.5));
    EXPECT_FALSE(QXAccelerometer::open());
    // The sample held back by the threshold is in the sum as well: -0.25 + -0.5 = -0.75, from two
    // samples.
    EXPECT_EQ(QXAccelerometer::getAllQXAcceleration()->y, -0.75);
    EXPECT_EQ(QXAccelerometer::getAllQXAcceleration()->timestamp, 2);

    QXAccelerometer::close();
    QXAccelerometer::open();
    EXPECT_EQ(QXAccelerometer::getAllQXAcceleration()->y, 0);
}

TEST_F(Accelerometer, KeepsTheFirstSampleUntilItIsConsumed) {
    QXAccelerometer::open();
    shake(1, 0, 0);
    EXPECT_THAT(support::logOf([] { shake(2, 0, 0); }),
                testing::HasSubstr("didAccelerate is not new!!"));
    EXPECT_EQ(QXAccelerometer::getCurrentQXAcceleration()->x, 2);
    // Passing true consumes the kept sample, which makes room for the 3. Passing false only looks,
    // so that one is still new afterwards.
    EXPECT_EQ(QXAccelerometer::getQXAcceleration(true)->x, 1);
    shake(3, 0, 0);
    EXPECT_EQ(QXAccelerometer::getQXAcceleration(false)->x, 3);
    EXPECT_TRUE(QXAccelerometer::getIsNew());
}

TEST_F(Accelerometer, SwitchesTheSensorOffWithTheLastCallbackButNotForAnUnknownId) {
    QXAccelerometer::open();
    QXAccelerometer::close(1);
    EXPECT_TRUE(java.isAccelerometerEnabled);

    const int first = QXAccelerometer::open(tilt, &Tilt::onSample);
    const int second = QXAccelerometer::open(tilt, &Tilt::onSample);
    QXAccelerometer::close(first);
    EXPECT_TRUE(java.isAccelerometerEnabled);
    QXAccelerometer::close(second);
    EXPECT_FALSE(java.isAccelerometerEnabled);
    // After a frame the callbacks' references are gone, and only the fixture's own is left.
    support::runFrames();
    EXPECT_EQ(tilt->getRetainCount(), 1U);
}

TEST_F(Accelerometer, StartsACallbackThatAnotherAddsWithTheNextSample) {
    support::Scripts scripts;
    const std::string count =
        scripts.run("heard = 0 return registerQXLuaFunction(function() heard = heard + 1 end)");
    tilt->more = [&] {
        // Only the first sample adds the script callback, which therefore counts 0 after that
        // sample and 1 after the second.
        if (tilt->heard.size() == 1) QXAccelerometer::open(1000, std::stoi(count));
    };
    QXAccelerometer::open(tilt, &Tilt::onSample);
    shake(0, 1, 0);
    EXPECT_EQ(scripts.run("return heard"), "0");
    shake(0, 1, 0);
    EXPECT_EQ(scripts.run("return heard"), "1");
}

}  // namespace
