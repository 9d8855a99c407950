// A particle description, of both kinds of system, emitting for a few frames.

#include "engine/io/property_list.h"
#include "engine/particles/particle_system.h"
#include "fuzz.h"
#include "support/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    fuzz::stage();
    fuzz::addPicture("spark.png", 8, 8, support::white);

    const Ref<Dictionary> list = parsePropertyList({data, size}, "spark.plist");
    // Nothing of this input is on the scene yet, so there is nothing to clear.
    if (!list) return 0;
    // Both systems come from the same list and are on the scene together, so one input reaches
    // both kinds.
    for (const auto kind : {ParticleSystem::Kind::quads, ParticleSystem::Kind::pointSprites}) {
        if (ParticleSystem* system = ParticleSystem::create(kind, *list, "spark.plist")) {
            fuzz::stage().add(system, {32, 32});
        }
    }
    fuzz::playAndClear(6);
    return 0;
}
