// Classes that exist only to show what the machinery does; conversions_test.lua and
// ownership_test.lua use them.
#include <optional>

#include "binding/core/api.h"
#include "engine/core/script_engine.h"
#include "engine/scene/node.h"
#include "support/scripts.h"

namespace {

using namespace binding;
using engine::Node;
using engine::PointF;

/// Counts the probes that exist.
struct Tally {
    // Shared by all the probes, since Plain and NodeProbe each hold a Tally; a Plain and a
    // NodeProbe alive together make it 2.
    static inline int count = 0;

    Tally() { ++count; }
    // Copies must count too, because the destructor of a copy also counts down. Declaring this
    // leaves the type without a move constructor, so moves come here as well.
    Tally(const Tally&) { ++count; }
    ~Tally() { --count; }
};

/// As a first base, it moves the bases after it away from their object's address.
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {-1, -1, -1};
};

// A new Plain has mark 7. Its const member fixed rules out assignment, so a binding can read that
// member but not write it.
struct Plain {
    virtual ~Plain() = default;

    Tally tally;
    int mark = 7;
    PointF spot;
    const std::string fixed = "fixed";
    static inline float shared = 1;
};

// With 8-byte pointers and doubles, Padding takes 8 + 24 = 32 bytes, so the Plain part starts 32
// bytes into the object. A pointer must be converted through the real types; reusing the raw
// address would read the filler as a Plain.
struct PlainHeir : Padding, Plain {};

struct NodeProbe : Padding, Node {
    ~NodeProbe() override {
        // Zero means that listen has stored no function, so there is nothing to give back.
        // Otherwise the target and the function are both unregistered, using the ids that listen
        // saved.
        if (functionId == 0) return;
        engine::scriptEngine()->unRegisterQXFunctionTarget(targetId);
        engine::scriptEngine()->unRegisterQXFunction(functionId);
    }

    /// Calls back, and goes on using the object as native code does.
    void fire() {
        engine::scriptEngine()->executeQXLuaActionFunc(targetId, functionId);
        // This writes to the object after the callback has run, so the object must still exist
        // even if the script dropped its last reference meanwhile. The count is taken here to show
        // which probes outlived the callback.
        survivors = Tally::count;
    }

    Tally tally;
    int targetId = 0;
    int functionId = 0;
    int survivors = 0;
    PointF part;
    engine::Ref<Node> held;
};

// Parameter and result have the same type, so one call takes a value from the script to T and back
// again.
template <class T>
T identity(T value) {
    return value;
}

// Every overload of pick answers a different word, so a case can tell from the result which one
// was chosen. OrNil counts parameters from 1, hence OrNil{2} for the node in (int, Node*).
void defineConversions(Api& api) {
    api.define<Tally>("Probe")
        .function("count", [] { return Tally::count; })
        .function("int", identity<int>)
        .function("unsigned", identity<unsigned>)
        .function("long", identity<std::int64_t>)
        .function("float", identity<float>)
        .function("double", identity<double>)
        .function("boolean", identity<bool>)
        .function("text", identity<std::string>)
        .function("pointer", identity<void*>)
        .function("node", identity<Node*>)
        .function("nodeOrNil", identity<Node*>, OrNil{1})
        .function("intOr5", identity<int>, Defaults{5})
        .function("textOrNone", identity<const char*>, Defaults{nullptr})
        .function("optionalText", identity<std::optional<std::string>>, Defaults{nullptr})
        .function("withZeroByte", [] { return std::string("a\0b", 3); })
        .function(
            "edit", [](const char*, int, std::string& text) { return (text += "!").size(); }, Echo)
        .function("moveValue", [](PointF point) { return ++point.x; })
        .function("moveInPlace", [](PointF& point) { ++point.x; })
        .function("qualified",
                  [] {
                      // Four different components show up any mix-up in their order: greenOf must
                      // answer 2 for this colour.
                      return Qualified<engine::ColorRGBA8>{{1, 2, 3, 4}};
                  })
        .function("greenOf", [](Qualified<engine::ColorRGBA8> color) { return color.value.g; })
        .function(
            "ids",
            [](Target target, Function function, Event event, Node*) {
                // The ids are joined by spaces in the order of the parameters, so 3, 4 and 0 give
                // "3 4 0".
                return std::to_string(target.id) + " " + std::to_string(function.id) + " " +
                       std::to_string(event.id);
            },
            Defaults{nullptr})
        .function("handler", [](Handler handler) { return handler.id; })
        .function("pick", [] { return "first"; })
        .function("pick", [](const char*) { return "string"; })
        .function("pick", [](int) { return "number"; })
        .function(
            "pick", [](int, Node*) { return "object"; }, OrNil{2})
        .function(
            "pick", [](PointF, bool) { return "value"; }, Defaults{true})
        .function("pick", [](Target, Function) { return "pair"; });
}

void defineOwnership(Api& api) {
    // Holds the Plain that take received last; the next take destroys it by the assignment. The
    // holder itself is never deleted, so the last Plain stays in the count until the process ends.
    static auto* const taken = new std::unique_ptr<Plain>;

    // Before its base, as a table of another file might be.
    api.define<PlainHeir, Plain>("PlainHeir", Collected).constructor<>();
    api.define<Plain>("Plain", Collected)
        .deleter()
        .function("instance",
                  [] {
                      // Made at the first call and never deleted by this code. From then on it
                      // adds one to the count: with no other probe alive, markAfter on it gives 7
                      // + 1 = 8.
                      static auto* const plain = new Plain;
                      return plain;
                  })
        .function("take",
                  [](std::unique_ptr<Plain> plain) { return (*taken = std::move(plain))->mark; })
        .method("markAfter", [](Plain& plain, Function) { return plain.mark + Tally::count; })
        .variable("mark", &Plain::mark)
        .variable("spot", &Plain::spot)
        .variable("fixed", &Plain::fixed)
        .classVariable("shared", &Plain::shared);

    // create and createAsNode make the same object, but the second has the static type Node*, so
    // only its dynamic type tells that it is a NodeProbe. The readOnly part is a pointer into the
    // probe, valid only as long as the probe is.
    api.define<NodeProbe, Node>("NodeProbe", Collected)
        .constructor<>()
        .deleter()
        .function("create", [] { return engine::autoreleased<NodeProbe>(); })
        .function("createAsNode", []() -> Node* { return engine::autoreleased<NodeProbe>(); })
        .method("listen",
                [](NodeProbe& probe, Target target, Function function) {
                    // Only the ids are kept; fire and the destructor need both of them later.
                    probe.targetId = target.id;
                    probe.functionId = function.id;
                    return Tally::count;
                })
        .method("fire",
                [](NodeProbe& probe) {
                    probe.fire();
                    return probe.survivors;
                })
        .method("fireChild",
                [](NodeProbe& probe) {
                    // Needs at least one child, and the cast throws std::bad_cast if the first is
                    // not a NodeProbe. The reference is taken before the callback and read after
                    // it, so the child must survive even if the callback removes it from its
                    // parent.
                    auto& child = dynamic_cast<NodeProbe&>(*probe.getChildren().front());
                    child.fire();
                    return child.survivors;
                })
        .readOnly("part", [](NodeProbe& probe) { return &probe.part; })
        .variable("held", &NodeProbe::held, OrNil{1});
}

const support::TestApi conversions(defineConversions);
const support::TestApi ownership(defineOwnership);

}  // namespace
