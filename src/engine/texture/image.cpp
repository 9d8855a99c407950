#include "engine/texture/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// After <cstdio>, which it needs.
#include <jpeglib.h>

#include "engine/core/color.h"
#include "platform/c_handle.h"

namespace engine {
namespace {

void premultiplyPixels(Bytes& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] == 255) continue;
        const ColorRGBA8 color =
            premultiply({pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]});
        std::memcpy(&pixels[i], &color, sizeof color);
    }
}

bool allocate(Image& image, unsigned width, unsigned height) {
    if (!Image::isSaneSize(width, height)) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(std::size_t{4} * width * height);
    return true;
}

bool decodePng(ByteView file, Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const CHandle<png_image, png_image_free> reader(&png);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return false;
    if (!allocate(image, png.width, png.height)) return false;

    image.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
    premultiplyPixels(image.pixels);
    return true;
}

/// libjpeg reports by calling a function that must not return.
struct JpegReader {
    JpegReader() {
        info.err = jpeg_std_error(&errors);
        info.client_data = this;
        errors.error_exit = fail;
        // A warning means damaged data, which it would paper over with grey.
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0) fail(common);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] static void fail(j_common_ptr common) {
        std::longjmp(static_cast<JpegReader*>(common->client_data)->onFailure, 1);
    }

    // Nothing with a destructor may live in this function.
    bool read(ByteView file, Image& image) {
        if (setjmp(onFailure)) return false;
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, file.data(), file.size());
        jpeg_read_header(&info, TRUE);
        if (!allocate(image, info.image_width, info.image_height)) return false;

        image.hasAlpha = false;
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &image.pixels[std::size_t{4} * info.output_width * info.output_scanline];
            jpeg_read_scanlines(&info, &row, 1);
        }
        return true;
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf onFailure{};
};

/// What can be told from outside the decoders.
std::string whyNotDecoded(ByteView file, bool isJpeg) {
    if (isJpeg) return "damaged or oversized JPEG data";
    if (asText(file).starts_with("\x89PNG\r\n\x1A\n")) return "damaged or oversized PNG data";
    return "neither a PNG nor a JPEG file";
}

}  // namespace

bool Image::isSaneSize(long long width, long long height) {
    constexpr long long maxSide = 8192;
    constexpr long long maxArea = 4096LL * 4096;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide &&
           width * height <= maxArea;
}

std::optional<Image> decodeImage(ByteView file, std::string* reason) {
    Image image;
    const bool isJpeg = asText(file).starts_with("\xFF\xD8");
    if (!(isJpeg ? JpegReader().read(file, image) : decodePng(file, image))) {
        if (reason) *reason = whyNotDecoded(file, isJpeg);
        return {};
    }
    return image;
}

}  // namespace engine
