#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

/// Writes timelines and the libraries' lists:
///
///     loadSymbols({{"slide", symbol(10, {layer(10, {
///         keyFrame(0, {bitmap("red.png")}, 9),
///         keyFrame(9, {bitmap("red.png", {{"position", "{90,0}"}, {"alpha", 50}})})})})}});
namespace support::timelines {

struct Field;
using Fields = std::vector<Field>;
using Texts = std::vector<std::string>;

/// A key of a dictionary with its value: a number, a text, an array of texts or a dictionary.
struct Field {
    using Value = std::variant<double, std::string, Texts, Fields>;

    Field(std::string key, Fields fields) : key(std::move(key)), value(std::move(fields)) {}
    Field(std::string key, std::integral auto number) : Field(std::move(key), 1.0 * number) {}
    Field(std::string key, std::convertible_to<Value> auto value)
        : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    Value value;
};

/// `fields` with the changes replacing or joining them.
Fields with(Fields fields, const Fields& changes);
Fields without(Fields fields, const std::string& key);

/// An element of the kind `type` at the origin, with every key that the kind requires. `name` is
/// its library item, and also its frame, its text, its bitmap font or its particle description.
Fields element(int type, const std::string& name, const Fields& changes = {});
Fields bitmap(const std::string& frameName, const Fields& changes = {});
Fields keyFrame(int startFrame, const std::vector<Fields>& elements, int motionEndFrame = -1);
Fields layer(int frameCount, const std::vector<Fields>& keyFrames);
/// The first layer is on top.
Fields symbol(int frameCount, const std::vector<Fields>& layers, int frameRate = 60);
/// A symbol of one frame.
Fields still(const std::vector<Fields>& elements);
/// A file's root, from symbols by name.
Fields timeline(const Fields& symbols, double pix = 1);

std::string toJson(const Fields& root);
std::string toPlist(const Fields& root);

/// Reads symbols straight into the shared library, as JSON.
bool loadSymbols(const Fields& symbols);

}  // namespace support::timelines
