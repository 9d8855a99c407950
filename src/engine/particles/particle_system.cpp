/*
 * Puts an emitter into the scene as a node and draws its particles as quads or as point sprites.
 * `create` reads the description, loads the picture and picks the subclass. Once the node has
 * entered, each update passes its current world position to the emitter. Drawing walks the
 * particles through `forEachShownParticle`, which brings them from the world into the node's
 * space, and the subclass hands them to the renderer.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/numbers.h"
#include "engine/io/property_list.h"
#include "engine/texture/texture_cache.h"
#include "platform/log.h"

namespace engine {

// The `auto` parameter makes this a template, so only code in this source file can use it with a
// new callable.
void ParticleSystem::forEachShownParticle(auto show) const {
    if (texture->getName() == 0) return;
    // The node's transform is applied again when drawing, so the inverse cancels it for
    // birthplaces and they stay put in the world. The offset is added afterwards and so turns and
    // scales with the node.
    const AffineTransform2D fromWorld = nodeToWorldTransform().inverted();
    for (const Particle& particle : emitter.getParticles()) {
        show(PointSprite{fromWorld.apply(particle.birthplace) + particle.offset, particle.getSize(),
                         tint(whiteRGB, 255, particle.getColor())},
             particle.getRotation());
    }
}

namespace {

/// After the updates that may move the node.
constexpr int updatePriority = 1;

// Counted up before use: the first system gets seed 1, the next 2.
std::uint32_t lastSeed = 0;

// Gives each particle a transform of its own, which is what lets it turn.
class QuadParticleSystem : public ParticleSystem {
public:
    QuadParticleSystem(const ParticleDescription& description, Texture* texture)
        : ParticleSystem(description, texture) {}

    void draw() override {
        const Material material = getMaterial();
        // One point wide and centred on the origin, so a single quad serves every particle and
        // turns about its middle.
        const Quad unitQuad = getTexture().makeQuad({{-0.5F, -0.5F}, {1, 1}},
                                                    {{}, getTexture().getContentSizeInPixels()});
        forEachShownParticle([&](const PointSprite& sprite, float rotation) {
            // The size is folded into the matrix: size 8 without rotation gives 8, 0, 0, 8.
            const float sine = std::sin(toRadians(rotation)) * sprite.size;
            const float cosine = std::cos(toRadians(rotation)) * sprite.size;
            // Ends with each call, so the next particle starts from the node's transform again.
            // The renderer applies it at once, so the particles still share one batch.
            const TransformScope inParticleSpace(
                {cosine, -sine, sine, cosine, sprite.centre.x, sprite.centre.y});
            Renderer::instance().drawQuad(material, unitQuad, sprite.color);
        });
    }
};

class PointParticleSystem : public ParticleSystem {
public:
    PointParticleSystem(const ParticleDescription& description, Texture* texture)
        : ParticleSystem(description, texture) {
        // The emitter never holds more than its capacity, so drawing does not allocate.
        sprites.reserve(description.capacity);
    }

    void draw() override {
        sprites.clear();
        forEachShownParticle([&](const PointSprite& sprite, float /*rotation*/) {
            // GL would draw a point of no size as one pixel.
            if (sprite.size > 0) sprites.push_back(sprite);
        });
        if (!sprites.empty()) Renderer::instance().drawPointSprites(getMaterial(), sprites);
    }

private:
    // Refilled on each draw; a member only to keep its storage.
    std::vector<PointSprite> sprites;
};

}  // namespace

ParticleSystem::ParticleSystem(const ParticleDescription& description, Texture* texture)
    : emitter(description, ++lastSeed), texture(texture) {
    // The mean of the source becomes the node's position, and the emitter itself draws only the
    // variance around it.
    Node::setPosition(description.source.mean);
    Node::setIsTouchEnable(false);
    Node::setIsTouchChildren(false);
}

ParticleSystem* ParticleSystem::create(Kind kind, const std::string& listPath) {
    const auto list = readPropertyList(listPath);
    // A failed read has already been logged.
    return list ? create(kind, *list, listPath) : nullptr;
}

ParticleSystem* ParticleSystem::create(Kind kind, const Dictionary& list,
                                       const std::string& listPath) {
    const auto description = ParticleDescription::read(list);
    const auto picturePath = getNamedPicturePath(list, listPath);
    // Both are looked up before the test, so one message covers either failure.
    if (!description || !picturePath) {
        platform::log("particles '%s' need maxParticles, a gravity emitter and a picture",
                      listPath.c_str());
        return nullptr;
    }
    Texture* const texture = TextureCache::instance().addImage(*picturePath);
    if (!texture) return nullptr;
    if (kind == Kind::quads) return autoreleased<QuadParticleSystem>(*description, texture);
    return autoreleased<PointParticleSystem>(*description, texture);
}

// On each entry, since a removal with cleanup ends the updates.
void ParticleSystem::onEnter() {
    scheduleUpdate(updatePriority);
    Node::onEnter();
}

void ParticleSystem::update(float elapsed) {
    // The node's own origin, taken anew each step; particles born in the same step share it.
    emitter.advance(elapsed, convertToWorldSpace({}));
}

Material ParticleSystem::getMaterial() const {
    BlendFactors blend = emitter.description.blend;
    // Such a picture has had its alpha applied already.
    if (texture->getHasPremultipliedAlpha() && blend.source == blendSourceAlpha) {
        // Otherwise alpha would count twice: white at alpha 0.5 is stored as 0.5 and would be
        // blended as 0.25. Only this copy changes, not the description.
        blend.source = blendOne;
    }
    return texture->getMaterial(blend);
}

}  // namespace engine
