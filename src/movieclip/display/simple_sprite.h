#pragma once

#include <functional>
#include <optional>
#include <string>

#include "movieclip/element/instance_cache.h"
#include "movieclip/timeline/symbol_info.h"
#include "ui/node/base_node.h"
#include "ui/string_int_dict.h"

namespace engine {
class Sprite;
}

namespace vostrel {

class QXBaseButton;
class QXInputTextNode;
class QXMovieClip;
class QXNumberTextNode;
class QXTextNode;

/// Shows one frame of a library symbol, with a child node for each element of that frame. Until
/// `init` has succeeded it shows a symbol without frames.
class QXSimpleSprite : public QXBaseNode {
public:
    /// A symbol that is nested deeper than this, or within itself, stays empty.
    static constexpr int maxNestingDepth = 64;
    /// A small file can nest its symbols into billions of nodes. Once the layers and elements of a
    /// sprite and of all that it nests weigh this much, further elements are left out.
    static constexpr int maxNestedWeight = 100000;

    explicit QXSimpleSprite(std::string name) : symbolLibNameStr(std::move(name)) {}
    explicit QXSimpleSprite(int symbolId) : symbolId(symbolId) {}
    /// Null for a symbol that the library does not have.
    static QXSimpleSprite* node(const std::string& name) { return create<QXSimpleSprite>(name); }
    static QXSimpleSprite* node(int symbolId) { return create<QXSimpleSprite>(symbolId); }

    /// Fetches the symbol and shows its first frame.
    virtual bool init();
    /// Shows the first frame, whatever is asked for, with every element starting afresh.
    virtual void resetToFrame(int frame);
    /// Shows a frame. Children that a script added stay as they are.
    void updateToFrame(int frame);

    /// Null for a sprite that was made by id.
    const char* getSymbolLibNameStr() const {
        return symbolLibNameStr ? symbolLibNameStr->c_str() : nullptr;
    }
    /// Before `init`: tells the sprite whose timeline makes this one.
    void setEnclosingSprite(QXSimpleSprite* sprite) { enclosingSprite = sprite; }
    /// Takes the element's node off this sprite, if it is there.
    void removeOneElementSafe(const QXMovieClipElement* element) {
        removeChild(element->getDisplayNode(), true);
    }

    // Children by instance name. A name's id is the child's tag.

    void addChildByTagStr(engine::Node* child, int z, const std::string& name);
    void removeChildByTagStr(const std::string& name, bool withCleanup);
    engine::Node* getChildByTagStr(const std::string& name) const;
    void setTagStr(const std::string& name);

    // Descendants by a path of names, such as "panel.title"; null too for a node of another class.
    // The number means nothing.

    engine::Node* getChildByLongTagStr(const std::string& path, int = -1) const;
    engine::Sprite* getChildSpriteByLongTagStr(const std::string& path, int = -1) const;
    QXSimpleSprite* getChildSimpleSpriteByLongTagStr(const std::string& path, int = -1) const;
    QXMovieClip* getChildMovieClipByLongTagStr(const std::string& path, int = -1) const;
    QXBaseButton* getChildButtonByLongTagStr(const std::string& path, int = -1) const;
    QXTextNode* getChildTextByLongTagStr(const std::string& path, int = -1) const;
    QXNumberTextNode* getChildNumerTextByLongTagStr(const std::string& path, int = -1) const;
    QXInputTextNode* getChildInputTextByLongTagStr(const std::string& path, int = -1) const;

    /// A `T` of the symbol, initialised and with a pending release; null when `init` fails.
    template <std::derived_from<QXSimpleSprite> T>
    static T* create(const auto& symbol) {
        auto sprite = engine::make<T>(symbol);
        return engine::autoreleasedIf(sprite->init(), sprite);
    }

    /// The symbol library's own dictionary, which also serves until the factory has set this.
    static inline QXStringIntDict* instanceNameStringToInt = nullptr;

protected:
    /// Building a frame restarts nested clips, whose callbacks may ask this sprite for another
    /// frame. Then this keeps `request`, in place of any other, to run after the build.
    bool postponeWhileBuilding(auto request) {
        if (isBuilding) postponedRequest = request;
        return isBuilding;
    }

    engine::Ref<QXMovieClipSymbolInfo> symbolInfo;

private:
    struct Motion;

    bool isNestedTooFar() const;
    QXSimpleSprite& getOutermostSprite();
    void addWeight(std::size_t weight);

    void buildFrame(int frame);
    void placeElement(const QXMovieClipElementInfo& info, const Motion* motion, int z);
    SymbolInstanceInfo* createInstance(const QXMovieClipElementInfo& info);
    void attach(engine::Node* node, int z);
    void removeUnusedSymbolInstance();
    void runPostponedRequest();

    static inline bool isGlobalForcedToReset = false;

    std::optional<std::string> symbolLibNameStr;
    int symbolId = -1;
    SymbolInstanceCache symbolInstanceCache;

    engine::Weak<QXSimpleSprite> enclosingSprite;
    std::size_t nestedWeight = 0;  ///< Kept by the outermost sprite.

    bool isBuilding = false;
    int chainedRequestCount = 0;
    std::function<void()> postponedRequest;
};

}  // namespace vostrel
