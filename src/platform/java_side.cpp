#include "platform/java_side.h"

namespace platform {
namespace {

std::unique_ptr<JavaSide>& installed() {
    static auto* const side = new std::unique_ptr<JavaSide>(std::make_unique<JavaSide>());
    return *side;
}

}  // namespace

JavaSide& java() {
    return *installed();
}

void installJavaSide(std::unique_ptr<JavaSide> side) {
    installed() = std::move(side);
}

}  // namespace platform
