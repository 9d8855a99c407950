#pragma once

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/render/view.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "services/app_information.h"

namespace vostrel {

/// Reads the symbols of one timeline file into a library. `Dict` is a dictionary of the file in
/// one of the encodings, and answers by key, with nothing for a key that counts as absent:
///
///     getInteger, getFloat, getText   an optional value
///     getChild                        an optional `Dict`
///
/// `forEachChild(visit)` passes each key with its optional `Dict`, in the file's order, and
/// `forEachFound(visit)` each key with the `Dict` that `getChild` finds for it, the first of a key
/// first; a key that finds nothing may be left out. `toRect` converts a text,
/// `readColor` gives an element its colour, and `isStrict` tells JSON, which insists on some keys,
/// from the property lists, which read a zero for them.
template <class Dict>
class TimelineWalk {
public:
    explicit TimelineWalk(QXMovieClipInfoLib& lib) : lib(lib) {}

    /// Symbols that the library has already are skipped. A file that fails adds none.
    bool processFile(const Dict& root) {
        if (!lib.hasDictionaries()) return false;
        const float filePix = need(root.getChild("fileInfo"), root).getFloat("pix").value_or(0);
        const Dict items = need(root.getChild("libItemDict"), root);

        pix = filePix != 0 ? filePix : 1;
        std::map<int, engine::Ref<QXMovieClipSymbolInfo>> symbols;
        items.forEachChild([&](std::string_view name, const std::optional<Dict>& dict) {
            if (hasFailed) return;
            const int id = lib.getLibNameStringToInt()->intern(name);
            if (!dict || lib.isSymbolInfoExist(id) || symbols.contains(id)) return;
            symbols[id] = processOneSymbol(*dict);
        });
        pix = 0;

        if (hasFailed) return false;
        for (auto& [id, symbol] : symbols) lib.addSymbolInfo(id, std::move(symbol));
        return true;
    }

private:
    using NumberTextInfo = QXMovieClipNumberTextElementInfo;

    engine::Ref<QXMovieClipSymbolInfo> processOneSymbol(const Dict& dict) {
        auto symbol = engine::make<QXMovieClipSymbolInfo>();
        symbol->frameCount = integer(dict, "frameCount");
        symbol->frameRate = integer(dict, "frameRate");
        for (const auto& [index, layer] : numbered(dict, "layerCount", "layerDict")) {
            symbol->layers.push_back(processOneLayer(layer));
        }
        return symbol;
    }

    std::unique_ptr<QXMovieClipLayerInfo> processOneLayer(const Dict& dict) {
        auto layer = std::make_unique<QXMovieClipLayerInfo>();
        layer->frameCount = integer(dict, "frameCount");
        for (const auto& [index, keyFrame] : numbered(dict, "keyFrameCount", "keyFrameDict")) {
            layer->addKeyFrame(processOneKeyFrame(keyFrame));
        }
        return layer;
    }

    std::unique_ptr<QXMovieClipKeyFrameInfo> processOneKeyFrame(const Dict& dict) {
        auto keyFrame = std::make_unique<QXMovieClipKeyFrameInfo>();
        keyFrame->motionEndFrameIndex = dict.getInteger("motionEndFrameIndex").value_or(-1);
        keyFrame->startFrame = integer(dict, "startFrame");
        for (const auto& [index, element] : numbered(dict, "elementNum", "elementDict")) {
            auto info = processKind(element);
            if (info->type == ElementKind::NumberText) {
                processOneKeyFrameForNumText(element, static_cast<NumberTextInfo&>(*info));
            } else {
                processOneElement(element, *info);
            }
            keyFrame->elements.push_back(std::move(info));
        }
        return keyFrame;
    }

    /// The info of the element's kind, with the keys that only this kind has, but for the font of
    /// a number text, which comes after the common keys.
    std::unique_ptr<QXMovieClipElementInfo> processKind(const Dict& dict) {
        const auto kind = static_cast<ElementKind>(integer(dict, "type"));
        std::unique_ptr<QXMovieClipElementInfo> info;
        switch (kind) {
            using enum ElementKind;
            case MovieClip:
            case Graphic:
            case SimpleSprite:
            case Button:
            case Rect: info = std::make_unique<QXMovieClipSymbolElementInfo>(); break;
            case Shape: info = std::make_unique<QXMovieClipShapeElementInfo>(); break;
            case Bitmap: info = processBitmap(dict); break;
            case Text: info = processText<QXMovieClipTextElementInfo>(dict); break;
            case InputText: info = processText<QXMovieClipInputTextElementInfo>(dict); break;
            case NumberText: info = processText<NumberTextInfo>(dict); break;
            case Particle: info = processParticle(dict); break;
            default: return std::make_unique<QXMovieClipElementInfo>();
        }
        info->type = kind;
        return info;
    }

    auto processBitmap(const Dict& dict) {
        auto info = std::make_unique<QXMovieClipBitmapElementInfo>();
        info->sourceName = need(dict.getText("sourceName"));
        return info;
    }

    template <class Info>
    auto processText(const Dict& dict) {
        const auto lowByte = [&](std::string_view key) {
            return static_cast<std::uint8_t>(integer(dict, key));
        };
        auto info = std::make_unique<Info>();
        info->textOriginContext = need(dict.getText("textOriginContext"));
        info->fontName = need(dict.getText("fontName"));
        info->fontSize = need(dict.getFloat("fontSize"));
        // The exporter does spell green so.
        info->textColor = {lowByte("textRed"), lowByte("textGrain"), lowByte("textBlue")};
        info->alignmentType = integer(dict, "alignmentType");
        return info;
    }

    /// A JSON file that lacks the font fails, but has given the element's names their ids by then.
    void processOneKeyFrameForNumText(const Dict& dict, NumberTextInfo& info) {
        processOneElement(dict, info);
        const std::string font = "asset/fnt/" + std::string(need(dict.getText("fnt")));
        if (!hasFailed) info.fntFile = ulvoGetRealFileName(font, "asset");
        info.isScaleFnt = dict.getFloat("isScaleFnt").value_or(0) / pix;
    }

    auto processParticle(const Dict& dict) {
        auto info = std::make_unique<QXMovieClipParticleElementInfo>();
        info->particle = need(dict.getText("particle"));
        info->particleType = integer(dict, "particleType");
        return info;
    }

    /// The keys that every kind has.
    void processOneElement(const Dict& dict, QXMovieClipElementInfo& info) {
        const auto libName = need(dict.getText("libName"));
        if (hasFailed) return;
        info.libId = lib.getLibNameStringToInt()->intern(libName);
        if (const auto name = dict.getText("instanceName").value_or(""); !name.empty()) {
            info.instanceId = lib.getInstanceNameStringToInt()->intern(name);
        }
        info.depth = engine::saturate(-static_cast<double>(integer(dict, "depth")));
        processPlacement(dict, info);

        // Property lists drop the fraction of a percent.
        if constexpr (Dict::isStrict) {
            info.alpha = dict.getFloat("alpha").value_or(100) / 100;
        } else {
            info.alpha = static_cast<float>(dict.getInteger("alpha").value_or(100)) / 100;
        }
        dict.readColor(info);
    }

    void processPlacement(const Dict& dict, QXMovieClipElementInfo& info) {
        info.position = engine::pointFromString(need(dict.getText("position"))) / pix;
        info.rect = Dict::toRect(dict.getText("rect").value_or("")) / engine::contentScale();
        info.transformationPoint = point(dict, "transformationPoint") / pix;
        engine::PointF scale = engine::pointFromString(need(dict.getText("scaleValue")));
        info.rotation = need(dict.getFloat("rotation"));
        const engine::PointF skew = point(dict, "skewValue");
        info.skewX = skew.x;
        info.skewY = -skew.y;
        info.transformValue = point(dict, "transformValue");

        // Without a matrix JSON means the identity, and a property list all zeros.
        if (!Dict::isStrict || dict.getFloat("matrix_a")) {
            const auto entry = [&](std::string_view key) { return need(dict.getFloat(key)); };
            info.matrix = {entry("matrix_a"), entry("matrix_b"),  entry("matrix_c"),
                           entry("matrix_d"), entry("matrix_tx"), entry("matrix_ty")};
        }
        const bool isSkewed = !engine::isNearZero(skew.x) || !engine::isNearZero(skew.y);
        if (isSkewed && engine::isNearZero(info.rotation)) scale = {info.matrix.a, info.matrix.d};
        info.scaleX = scale.x;
        info.scaleY = scale.y;
    }

    /// The entries named "0", "1", ... below the count, in that order, each as a lookup of its
    /// name finds it: in a property list, a key without a value before it does not hide it. It goes
    /// by the entries that are there, because the count may claim anything.
    auto numbered(const Dict& parent, std::string_view countKey, std::string_view dictKey) {
        std::map<int, Dict> entries;
        const int count = integer(parent, countKey);
        if (count < 1) return entries;
        const Dict container = need(parent.getChild(dictKey));
        container.forEachFound([&](std::string_view name, const std::optional<Dict>& dict) {
            const auto index = toIndex(name);
            if (dict && index && *index < count) entries.try_emplace(*index, *dict);
        });
        return entries;
    }

    /// Only the plain decimal form names an index: neither "01" nor "-0" does.
    static std::optional<int> toIndex(std::string_view name) {
        int index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        if (error != std::errc() || end != name.data() + name.size()) return {};
        if (name != "0" && name.front() < '1') return {};
        return index;
    }

    /// A value without which a JSON file fails.
    template <class T>
    T need(const std::optional<T>& value, const T& fallback = T()) {
        if (!value && Dict::isStrict) hasFailed = true;
        return value.value_or(fallback);
    }

    static int integer(const Dict& dict, std::string_view key) {
        return dict.getInteger(key).value_or(0);
    }

    static engine::PointF point(const Dict& dict, std::string_view key) {
        return engine::pointFromString(dict.getText(key).value_or(""));
    }

    QXMovieClipInfoLib& lib;
    float& pix = QXMovieClipInfoLib::processingPointPixRate;
    bool hasFailed = false;
};

/// The four percents of an element's colour, for the encodings that read them. False, and the
/// colour as it was, without the red one.
bool readColorPercents(const auto& dict, QXMovieClipElementInfo& info) {
    const auto red = dict.getFloat("color_r");
    if (!red) return false;
    const auto factor = [&](std::string_view key) { return dict.getFloat(key).value_or(0) / 100; };
    info.colorMultiplier = {*red / 100, factor("color_g"), factor("color_b"), factor("color_a")};
    return true;
}

}  // namespace vostrel
