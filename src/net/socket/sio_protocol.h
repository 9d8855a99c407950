#pragma once

#include <string_view>

/// A socket.io 0.9 frame, `type:id:endpoint:data`, as far as the client looks into it.
struct SioFrame {
    enum class Type : char {
        None = 0,
        Disconnect = '0',
        Connect = '1',
        Heartbeat = '2',
        Message = '3',
        Json = '4',
        Event = '5',
        Ack = '6',
        Error = '7',
    };

    Type type = Type::None;  ///< The first character, whichever it is.
    std::string_view data;   ///< Empty in a frame of fewer than four fields.
};

SioFrame parseSioFrame(std::string_view frame);

/// The session id in a handshake's answer, `sid:heartbeat:close:transports`; empty for none.
std::string_view parseSessionId(std::string_view answer);
