#pragma once

#include "engine/core/collections.h"
#include "movieclip/display/base_button.h"

namespace vostrel {

/// Keeps one button of a list selected. It does not listen for clicks: `QXViewNavController` or a
/// script tells it what to select.
class QXTabControl : public engine::Object {
public:
    /// No button is selected, and the default takes over at the next refresh.
    static constexpr int noIndex = -1;
    /// No button is selected, on purpose.
    static constexpr int allUnselected = -2;

    QXTabControl() = default;
    /// The array is shared, not copied.
    QXTabControl(engine::Array* buttons, int current, int fallback);
    static QXTabControl* node() { return engine::autoreleased<QXTabControl>(); }
    static QXTabControl* node(engine::Array* buttons, int current, int fallback) {
        return engine::autoreleased<QXTabControl>(buttons, current, fallback);
    }

    // The selection.

    /// Sends `EVT_TABCONTROL_CHANGE_SELECT` with a new index, while the old one is still current.
    void changeSelected(int index);
    void changeSelected(QXBaseButton* button) { changeSelected(indexOf(button)); }
    int getCurrentIndex() const { return currentIndex; }
    /// Selects without an event, unless it has to fall back on the default.
    void setCurrentIndex(int index);
    int getDefaultIndex() const { return defaultIndex; }
    void setDefaultIndex(int index) { defaultIndex = index; }
    void unselectAll() { setCurrentIndex(allUnselected); }
    /// Marks the buttons. If the current index names none, the default is selected.
    void refreshStatus();

    // The buttons. An index of -1 stands for the end.

    engine::Array* getButtons() const { return tabButtons; }
    void setButtons(engine::Array* buttons) { tabButtons = buttons; }
    QXBaseButton* getBtnByIndex(int index) const;
    int indexOf(const engine::Object* button) const;

    /// Answers where the button went.
    int addElement(QXBaseButton* button, int index = -1);
    /// The current index keeps its number when an earlier button goes.
    void removeElement(int index);
    void removeElement(engine::Object* button) { removeAt(indexOf(button)); }
    void removeAllElements();
    void exchangeElements(int first, int second);

private:
    int getCount() const { return tabButtons ? tabButtons->getCount() : 0; }
    bool hasIndex(int index) const { return tabButtons && tabButtons->hasIndex(index); }
    void markButtons();
    void removeAt(int index);

    engine::Ref<engine::Array> tabButtons;
    int currentIndex = noIndex;
    int defaultIndex = noIndex;
};

}  // namespace vostrel
