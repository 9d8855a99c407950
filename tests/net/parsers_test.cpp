/*
 * Feeds the parsers of response headers, response bodies and socket.io texts with tables of good,
 * odd and broken input. No server or thread is involved: each row is one call with its expected
 * result. Broken input is expected to give zero, false or empty text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "net/http/response_encoding.h"
#include "net/socket/sio_protocol.h"
#include "services/platform_tool.h"
#include "util/codec/zip.h"

namespace {

TEST(ResponseEncoding, ReadsHeaderValuesFromJustAfterTheColon) {
    // A number ends at its first other character, so "-7x9" is -7, and one too large stops at
    // INT_MAX. The view of 19 characters ends at the colon, and the 55 behind it must not be read.
    // 4294967296 would be 0 if cut to 32 bits, but has to count as set.
    const struct {
        std::string_view line;
        int length;
        bool isEncrypted;
    } cases[] = {
        {"qx-response-length: 1234\r\n", 1234, false},
        {"qx-response-length:1234\r\n", 1234, false},
        {"qx-response-length:   -7x9\r\n", -7, false},
        {"qx-response-length: 99999999999999999999999\r\n", INT_MAX, false},
        {std::string_view("qx-response-length:55", 19), 0, false},
        {"QX-Response-Length: 5\r\n", 0, false},
        {"qx-response-enc:1\r\n", 0, true},
        {"qx-response-enc: 4294967296\r\n", 0, true},
        {"qx-response-enc: 0\r\n", 0, false},
        {"qx-response-enc: yes\r\n", 0, false},
    };
    for (const auto& [line, length, isEncrypted] : cases) {
        ResponseEncoding encoding;
        encoding.readHeader(line);
        EXPECT_EQ(encoding.m_response_length, length) << line;
        EXPECT_EQ(encoding.m_response_enc, isEncrypted) << line;
    }
}

TEST(ResponseEncoding, ABodyThatCannotBeDecodedIsEmpty) {
    const std::string key(32, 'k');
    const std::string zipped(asText(*zip_compress(asBytes("hello"))));
    // Compressed first and then encrypted, so decoding has to undo the encryption before it
    // inflates.
    const std::string sealed = PlatformTool::aes_encrypt_base64_encode(zipped, key);
    // A positive length means a zipped body and is the most that it may unpack to: 500 is enough
    // for "hello", 4 is not. Zero or less means that it is not zipped. 256 MiB is the largest
    // length accepted, and one byte more gives empty text.
    const struct {
        ResponseEncoding encoding;
        std::string body, text;
    } cases[] = {
        {{true, 500}, sealed, "hello"},
        {{false, 256 << 20}, zipped, "hello"},
        {{false, -5}, "plain", "plain"},
        {{false, (256 << 20) + 1}, zipped, ""},
        {{false, 4}, zipped, ""},
        {{false, 5}, "plain", ""},
        {{false, 5}, "", ""},
        {{true, 0}, "plain", ""},
        {{true, 5}, "plain", ""},
    };
    for (int row = 0; const auto& [encoding, body, text] : cases) {
        EXPECT_EQ(encoding.decode(body, asBytes(key)), text) << "row " << row;
        ++row;
    }
}

TEST(SioProtocol, TheDataOfAFrameFollowsItsThirdColon) {
    // The first row has a colon inside its data, which must stay there. Frames with fewer than
    // three colons have no data.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"5:12+:/chat:{\"a\":\"b:c\"}", "{\"a\":\"b:c\"}"},
        {"3:::", ""},
        {"2::", ""},
        {"::::x", "x"},
        {"3", ""},
        {"", ""},
    };
    for (const auto& [frame, data] : cases) EXPECT_EQ(parseSioFrame(frame).data, data) << frame;
}

TEST(SioProtocol, ASessionIdHasThreeTo127Characters) {
    EXPECT_EQ(parseSessionId("abc:60:60:websocket"), "abc");
    EXPECT_EQ(parseSessionId("ab:60:60:websocket"), "");
    // Without a colon the whole text is the id, and an id that is too long is cut where one that
    // is too short is refused.
    EXPECT_EQ(parseSessionId(std::string(500, 'x')), std::string(127, 'x'));
}

}  // namespace
