/*
 * Turns the XML of a map into a TmxMap, or into nothing as soon as one part is unusable. The
 * root's orientation and sizes are checked first, because the layer reader takes the cell count
 * from them. Tilesets follow, inline or from their own files, and then the layers, gathered depth
 * first through nested groups. The cell readers answer bad data with a list of the wrong length,
 * which the layer reader turns into failure.
 */
#include "engine/tilemap/tmx.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

extern "C" {
#include <b64/cdecode.h>
}

#include "engine/io/file_utils.h"
#include "platform/c_handle.h"

namespace engine {
namespace {

using Cells = std::vector<std::uint32_t>;

/// Over all layers together.
constexpr std::size_t maxCells = 1 << 20;
constexpr int maxTileSide = 8192;
// Bounds the recursion of readLayers: 32 nested groups load, a 33rd level fails the map.
constexpr int maxGroupDepth = 32;

bool isWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

/// The editor writes paths such as "../art/a.png", which the package would not resolve.
std::string sourcePath(pugi::xml_node element, const std::string& owner) {
    const std::string_view source = element.attribute("source").value();
    // An empty result is how readTileset tells an inline tileset from an external one.
    if (source.empty()) return {};
    return std::filesystem::path(FileUtils::pathBeside(owner, source)).lexically_normal();
}

/// Six hex digits, with or without a leading '#'; nothing for anything else.
std::optional<ColorRGB8> colorFromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The length is checked apart from the parse, since "f0f" is valid hex as well. "#ff00ff"
    // passes and gives 255, 0, 255.
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size()) return {};
    const auto part = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return ColorRGB8{part(16), part(8), part(0)};
}

// A missing image element reads as empty attributes, which leaves no path and no colour.
TmxMap::Picture readPicture(pugi::xml_node image, const std::string& owner) {
    return {sourcePath(image, owner), colorFromHex(image.attribute("trans").value())};
}

Cells readCsv(std::string_view text) {
    Cells cells;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        // Runs of separators count as one, so "1,,2" gives two cells and the caller's count check
        // has to catch the gap.
        if (std::strchr(", \t\r\n", *at)) {
            ++at;
            continue;
        }
        // The number is parsed straight into the new cell. Unsigned 32 bits are needed for the
        // flip bits: 2147483649 is tile 1 flipped horizontally. Anything larger, or not a number,
        // empties the whole result.
        const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
        if (error != std::errc()) return {};
        at = next;
    }
    return cells;
}

Bytes decodeBase64(std::string_view text) {
    std::string letters(text);
    // Drops the line breaks and indentation around the data; the '=' padding lies within the range
    // and stays.
    std::erase_if(letters, [](char c) { return c < '+' || c > 'z'; });
    // Four letters give at most three bytes, so this is ample, and the spare byte keeps the buffer
    // from being empty. The resize below cuts it to what was decoded.
    Bytes bytes(letters.size() + 1);
    base64_decodestate state;
    base64_init_decodestate(&state);
    bytes.resize(base64_decode_block(letters.data(), static_cast<int>(letters.size()),
                                     reinterpret_cast<char*>(bytes.data()), &state));
    return bytes;
}

/// A zlib or gzip stream that holds exactly `size` bytes; else empty.
Bytes inflateExactly(Bytes packed, std::size_t size) {
    // Adding 32 makes zlib detect by itself whether the header is zlib's or gzip's.
    constexpr int eitherHeader = MAX_WBITS + 32;
    Bytes bytes(size);
    // The fields not named here become zero, which selects zlib's default allocators; inflateInit2
    // reads them.
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    if (inflateInit2(&stream, eitherHeader) != Z_OK) return {};
    const CHandle<z_stream, inflateEnd> open(&stream);
    // The output buffer never grows: a longer stream does not reach its end, and a shorter one
    // leaves room over. Both give an empty result.
    return inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0 ? bytes : Bytes();
}

/// The caller checks the count.
Cells readCells(pugi::xml_node data, std::size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (encoding == "csv") return readCsv(data.child_value());

    Cells cells;
    if (encoding.empty()) {
        // A tile element without a gid reads as 0, an empty cell.
        for (const auto tile : data.children("tile"))
            cells.push_back(tile.attribute("gid").as_uint());
    } else if (encoding == "base64") {
        const std::size_t size = count * sizeof(std::uint32_t);
        Bytes bytes = decodeBase64(data.child_value());
        // Any named compression goes through zlib, so data packed in another format comes back
        // empty and fails the size check.
        if (!compression.empty()) bytes = inflateExactly(std::move(bytes), size);
        // Guards the copy below, which reads exactly this many bytes: 16 for a map of 2 by 2.
        if (bytes.size() != size) return {};
        cells.resize(count);
        std::memcpy(cells.data(), bytes.data(), size);  // Little-endian, like our processors.
    }
    return cells;
}

// The path is that of the file holding the element, since pictures are resolved against it. Absent
// attributes read as 0, so a tileset without a tile width or height is refused.
std::optional<TmxMap::Tileset> readInlineTileset(pugi::xml_node element, const std::string& path) {
    const auto offset = element.child("tileoffset");
    TmxMap::Tileset set{
        .picture = readPicture(element.child("image"), path),
        .tileWidth = element.attribute("tilewidth").as_int(),
        .tileHeight = element.attribute("tileheight").as_int(),
        .margin = element.attribute("margin").as_int(),
        .spacing = element.attribute("spacing").as_int(),
        .offset = {offset.attribute("x").as_float(), offset.attribute("y").as_float()}};
    bool isSane = isWithin(set.tileWidth, 1, maxTileSide) &&
                  isWithin(set.tileHeight, 1, maxTileSide) &&
                  isWithin(set.margin, 0, maxTileSide) && isWithin(set.spacing, 0, maxTileSide);
    for (const auto tile : element.children("tile")) {
        const auto picture = tile.child("image");
        // Tile elements without a picture of their own add nothing to the collection.
        if (!picture) continue;
        const auto length = [&](const char* name) {
            const int value = tile.attribute(name).as_int();
            // One bad length marks the whole tileset, and later good ones cannot clear the mark. 0
            // is allowed here because it means up to the picture's edge.
            isSane = isSane && isWithin(value, 0, maxTileSide);
            return static_cast<float>(value);
        };
        set.collectionTiles[tile.attribute("id").as_uint()] = {
            readPicture(picture, path),
            {{length("x"), length("y")}, {length("width"), length("height")}}};
    }
    return isSane ? std::optional(std::move(set)) : std::nullopt;
}

std::optional<TmxMap::Tileset> readTileset(pugi::xml_node element, const std::string& path) {
    const std::string external = sourcePath(element, path);
    if (external.empty()) return readInlineTileset(element, path);

    const auto xml = FileUtils::getFileData(external);
    pugi::xml_document document;
    if (!xml || !document.load_buffer(xml->data(), xml->size())) return {};
    // The external file's own source attribute is not followed, so references cannot chain.
    // Another root element gives an empty node, whose zero tile size is refused.
    return readInlineTileset(document.child("tileset"), external);
}

/// Groups hand their look down to what they hold.
bool readLayers(pugi::xml_node parent, const TmxMap::Layer& inherited, int depth, TmxMap& map) {
    // Widened before multiplying, so that large sides do not overflow an int.
    const std::size_t count = static_cast<std::size_t>(map.columns) * map.rows;
    for (const auto element : parent.children()) {
        const std::string_view kind = element.name();
        // Opacities multiply, offsets add, and a hidden group hides its contents: a layer at 0.5
        // in a group at 0.5 gets 0.25.
        TmxMap::Layer layer{
            .opacity = inherited.opacity * element.attribute("opacity").as_float(1),
            .isVisible = inherited.isVisible && element.attribute("visible").as_bool(true),
            .offset = inherited.offset + PointF{element.attribute("offsetx").as_float(),
                                                element.attribute("offsety").as_float()}};
        if (kind == "group") {
            if (depth == maxGroupDepth || !readLayers(element, layer, depth + 1, map)) return false;
        } else if (kind == "layer") {
            // Checked before the cells are read, and by division so that no product can overflow.
            // With 512 by 512 cells, 262144 a layer, four layers just fit and a fifth is refused.
            if (count > maxCells / (map.layers.size() + 1)) return false;
            layer.cells = readCells(element.child("data"), count);
            // The count is at least 1, so the empty list of a failed reader never passes.
            if (layer.cells.size() != count) return false;
            map.layers.push_back(std::move(layer));
        }
    }
    return true;
}

}  // namespace

std::optional<TmxMap> parseTmx(ByteView xml, const std::string& path, std::string* failure) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return {};
    const auto root = document.child("map");
    const std::string_view orientation = root.attribute("orientation").value();
    const int tileWidth = root.attribute("tilewidth").as_int();
    const int tileHeight = root.attribute("tileheight").as_int();
    TmxMap map{.isIsometric = orientation == "isometric",
               .columns = root.attribute("width").as_int(),
               .rows = root.attribute("height").as_int(),
               .tileSize = {static_cast<float>(tileWidth), static_cast<float>(tileHeight)}};
    if (!map.isIsometric && orientation != "orthogonal") {
        if (failure && (orientation == "staggered" || orientation == "hexagonal")) {
            *failure =
                "has the orientation '" + std::string(orientation) + "', which is not supported";
        }
        return {};
    }
    // Later code relies on this: cell positions are found by dividing by the column count.
    if (std::min({map.columns, map.rows, tileWidth, tileHeight}) < 1) return {};

    for (const auto element : root.children("tileset")) {
        auto tileset = readTileset(element, path);
        if (!tileset) return {};
        // The first id belongs to the map's element even for an external tileset. A repeated id
        // replaces the earlier tileset.
        map.tilesets[element.attribute("firstgid").as_uint(1)] = std::move(*tileset);
    }
    if (!readLayers(root, {}, 0, map)) return {};
    map.path = path;
    return map;
}

}  // namespace engine
