#pragma once

#include <string>

#include "movieclip/library/movie_clip_info_lib.h"
#include "movieclip/timeline/json_file.h"

namespace vostrel {

/// Reads timelines in their JSON form into a library. A file that is unreadable, malformed or
/// lacks a required key gives false and adds no symbol.
class QXMovieclipInitFromJson {
public:
    explicit QXMovieclipInitFromJson(QXMovieClipInfoLib& lib) : lib(lib) {}

    static bool acceptOneFileDictAutoChoseParser(const std::string& name, QXMovieClipInfoLib& lib) {
        return QXMovieclipInitFromJson(lib).acceptOneFile(name);
    }

    /// `name` is the logical name of an asset.
    bool acceptOneFile(const std::string& name);
    bool acceptBytes(ByteView json);
    bool acceptOneJson(const JsonValue& root);

private:
    QXMovieClipInfoLib& lib;
};

}  // namespace vostrel
