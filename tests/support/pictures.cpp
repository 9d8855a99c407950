#include "support/pictures.h"

#include <png.h>

#include "engine/io/file_utils.h"
#include "platform/log.h"
#include "support/fake_java_side.h"

namespace support {

using engine::ColorRGBA8;

std::string png(int width, int height, const std::function<ColorRGBA8(int, int)>& paint) {
    std::vector<ColorRGBA8> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(paint(x, y));
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<unsigned>(width),
                    .height = static_cast<unsigned>(height),
                    .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    file.resize(size);
    return file;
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
    const int count = static_cast<int>(frames.size());
    std::string entries;
    for (int i = 0; i < count; ++i) {
        entries += platform::format(
            "<key>%s</key><dict><key>frame</key><string>{{%d,1},{%d,%d}}</string></dict>",
            frames[i].first.c_str(), i * cell + 1, side, side);
    }
    auto& package = FakeJavaSide::instance().package;
    package[name + ".plist"] = propertyList("<key>frames</key><dict>" + entries + "</dict>");
    package[name + ".png"] =
        png(count * cell, cell, [&](int x, int) { return frames[x / cell].second; });
}

void addBlockFont(const std::string& path) {
    std::string font = "common lineHeight=20\npage id=0 file=\"blocks.png\"\n";
    for (int id = ' '; id <= '~'; ++id) {
        font += platform::format("char id=%d x=0 y=0 width=%d height=20 xadvance=10\n", id,
                                 id == ' ' ? 0 : 10);
    }
    auto& package = FakeJavaSide::instance().package;
    package[path] = font;
    package[engine::FileUtils::pathBeside(path, "blocks.png")] = png(10, 20, white);
}

}  // namespace support
