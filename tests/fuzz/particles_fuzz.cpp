// A particle description, of both kinds of system, emitting for a few frames.

#include "engine/io/property_list.h"
#include "engine/particles/particle_system.h"
#include "fuzz.h"
#include "support/assets.h"
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    static const bool ready = [] {
        fuzz::stage();
        support::addAsset("spark.png", support::png(8, 8, support::white));
        return true;
    }();
    (void)ready;

    const Ref<Dictionary> list = parsePropertyList({data, size}, "spark.plist");
    if (!list) return 0;
    for (const auto kind : {ParticleSystem::Kind::quads, ParticleSystem::Kind::pointSprites}) {
        if (ParticleSystem* system = ParticleSystem::create(kind, *list, "spark.plist")) {
            fuzz::stage().add(system, {32, 32});
        }
    }
    fuzz::playAndClear(6);
    return 0;
}
