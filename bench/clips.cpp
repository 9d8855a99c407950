// Many playing clips, advanced and visited; and the same clips after many others have come and
// gone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/release_pool.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "movieclip/library/texture_info_lib.h"
#include "movieclip/movie_clip_factory.h"
#include "shared.h"
#include "support/allocations.h"
#include "support/assets.h"
#include "support/pictures.h"
#include "support/timelines.h"
#include "table.h"

namespace {

using namespace support::timelines;

constexpr int layerCount = 8;
constexpr int frameCount = 30;

/// "dance": eight layers of one picture each, all of them tweened over the whole timeline.
void loadDance() {
    static const bool isLoaded = [] {
        bench::stage();  // Pictures need a GL context.
        support::addAtlas("colors", {{"red", support::red}, {"green", support::green}});
        support::addAsset("textures.plist",
                          toPlist({{"colors.plist", {{"frames", Texts{"red", "green"}}}}}));
        vostrel::QXTextureInfoLib::instance()->acceptOneFileKtDict("textures.plist");
        vostrel::QXMovieClipFactory::init();
        std::vector<Fields> layers;
        for (int i = 0; i < layerCount; ++i) {
            const std::string picture = i % 2 ? "red" : "green";
            const std::string end =
                "{" + std::to_string(10 + i) + "," + std::to_string(20 - i) + "}";
            layers.push_back(layer(
                frameCount,
                {keyFrame(0, {bitmap(picture)}, frameCount - 1),
                 keyFrame(
                     frameCount - 1,
                     {bitmap(picture, {{"position", end}, {"rotation", 90}, {"alpha", 50}})})}));
        }
        return loadSymbols({{"dance", symbol(frameCount, layers)}});
    }();
    (void)isLoaded;
}

/// A node holding `count` playing clips. They stand outside the window: the driver rejects
/// their triangles before filling any pixel, so that rasterising is left out.
engine::Ref<engine::Node> makeClips(int count) {
    loadDance();
    engine::Ref<engine::Node> holder = engine::make<engine::Node>();
    holder->setPosition({-1000, -1000});
    for (int i = 0; i < count; ++i) {
        auto* const clip = vostrel::QXMovieClip::node("dance");
        clip->setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40)});
        clip->gotoAndPlay(i % frameCount);
        holder->addChild(clip);
    }
    return holder;
}

/// A frame as the director runs it, but for clearing the window: the clips advance, and the scene
/// is visited and handed to the driver.
void advanceAndVisit() {
    engine::Scheduler::instance().tick(1.0F / 60);
    engine::Director::instance().getRunningScene()->visit();
    engine::Renderer::instance().flush();
    glFinish();
    engine::PoolManager::instance().getCurrentPool().clear();
}

void runClips(benchmark::State& state, engine::Node& clips) {
    bench::stage().scene->addChild(&clips);
    bench::drawFrame();
    const int drawCalls = engine::Renderer::instance().getDrawCallCount();
    std::size_t allocations = 0;
    for (auto _ : state) allocations += support::allocationsDuring(advanceAndVisit);
    const auto perFrame = [&](double count) {
        return count / static_cast<double>(state.iterations());
    };
    state.counters["allocations per frame"] = perFrame(static_cast<double>(allocations));
    state.counters["draw calls per frame"] =
        perFrame(engine::Renderer::instance().getDrawCallCount() - drawCalls);
    clips.removeFromParent(true);
}

/// The clips that are timed, all made before any other benchmark runs: clips made later lie
/// wherever the others have left room in the heap, and that would be timed with them.
struct TimedClips {
    engine::Ref<engine::Node> twoThousand = makeClips(2000);
    engine::Ref<engine::Node> fiveHundred = makeClips(500);
};

const TimedClips& timedClips() {
    static const TimedClips clips;
    return clips;
}

engine::Node& fiveHundred() {
    return *timedClips().fiveHundred;
}

void twoThousandClips(benchmark::State& state) {
    runClips(state, *timedClips().twoThousand);
}

void fiveHundredClips(benchmark::State& state) {
    runClips(state, fiveHundred());
}

/// Makes 100,000 clips in the scene beside the 500 and destroys them again, a thousand a frame.
void churn() {
    support::Stage& stage = bench::stage();
    stage.scene->addChild(&fiveHundred());
    for (int batch = 0; batch < 100; ++batch) {
        const engine::Ref<engine::Node> others = makeClips(1000);
        stage.scene->addChild(others.get());
        support::runFrames();
        others->removeFromParent(true);
    }
    support::runFrames();
    fiveHundred().removeFromParent(true);
}

/// The seconds that a frame of the 500 clips takes: the median of a few batches, after some
/// frames to warm up.
double secondsPerFrame(engine::Node& clips) {
    bench::stage().scene->addChild(&clips);
    constexpr int framesPerBatch = 100;
    for (int i = 0; i < framesPerBatch; ++i) advanceAndVisit();
    std::array<double, 7> batches{};
    for (double& batch : batches) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < framesPerBatch; ++i) advanceAndVisit();
        batch = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::nth_element(batches, batches.begin() + batches.size() / 2);
    clips.removeFromParent(true);
    return batches[batches.size() / 2] / framesPerBatch;
}

/// A frame of the 500 clips just before the churn and just after it, timed alike and seconds
/// apart, since the machine's pace drifts from minute to minute. Taken here, and not by
/// benchmarks of their own, so that no order of the benchmarks can put the churn first.
struct ChurnTimes {
    double before;
    double after;
};

const ChurnTimes& churnTimes() {
    static const ChurnTimes times = [] {
        const double before = secondsPerFrame(fiveHundred());
        churn();
        return ChurnTimes{before, secondsPerFrame(fiveHundred())};
    }();
    return times;
}

void fiveHundredClipsAfterChurn(benchmark::State& state) {
    const ChurnTimes& times = churnTimes();
    runClips(state, fiveHundred());
    state.counters[bench::beforeChurn] = times.before;
    state.counters[bench::afterChurn] = times.after;
}

BENCHMARK(twoThousandClips)->Name("clips/2000")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fiveHundredClips)->Name("clips/500")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fiveHundredClipsAfterChurn)
    ->Name("clips/500 after churn")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

void bench::makeTimedClips() {
    timedClips();
}
