// A frame of many moving, turning sprites of one atlas, drawn by the engine and by hand.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_frame_cache.h"
#include "shared.h"
#include "support/pictures.h"

namespace {

using namespace engine;

// RawQuads numbers four corners a sprite in 16-bit indices: 2000 sprites end at index 7999, and
// more than 16,384 would wrap.
constexpr int spriteCount = 2000;
constexpr float frameTime = 1.0F / 60;
constexpr double pi = 3.14159265358979323846;

/// Where sprite `i` stands and how far it has turned at `time`, in points and degrees.
struct Pose {
    PointF centre;
    float rotation;
};

// Both benchmarks take their poses from here, so that they draw the same motion. The centre stays
// within 20 to 300 by 20 to 460 points, inside the stage; sprite 0 at time 0 stands at (160, 460),
// unturned. Each sprite turns 90 degrees a second.
Pose poseOf(int i, float time) {
    const float phase = time + static_cast<float>(i) * 0.37F;
    return {{160 + 140 * std::sin(phase), 240 + 220 * std::cos(phase * 0.7F)},
            time * 90 + static_cast<float>(i)};
}

// The first call builds and loads the atlas; later ones only look a frame up. Frames repeat every
// four sprites, so sprite 5 gets "sprite-green".
SpriteFrame& atlasFrame(int i) {
    static const bool isLoaded = [] {
        // Names of their own, as the frame cache is shared with the other benchmarks.
        support::addAtlas("sprites",
                          {{"sprite-red", support::red},
                           {"sprite-green", support::green},
                           {"sprite-blue", support::blue},
                           {"sprite-white", support::white}},
                          32);
        return SpriteFrameCache::instance().addSpriteFramesWithFile("sprites.plist");
    }();
    static const char* const names[] = {"sprite-red", "sprite-green", "sprite-blue",
                                        "sprite-white"};
    (void)isLoaded;
    return *SpriteFrameCache::instance().getSpriteFrameByName(names[i % 4]);
}

void engineSprites(benchmark::State& state) {
    // Called once, before the sprites are added, since another call would empty the scene again.
    support::Stage& stage = bench::stage();
    std::vector<Sprite*> sprites;
    for (int i = 0; i < spriteCount; ++i) {
        sprites.push_back(stage.add(Sprite::createWithFrame(&atlasFrame(i))));
    }
    float time = 0;
    for (auto _ : state) {
        // Time advances by a fixed step and not by the clock, so the nth frame shows the same
        // poses however fast the machine is.
        time += frameTime;
        for (int i = 0; i < spriteCount; ++i) {
            const Pose pose = poseOf(i, time);
            sprites[i]->setPosition(pose.centre);
            sprites[i]->setRotation(pose.rotation);
        }
        bench::drawFrame();
    }
    state.counters["draw calls"] = Renderer::instance().getDrawCallCount();
}

/// The least that GLES needs for the same picture: the corners turned on the CPU, one draw call.
class RawQuads {
public:
    // Indices and texture coordinates stay the same from frame to frame, so they are filled in
    // once here; draw() rewrites the positions alone.
    RawQuads() : vertices(spriteCount * 4) {
        for (int first = 0; first < spriteCount * 4; first += 4) {
            // Two triangles share the diagonal from corner 1 to corner 2. Sprite 1 starts at
            // vertex 4 and gets 4, 5, 6, 6, 5, 7.
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                indices.push_back(static_cast<GLushort>(first + corner));
            }
        }
        for (int i = 0; i < spriteCount; ++i) {
            const SpriteFrame& frame = atlasFrame(i);
            // Each pass overwrites this, and draw() binds only the last one. That works because
            // all the frames lie in one atlas.
            texture = frame.texture->getName();
            const float wide = static_cast<float>(frame.texture->getPixelsWide());
            const float high = static_cast<float>(frame.texture->getPixelsHigh());
            const RectF& region = frame.region;
            const float left = region.left() / wide;
            const float right = region.right() / wide;
            const float top = region.bottom() / high;  // The region counts from the top row.
            const float bottom = region.top() / high;
            // The order, bottom left, bottom right, top left, top right, must match the corners in
            // draw() and the indices above.
            const std::array<PointF, 4> corners{
                {{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
            for (int corner = 0; corner < 4; ++corner) {
                vertices[i * 4 + corner].coordinate = corners[corner];
            }
        }
    }

    // Turns and places the corners, then sets the GL state that it needs by itself, as the engine
    // may have left another. It sets no matrices and draws with those that are current.
    void draw(float time) {
        // 32 pixels are 16 points at this stage's scale.
        constexpr float half = 8;
        constexpr std::array<PointF, 4> corners{
            {{-half, -half}, {half, -half}, {-half, half}, {half, half}}};
        for (int i = 0; i < spriteCount; ++i) {
            const Pose pose = poseOf(i, time);
            const double radians = -pose.rotation * pi / 180;  // Clockwise.
            const float c = static_cast<float>(std::cos(radians));
            const float s = static_cast<float>(std::sin(radians));
            for (int corner = 0; corner < 4; ++corner) {
                const PointF p = corners[corner];
                // A turn by c and s about the centre. At 90 degrees c is 0 and s is -1, so the
                // bottom left corner (-8, -8) goes to (-8, 8), the top left: a clockwise turn.
                vertices[i * 4 + corner].position = {pose.centre.x + p.x * c - p.y * s,
                                                     pose.centre.y + p.x * s + p.y * c};
            }
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        // Source factor GL_ONE takes the texture's colours as already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        // Without a colour array, the one white set below holds for all vertices.
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4ub(255, 255, 255, 255);
        // These point into client memory, which GL reads at glDrawElements, so the positions must
        // be written before. The stride of a whole Vertex skips the member that the other pointer
        // reads.
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].coordinate);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT,
                       indices.data());
        // Waits for the drawing to end, as bench::drawFrame() does, so that both benchmarks time
        // finished frames.
        glFinish();
    }

private:
    struct Vertex {
        PointF position;
        PointF coordinate;
    };

    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    GLuint texture = 0;
};

void rawQuads(benchmark::State& state) {
    // Called for its effect alone: the stage exists and its scene is empty before the quads load
    // the atlas and use GL directly.
    bench::stage();
    RawQuads quads;
    float time = 0;
    for (auto _ : state) {
        time += frameTime;
        quads.draw(time);
    }
    // Set by hand, as draw() issues its single glDrawElements without the renderer.
    state.counters["draw calls"] = 1;
    // Leave GL as the renderer expects to find it.
    Renderer::instance().setDefaultState();
}

// Wall time counts here, because CPU time would leave out the waiting in glFinish.
BENCHMARK(engineSprites)->Name("sprites/engine")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawQuads)->Name("sprites/raw")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
