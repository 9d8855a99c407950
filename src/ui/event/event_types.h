#pragma once

#include <string_view>

#include "ui/string_int_dict.h"

/// Gives event names their type ids, which native code and scripts share.
class InitStaticInt {
public:
    InitStaticInt(std::string_view name, int& id) { id = getEventTypeFromStr(name); }

    /// A name that is new gets the next id.
    static int getEventTypeFromStr(std::string_view name);

private:
    static QXStringIntDict& eventStrIntDict();
};

// The fixed event types. They get their values when the library is loaded, so no other static
// initialiser may read them.

extern int TOUCH_EVENT_DOWN;            ///< To the nodes under a new finger.
extern int TOUCH_EVENT_UP;              ///< To the nodes under a finger that lifts.
extern int TOUCH_EVENT_UP_ANYWAY;       ///< To the pressed nodes, wherever the finger lifts.
extern int TOUCH_EVENT_CLICK;           ///< To the same nodes, last of the four.
extern int TOUCH_EVENT_CLICK_ACCURATE;  ///< To the pressed nodes that the finger lifts on.
extern int TOUCH_EVENT_MOVE;            ///< To the pressed nodes, wherever the finger moves.
extern int TOUCH_EVENT_MOVE_SENSITIVE;  ///< To the pressed nodes that the finger moves on.
extern int TOUCH_EVENT_MOVE_ROLL;       ///< To the nodes under a moving finger.
extern int TOUCH_EVENT_MOVE_ROLL_OUT;   ///< To the nodes that it has left since its last move.
extern int TOUCH_EVENT_MOVE_ROLL_IN;    ///< To the nodes that it has entered since its last move.

extern int EVT_SCROLLER_MOVE;
extern int EVT_SCROLLER_DELAY_INIT_REQUIRE_ELEMENT;
extern int EVT_SCROLLER_DELAY_INIT_SCROLL_INDEX_CHANGE;
extern int EVT_TABCONTROL_CHANGE_SELECT;

extern int EVENT_START_PREPAR;
extern int EVENT_HAVE_TEA;
