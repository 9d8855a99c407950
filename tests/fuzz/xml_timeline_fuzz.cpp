// A timeline file as a property list, read both ways the library reads one, then played.

#include "engine/io/property_list.h"
#include "fuzz.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/timeline/xml_reader.h"
#include "timelines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vostrel;
    const ByteView input(data, size);
    fuzz::startTimelines();
    QXMovieclipInitFromXml reader(*QXMovieClipInfoLib::instance());
    reader.acceptBytes(input);
    fuzz::playLoadedSymbols();

    fuzz::startTimelines();
    reader.acceptOneFileDict(engine::parsePropertyList(input, "timeline.plist"));
    fuzz::playLoadedSymbols();
    return 0;
}
