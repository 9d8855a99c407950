// Stored scripts and assets as they come from a package or a download, and base64 as the servers
// send it: nothing may crash, and what the library encodes must decode to itself.

#include <cstdlib>

#include "fuzz.h"
#include "services/app_information.h"
#include "services/resource/stored_file.h"
#include "util/codec/aes.h"
#include "util/codec/base64.h"
#include "util/codec/zip.h"

namespace {

void expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);
    fuzz::resolveNames();
    AppInformation& app = *AppInformation::getInstance();
    app.setValue("enable_asset_encrypt", "1");
    app.setValue("enable_asset_compress", "1");

    decodeStoredFile(Bytes(input.begin(), input.end()));
    zip_uncompress(input);
    const auto key = app.generate_key();
    AESDecrypt(input, key);
    base64::decode(asText(input));
    php_base64_decode_ex(asText(input));

    const auto stored = encodeStoredFile(input);
    expect(stored && decodeStoredFile(*stored) == Bytes(input.begin(), input.end()));
    const std::string text = base64::encoder::encode2(input);
    expect(toBytes(base64::decode(text)) == Bytes(input.begin(), input.end()));
    return 0;
}
