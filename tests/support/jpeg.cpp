#include "support/jpeg.h"

#include <cstdlib>

#include "platform/c_handle.h"

namespace support {

std::string jpeg(unsigned side, J_COLOR_SPACE given, J_COLOR_SPACE stored,
                 const std::vector<JSAMPLE>& color, bool hasAdobeMarker) {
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

}  // namespace support
