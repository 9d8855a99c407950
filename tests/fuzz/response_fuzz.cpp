// A game server's answer: header lines, then "----" and the body. Whatever the headers announce,
// decoding ends with the body or nothing.

#include "fuzz.h"
#include "net/http/response_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::resolveNames();
    const auto [headers, body] = fuzz::split(asText({data, size}));
    ResponseEncoding encoding;
    for (std::size_t start = 0; start < headers.size();) {
        const std::size_t end = std::min(headers.find('\n', start), headers.size());
        encoding.readHeader(headers.substr(start, end - start + 1));
        start = end + 1;
    }
    const std::uint8_t key[32] = {7, 1, 2, 3};
    encoding.decode(std::string(body), key);
    return 0;
}
