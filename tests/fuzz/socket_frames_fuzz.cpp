// What a socket.io server sends: frames, a line each, and a handshake's answer. Every frame that
// makes a message is taken from the inbox as a script would take it.

#include "engine/core/release_pool.h"
#include "fuzz.h"
#include "net/socket/qx_socket_client.h"
#include "net/socket/sio_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::resolveNames();
    const std::string_view input = asText({data, size});
    parseSessionId(input);
    QXSocketClient& client = *QXSocketClient::getInstance();
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view frame = input.substr(start, end - start);
        parseSioFrame(frame);
        static_cast<SioClient&>(client).onRecv(frame);
        start = end + 1;
    }
    while (client.getFirstMessageInLua()) {
    }
    engine::PoolManager::instance().pop();
    return 0;
}
