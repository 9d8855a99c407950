#include <csetjmp>
#include <cstdio>

// After <cstdio>, which they need.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/texture/image_readers.h"

namespace engine {
namespace {

/// Ink of each pixel to RGBA, in place. Adobe's programs store ink inverted, 255 for none, and
/// mark their files so.
void inkToRgba(JSAMPROW row, unsigned width, bool isInverted) {
    const auto light = [isInverted](int ink) { return isInverted ? ink : 255 - ink; };
    for (JSAMPROW pixel = row; pixel < row + std::size_t{4} * width; pixel += 4) {
        const int black = light(pixel[3]);
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<JSAMPLE>((light(pixel[i]) * black + 127) / 255);
        pixel[3] = 255;
    }
}

/// Whether libjpeg still decodes every pixel after the warning `code`: stray bytes between markers,
/// the scan parameters that some phone cameras write, a JFIF revision that it does not know, or an
/// Adobe transform code that it does not know, for which it takes the colour space usual for the
/// number of components. Any other warning means data that is missing or damaged, which it would
/// paper over with grey.
bool losesNothing(int code) {
    switch (code) {
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_NOT_SEQUENTIAL:
        case JWRN_JFIF_MAJOR:
        case JWRN_ADOBE_XFORM: return true;
        default: return false;
    }
}

/// libjpeg reports by calling a function that must not return.
struct JpegReader {
    JpegReader() {
        info.err = jpeg_std_error(&errors);
        info.client_data = this;
        errors.error_exit = fail;
        errors.emit_message = [](j_common_ptr common, int level) {
            if (level < 0 && !losesNothing(common->err->msg_code)) fail(common);
        };
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] static void fail(j_common_ptr common) {
        auto& self = *static_cast<JpegReader*>(common->client_data);
        common->err->format_message(common, self.message);
        std::longjmp(self.onFailure, 1);
    }

    // Nothing with a destructor may live in this function.
    bool read(ByteView file, Image& image, std::string& failure) {
        if (setjmp(onFailure)) {
            failure = message;
            return false;
        }
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, file.data(), file.size());
        jpeg_read_header(&info, TRUE);
        if (!allocatePixels(image, info.image_width, info.image_height, failure)) return false;

        image.hasAlpha = false;
        const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
        info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &image.pixels[std::size_t{4} * info.output_width * info.output_scanline];
            jpeg_read_scanlines(&info, &row, 1);
            if (isInk) inkToRgba(row, info.output_width, info.saw_Adobe_marker);
        }
        // Up to the end marker, for damage that shows only after the last row.
        jpeg_finish_decompress(&info);
        return true;
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf onFailure{};
    char message[JMSG_LENGTH_MAX] = "";
};

}  // namespace

bool readJpeg(ByteView file, Image& image, std::string& failure) {
    return JpegReader().read(file, image, failure);
}

}  // namespace engine
