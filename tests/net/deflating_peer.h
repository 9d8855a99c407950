#pragma once

#include <string>
#include <thread>
#include <vector>

namespace support {

/// A websocket server on a free loopback port that takes up permessage-deflate whenever it is
/// offered, as newer socket.io servers do, and otherwise speaks plainly. It serves one connection:
/// it sends the socket.io connect frame, then echoes every message it gets until the client closes.
class DeflatingPeer {
public:
    struct Seen {
        bool wasOffered = false;
        bool cameCompressed = false;  ///< Every message of the client's.
        std::vector<std::string> received;
    };

    DeflatingPeer();
    DeflatingPeer(const DeflatingPeer&) = delete;
    DeflatingPeer& operator=(const DeflatingPeer&) = delete;
    ~DeflatingPeer() { seenOnceDone(); }

    /// Waits until the client has closed, or a generous while has passed.
    const Seen& seenOnceDone();

    int port = 0;

private:
    void serve();

    int listener = -1;
    Seen seen;
    std::thread thread;
};

}  // namespace support
