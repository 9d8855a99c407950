#pragma once

#include <concepts>

#include "engine/core/script_engine.h"
#include "engine/scene/node.h"

/// Gives a pair of ids back to the scripts' registries, the target first. A function id below 1
/// was never issued and is left out.
void releaseScriptPair(int targetId, int functionId);

/// The single owner of one script handler pair.
class QXLuaFunctionDelegate : public engine::Object {
public:
    QXLuaFunctionDelegate(int targetId, int functionId)
        : targetId(targetId), functionId(functionId) {}
    ~QXLuaFunctionDelegate() override {
        if (functionId > 0) releaseScriptPair(targetId, functionId);
    }
    static QXLuaFunctionDelegate* create(int targetId, int functionId) {
        return engine::autoreleased<QXLuaFunctionDelegate>(targetId, functionId);
    }
    /// A holder of a pair that the scripts have just handed over. Without a function nothing will
    /// ever call the target, and the holder would not release it, so its id goes back at once.
    static engine::Ref<QXLuaFunctionDelegate> takeOver(int targetId, int functionId) {
        if (functionId == 0) releaseScriptPair(targetId, functionId);
        return engine::make<QXLuaFunctionDelegate>(targetId, functionId);
    }

    /// Whether there is a function, and a script engine to call it with.
    bool isCallable() const { return functionId > 0 && engine::scriptEngine(); }

    const int targetId;
    const int functionId;
};

/// A member function of any engine object. `&Widget::onTouch` converts to it; the object that it is
/// called on must then be a `Widget`.
template <class... Arguments>
class Selector {
public:
    Selector() = default;
    template <std::derived_from<engine::Object> T>
    Selector(void (T::*member)(Arguments...)) : member(static_cast<Member>(member)) {}

    /// Does nothing without a target or a member.
    void operator()(engine::Object* target, Arguments... arguments) const {
        if (target && member) (target->*member)(arguments...);
    }
    bool operator==(const Selector&) const = default;

private:
    using Member = void (engine::Object::*)(Arguments...);

    Member member = nullptr;
};

/// Holds an object together with the member function to call on it.
template <class... Arguments>
class NativeCallback : public engine::Object {
public:
    using Member = Selector<Arguments...>;

    NativeCallback(engine::Object* target, Member member) : target(target), member(member) {}

    void doCallback(Arguments... arguments) const { member(target, arguments...); }

private:
    engine::Ref<engine::Object> target;
    Member member;
};

using FuncCallFuncDelegate = NativeCallback<>;
using FuncCallFuncNDelegate = NativeCallback<engine::Node*>;
using FuncCallFuncODelegate = NativeCallback<engine::Object*>;
