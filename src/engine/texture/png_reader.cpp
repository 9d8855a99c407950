#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/texture/image_readers.h"

namespace engine {
namespace {

/// Reads a PNG row by row, with the samples as stored: a file's gamma and colour chunks describe
/// how it was painted, and games show art as it was painted.
///
/// libpng reports by calling a function that must not return.
class PngReader {
public:
    explicit PngReader(ByteView file) : rest(file) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    // Nothing with a destructor may live in this function.
    bool read(Image& image, std::string& failure) {
        if (setjmp(onFailure)) {
            failure = message;
            return false;
        }
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignore);
        info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            failure = "out of memory";
            return false;
        }
        png_set_read_fn(png, this, readBytes);
        png_read_info(png, info);
        if (!allocatePixels(image, png_get_image_width(png, info), png_get_image_height(png, info),
                            failure)) {
            return false;
        }
        image.hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                         png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        const int passes = convertToRgba();
        if (png_get_rowbytes(png, info) != rowSize(image)) {
            failure = "its rows do not convert to RGBA";
            return false;
        }
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < image.height; ++y) {
                png_read_row(png, &image.pixels[rowSize(image) * y], nullptr);
            }
        }
        return true;
    }

private:
    /// Asks for 8-bit RGBA, whatever the file stores, and answers how many passes the rows take.
    /// Each interlace pass fills its own pixels of a row and leaves the others as they are.
    int convertToRgba() {
        png_set_expand(png);  // Palettes, grey of fewer bits and transparent colours.
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        return passes;
    }

    static std::size_t rowSize(const Image& image) { return std::size_t{4} * image.width; }

    static void ignore(png_structp, png_const_charp) {}

    static void readBytes(png_structp png, png_bytep out, std::size_t size) {
        auto& self = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (size > self.rest.size()) png_error(png, "the file ends early");
        std::memcpy(out, self.rest.data(), size);
        self.rest = self.rest.subspan(size);
    }

    [[noreturn]] static void fail(png_structp png, png_const_charp text) {
        auto& self = *static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(self.message, sizeof self.message, "%s", text);
        std::longjmp(self.onFailure, 1);
    }

    ByteView rest;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf onFailure{};
    char message[200] = "";
};

}  // namespace

bool readPng(ByteView file, Image& image, std::string& failure) {
    return PngReader(file).read(image, failure);
}

}  // namespace engine
