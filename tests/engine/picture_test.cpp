#include <array>
#include <cstdio>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/sprite/sprite.h"
#include "platform/c_handle.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/stage.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;

namespace {

/// A square JPEG of one colour, given in the components of `given` and stored in `stored`.
std::string jpeg(unsigned side, J_COLOR_SPACE given, J_COLOR_SPACE stored,
                 const std::vector<JSAMPLE>& color, bool hasAdobeMarker = true) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = info.image_height = side;
    info.input_components = static_cast<int>(color.size());
    info.in_color_space = given;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 100, TRUE);
    info.write_Adobe_marker = hasAdobeMarker;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples;
    for (unsigned i = 0; i < side; ++i) samples.insert(samples.end(), color.begin(), color.end());
    for (JSAMPROW row = samples.data(); info.next_scanline < side;) {
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const CHandle<unsigned char, std::free> owner(file);
    return {file, file + size};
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

TEST(Pictures, ThatFailSayWhyInTheirLogLine) {
    const Stage stage;
    const std::string jpegFile = jpeg(64, JCS_GRAYSCALE, JCS_GRAYSCALE, {9});
    std::string deepJpeg = jpegFile;
    deepJpeg[deepJpeg.find("\xFF\xC0") + 4] = 12;  // Bits to a sample.
    std::string damagedPng = png(8, 8, red);
    damagedPng[19] = 9;  // The width, under the header's checksum.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"cut.jpg", jpegFile.substr(0, jpegFile.size() / 2), "Premature end of JPEG file"},
        {"deep.jpg", deepJpeg, "Unsupported JPEG data precision 12"},
        {"damaged.png", damagedPng, "IHDR: CRC error"},
        {"wide.png", png(9000, 1, red), "9000 by 1 pixels"}};
    for (const auto& [name, file, reason] : cases) {
        stage.java.package[name] = file;
        EXPECT_THAT(logOf([&] { EXPECT_FALSE(Sprite::create(name)); }),
                    AllOf(HasSubstr(name), HasSubstr(reason)));
    }
}

}  // namespace
