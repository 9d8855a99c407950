/*
 * Checks the codecs against published vectors, by round trips, and with damaged or odd input.
 * Failure is reported as an empty optional, so the tests compare whole optionals or unwrap those
 * that must hold a value. The encrypted form carries its IV in front and the compressed form a
 * four-byte trailer at the end, and several tests cut or overwrite exactly these parts.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "util/codec/aes.h"
#include "util/codec/base64.h"
#include "util/codec/byte_tools.h"
#include "util/codec/md5.h"
#include "util/codec/zip.h"

namespace {

// Reads two digits per byte, so "0c00" gives 12 and 0. Text that does not start with a hex digit
// makes stoi throw.
Bytes fromHex(const std::string& text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        bytes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// NIST SP 800-38A, F.2.5.
const Bytes key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes iv = fromHex("000102030405060708090a0b0c0d0e0f");

TEST(Aes, AgreesWithThePublishedVector) {
    const Bytes plaintext = fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes encrypted = AESEncrypt(plaintext, key, iv).value();

    // IV, four blocks of data and a padding block: a plaintext that fills its last block still
    // gets 16 bytes of padding. The published vector has no such block, hence the comparison of
    // the start only.
    EXPECT_EQ(encrypted.size(), 16U + 64 + 16);
    EXPECT_THAT(
        toHex(encrypted),
        testing::StartsWith(toHex(iv) +
                            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"));
    EXPECT_EQ(AESDecrypt(encrypted, key), plaintext);
}

TEST(Aes, TakesThePlaintextsDigestForTheIv) {
    for (const std::size_t size : {0, 1, 15, 16, 17, 5000}) {
        const Bytes plaintext(size, 'x');
        const Bytes encrypted = AESEncrypt(plaintext, key).value();
        // Padding adds 1 to 16 bytes: 15 bytes encrypt to 16 + 16 = 32, but 16 bytes to 16 + 32 =
        // 48.
        EXPECT_EQ(encrypted.size(), 16 + 16 * (size / 16 + 1));
        EXPECT_EQ(toHex(ByteView(encrypted).first(16)), toHex(md5(plaintext)));
        EXPECT_EQ(AESDecrypt(encrypted, key), plaintext);
    }
}

TEST(Aes, JudgesThePaddingByItsLastByteAlone) {
    const auto decryptBlockEndingIn = [](std::uint8_t last) {
        Bytes block(16, 'x');
        block.back() = last;
        Bytes encrypted = AESEncrypt(block, key).value();
        // Drops the real padding block and keeps the IV and one data block, whose own last byte is
        // then read as the padding length. With 13, three bytes remain, although the twelve before
        // the last are 'x' and not 13. Only 1 to 16 are valid lengths.
        encrypted.resize(32);
        return AESDecrypt(encrypted, key);
    };
    EXPECT_EQ(decryptBlockEndingIn(13), toBytes("xxx"));
    EXPECT_EQ(decryptBlockEndingIn(0), std::nullopt);
    EXPECT_EQ(decryptBlockEndingIn(17), std::nullopt);
}

TEST(Aes, RefusesWrongSizes) {
    // 16 bytes are an IV with no data behind it; 17, 31 and 33 do not end on a block.
    for (const std::size_t size : {0, 16, 17, 31, 33}) EXPECT_FALSE(AESDecrypt(Bytes(size), key));
    EXPECT_FALSE(AESDecrypt(AESEncrypt({}, key).value(), ByteView(key).first(16)));
    EXPECT_FALSE(AESEncrypt({}, ByteView(key).first(31)));
    EXPECT_FALSE(AESEncrypt({}, key, ByteView(iv).first(15)));
}

TEST(Aes, EncryptsUnderTheFirst32BytesOfALongerKeyButDecryptsUnder32Only) {
    Bytes longer = key;
    longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7, 8});
    const Bytes plaintext = toBytes("seventeen bytes!!");
    const Bytes encrypted = AESEncrypt(plaintext, key).value();

    EXPECT_EQ(AESEncrypt(plaintext, longer), encrypted);
    EXPECT_EQ(AESEncrypt(plaintext, longer, iv), AESEncrypt(plaintext, key, iv));
    // A caller with a longer key must cut it to 32 bytes before decrypting, as the next line does.
    EXPECT_EQ(AESDecrypt(encrypted, longer), std::nullopt);
    EXPECT_EQ(AESDecrypt(encrypted, ByteView(longer).first(32)), plaintext);
}

TEST(Md5, AgreesWithThePublishedVectors) {
    // RFC 1321, A.5.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    // The empty text hashes padding alone, and the 80 characters run past one 64-byte block.
    for (const auto& [text, digest] : cases) EXPECT_EQ(toHex(md5(asBytes(text))), digest);
}

TEST(Zip, ReadsBackEmptyAndHighlyCompressedContent) {
    // Eight mebibytes of zeros shrink to very little, so the output must be able to grow far
    // beyond the input's size.
    for (const Bytes& content : {Bytes(), Bytes(8 << 20)}) {
        EXPECT_TRUE(zip_uncompress(zip_compress(content).value()) == content);
    }
}

TEST(Zip, TakesTheTrailerForALimit) {
    const Bytes content = toBytes("twelve bytes");
    // The trailer is little-endian, and the content has 12 bytes. A limit of 12 or more will do,
    // 11 is too small, and the highest one taken is 0x10000000, since one more is refused.
    const std::pair<const char*, bool> cases[] = {
        {"0c000000", true},  {"00000010", true},  {"0b000000", false}, {"00000000", false},
        {"01000010", false}, {"ffffffff", false}, {"0c000080", false}};
    for (const auto& [trailer, isRead] : cases) {
        Bytes input = zip_compress(content).value();
        std::ranges::copy(fromHex(trailer), input.end() - 4);
        EXPECT_EQ(zip_uncompress(input), isRead ? std::optional(content) : std::nullopt) << trailer;
    }
}

TEST(Zip, RefusesACutStream) {
    Bytes input = zip_compress(asBytes("twelve bytes")).value();
    while (!input.empty()) {
        // Takes the byte just before the trailer, so the trailer stays whole while the stream
        // shrinks. Once only four bytes are left they go from the front, down to empty input.
        input.erase(input.size() > 4 ? input.end() - 5 : input.begin());
        EXPECT_FALSE(zip_uncompress(input)) << input.size();
    }
}

TEST(Base64, BreaksLinesAt72AndAtTheEnd) {
    const auto encode = [](const Bytes& bytes) { return base64::encoder::encode2(bytes); };
    EXPECT_EQ(encode({}), "\n");
    EXPECT_EQ(encode(toBytes("foob")), "Zm9vYg==\n");
    EXPECT_EQ(encode(toBytes("fooba")), "Zm9vYmE=\n");

    std::string lines;
    // 54 bytes of 0xff make 72 slashes. The last line is full and already broken, yet the end adds
    // another newline.
    for (int i = 0; i < 40; ++i) lines += std::string(72, '/') + '\n';
    EXPECT_EQ(encode(Bytes(54 * 40, 0xff)), lines + '\n');
}

TEST(Base64, BothDecodersReadEveryByteBackThroughNoise) {
    Bytes bytes(5000);
    // The factor 7 is odd, so each run of 256 holds every byte value once, and i / 256 shifts the
    // next run so that it differs.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = i * 7 + i / 256;
    std::string text = base64::encoder::encode2(bytes);
    for (int noise = 1; noise < 256; ++noise) {
        // Spreads each byte outside the alphabet over the text, 9 places apart. Zero is left out,
        // as it ends the text for the second decoder.
        if (!std::isalnum(noise) && !std::strchr("+/=", noise)) text.insert(noise * 9, 1, noise);
    }
    EXPECT_EQ(toBytes(base64::decode(text)), bytes);
    EXPECT_EQ(php_base64_decode_ex(text), bytes);
}

TEST(Base64, TheServersDecoderFailsOnlyForAMisplacedPad) {
    using namespace std::literals;
    // A pad is misplaced after a single character of a group, while a leading one is skipped. The
    // last view is just "Q" with pads behind it in memory, so a decoder that read past the view's
    // end would fail here.
    const std::pair<std::string_view, const char*> cases[] = {
        {"QQ==", "A"},     {"QQ", "A"},      {"=QQ", "A"},     {"Q", ""},
        {"QQ\0QQ"sv, "A"}, {"Q=Q", nullptr}, {"Q==", nullptr}, {"Q=="sv.substr(0, 1), ""}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(php_base64_decode_ex(text),
                  expected ? std::optional(toBytes(expected)) : std::nullopt)
            << text;
    }
}

TEST(ByteTools, XorRepeatsTheKeyAndDumpsAreReadable) {
    Bytes bytes = toBytes("ABCDEFGHIJKLMNOP\n");
    // The key flips the case of every third letter: A, D, G and so on. The newline at index 16
    // meets a zero, since 16 % 3 is 1, and stays 0a.
    strxor(bytes, Bytes{0x20, 0, 0});
    testing::internal::CaptureStdout();
    hexdump(bytes);
    // Prints without leading zeros, so 70 and 0a come out as "70a".
    bp(ByteView(bytes).last(2));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "000000: 61 42 43 64 45 46 67 48 49 6a 4b 4c 6d 4e 4f 70  aBCdEFgHIjKLmNOp\n"
              "000010: 0a                                               .\n"
              "70a\n");
}

}  // namespace
