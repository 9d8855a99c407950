#pragma once

#include <array>
#include <forward_list>
#include <string>
#include <string_view>

#include "binding/core/entry.h"
#include "binding/core/record.h"

struct lua_State;

namespace binding {

/// A checked and converted argument. Its kind says which members are set.
struct Slot {
    double number;     ///< Also a boolean or an id.
    const char* text;  ///< Null only by a default.
    void* address;     ///< An `engine::Object*` if the type is reference counted.
    Record* record;
};

/// One running call of an entry: everything about it that does not depend on the native types.
class Call {
public:
    static constexpr std::size_t maxParameters = 12;

    /// Pushes the script function of an entry and the variants before it.
    static void pushFunction(lua_State* state, const Entry& entry);
    /// Whether the value is the script function of an entry that needs an object as `self`.
    static bool isMethod(lua_State* state, int index);

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() { unpinAll(); }

    /// A copy of a string argument that the native side may change, and that its echo answers.
    std::string& editableText(Slot& slot);
    /// Ends the call's use of its arguments early.
    void unpinAll() {
        while (pinCount > 0) pinned[--pinCount]->unpin();
    }

    void pushNil();
    void pushNumber(double number);
    void pushBoolean(bool value);
    void pushText(std::string_view text);
    void pushRawPointer(const void* address);
    /// `address` is that of the object as the result's type. A constructor adds a reference.
    void pushCounted(engine::Object& object, const void* address);
    /// A plain thing that lives as long as `self` or, from a class function, for ever.
    void pushLent(const void* address);
    void pushOwned(Record::Block block);

    lua_State* const state;
    const Entry& entry;
    Slot self;
    std::array<Slot, maxParameters> arguments;

private:
    Call(lua_State* state, const Entry& entry) : state(state), entry(entry) {}

    static int enter(lua_State* state);

    void readSelf();
    void readArguments();
    void readThing(const Parameter& parameter, int index, Slot& slot);
    void readIds();
    int pushEchoes();

    std::array<Record*, maxParameters + 1> pinned;
    int pinCount = 0;
    std::forward_list<std::string> editedTexts;
};

}  // namespace binding
