#pragma once

#include <functional>
#include <string>

namespace support {

/// The site of tools/servers/test_site.js on free loopback ports, for this process alone.
class Servers {
public:
    /// Starts them on first use, and sets `SSL_CERT_FILE` so that this process and its children
    /// trust them. They end with the process.
    static const Servers& instance();

    /// The oldest request or note that the site has not told of yet, waiting for one if need be. A
    /// request reads as lines: method and path, the headers, an empty one, then the content.
    std::string nextSighting() const;

    std::string http;   ///< "http://127.0.0.1:PORT"
    std::string https;  ///< The same site over TLS. The certificate names the address only.
    std::string handshakeUrl;
    int socketPort = 0;

    static constexpr char host[] = "127.0.0.1";
    static constexpr char socketPath[] = "/socket.io/1/websocket/";
    /// Nothing listens there.
    static constexpr int closedPort = 1;
    static constexpr char closedUrl[] = "http://127.0.0.1:1/";

private:
    Servers();
};

/// Polls until the condition holds; false when it has not after a generous while.
bool eventually(const std::function<bool()>& condition);

}  // namespace support
