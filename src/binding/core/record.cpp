#include "binding/core/record.h"

#include <exception>
#include <unordered_map>
#include <utility>

namespace binding {
namespace {

struct Records {
    std::unordered_map<std::int32_t, Record*> byHandleId;
    std::unordered_map<const engine::Object*, Record*> byAddress;
    std::vector<Record*> lentForEver;
    std::vector<Record*> abandoned;  ///< Made with `new`, and dropped without `delete`.
};

Records& records() {
    static auto* const instance = new Records;
    return *instance;
}

std::uint32_t lastIdInUse = 0;

}  // namespace

Record::Ref Record::of(engine::Object& object) {
    object.scriptHandleId = static_cast<std::int32_t>(object.objectId);
    Record*& record = records().byHandleId[object.scriptHandleId];
    if (!record) {
        record = new Record;
        record->object = &object;
        record->handleId = object.scriptHandleId;
        records().byAddress[&object] = record;
    }
    return record;
}

Record::Ref Record::owning(Block block) {
    Ref record = new Record;
    record->block = std::move(block);
    record->references = 1;
    return record;
}

Record::Ref Record::lent(const void* address, const Type& type, Record* whole) {
    std::vector<Record*>& known = whole ? whole->parts : records().lentForEver;
    for (Record* record : known) {
        if (record->lentAddress == address && record->lentType == &type) return record;
    }
    Ref record = known.emplace_back(new Record);
    record->lentAddress = address;
    record->lentType = &type;
    record->whole = whole;
    record->isAlive = !whole || whole->isAlive;
    return record;
}

engine::Object* Record::objectAt(const void* address) {
    const auto found = records().byAddress.find(static_cast<const engine::Object*>(address));
    return found == records().byAddress.end() ? nullptr : found->second->object;
}

void Record::forget(int scriptHandleId) {
    const auto found = records().byHandleId.find(scriptHandleId);
    if (found != records().byHandleId.end()) Ref(found->second)->markDead();
}

Record::~Record() {
    markDead();
    if (lentType) std::erase(whole ? whole->parts : records().lentForEver, this);
}

void Record::addReference() {
    if (!object) return;
    object->retain();
    ++references;
}

void Record::dropReference() {
    if (!object || references == 0) return;
    if (--references == 0) isCollected = false;
    object->release();
}

void Record::discard() {
    if (!isAlive) return;
    isCollected = false;
    const bool hadReference = references > 0;
    if (hadReference) --references;
    if (object) return discardObject(hadReference);
    if (!hadReference) return;
    markDead();
    // Otherwise the block goes with the record.
    if (pins == 0) block.reset();
}

void Record::discardObject(bool hadReference) {
    engine::Object* const discarded = object;
    const std::uint32_t ownCount = (hadReference ? 1 : 0) + (discarded->isManaged() ? 1 : 0);
    if (discarded->getRetainCount() > ownCount) {
        if (hadReference) discarded->release();
        return;
    }
    markDead();
    // Destructors call scripts, which cannot run while a script error is on its way up.
    if (pins == 0 && discarded->objectId > lastIdInUse && std::uncaught_exceptions() == 0) {
        return discarded->destroy();
    }
    if (hadReference) discarded->release();
    // The script may reach it again, under a record that knows nothing of these pins. With a second
    // reference in the pool it then counts as held.
    discarded->retain();
    discarded->autorelease();
}

void Record::handOver() {
    static_cast<void>(block.release());
    markDead();
}

void Record::releaseLast() {
    if (isCollected) {
        // Destructors run scripts, and those may come across this record again.
        ++holders;
        discard();
        if (--holders > 0) return;
    }
    if (references == 0) {
        delete this;
    } else if (!object) {
        records().abandoned.push_back(this);
    }
}

void Record::markDead() {
    if (engine::Object* const dead = std::exchange(object, nullptr)) {
        records().byHandleId.erase(handleId);
        const auto found = records().byAddress.find(dead);
        if (found != records().byAddress.end() && found->second == this) {
            records().byAddress.erase(found);
        }
    }
    isAlive = false;
    isCollected = false;
    references = 0;
    for (Record* part : parts) part->markDead();
}

ObjectsInUse::ObjectsInUse() : before(std::exchange(lastIdInUse, engine::Object::getLastId())) {}

ObjectsInUse::~ObjectsInUse() {
    lastIdInUse = before;
}

}  // namespace binding
