/*
 * Encodes square JPEG pictures in memory with libjpeg. Both public functions pass a callback that
 * fills rows to one routine, which sets up the compressor, asks for a row at a time and copies the
 * finished file into a string. One repeats a single colour in a chosen colour space; the other
 * asks for each pixel in RGB.
 */
#include "support/jpeg.h"

#include <cstdlib>

#include "platform/c_handle.h"

namespace support {
namespace {

/// `row` fills the samples of a row, in the components of `given`.
std::string compress(unsigned side, J_COLOR_SPACE given, int components, J_COLOR_SPACE stored,
                     bool hasAdobeMarker,
                     const std::function<void(unsigned, std::vector<JSAMPLE>&)>& row) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &file, &size);
    info.image_width = info.image_height = side;
    info.input_components = components;
    info.in_color_space = given;
    // The defaults depend on in_color_space, so that is set before, and everything that departs
    // from them after.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_set_quality(&info, 100, TRUE);
    // jpeg_set_colorspace sets this flag itself, so the caller's choice has to come later.
    info.write_Adobe_marker = hasAdobeMarker;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples;
    while (info.next_scanline < side) {
        samples.clear();
        row(info.next_scanline, samples);
        JSAMPROW data = samples.data();
        jpeg_write_scanlines(&info, &data, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates the buffer with malloc and destroying the compressor does not free
    // it. The owner frees it once the string has its copy.
    const CHandle<unsigned char, std::free> owner(file);
    return {file, file + size};
}

}  // namespace

std::string jpeg(unsigned side, J_COLOR_SPACE given, J_COLOR_SPACE stored,
                 const std::vector<JSAMPLE>& color, bool hasAdobeMarker) {
    // The length of `color` is the component count: three values for RGB, four for CMYK.
    return compress(side, given, static_cast<int>(color.size()), stored, hasAdobeMarker,
                    [&](unsigned, std::vector<JSAMPLE>& samples) {
                        for (unsigned i = 0; i < side; ++i)
                            samples.insert(samples.end(), color.begin(), color.end());
                    });
}

std::string jpeg(unsigned side, const std::function<engine::ColorRGB8(int, int)>& paint) {
    return compress(side, JCS_RGB, 3, JCS_YCbCr, false,
                    [&](unsigned y, std::vector<JSAMPLE>& samples) {
                        for (unsigned x = 0; x < side; ++x) {
                            const auto [r, g, b] = paint(static_cast<int>(x), static_cast<int>(y));
                            samples.insert(samples.end(), {r, g, b});
                        }
                    });
}

}  // namespace support
