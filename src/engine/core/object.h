#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// The base of everything that is reference counted. GL thread only.
///
/// Releasing the last reference does not destroy an object: it joins the current release pool and
/// dies when the frame ends. Whatever a callback lets go of thus stays valid under its callers.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++retainCount; }
    void release() {
        if (--retainCount == 0) releaseLast();
    }
    /// Hands one reference to the current pool, which releases it when the frame ends.
    void autorelease();
    /// Destroys the object now. Only for a caller that knows that nothing but it, or a pool,
    /// holds the object, and that no running code is using it.
    void destroy();

    std::uint32_t getRetainCount() const { return retainCount; }
    /// Whether a pool holds one of the references.
    bool isManaged() const { return managed; }

    /// What the scheduler calls every frame, once asked to.
    virtual void update(float /*elapsed*/) {}

    /// How many objects exist, for leak checks.
    static std::size_t getLiveCount();
    /// The id of the youngest object.
    static std::uint32_t getLastId();

    const std::uint32_t objectId;     ///< Unique in the process, from 1.
    std::int32_t scriptHandleId = 0;  ///< What the script side tracks the object by; 0 for none.
    bool hasEventDispatcher = false;  ///< The object has an entry in `eventDispatcherMap()`.

private:
    friend class ReleasePool;
    template <class T>
    friend class Weak;

    void releaseLast();
    void becomeUnreachable();
    std::weak_ptr<const void> watchLife();

    bool managed = false;
    std::uint32_t retainCount = 1;
    std::shared_ptr<const void> life;  ///< Made for the first `Weak`.
};

/// A member function to call back with an object.
using CallFunction = void (Object::*)(Object*);

/// Runs `task` now or, from inside a destructor, as soon as no object is half destroyed any more,
/// and always with deferred release in force. Script calls that destructors cause go through here,
/// because a script may touch anything.
void afterDestruction(std::function<void()> task);

}  // namespace engine
