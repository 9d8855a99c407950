// A property list read both ways the library reads one: as the engine's dictionaries, and through
// the document that the texture and symbol lists are walked with.

#include "engine/io/property_list.h"
#include "fuzz.h"
#include "movieclip/timeline/kt_dictionary.h"

namespace {

// Deep enough to reach what a real list nests, shallow enough that a hostile one cannot recurse
// the stack away.
constexpr int mostDepth = 16;

void walk(vostrel::KT_Dictionary& document, int depth) {
    for (const std::string& key : document.getAllKeys()) {
        document.getIntegerForKey(key);
        document.getFloatForKey(key);
        document.getBoolForKey(key);
        document.getStringForKey(key);
        document.getVec2ForKey(key);
        document.getRectForKey(key);
        document.getStringArrayForKey(key);
        document.getVec2ArrayForKey(key);
        document.getRectArrayForKey(key);
        if (depth < mostDepth && document.stepIntoSubDictWithKey(key)) {
            walk(document, depth + 1);
            document.stepOutOfSubDict();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::resolveNames();
    const ByteView input(data, size);
    engine::parsePropertyList(input, "fuzz.plist");
    vostrel::KT_Dictionary document;
    if (document.loadRootSubDictFromBytes(input)) walk(document, 0);
    return 0;
}
