/*
 * Builds particle systems from small property lists and checks their motion, number, looks and
 * cost. The emitter is first stepped alone with whole seconds, where positions can be worked out
 * by hand; then whole systems run on a stage at sixty frames a second. Tests on ParticleKinds run
 * once with quads and once with point sprites, which have to give the same picture. All lists come
 * from describe, where a test names only the entries that differ.
 */
#include <map>

#include "engine/io/file_utils.h"
#include "engine/particles/particle_system.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;

namespace {

using Kind = ParticleSystem::Kind;
using Entries = std::map<std::string, std::string>;

/// Sixty still, white, 10-point particles a second that live for a second, with these changes.
Ref<Dictionary> describe(Entries entries = {}) {
    // Merging keeps the keys that are already there, so the caller's entries win over these
    // defaults. A duration of -1 never ends, and a finish size of -1 keeps the size at the start.
    entries.merge(Entries{{"maxParticles", "60"},
                          {"duration", "-1"},
                          {"particleLifespan", "1"},
                          {"startParticleSize", "10"},
                          {"finishParticleSize", "-1"},
                          {"textureFileName", "spark.png"}});
    for (const std::string channel : {"Red", "Green", "Blue", "Alpha"}) {
        entries.merge(Entries{{"startColor" + channel, "1"}, {"finishColor" + channel, "1"}});
    }
    auto list = make<Dictionary>();
    for (const auto& [key, text] : entries) list->set(key, make<String>(text));
    return list;
}

class Particles : public testing::Test {
protected:
    // The list is named "fx/fire.plist" below, so its "spark.png" is looked for in the same
    // folder.
    Particles() { stage.java.package["fx/spark.png"] = png(8, 8, white); }

    ParticleSystem* create(Entries entries = {}, Kind kind = Kind::quads) {
        return ParticleSystem::create(kind, *describe(std::move(entries)), "fx/fire.plist");
    }

    Stage stage;
};

class ParticleKinds : public Particles, public testing::WithParamInterface<Kind> {};
INSTANTIATE_TEST_SUITE_P(, ParticleKinds, testing::Values(Kind::quads, Kind::pointSprites));

TEST(ParticleEmitter, FliesUnderGravityAndItsOwnAccelerations) {
    // The first step gives birth and the other two move. Velocity changes before position: under
    // gravity (1, -2) the speed of 10 becomes (11, -2) and then (12, -4), which adds up to (23,
    // -6). With the radial 5, the first move is 10 and the second 15.
    const struct {
        Entries entries;
        PointF offset;
    } cases[] = {
        {{{"angle", "90"}}, {0, 20}},
        {{{"gravityx", "1"}, {"gravityy", "-2"}}, {23, -6}},
        // These two have no direction until the particle has left its birthplace.
        {{{"radialAcceleration", "5"}}, {25, 0}},
        {{{"tangentialAcceleration", "5"}}, {20, 5}},
    };
    for (auto [entries, offset] : cases) {
        entries.merge(Entries{{"speed", "10"}, {"particleLifespan", "10"}});
        ParticleEmitter emitter(*ParticleDescription::read(*describe(entries)), 1);
        for (int step = 0; step < 3; ++step) emitter.advance(1, {});
        EXPECT_THAT(emitter.getParticles()[0].offset, IsPoint(offset.x, offset.y));
    }
}

TEST(ParticleEmitter, SpreadsWithinTheVarianceAndRepeatsForASeed) {
    const auto sizesFor = [](std::uint32_t seed) {
        const auto list = describe({{"startParticleSizeVariance", "4"}});
        ParticleEmitter emitter(*ParticleDescription::read(*list), seed);
        emitter.advance(1, {});
        std::vector<float> sizes;
        for (const Particle& particle : emitter.getParticles()) sizes.push_back(particle.getSize());
        return sizes;
    };
    // For a range this returns copies of the values, so the temporary vector may go.
    const auto [smallest, largest] = std::ranges::minmax(sizesFor(1));
    // Sizes may run from 6 to 14, and sixty particles should come within 1 of both ends without
    // passing them.
    EXPECT_NEAR(smallest, 6.5, 0.5);
    EXPECT_NEAR(largest, 13.5, 0.5);
    EXPECT_EQ(sizesFor(1), sizesFor(1));
    EXPECT_NE(sizesFor(1), sizesFor(2));
}

TEST_F(Particles, AreBornUntilStoppedOrOutOfTimeAndAgainAfterAReset) {
    ParticleSystem* const endless = stage.add(create());
    ParticleSystem* const burst = stage.add(create({{"duration", "0.25"}}));
    runFrames(30);
    EXPECT_NEAR(endless->getParticleCount(), 30, 1);
    // At sixty a second, a quarter of a second yields 15 particles.
    EXPECT_NEAR(burst->getParticleCount(), 15, 1);

    endless->stop();
    runFrames(45);
    // When stopped, the particles are up to half a second old. After 0.75 seconds more, those
    // older than 0.25 have passed their one second of life, which is half of the 30.
    EXPECT_NEAR(endless->getParticleCount(), 15, 1);

    endless->reset();
    EXPECT_EQ(endless->getParticleCount(), 0);
    endless->removeFromParent(true);
    // No frame runs between removing and adding, so the system is still alive in the pool. It must
    // go on emitting after it has left the scene and come back.
    stage.add(endless);
    runFrames(10);
    EXPECT_NEAR(endless->getParticleCount(), 10, 1);
}

TEST_P(ParticleKinds, DrawWhereTheyWereBornInTheColourOfTheirAge) {
    const Entries once{{"duration", "0"}, {"finishColorRed", "0"}, {"finishParticleSize", "30"}};
    ParticleSystem* const system = stage.add(create(once, GetParam()), {30, 30});
    EXPECT_FALSE(system->getIsTouchEnable() || system->getIsTouchChildren());
    // One frame for the birth and thirty for half a second of life: the size is halfway from 10 to
    // 30, so 20, and red has dropped to 127.
    runFrames(31);
    system->setPosition({80, 80});
    // Born at (30, 30), the square reaches from 20 to 40. It stays there although the system has
    // moved on, so nothing is seen at (80, 80).
    EXPECT_THAT(stage.colorAt(38, 22), IsColor(127, 255, 255));
    EXPECT_THAT(stage.colorAt(42, 30), IsColor(0, 0, 0));
    EXPECT_THAT(stage.colorAt(80, 80), IsColor(0, 0, 0));

    // Neither its own alpha and colour multiplier nor the tree's change the particles.
    stage.scene->setAlpha(0.5);
    stage.scene->setColorMultiplier({0, 0.5, 1, 0.5});
    system->setAlpha(0.5);
    system->setColorMultiplier({0.5, 0.5, 0.5, 0.5});
    EXPECT_THAT(stage.colorAt(38, 22), IsColor(127, 255, 255));
}

TEST_P(ParticleKinds, AllocateNothingPerFrame) {
    stage.add(create({{"speed", "20"}, {"angleVariance", "180"}}, GetParam()), {50, 50});
    // After one second births and deaths balance, so the frames counted below include both and no
    // longer any growth.
    runFrames(90);
    EXPECT_EQ(allocationsDuring([] { runFrames(90); }), 0U);
}

TEST_P(ParticleKinds, SurviveAnyNumber) {
    // 1e39 is too large for a float and 1e-40 too small for a normal one, so the list also covers
    // infinity and values next to zero.
    for (const char* number : {"1e39", "-1e39", "nan", "inf", "1e-40", "-7"}) {
        for (const char* key :
             {"duration", "particleLifespan", "particleLifespanVariance", "speed", "angle",
              "gravityy", "radialAcceleration", "startParticleSize", "rotationEnd", "startColorRed",
              "sourcePositionVariancex", "blendFuncSource"}) {
            ParticleSystem* const system = stage.add(create({{key, number}}, GetParam()));
            runFrames(3);
            EXPECT_LE(system->getParticleCount(), 60) << key << " " << number;
            system->removeFromParent(true);
        }
    }
    // The capacity is limited before it becomes an integer or a buffer size.
    EXPECT_EQ(create({{"maxParticles", "1e30"}})->getCapacity(), ParticleDescription::maxCapacity);
}

TEST_F(Particles, QuadsTurnAndBlendAsDescribed) {
    const Entries diamond{{"duration", "0"},          {"startParticleSize", "40"},
                          {"rotationStart", "45"},    {"startColorAlpha", "0.25"},
                          {"blendFuncSource", "770"}, {"blendFuncDestination", "1"}};
    stage.add(ColorLayer::create({100, 0, 0, 255}));
    stage.add(create(diamond), {50, 50});
    runFrames();
    // Turned by 45 degrees, the square of 40 reaches 28 points sideways instead of 20, so 74 is
    // inside, while (68, 68) lies beyond its slanted edge. White times its alpha of 0.25 is 63,
    // added to the red of 100 behind it.
    EXPECT_THAT(stage.colorAt(74, 50), IsColor(163, 63, 63));
    EXPECT_THAT(stage.colorAt(68, 68), IsColor(100, 0, 0));
}

TEST_F(Particles, PreferTheAssetAsTheirPictureAndRefuseWhatCannotBeShown) {
    stage.java.package["asset:ember"] = png(8, 8, red);
    FileUtils::setCustomAssetFilePathConvertFunc(
        [](const std::string& name, const std::string& type) { return type + ":" + name; });
    // The default spark.png is also named and is white, so red shows that the asset was preferred.
    stage.add(create({{"QXAssetID", "ember"}}), {50, 50});
    runFrames();
    EXPECT_THAT(stage.colorAt(50, 50), IsColor(255, 0, 0));

    // A system without capacity, of this emitter type or without a usable picture is refused as a
    // whole; create gives null rather than a system that shows nothing.
    for (const Entries& entries :
         {Entries{{"maxParticles", "0"}}, Entries{{"emitterType", "1"}},
          Entries{{"textureFileName", ""}}, Entries{{"textureFileName", "missing.png"}}}) {
        EXPECT_EQ(create(entries), nullptr) << entries.begin()->first;
    }
    stage.java.package["cut.plist"] = "<plist><dict><key>maxPar";
    EXPECT_EQ(ParticleSystem::create(Kind::quads, "cut.plist"), nullptr);
}

}  // namespace
