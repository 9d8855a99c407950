#include "net/deflating_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <regex>
#include <utility>

namespace support {
namespace {

// Every message is a deflate block flushed to a byte boundary, without the four bytes that such a
// flush ends with.
constexpr std::array<unsigned char, 4> flushTail = {0, 0, 0xff, 0xff};
constexpr int waitMs = 10'000;

std::string deflated(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(text.size() + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_SYNC_FLUSH);
    out.resize(stream.total_out - flushTail.size());
    deflateEnd(&stream);
    return out;
}

std::string inflated(std::string data) {
    data.append(flushTail.begin(), flushTail.end());
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    std::string out(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_SYNC_FLUSH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

std::string acceptKey(const std::string& key) {
    const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
    std::string encoded(4 * ((size + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, int(size));
    encoded.resize(static_cast<std::size_t>(length));
    return encoded;
}

/// One whole read, or false once the peer has gone or kept quiet too long.
bool readSome(int wire, std::string& into) {
    pollfd waiting{wire, POLLIN, 0};
    if (poll(&waiting, 1, waitMs) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(wire, buffer, sizeof buffer);
    if (count <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(count));
    return true;
}

bool readAtLeast(int wire, std::string& into, std::size_t size) {
    while (into.size() < size) {
        if (!readSome(wire, into)) return false;
    }
    return true;
}

void writeAll(int wire, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(wire, bytes.data() + done, bytes.size() - done);
        if (count <= 0) return;
        done += static_cast<std::size_t>(count);
    }
}

void sendText(int wire, const std::string& text, bool compress) {
    const std::string payload = compress ? deflated(text) : text;
    std::string frame{static_cast<char>(compress ? 0xc1 : 0x81)};
    if (payload.size() < 126) {
        frame += static_cast<char>(payload.size());
    } else {
        frame += static_cast<char>(126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    writeAll(wire, frame + payload);
}

struct Frame {
    int opcode = 0;
    bool isCompressed = false;
    std::string payload;
};

constexpr int closeOpcode = 8;

/// A masked frame of the client's of less than 64 KiB, or none.
bool readFrame(int wire, std::string& pending, Frame& frame) {
    if (!readAtLeast(wire, pending, 2)) return false;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(pending[at]); };
    std::size_t size = byte(1) & 0x7f;
    std::size_t head = 2;
    if (size == 126) {
        if (!readAtLeast(wire, pending, 4)) return false;
        size = std::size_t{byte(2)} << 8 | byte(3);
        head = 4;
    }
    if (!readAtLeast(wire, pending, head + 4 + size)) return false;
    frame.opcode = byte(0) & 0x0f;
    frame.isCompressed = (byte(0) & 0x40) != 0;
    frame.payload = pending.substr(head + 4, size);
    for (std::size_t i = 0; i < size; ++i) frame.payload[i] ^= pending[head + i % 4];
    pending.erase(0, head + 4 + size);
    return true;
}

}  // namespace

DeflatingPeer::DeflatingPeer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { serve(); });
}

const DeflatingPeer::Seen& DeflatingPeer::seenOnceDone() {
    if (thread.joinable()) thread.join();
    if (listener >= 0) close(std::exchange(listener, -1));
    return seen;
}

void DeflatingPeer::serve() {
    pollfd waiting{listener, POLLIN, 0};
    if (poll(&waiting, 1, waitMs) <= 0) return;
    const int wire = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (wire < 0) return;

    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!readSome(wire, request)) return static_cast<void>(close(wire));
    }
    std::string pending = request.substr(request.find("\r\n\r\n") + 4);
    std::smatch key;
    std::regex_search(request, key, std::regex("Sec-WebSocket-Key: *([^\r]+)", std::regex::icase));
    const bool compress = std::regex_search(
        request,
        std::regex("Sec-WebSocket-Extensions:[^\r]*permessage-deflate", std::regex::icase));
    seen.wasOffered = compress;
    writeAll(wire,
             "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
             "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                 acceptKey(key[1]) + "\r\n" +
                 (compress ? "Sec-WebSocket-Extensions: permessage-deflate\r\n" : "") + "\r\n");

    sendText(wire, "1::", compress);
    Frame frame;
    if (readFrame(wire, pending, frame) && frame.opcode != closeOpcode) {
        seen.cameCompressed = frame.isCompressed;
        seen.received = frame.isCompressed ? inflated(frame.payload) : frame.payload;
        sendText(wire, seen.received, compress);
    }
    while (frame.opcode != closeOpcode && readFrame(wire, pending, frame)) {
    }
    writeAll(wire, std::string{'\x88', '\0'});
    close(wire);
}

}  // namespace support
