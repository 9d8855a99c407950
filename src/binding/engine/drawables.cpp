/*
 * Registers what a node can draw: sprites, texts and particles. The native members are bound
 * directly, except where a lambda settles which arguments a call takes.
 */
#include "binding/tables.h"
#include "engine/particles/particle_system.h"
#include "engine/sprite/sprite.h"
#include "engine/text/bitmap_font_label.h"
#include "engine/text/text_field.h"

namespace binding {

using namespace engine;

void defineDrawables(Api& api) {
    api.define<Sprite, Node>("Sprite")
        .function("create", &Sprite::create)
        .method("getColor", &Sprite::getColor)
        .method("setColor", &Sprite::setColor)
        .method("setBlendFactors", &Sprite::setBlendFactors);

    api.define<TextLabel, Sprite>("TextLabel")
        .method("getString", &TextLabel::getString)
        .method("setString", &TextLabel::setString);
    // Adds nothing of its own; its text calls are those of TextLabel, its base.
    api.define<TextField, TextLabel>("TextField");

    // Hangs from Node and not from Sprite, so it needs its own text and colour entries and has no
    // `getColor` or `setBlendFactors` here.
    api.define<BitmapFontLabel, Node>("BitmapFontLabel")
        .method("getString", &BitmapFontLabel::getString)
        .method("setString",
                [](BitmapFontLabel& label, const char* text) { label.setString(text); })
        .method("setColor", &BitmapFontLabel::setColor);

    api.define<ParticleSystem, Node>("ParticleSystem")
        .method("stop", &ParticleSystem::stop)
        .method("reset", &ParticleSystem::reset)
        .method("getParticleCount", &ParticleSystem::getParticleCount);
}

}  // namespace binding
