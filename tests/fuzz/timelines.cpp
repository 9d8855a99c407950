#include "timelines.h"

#include "fuzz.h"
#include "movieclip/display/movie_clip.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/movie_clip_factory.h"
#include "support/pictures.h"

namespace fuzz {

using namespace vostrel;

namespace {

constexpr int firstSymbolId = 360001;
// Enough to show what one file can do to the frame builder, few enough to stay fast.
constexpr int mostClips = 8;

}  // namespace

void startTimelines() {
    static const bool started = [] {
        stage();
        // What a clip shows for a picture that no atlas has.
        addPicture("static/WhenCannotFindShowThis.png", 8, 8, support::red);
        QXMovieClipFactory::init();
        return true;
    }();
    (void)started;
    QXMovieClipInfoLib::instance()->clearInfo();
}

void playLoadedSymbols() {
    QXMovieClipInfoLib& lib = *QXMovieClipInfoLib::instance();
    const QXStringIntDict& names = *lib.getLibNameStringToInt();
    int shown = 0;
    for (int id = firstSymbolId; shown < mostClips && names.getStringFromInt(id); ++id) {
        if (!lib.isSymbolInfoExist(id)) continue;
        if (QXMovieClip* clip = QXMovieClip::node(id)) {
            stage().add(clip, {32, 32});
            clip->play();
            ++shown;
        }
    }
    playAndClear(4);
    lib.clearInfo();
}

}  // namespace fuzz
