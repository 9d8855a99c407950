#include <zlib.h>
#include <array>
#include <cstdio>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/sprite/sprite.h"
#include "engine/texture/image.h"
#include "support/jpeg.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string pngChunk(const std::string& kind, const std::string& body) {
    const std::string typed = kind + body;
    const auto check = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return bigEndian(static_cast<std::uint32_t>(body.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(check));
}

/// A PNG of 16 by 16 pixels as the file stores them: each row holds the samples of `pixels` over
/// and over, packed at `bitDepth`, and `chunks` (a palette, transparency) come before the data.
std::string storedPng(int bitDepth, int colorType, const std::vector<int>& pixels,
                      const std::string& chunks = "") {
    std::string rows;
    for (int y = 0; y < 16; ++y) {
        rows += '\0';  // No filter.
        std::uint32_t bits = 0;
        int count = 0;
        for (std::size_t i = 0; i < pixels.size() * 4; ++i) {
            bits = bits << bitDepth | static_cast<std::uint32_t>(pixels[i % pixels.size()]);
            for (count += bitDepth; count >= 8; count -= 8) {
                rows += static_cast<char>(bits >> (count - 8));
            }
        }
    }
    uLongf size = compressBound(rows.size());
    std::string data(size, '\0');
    compress(reinterpret_cast<Bytef*>(data.data()), &size,
             reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    data.resize(size);
    const std::string header = bigEndian(16) + bigEndian(16) + static_cast<char>(bitDepth) +
                               static_cast<char>(colorType) + std::string(3, '\0');
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + chunks + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

/// Draws a picture of 16 by 16 pixels with its top-left corner at (42, 58), and answers the colour
/// of its pixel (x, y), y down.
struct PictureStage {
    ColorRGB8 pixel(const std::string& file, int x, int y) {
        if (file != shown) {
            // Under a name of its own, which no cached texture has.
            const std::string name = "p" + std::to_string(++count);
            stage.java.package[name] = shown = file;
            stage.scene->removeAllChildren(true);
            if (Sprite* const sprite = Sprite::create(name)) stage.add(sprite, {50, 50});
        }
        return stage.colorAt(static_cast<float>(42 + x), static_cast<float>(57 - y));
    }

    Stage stage;
    std::string shown;
    int count = 0;
};

TEST(Pictures, KeepTheSamplesThatThePngStoresWhateverItsGamma) {
    PictureStage pictures;
    const auto grey = [](int, int) { return ColorRGBA8{100, 100, 100, 255}; };
    const PngLayout layouts[] = {
        {.gamma = 1}, {.gamma = 0.8}, {.bitDepth = 16, .gamma = 1}, {.channels = 1, .gamma = 1}};
    for (const PngLayout& layout : layouts) {
        EXPECT_THAT(pictures.pixel(png(layout, 16, 16, grey), 5, 5), IsColor(100, 100, 100))
            << layout.bitDepth << " bits, gamma " << layout.gamma;
    }
}

TEST(Pictures, PngsOfEveryLayoutDrawTheirColours) {
    PictureStage pictures;
    using namespace std::string_literals;
    const std::string palette = pngChunk("PLTE", "\xFF\0\0\0\xFF\0\0\0\xFF"s);
    // Four pixels a case, each as its samples, drawn over black.
    const struct {
        const char* name;
        std::string file;
        std::array<ColorRGB8, 4> colors;
    } cases[] = {{"grey of 1 bit",
                  storedPng(1, 0, {1, 0, 0, 1}),
                  {{{255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}}}},
                 {"grey of 2 bits, 1 transparent",
                  storedPng(2, 0, {3, 1, 2, 0}, pngChunk("tRNS", "\0\1"s)),
                  {{{255, 255, 255}, {0, 0, 0}, {170, 170, 170}, {0, 0, 0}}}},
                 {"grey of 4 bits",
                  storedPng(4, 0, {15, 5, 10, 0}),
                  {{{255, 255, 255}, {85, 85, 85}, {170, 170, 170}, {0, 0, 0}}}},
                 {"palette of 2 bits",
                  storedPng(2, 3, {2, 1, 0, 1}, palette),
                  {{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 255, 0}}}},
                 {"palette of 8 bits with alphas",
                  storedPng(8, 3, {0, 1, 2, 0}, palette + pngChunk("tRNS", "\x80\0"s)),
                  {{{128, 0, 0}, {0, 0, 0}, {0, 0, 255}, {128, 0, 0}}}},
                 {"grey and alpha of 16 bits",
                  storedPng(16, 4, {0xFFFF, 0xFFFF, 0xFFFF, 0, 0x8080, 0xFFFF, 0xFFFF, 0x8080}),
                  {{{255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {128, 128, 128}}}},
                 {"RGB of 16 bits, green transparent",
                  storedPng(16, 2, {0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0xFFFF, 0},
                            pngChunk("tRNS", "\0\0\xFF\xFF\0\0"s)),
                  {{{255, 0, 0}, {0, 0, 0}, {0, 0, 255}, {0, 0, 0}}}}};
    for (const auto& [name, file, colors] : cases) {
        for (int x = 0; x < 4; ++x) {
            const auto [r, g, b] = colors[x];
            EXPECT_THAT(pictures.pixel(file, x, 3), IsColor(r, g, b)) << name << ", pixel " << x;
        }
    }
}

TEST(Pictures, InterlacedPngsOfEitherDepthKeepEveryRowInItsPlace) {
    PictureStage pictures;
    const auto rows = [](int, int y) { return y % 2 == 0 ? red : blue; };
    for (const int bitDepth : {8, 16}) {
        for (const int channels : {3, 4}) {
            const PngLayout layout{
                .bitDepth = bitDepth, .isInterlaced = true, .channels = channels};
            const std::string file = png(layout, 16, 16, rows);
            for (int y = 0; y < 16; ++y) {
                const auto [r, g, b, a] = rows(0, y);
                ASSERT_THAT(pictures.pixel(file, 7, y), IsColor(r, g, b))
                    << bitDepth << " bits, " << channels << " channels, row " << y;
            }
        }
    }
}

TEST(Pictures, InkJpegsDrawInTheirColours) {
    PictureStage pictures;
    // Orange under a fifth of black: (255, 128, 0) times 204/255.
    const std::vector<JSAMPLE> ink{0, 127, 255, 51};
    const std::vector<JSAMPLE> inverted{255, 128, 0, 204};
    const std::tuple<const char*, std::string> cases[] = {
        {"CMYK, inverted under an Adobe marker", jpeg(16, JCS_CMYK, JCS_CMYK, inverted)},
        {"YCCK, inverted under an Adobe marker", jpeg(16, JCS_CMYK, JCS_YCCK, inverted)},
        {"CMYK without a marker", jpeg(16, JCS_CMYK, JCS_CMYK, ink, false)}};
    for (const auto& [name, file] : cases) {
        EXPECT_THAT(pictures.pixel(file, 8, 8), IsColor(204, 102, 0)) << name;
    }
}

TEST(Pictures, JpegWithStrayBytesBetweenMarkersStillDraws) {
    PictureStage pictures;
    std::string file = jpeg(16, JCS_GRAYSCALE, JCS_GRAYSCALE, {200});
    ASSERT_EQ(file.substr(2, 2), "\xFF\xE0");  // JFIF's header, 18 bytes long.
    file.insert(20, "\x01\x02\x03", 3);
    EXPECT_THAT(pictures.pixel(file, 8, 8), IsColor(200, 200, 200));
}

/// Where the segment of a JPEG's first `marker` starts, at its two bytes of length.
std::size_t segmentOf(const std::string& file, const char* marker) {
    const std::size_t at = file.find(marker, 0, 2);
    EXPECT_NE(at, file.npos) << "no marker " << testing::PrintToString(marker);
    return at + 2;
}

// Each file warns, and libjpeg decodes every pixel all the same; a picture with detail inside its
// blocks, as a scan of the first coefficients alone would lose it.
TEST(Pictures, JpegsWhoseWarningsLoseNothingDecodeAsTheIntactFile) {
    const std::string painted = jpeg(16, [](int x, int y) {
        return ColorRGB8{static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(16 * y),
                         static_cast<std::uint8_t>((x * y) % 2 ? 255 : 0)};
    });
    const std::string ink = jpeg(16, JCS_CMYK, JCS_YCCK, {255, 128, 0, 204});
    const auto edited = [](std::string file, const char* marker, std::size_t offset, char value) {
        file[segmentOf(file, marker) + offset] = value;
        return file;
    };
    const std::size_t scan = segmentOf(painted, "\xFF\xDA");
    const std::size_t scanEnd = scan + (static_cast<std::uint8_t>(painted[scan]) << 8 |
                                        static_cast<std::uint8_t>(painted[scan + 1]));
    std::string zeroedScan = painted;
    // The scan's first and last coefficient and its approximation bits end its header.
    zeroedScan.replace(scanEnd - 3, 3, 3, '\0');
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"scan parameters all zero", painted, zeroedScan},
        // After "JFIF" and its zero: the major revision, then the minor.
        {"JFIF revision 2.01", painted, edited(painted, "\xFF\xE0", 7, 2)},
        // After "Adobe", its version and two words of flags: YCCK is 2.
        {"Adobe transform code 3", ink, edited(ink, "\xFF\xEE", 13, 3)}};
    for (const auto& [name, intact, file] : cases) {
        ASSERT_NE(file, intact) << name;
        std::string failure;
        const auto image = decodeImage(asBytes(file), &failure);
        EXPECT_TRUE(image) << name << ": " << failure;
        if (!image) continue;
        EXPECT_EQ(image->pixels, decodeImage(asBytes(intact))->pixels) << name;
    }
}

TEST(Pictures, ThatFailSayWhyInTheirLogLine) {
    using namespace std::string_literals;
    const Stage stage;
    const std::string jpegFile = jpeg(64, JCS_GRAYSCALE, JCS_GRAYSCALE, {9});
    std::string deepJpeg = jpegFile;
    deepJpeg[deepJpeg.find("\xFF\xC0") + 4] = 12;  // Bits to a sample.
    std::string damagedPng = png(8, 8, red);
    damagedPng[19] = 9;  // The width, under the header's checksum.
    std::string markedJpeg = jpegFile;
    markedJpeg.insert(segmentOf(jpegFile, "\xFF\xDA") + 14, "\xFF\xD0");  // Amid the pixels' data.
    // Cut inside a comment after the last row: only reading on to the end marker finds it.
    const std::string cutAfterRows = jpegFile.substr(0, jpegFile.size() - 2) + "\xFF\xFE\x00\x40no";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"cut.jpg", jpegFile.substr(0, jpegFile.size() / 2), "Premature end of JPEG file"},
        {"marked.jpg", markedJpeg, "Corrupt JPEG data: premature end of data segment"},
        {"cut-after-rows.jpg", cutAfterRows, "Premature end of JPEG file"},
        {"deep.jpg", deepJpeg, "Unsupported JPEG data precision 12"},
        {"damaged.png", damagedPng, "IHDR: CRC error"},
        {"wide.png", png(9000, 1, red), "9000 by 1 pixels"},
        // Formats that are not read are named by their first bytes, whatever the file's name.
        {"a.png", "GIF89a\x01\0\x01\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02D\x01\0;"s,
         "it is a GIF file, which is not supported"},
        {"a.bmp", "BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0"s,
         "it is a BMP file, which is not supported"},
        {"a.webp", "RIFF\x1A\0\0\0WEBPVP8L"s, "it is a WebP file, which is not supported"}};
    for (const auto& [name, file, reason] : cases) {
        stage.java.package[name] = file;
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(Sprite::create(name)); }),
                    AllOf(HasSubstr(name), HasSubstr(reason)));
    }
}

}  // namespace
