#include "net/socket/sio_protocol.h"

#include <algorithm>

#include "util/strings.h"

SioFrame parseSioFrame(std::string_view frame) {
    if (frame.empty()) return {};
    const auto type = static_cast<SioFrame::Type>(frame.front());
    std::size_t colon = 0;
    for (int field = 0; field < 3; ++field) {
        colon = frame.find(':', colon + 1);
        if (colon == std::string_view::npos) return {type, {}};
    }
    return {type, frame.substr(colon + 1)};
}

std::string_view parseSessionId(std::string_view answer) {
    constexpr std::size_t shortest = 3;
    constexpr std::size_t longest = 127;
    const std::string_view id =
        untilFirstZero(answer.substr(0, std::min(answer.find(':'), longest)));
    return id.size() < shortest ? std::string_view{} : id;
}
