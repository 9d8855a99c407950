/*
 * Registers the grid scroller for scripts, with short and full argument lists for building one.
 */
#include "binding/tables.h"
#include "widgets/grid/scroller.h"

namespace binding {

using namespace engine;
using Grid = vostrel::QXScroller;

namespace {

// Leaves out the last argument of `Grid::node`, so that its C++ default applies. A pointer to
// `Grid::node` carries no defaults and would demand that argument.
Grid* nodeOfDefaultSize(Array* items, RectF clip, bool isHorizontal, int rows, int columns,
                        float cellWidth, float cellHeight, float offsetX, float offsetY) {
    return Grid::node(items, clip, isHorizontal, rows, columns, cellWidth, cellHeight, offsetX,
                      offsetY);
}

}  // namespace

void defineGridScroller(Api& api) {
    // These fill the last seven of nine arguments, from `isHorizontal` to `offsetY`. `node(items,
    // clip)` gives one row, one column and zero sizes and offsets, while `node(items, clip, false,
    // 3)` keeps three rows and fills in from `columns`.
    const Defaults oneEmptyCell{true, 1, 1, 0, 0, 0, 0};
    // The forms ending in a `SizeF` have no defaults, so they need the full list. `removeItem`
    // takes an index or a node, and only the node form accepts nil.
    api.define<Grid, vostrel::QXBaseNode>("QXScroller", Collected)
        .constructor<>()
        .constructor<Array*, RectF, bool, int, int, float, float, float, float>(OrNil{1},
                                                                                oneEmptyCell)
        .constructor<Array*, RectF, bool, int, int, float, float, float, float, SizeF>(OrNil{1})
        .deleter()
        .method("visit", &Grid::visit)
        .function("node", nodeOfDefaultSize, OrNil{1}, oneEmptyCell)
        .function("node", &Grid::node, OrNil{1})
        .method("addItems", &Grid::addItems, Defaults{-1})
        .method("move", &Grid::move)
        .method("moveWithAction", &Grid::moveWithAction)
        .method("touchMove", &Grid::touchMove)
        .method("touchUp", &Grid::touchUp)
        .method("update", &Grid::update)
        .method("addItem", &Grid::addItem, Defaults{-1})
        .method("removeItem", [](Grid& grid, int index) { grid.removeItem(index); })
        .method(
            "removeItem", [](Grid& grid, Node* item) { grid.removeItem(item); }, OrNil{1})
        .method("exchangeItems", &Grid::exchangeItems)
        .method("refreshPositions", &Grid::refreshPositions)
        .method("refreshItems", &Grid::refreshItems)
        .method("setInertia", &Grid::setInertia)
        .method("getInertia", &Grid::getInertia)
        .method("setContainerPosition", &Grid::setContainerPosition)
        .method("getContainerPosition", &Grid::getContainerPosition);
}

}  // namespace binding
