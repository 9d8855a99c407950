/*
 * Runs a websocket server for a single connection on a thread of its own. The constructor has the
 * socket listening and the port known before that thread starts, so a client may connect as soon
 * as the object exists. serve() answers the handshake, then reads frames, unmasks, joins and
 * inflates them, and sends each message back. Bytes read beyond the current frame wait in one
 * pending string that is passed from call to call. The record of what was seen has no lock: the
 * serving thread writes it, and seenOnceDone() joins that thread before handing it out.
 */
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
// Limits each single wait, for the connection or for more bytes, and not the conversation as a
// whole.
constexpr int waitMs = 10'000;

std::string deflated(const std::string& text) {
    z_stream stream{};
    // Negative window bits give raw deflate, without zlib's header and checksum, which is what
    // websocket messages carry.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflate is called just once, so the output must fit at the first try. The extra 64 bytes
    // leave room for what the flush adds to the bound.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_SYNC_FLUSH);
    // The sync flush has put flushTail at the end, and cutting by its size drops it. The stream is
    // new for each message, so what is sent never refers back to an earlier one.
    out.resize(stream.total_out - flushTail.size());
    deflateEnd(&stream);
    return out;
}

/// The client may refer back into its earlier messages, so one stream inflates them all.
class Inflater {
public:
    Inflater() { inflateInit2(&stream, -MAX_WBITS); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream); }

    // Puts back the tail that the sender left off, so that inflate reaches the byte boundary and
    // gives out all of the message.
    std::string operator()(std::string data) {
        data.append(flushTail.begin(), flushTail.end());
        stream.next_in = reinterpret_cast<Bytef*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
        std::string out;
        int status = Z_OK;
        // A full output buffer may hide more output, so the loop goes on even when the input is
        // used up. If nothing was left after all, inflate reports Z_BUF_ERROR and the loop ends.
        while (status == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0)) {
            // What is done is the size less the unused room. For 100000 bytes the first pass fills
            // 65536, the second grows the string to 131072 and leaves 31072 unused, which the last
            // resize cuts off. While out is empty, avail_out is still that of the previous message
            // and must not count.
            const std::size_t done = out.size() - (out.empty() ? 0 : stream.avail_out);
            out.resize(done + (1 << 16));
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
            stream.avail_out = static_cast<uInt>(out.size() - done);
            status = inflate(&stream, Z_SYNC_FLUSH);
        }
        out.resize(out.size() - stream.avail_out);
        return out;
    }

private:
    z_stream stream{};
};

// The handshake's proof: base64 of the SHA-1 of the key joined to the standard's fixed text. A
// digest of 20 bytes needs 28 characters, and the buffer has 29 because EVP_EncodeBlock also
// writes a closing zero, which its returned length leaves out.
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

// Counts what is already in the string, so it may return without reading. It may also read past
// the size asked for, and the surplus stays for the next frame.
bool readAtLeast(int wire, std::string& into, std::size_t size) {
    while (into.size() < size) {
        if (!readSome(wire, into)) return false;
    }
    return true;
}

// One write may take only part of the bytes, hence the loop. On failure it gives up without
// telling the caller.
void writeAll(int wire, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(wire, bytes.data() + done, bytes.size() - done);
        if (count <= 0) return;
        done += static_cast<std::size_t>(count);
    }
}

void sendText(int wire, const std::string& text, bool compress) {
    const std::string payload = compress ? deflated(text) : text;
    // 0x81 is a final text frame, and 0x40 on top of it marks the payload as compressed. A
    // server's frames are not masked, so the length byte that follows has its top bit clear.
    std::string frame{static_cast<char>(compress ? 0xc1 : 0x81)};
    const std::size_t size = payload.size();
    if (size < 126) {
        frame += static_cast<char>(size);
    } else if (size < (1 << 16)) {
        frame += static_cast<char>(126);
        // The length goes out high byte first, as the cast keeps the low eight bits of each shift:
        // 300 becomes 126, 1, 44.
        for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift);
    } else {
        frame += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift);
    }
    writeAll(wire, frame + payload);
}

struct Frame {
    int opcode = 0;
    bool isFinal = false;
    bool isCompressed = false;
    std::string payload;
};

constexpr int continuationOpcode = 0;
constexpr int closeOpcode = 8;

/// A masked frame of the client's, or none.
bool readFrame(int wire, std::string& pending, Frame& frame) {
    if (!readAtLeast(wire, pending, 2)) return false;
    // The cast keeps bytes above 0x7f from turning negative where char is signed. The string is
    // captured by reference, so bytes read later are seen too.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(pending[at]); };
    std::size_t size = byte(1) & 0x7f;
    std::size_t head = 2;
    if (size >= 126) {
        const std::size_t bytes = size == 126 ? 2 : 8;
        if (!readAtLeast(wire, pending, 2 + bytes)) return false;
        size = 0;
        // Joins the bytes high one first: 1 and 44 give 1 * 256 + 44 = 300.
        for (std::size_t at = 2; at < 2 + bytes; ++at) size = size << 8 | byte(at);
        head += bytes;
    }
    // From here on the whole frame is in pending: head, four mask bytes and payload. Until then
    // nothing is taken out of it.
    if (!readAtLeast(wire, pending, head + 4 + size)) return false;
    frame.opcode = byte(0) & 0x0f;
    frame.isFinal = (byte(0) & 0x80) != 0;
    frame.isCompressed = (byte(0) & 0x40) != 0;
    frame.payload = pending.substr(head + 4, size);
    // The four mask bytes lie just behind the head and repeat over the payload, so byte 5 is
    // undone with mask byte 1.
    for (std::size_t i = 0; i < size; ++i) frame.payload[i] ^= pending[head + i % 4];
    pending.erase(0, head + 4 + size);
    return true;
}

/// A whole message of the client's, of one frame or of several; false at its close or end.
bool readMessage(int wire, std::string& pending, Frame& message) {
    if (!readFrame(wire, pending, message) || message.opcode == closeOpcode) return false;
    Frame more;
    while (!message.isFinal) {
        // The opcode and the compression mark stay those of the first frame, and the pieces are
        // joined before they are inflated. A frame with any opcode but continuation ends the
        // reading here.
        if (!readFrame(wire, pending, more) || more.opcode != continuationOpcode) return false;
        message.payload += more.payload;
        message.isFinal = more.isFinal;
    }
    return true;
}

}  // namespace

DeflatingPeer::DeflatingPeer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in the address is still zero, so the system picks a free one, and getsockname then
    // tells which.
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { serve(); });
}

const DeflatingPeer::Seen& DeflatingPeer::seenOnceDone() {
    // Joining comes first, since the thread uses the listener and writes seen. Both steps may be
    // repeated, which the destructor relies on after a test has called this itself.
    if (thread.joinable()) thread.join();
    if (listener >= 0) close(std::exchange(listener, -1));
    return seen;
}

void DeflatingPeer::serve() {
    pollfd waiting{listener, POLLIN, 0};
    // Without this limit a client that never connects would keep the join waiting for good.
    if (poll(&waiting, 1, waitMs) <= 0) return;
    const int wire = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (wire < 0) return;

    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!readSome(wire, request)) return static_cast<void>(close(wire));
    }
    // The last read may have brought the first frames along with the request.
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
    Frame message;
    // Lives as long as the connection: the reply above names no limits for the extension, so the
    // client may keep its window from message to message.
    Inflater inflated;
    while (readMessage(wire, pending, message)) {
        // Must run before the push_back, because an empty list is how the first message is known.
        // From then on one plain message turns the flag off for good.
        seen.cameCompressed =
            (seen.received.empty() || seen.cameCompressed) && message.isCompressed;
        seen.received.push_back(message.isCompressed ? inflated(message.payload) : message.payload);
        sendText(wire, seen.received.back(), compress);
    }
    // A close frame without payload. The braces build the string from two characters, so the zero
    // byte is kept.
    writeAll(wire, std::string{'\x88', '\0'});
    close(wire);
}

}  // namespace support
