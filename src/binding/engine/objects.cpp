/*
 * Registers the root Object, the collections, touches and textures, and the three engine services
 * that scripts reach through `instance`.
 */
#include "binding/tables.h"
#include "engine/core/collections.h"
#include "engine/input/touch.h"
#include "engine/io/sound.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/texture/texture.h"

namespace binding {

using namespace engine;

void defineObjects(Api& api) {
    // `retain` and `release` go to the record and not to the object, so that the scripts'
    // references are counted apart from native ones, and a script cannot release what native code
    // holds. `getRetainCount` still reads the object's own count.
    api.define<Object>("Object")
        .ownershipMethod("retain", &Record::addReference)
        .ownershipMethod("release", &Record::dropReference)
        .method("getRetainCount", &Object::getRetainCount);
    api.declare<Qualified<Object>>("engine::Object");
    api.declare<Qualified<CallFunction>>("engine::CallFunction");

    api.define<Array, Object>("Array")
        .function("create", &Array::create)
        .method("add", &Array::add)
        .method("getCount", &Array::getCount)
        .method("getAt", &Array::getAt);
    // Has no methods here; scripts can only pass one on, for example to `acceptOneFileDict`.
    api.define<Dictionary, Object>("Dictionary");

    api.define<Touch, Object>("Touch").method("getLocation", &Touch::getLocation);
    api.define<TouchSet, Object>("TouchSet");

    // A class variable belongs to the class, so one assignment affects all textures.
    api.define<Texture, Object>("Texture").classVariable(
        "fontScaleBeforeSendToNativeBitmap", &Texture::fontScaleBeforeSendToNativeBitmap);

    // `instance` yields a reference, and the lambda turns it into the pointer that is bound.
    api.define<Director>("Director")
        .function("instance", [] { return &Director::instance(); })
        .method("runScene", &Director::runScene)
        .method("getRunningScene", &Director::getRunningScene)
        .method("getWindowSize", &Director::getWindowSize)
        .method("getContentScaleFactor", &Director::getContentScaleFactor);

    api.define<Scheduler>("Scheduler")
        .function("instance", [] { return &Scheduler::instance(); })
        .method("schedule",
                [](Scheduler& scheduler, Handler handler, float interval) {
                    // Only the handler's id crosses to the scheduler, and its answer goes back to
                    // the script.
                    return scheduler.scheduleScript(handler.id, interval);
                })
        .method("unschedule", &Scheduler::unscheduleScript);

    api.define<Sound>("Sound")
        .function("instance", [] { return &Sound::instance(); })
        .method("playMusic", &Sound::playMusic)
        .method("stopMusic", &Sound::stopMusic)
        .method("playEffect", &Sound::playEffect);
}

}  // namespace binding
