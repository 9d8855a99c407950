/*
 * Turns a JSON text into a tree of RapidJSON values whose numbers are all 32-bit. The constructor
 * copies the bytes and parses the copy in place, and the reader hands each value to
 * `DocumentBuilder`, which adds it to the document or stops the parse by returning false. The
 * lookups at the end only test the form of what that pass stored, and convert no text.
 */
#include "movieclip/timeline/json_file.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/geometry.h"

namespace vostrel {
namespace {

/// Bounds the parser's recursion. A timeline is ten deep.
constexpr int maxDepth = 128;

/// Passes the parser's findings on to a document. It converts numbers itself, because RapidJSON
/// 1.1 reads outside its table of powers for one such as 1.00000000001e-2147483639.
class DocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
public:
    using Size = rapidjson::SizeType;

    explicit DocumentBuilder(rapidjson::Document& document) : document(document) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    // Keys arrive here too, through the base handler. The `false` stores a pointer instead of a
    // copy, so the parsed buffer has to stay unchanged as long as the document is in use.
    bool String(const char* text, Size size, bool) { return document.String(text, size, false); }
    // Objects and arrays share one count: the 129th nested level returns false, and the reader
    // then ends with an error.
    bool StartObject() { return ++depth <= maxDepth && document.StartObject(); }
    bool StartArray() { return ++depth <= maxDepth && document.StartArray(); }
    bool EndObject(Size count) { return --depth >= 0 && document.EndObject(count); }
    bool EndArray(Size count) { return --depth >= 0 && document.EndArray(count); }

    // Receives every number as text. "12" is consumed whole and becomes an int; "1.5" stops at the
    // point and "3000000000" overflows, so both go on as floats.
    bool RawNumber(const char* text, Size size, bool) {
        int integer = 0;
        const auto [end, error] = std::from_chars(text, text + size, integer);
        if (end == text + size && error == std::errc()) return document.Int(integer);

        const std::string_view word(text, size);
        if (word == "NaN") return document.Double(0);
        // The flag that lets NaN in also lets in the words for infinity.
        if (word.back() < '0' || word.back() > '9') return false;
        // The detour through `float` rounds the stored double, so that `GetDouble` and `GetFloat`
        // agree.
        return document.Double(static_cast<float>(engine::numberFromString(word)));
    }

private:
    rapidjson::Document& document;
    int depth = 0;
};

void printError(std::string_view text, const rapidjson::ParseResult& error) {
    const auto offset = std::min(error.Offset(), text.size());
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    std::printf("Error at line %d: %s\n%s\n\n", static_cast<int>(line),
                rapidjson::GetParseError_En(error.Code()),
                std::string(text.substr(offset)).c_str());
}

}  // namespace

JsonFile::JsonFile(ByteView json) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view source = asText(json);
    if (source.starts_with(byteOrderMark)) source.remove_prefix(byteOrderMark.size());
    // Parsing in place needs a writable, null-terminated buffer, which the caller's bytes need not
    // be.
    text = source;

    auto parse = [&](rapidjson::Document& target) {
        constexpr unsigned flags = rapidjson::kParseInsituFlag | rapidjson::kParseNanAndInfFlag |
                                   rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::InsituStringStream stream(text.data());
        DocumentBuilder builder(target);
        const auto result = rapidjson::Reader().Parse<flags>(stream, builder);
        isParsed = !result.IsError();
        // `source` still holds the untouched input, while the parse has been overwriting `text`.
        if (!isParsed) printError(source, result);
        return isParsed;
    };
    // `Populate` takes over the built root only when `parse` returns true.
    document.Populate(parse);
}

float json_object_getNumberByName(const JsonValue* object, std::string_view name) {
    const JsonValue* const value = json_object_getValueByName(object, name);
    return value && value->IsNumber() ? value->GetFloat() : 0;
}

const char* json_object_getStringByName(const JsonValue* object, std::string_view name) {
    const JsonValue* const value = json_object_getValueByName(object, name);
    return value && value->IsString() ? value->GetString() : nullptr;
}

}  // namespace vostrel
