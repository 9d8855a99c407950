#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "binding/core/type.h"
#include "engine/core/ref.h"

namespace binding {

/// What the scripts know of one native thing: whether it still exists, and what they own of it.
///
/// Script values hold the record and never the thing, so that a thing's end empties all of them at
/// once, without a call into the interpreter.
class Record {
public:
    using Ref = engine::Ref<Record>;
    using Block = std::unique_ptr<void, void (*)(void*)>;

    /// The record of a reference-counted object, tracked by its id from now on.
    static Ref of(engine::Object& object);
    /// The record of a plain thing that was made for the scripts.
    static Ref owning(Block block);
    /// The record of a plain thing that lives as long as `whole`, or for ever without one. It
    /// keeps the whole from being collected.
    static Ref lent(const void* address, const Type& type, Record* whole);
    /// The living object at an address, among those that scripts have a value of; null for any
    /// other address. The address is never followed.
    static engine::Object* objectAt(const void* address);
    /// Takes note that an object has died.
    static void forget(int scriptHandleId);

    bool getIsAlive() const { return isAlive; }
    /// Null for a plain thing, and once the object has died.
    engine::Object* getObject() const { return object; }

    // The scripts' own references. They cannot give up more than they have.

    void addReference();
    void dropReference();
    /// Gives up one reference, and destroys the thing if nobody else holds it.
    void discard();

    /// Whether `discard` runs when the last script value is collected.
    bool getIsCollected() const { return isCollected; }
    void setIsCollected(bool value) { isCollected = value && references > 0; }

    /// Whether the one running call may pass the thing on to a native owner.
    bool canHandOver() const { return isAlive && block && pins == 1; }
    void handOver();

    /// A pinned thing is in use by a running call, and is not destroyed under it.
    void pin() {
        retain();
        for (Record* record = this; record; record = record->whole) ++record->pins;
    }
    void unpin() {
        for (Record* record = this; record; record = record->whole) --record->pins;
        release();
    }

    void retain() { ++holders; }
    void release() {
        if (--holders == 0) releaseLast();
    }

private:
    Record() = default;
    ~Record();

    void releaseLast();
    void discardObject(bool hadReference);
    void markDead();

    int holders = 0;  ///< Script values, parts and pins.
    int pins = 0;
    std::int64_t references = 0;
    bool isAlive = true;
    bool isCollected = false;

    engine::Object* object = nullptr;
    std::int32_t handleId = 0;
    Block block{nullptr, nullptr};

    const void* lentAddress = nullptr;
    const Type* lentType = nullptr;
    Ref whole;
    std::vector<Record*> parts;
};

/// Marks a script call from native code that may be using any object that exists. Until it ends,
/// discarding one of those empties its script value, but leaves the destruction to the pool.
class ObjectsInUse {
public:
    ObjectsInUse();
    ObjectsInUse(const ObjectsInUse&) = delete;
    ObjectsInUse& operator=(const ObjectsInUse&) = delete;
    ~ObjectsInUse();

private:
    std::uint32_t before;
};

}  // namespace binding
