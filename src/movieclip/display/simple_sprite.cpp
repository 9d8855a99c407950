// The sprite's symbol, and its children by name. How a frame is built: frame_builder.cpp.
#include "movieclip/display/simple_sprite.h"

#include "engine/sprite/sprite.h"
#include "movieclip/display/base_button.h"
#include "movieclip/library/movie_clip_info_lib.h"
#include "platform/log.h"
#include "ui/text/input_text_node.h"
#include "ui/text/number_text_node.h"
#include "ui/text/text_node.h"
#include "util/strings.h"

namespace vostrel {
namespace {

QXStringIntDict& instanceNames() {
    QXStringIntDict* const names = QXSimpleSprite::instanceNameStringToInt;
    return names ? *names : *QXMovieClipInfoLib::instance()->getInstanceNameStringToInt();
}

// For callers that set a tag. Those that only search use `findTag`, which asks the dictionary
// without adding to it.
int internTag(const std::string& name) {
    int tag = engine::Node::noTag;
    instanceNames().addString(name, tag);
    return tag;
}

int findTag(const std::string& name) {
    // Starts as `noTag`, so a lookup that writes nothing reports a name without an id.
    int tag = engine::Node::noTag;
    instanceNames().getInt(name, tag);
    return tag;
}

}  // namespace

bool QXSimpleSprite::init() {
    QXMovieClipInfoLib& library = *QXMovieClipInfoLib::instance();
    // A sprite made by name still has -1 here. The id that is found is kept, so a later `init`
    // need not look the name up again.
    if (symbolId == -1) {
        if (!symbolLibNameStr) return false;
        if (!library.getLibNameStringToInt()->getInt(*symbolLibNameStr, symbolId)) return false;
    }
    // Compares ids, so it has to follow the lookup above. It comes before `symbolInfo` is set, so
    // a sprite that is turned down on its first `init` stays without frames.
    if (isNestedTooFar()) return false;
    QXMovieClipSymbolInfo* const info = library.getOneSymbolInfo(symbolId);
    if (!info) return false;

    // A repeated `init` finds `symbolInfo` set and adds no weight again, so this test must stay
    // ahead of the assignment.
    if (!symbolInfo) addWeight(info->layers.size());
    symbolInfo = info;
    updateToFrame(0);
    return true;
}

// By who made whom, not by what is being built now: a cycle may close at any later frame.
bool QXSimpleSprite::isNestedTooFar() const {
    int depth = 0;
    for (const QXSimpleSprite* outer = enclosingSprite; outer; outer = outer->enclosingSprite) {
        // If symbol 7 holds 9 and 9 holds 7, the inner 7 meets its own id two steps out. Without
        // such a repeat 63 enclosing sprites pass, and the 64th brings `depth` to the limit.
        if (outer->symbolId == symbolId || ++depth >= maxNestingDepth) return true;
    }
    return false;
}

QXSimpleSprite& QXSimpleSprite::getOutermostSprite() {
    QXSimpleSprite* sprite = this;
    while (sprite->enclosingSprite) sprite = sprite->enclosingSprite;
    return *sprite;
}

// Charges the weight to the outermost sprite, so that one total covers the whole nest. A nested
// sprite whose `enclosingSprite` is not yet set would count for itself alone.
void QXSimpleSprite::addWeight(std::size_t weight) {
    QXSimpleSprite& outermost = getOutermostSprite();
    const bool hadRoom = outermost.nestedWeight < maxNestedWeight;
    outermost.nestedWeight += weight;
    // True only for the addition that crosses the limit: 99990 + 20 logs, while the next 20 finds
    // no room beforehand and stays silent. The total grows all the same.
    if (hadRoom && outermost.nestedWeight >= maxNestedWeight) {
        platform::log("symbol %d holds too much: the rest is left out", outermost.symbolId);
    }
}

void QXSimpleSprite::addChildByTagStr(engine::Node* child, int z, const std::string& name) {
    addChild(child, z, internTag(name));
}

void QXSimpleSprite::removeChildByTagStr(const std::string& name, bool withCleanup) {
    removeChildByTag(findTag(name), withCleanup);
}

engine::Node* QXSimpleSprite::getChildByTagStr(const std::string& name) const {
    return getChildByTag(findTag(name));
}

void QXSimpleSprite::setTagStr(const std::string& name) {
    setTag(internTag(name));
}

engine::Node* QXSimpleSprite::getChildByLongTagStr(const std::string& path, int) const {
    std::vector<std::string> names;
    strSplit(path, ".", names);
    engine::Node* found = nullptr;
    for (const std::string& name : names) {
        found = (found ? found : this)->getChildByTag(findTag(name));
        // Without this stop a missing "panel" in "panel.title" would let the next step begin at
        // this sprite again, and find a "title" of its own.
        if (!found) break;
    }
    return found;
}

engine::Sprite* QXSimpleSprite::getChildSpriteByLongTagStr(const std::string& path, int) const {
    return dynamic_cast<engine::Sprite*>(getChildByLongTagStr(path));
}

// A `QXMovieClip` passes this cast too, being derived from `QXSimpleSprite`.
QXSimpleSprite* QXSimpleSprite::getChildSimpleSpriteByLongTagStr(const std::string& path,
                                                                 int) const {
    return dynamic_cast<QXSimpleSprite*>(getChildByLongTagStr(path));
}

QXMovieClip* QXSimpleSprite::getChildMovieClipByLongTagStr(const std::string& path, int) const {
    return dynamic_cast<QXMovieClip*>(getChildByLongTagStr(path));
}

QXBaseButton* QXSimpleSprite::getChildButtonByLongTagStr(const std::string& path, int) const {
    return dynamic_cast<QXBaseButton*>(getChildByLongTagStr(path));
}

QXTextNode* QXSimpleSprite::getChildTextByLongTagStr(const std::string& path, int) const {
    return dynamic_cast<QXTextNode*>(getChildByLongTagStr(path));
}

QXNumberTextNode* QXSimpleSprite::getChildNumerTextByLongTagStr(const std::string& path,
                                                                int) const {
    return dynamic_cast<QXNumberTextNode*>(getChildByLongTagStr(path));
}

QXInputTextNode* QXSimpleSprite::getChildInputTextByLongTagStr(const std::string& path, int) const {
    return dynamic_cast<QXInputTextNode*>(getChildByLongTagStr(path));
}

}  // namespace vostrel
