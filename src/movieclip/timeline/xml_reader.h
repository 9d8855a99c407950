#pragma once

#include <string>

#include "movieclip/library/movie_clip_info_lib.h"
#include "platform/bytes.h"

namespace vostrel {

/// Reads timelines in the form of XML property lists into a library. Only a file that is
/// unreadable or malformed fails: every key has a default. Names are the logical ones of assets.
class QXMovieclipInitFromXml {
public:
    explicit QXMovieclipInitFromXml(QXMovieClipInfoLib& lib) : lib(lib) {}

    /// Marks the record when its file was read. A marked record gives true without reading.
    static bool acceptOneFileDictAutoChoseParser(QXResFileNameStr& file, QXMovieClipInfoLib& lib);
    /// False only for the empty name.
    static bool acceptOneFileDictAutoChoseParser(const std::string& name, QXMovieClipInfoLib& lib);
    /// Reads the timelines that a text file names, one a line. Always true.
    static bool initInfoLibByListFile(const std::string& listName, QXMovieClipInfoLib& lib);

    // These leave the elements' colours unread.
    bool acceptOneFileKtDict(const std::string& name);
    bool acceptBytes(ByteView xml);

    // These go through the engine's dictionaries, and read the colours too.
    bool acceptOneFileDict(const std::string& name);
    bool acceptOneFileDict(const engine::Dictionary* root);

    static std::string_view valueForKey(std::string_view key, const engine::Dictionary* dict) {
        return dict ? dict->getText(key) : "";
    }

private:
    QXMovieClipInfoLib& lib;
};

}  // namespace vostrel
