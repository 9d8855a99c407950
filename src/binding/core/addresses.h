#pragma once

namespace engine {
class Object;
}

namespace binding {

/// The living object at a bare address that a script holds: one that scripts have a value of, or
/// the owner of an event dispatcher, which events name as their target (the shared dispatcher
/// among them). Null for any other address, which is never followed, so a stale or forged one is
/// harmless.
engine::Object* reachableObjectAt(const void* address);

}  // namespace binding
