// A timeline file in its JSON form, as a download may bring it, then played.

#include "fuzz.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/timeline/json_reader.h"
#include "timelines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startTimelines();
    vostrel::QXMovieclipInitFromJson(*vostrel::QXMovieClipInfoLib::instance())
        .acceptBytes({data, size});
    fuzz::playLoadedSymbols();
    return 0;
}
