#include "binding/core/call.h"

#include <tolua++.h>

#include <utility>

#include "binding/core/box.h"
#include "binding/core/glue.h"

namespace binding {
namespace {

int firstIndexOf(const Entry& entry) {
    return entry.role == Entry::Role::global ? 1 : 2;
}

bool isOfType(lua_State* state, int index, const Type& type) {
    const Box* const box = toBoxOrInherited(state, index);
    return box && box->type->isA(type);
}

/// The test of an overload chain, which is stricter than the conversion.
bool matches(lua_State* state, int index, const Parameter& parameter) {
    if (parameter.fallback && lua_isnone(state, index)) return true;
    tolua_Error error;
    switch (parameter.kind) {
        case Kind::number: return tolua_isnumber(state, index, 0, &error);
        case Kind::boolean: return tolua_isboolean(state, index, 0, &error);
        case Kind::string: return tolua_isstring(state, index, 0, &error);
        case Kind::rawPointer: return tolua_isuserdata(state, index, 0, &error);
        case Kind::function:
        case Kind::handler: return tolua_is_qx_lua_function(state, index, &error);
        case Kind::target: return !tolua_isvaluenil(state, index, &error);
        case Kind::event: return tolua_is_qx_lua_event(state, index, &error);
        default:
            return lua_isnil(state, index) ? parameter.acceptsNil
                                           : isOfType(state, index, *parameter.type);
    }
}

[[gnu::noinline]] bool matches(lua_State* state, const Entry& entry) {
    int index = firstIndexOf(entry);
    if (lua_gettop(state) >= index + std::ssize(entry.parameters)) return false;
    for (const Parameter& parameter : entry.parameters) {
        if (!matches(state, index++, parameter)) return false;
    }
    if (entry.role == Entry::Role::method) return isOfType(state, 1, *entry.owner);
    tolua_Error error;
    return entry.role == Entry::Role::global ||
           (lua_istable(state, 1) &&
            tolua_isusertable(state, 1, entry.owner->name.c_str(), 0, &error));
}

/// How an error names the entry.
std::string placeOf(const Entry& entry) {
    return (entry.isAccessor ? "accessing variable '" : "function '") + entry.name + "'";
}

[[gnu::cold]] void refuseType(lua_State* state, const Entry& entry, int index, const Type& type) {
    tolua_Error error{index, 0, type.name.c_str()};
    tolua_error(state, ("#ferror in " + placeOf(entry) + ".").c_str(), &error);
}

[[gnu::cold]] void refuseSelf(lua_State* state, const Entry& entry) {
    tolua_error(state, ("invalid 'self' in " + placeOf(entry)).c_str(), nullptr);
}

[[gnu::cold]] void refuseThing(lua_State* state, const Entry& entry, int index,
                               const char* condition, const Type& actual, const Type& expected) {
    luaL_error(state, "error in %s.\n     argument #%d is %s '%s'; '%s' expected.\n",
               placeOf(entry).c_str(), index, condition, actual.name.c_str(),
               expected.name.c_str());
}

void fill(Slot& slot, const Box& box, const Type& type) {
    slot.record = box.record;
    slot.address = type.fromObject ? box.record->getObject() : box.addressAs(type);
}

void fill(Slot& slot, const Default& fallback) {
    slot = {};
    if (const auto* const number = std::get_if<double>(&fallback)) slot.number = *number;
    if (const auto* const flag = std::get_if<bool>(&fallback)) slot.number = *flag;
    if (const auto* const text = std::get_if<std::string>(&fallback)) slot.text = text->c_str();
}

const char* toText(lua_State* state, int index) {
    const char* const text = lua_tostring(state, index);
    return text ? text : "";
}

}  // namespace

void Call::pushFunction(lua_State* state, const Entry& entry) {
    lua_pushlightuserdata(state, const_cast<Entry*>(&entry));
    lua_pushcclosure(state, enter, 1);
}

bool Call::isMethod(lua_State* state, int index) {
    if (lua_tocfunction(state, index) != enter) return false;
    lua_getupvalue(state, index, 1);
    const auto* const entry = static_cast<const Entry*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return entry->role == Entry::Role::method;
}

int Call::enter(lua_State* state) {
    const auto* entry = static_cast<const Entry*>(lua_touserdata(state, lua_upvalueindex(1)));
    while (entry->previous && !matches(state, *entry)) entry = entry->previous;

    Call call(state, *entry);
    call.readSelf();
    call.readArguments();
    entry->run(call);
    return (entry->result.kind == Kind::none ? 0 : 1) + (entry->echoes ? call.pushEchoes() : 0);
}

[[gnu::always_inline]] inline void Call::readSelf() {
    self.record = nullptr;
    if (entry.role != Entry::Role::method) return;
    const Box* box = toBox(state, 1);
    if (!box) box = toBoxOrInherited(state, 1);
    if (!box && lua_isnil(state, 1)) return refuseSelf(state, entry);
    if (!box || !box->type->isA(*entry.owner)) return refuseType(state, entry, 1, *entry.owner);
    if (box->isEmpty()) return refuseSelf(state, entry);
    fill(self, *box, *entry.owner);
    (pinned[pinCount++] = self.record)->pin();
}

[[gnu::always_inline]] inline void Call::readArguments() {
    bool takesIds = false;
    int index = firstIndexOf(entry);
    Slot* slot = arguments.data();
    for (const Parameter& parameter : entry.parameters) {
        if (parameter.fallback && lua_isnone(state, index)) {
            fill(*slot, *parameter.fallback);
        } else if (parameter.kind == Kind::number) {
            slot->number = lua_tonumber(state, index);
        } else if (parameter.kind == Kind::boolean) {
            slot->number = lua_toboolean(state, index);
        } else if (parameter.kind == Kind::string) {
            *slot = {.text = toText(state, index)};
        } else if (parameter.kind == Kind::rawPointer) {
            slot->address = lua_touserdata(state, index);
        } else if (parameter.type) {
            readThing(parameter, index, *slot);
        } else {
            takesIds = true;
        }
        ++index;
        ++slot;
    }
    // Last, so that no refused argument can strand an id.
    if (takesIds) readIds();
}

void Call::readThing(const Parameter& parameter, int index, Slot& slot) {
    slot = {};
    if (parameter.acceptsNil && lua_isnoneornil(state, index)) return;
    const Type& type = *parameter.type;
    const Box* const box = toBoxOrInherited(state, index);
    if (!box || !box->type->isA(type)) return refuseType(state, entry, index, type);
    if (box->isEmpty()) {
        if (!parameter.acceptsNil) refuseThing(state, entry, index, "a dead", *box->type, type);
        return;
    }
    fill(slot, *box, type);
    (pinned[pinCount++] = slot.record)->pin();
    if (parameter.kind == Kind::takenObject && !slot.record->canHandOver()) {
        refuseThing(state, entry, index, "a borrowed", *box->type, type);
    }
}

void Call::readIds() {
    const auto& parameters = entry.parameters;
    for (int at = 0; at < std::ssize(parameters); ++at) {
        if (!isIdKind(parameters[at].kind)) continue;
        const IdAnswer answer = issueId(state, parameters[at].kind, firstIndexOf(entry) + at);
        arguments[at].number = answer.id;
        if (!answer.error) continue;
        // No native holder will ever release the ids that the earlier arguments took.
        for (int earlier = 0; earlier < at; ++earlier) {
            const Kind kind = parameters[earlier].kind;
            if (isIdKind(kind)) releaseId(state, kind, static_cast<int>(arguments[earlier].number));
        }
        answer.orRaise(state);
    }
}

std::string& Call::editableText(Slot& slot) {
    slot.address = &editedTexts.emplace_front(slot.text ? slot.text : "");
    return editedTexts.front();
}

int Call::pushEchoes() {
    luaL_checkstack(state, maxParameters, "no room for the results");
    int count = 0;
    for (std::size_t at = 0; at < entry.parameters.size(); ++at) {
        if (entry.parameters[at].kind != Kind::string) continue;
        const auto* const edited = static_cast<const std::string*>(arguments[at].address);
        lua_pushstring(state, edited ? edited->c_str() : arguments[at].text);
        ++count;
    }
    return count;
}

void Call::pushNil() {
    lua_pushnil(state);
}

void Call::pushNumber(double number) {
    lua_pushnumber(state, number);
}

void Call::pushBoolean(bool value) {
    lua_pushboolean(state, value);
}

void Call::pushText(std::string_view text) {
    // A copy, because pushing may first run finalisers, and those may change the original.
    lua_pushstring(state, std::string(text).c_str());
}

void Call::pushRawPointer(const void* address) {
    tolua_pushuserdata(state, const_cast<void*>(address));
}

void Call::pushCounted(engine::Object& object, const void* address) {
    const Record::Ref record = Record::of(object);
    if (entry.making != Entry::Making::nothing) {
        record->addReference();
        record->setIsCollected(entry.making == Entry::Making::collected);
    }
    pushBox(state, *record, *entry.result.type, const_cast<void*>(address));
}

void Call::pushLent(const void* address) {
    const Type& type = *entry.result.type;
    pushBox(state, *Record::lent(address, type, self.record), type, const_cast<void*>(address));
}

void Call::pushOwned(Record::Block block) {
    void* const address = block.get();
    const Record::Ref record = Record::owning(std::move(block));
    record->setIsCollected(entry.making != Entry::Making::held);
    pushNewBox(state, *record, *entry.result.type, address);
}

}  // namespace binding
