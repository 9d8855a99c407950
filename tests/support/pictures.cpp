/*
 * Builds pictures, atlases and bitmap fonts in memory. The simpler PNG functions end in the one
 * that takes a layout, which gathers the rows and has libpng write into a string. addAtlas and
 * addBlockFont put a text description and its PNG into the package of the fake Java side, while
 * the PVR writer lays out its header and pixels by hand.
 */
#include "support/pictures.h"

#include <gtest/gtest.h>
#include <png.h>

#include "engine/io/file_utils.h"
#include "platform/log.h"
#include "support/fake_java_side.h"

namespace support {

using engine::ColorRGBA8;

namespace {

int colorTypeOf(int channels) {
    switch (channels) {
        case 1: return PNG_COLOR_TYPE_GRAY;
        case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
        case 3: return PNG_COLOR_TYPE_RGB;
        // png() turns away counts outside 1 to 4 before it asks, so this case is 4.
        default: return PNG_COLOR_TYPE_RGBA;
    }
}

/// libpng's writer, and what it knows of the picture.
struct PngWriter {
    // No error handler or jump buffer is set, so an error inside libpng ends the process.
    PngWriter()
        : writer(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        info = png_create_info_struct(writer);
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&writer, &info); }

    png_structp writer;
    png_infop info = nullptr;
};

}  // namespace

std::string png(const PngLayout& layout, int width, int height,
                const std::function<ColorRGBA8(int, int)>& paint) {
    const int channels = layout.channels;
    if ((layout.bitDepth != 8 && layout.bitDepth != 16) || channels < 1 || channels > 4) {
        // A layout that cannot be written fails the running test and yields an empty string.
        ADD_FAILURE() << "no PNG of " << channels << " channels of " << layout.bitDepth << " bits";
        return {};
    }
    // Rows of big-endian samples, as the file stores them.
    const int sampleSize = layout.bitDepth / 8;
    std::vector<std::vector<png_byte>> rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = paint(x, y);
            // Two channels mean grey and alpha, so alpha moves up to second place. One channel
            // takes the red component alone.
            const png_byte samples[] = {r, channels == 2 ? a : g, b, a};
            // Each sample is repeated to fill its size. At 16 bits 0x80 becomes 0x80 0x80, which
            // is 0x80 times 257 and reads the same in either byte order.
            for (int i = 0; i < channels; ++i)
                rows[y].insert(rows[y].end(), sampleSize, samples[i]);
        }
    }
    // These point into `rows`, which must stay unchanged until png_write_png is done.
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows) rowPointers.push_back(row.data());

    std::string file;
    const PngWriter png;
    png_set_write_fn(
        png.writer, &file,
        [](png_structp writer, png_bytep data, std::size_t size) {
            // libpng hands over the file in pieces, so each one is appended.
            static_cast<std::string*>(png_get_io_ptr(writer))->append(data, data + size);
        },
        nullptr);
    png_set_IHDR(png.writer, png.info, width, height, layout.bitDepth, colorTypeOf(channels),
                 layout.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The chunk precedes the pixels in the file, so it is set before png_write_png writes
    // everything in one go.
    if (layout.gamma > 0) png_set_gAMA(png.writer, png.info, layout.gamma);
    png_set_rows(png.writer, png.info, rowPointers.data());
    png_write_png(png.writer, png.info, PNG_TRANSFORM_IDENTITY, nullptr);
    return file;
}

std::string png(int width, int height, const std::function<ColorRGBA8(int, int)>& paint) {
    return png(PngLayout{}, width, height, paint);
}

std::string png(int width, int height, ColorRGBA8 color) {
    return png(width, height, [&](int, int) { return color; });
}

std::string propertyList(const std::string& entries) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

void addAtlas(const std::string& name,
              const std::vector<std::pair<std::string, ColorRGBA8>>& frames, int side) {
    // A pixel of each frame's own colour around it keeps its neighbours from bleeding in.
    const int cell = side + 2;
    // At least one frame is needed: none would give a picture of width 0, which libpng rejects.
    const int count = static_cast<int>(frames.size());
    std::string entries;
    for (int i = 0; i < count; ++i) {
        // The cells stand in a single row. With a `side` of 16 a cell is 18 wide, so frame 0
        // starts at x 1 and frame 1 at x 19, both at y 1.
        entries += platform::format(
            "<key>%s</key><dict><key>frame</key><string>{{%d,1},{%d,%d}}</string></dict>",
            frames[i].first.c_str(), i * cell + 1, side, side);
    }
    // Column x takes the colour of frame x / cell. With cells of 18, columns 0 to 17 belong to
    // frame 0, its border included.
    auto& package = FakeJavaSide::instance().package;
    package[name + ".plist"] = propertyList("<key>frames</key><dict>" + entries + "</dict>");
    package[name + ".png"] =
        png(count * cell, cell, [&](int x, int) { return frames[x / cell].second; });
}

void addBlockFont(const std::string& path) {
    // The page line names the picture without a folder, and pathBeside below turns that name and
    // the font's path into the package's key.
    std::string font = "common lineHeight=20\npage id=0 file=\"blocks.png\"\n";
    for (int id = ' '; id <= '~'; ++id) {
        // All characters share the one block at 0,0. The space has no width to draw but still
        // advances by 10.
        font += platform::format("char id=%d x=0 y=0 width=%d height=20 xadvance=10\n", id,
                                 id == ' ' ? 0 : 10);
    }
    auto& package = FakeJavaSide::instance().package;
    package[path] = font;
    package[engine::FileUtils::pathBeside(path, "blocks.png")] = png(10, 20, white);
}

std::string pvr(int width, int height, const std::function<ColorRGBA8(int, int)>& paint) {
    // A braced list does not let an int narrow to an unsigned type, hence the casts.
    const auto side = [](int length) { return static_cast<std::uint32_t>(length); };
    // Four bytes to a pixel: 10 by 20 pixels take 800.
    const std::uint32_t size = side(4 * width * height);
    // Thirteen words of 4 bytes make the 52 that the first one states. Height goes before width,
    // and the words are copied out in the byte order of the machine.
    const std::uint32_t header[13] = {
        52, side(height), side(width), 0, 0x12, size, 32, 0, 0, 0, 0, 0x21525650, 1};
    std::string file(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const ColorRGBA8 color = paint(x, y);
            file += {static_cast<char>(color.r), static_cast<char>(color.g),
                     static_cast<char>(color.b), static_cast<char>(color.a)};
        }
    }
    return file;
}

}  // namespace support
