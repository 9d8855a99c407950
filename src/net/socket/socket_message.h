#pragma once

#include <string>

#include "engine/core/object.h"

enum class SocketMessageType {
    Close = 0,
    Connected = 1,
    Message = 3,
    Json = 4,
    Event = 5,
    Ack = 6,
    Error = 7,
};

/// One socket.io event, as the scripts get it.
class SocketMessage : public engine::Object {
public:
    std::string str;
    int type = 0;  ///< A `SocketMessageType`, unless a script wrote something else.
    bool hasValue = false;
};
