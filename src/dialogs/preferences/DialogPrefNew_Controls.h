#pragma once

// The small controls of the preferences window that Qt has no widget for: the up-down arrows
// that step the palettes' transparency, the radio group of the display mode (items side by side,
// one selected index), the text-style toggles "B", "I", "U" of the dimension page, and the
// colour picker that the grid and cross-hair swatches open for a colour outside the palette.
//
// Each calls its handlers through the error guard with the window's tag, as every control of the
// window does.

#include "platform/graphics/Color.h"

#include <QRadioButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// Two small arrow buttons one above the other; a click on the upper one runs UpPressed, on the
// lower one DownPressed. Tab can reach them.
class Pref_UpDownArrows : public QWidget {
public:
    explicit Pref_UpDownArrows(QWidget* parent);

    std::function<void()> UpPressed;
    std::function<void()> DownPressed;

    QToolButton& Up() { return *mUp; }
    QToolButton& Down() { return *mDown; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* mUp;
    QToolButton* mDown;
};

// A row of radio buttons, one per item, with one selected index. The items are given as one text
// with CR LF between them; each item's button is named "<group name>(<index>)".
class Pref_RadioGroup : public QWidget {
public:
    explicit Pref_RadioGroup(QWidget* parent);

    void SetItems(const QString& itemsCrLf);
    int64_t SelectedIndex() const;
    // An index without an item selects none.
    void SetSelectedIndex(int64_t index);
    QRadioButton& Item(int64_t index) const { return *mItems.at(static_cast<size_t>(index)); }
    int64_t Count() const { return static_cast<int64_t>(mItems.size()); }

private:
    std::vector<QRadioButton*> mItems;
};

// A text-style toggle: a push button whose Value (its down state) the window's handler flips on
// each press; a toggle that is down is drawn pressed.
class Pref_StyleToggle : public QToolButton {
public:
    explicit Pref_StyleToggle(QWidget* parent);

    int64_t Index = 0;
    bool Value() const { return isChecked(); }
    void SetValue(bool down) { setChecked(down); }
    // The press: runs Action, which flips the value.
    std::function<void()> Action;

protected:
    void nextCheckState() override;
};

// The colour picker: shown on request with a first colour, it hands the colour the user confirms
// to ColorSelected, then tells Closed, confirmed or not. It asks through vk::ui().
class Pref_ColorPicker {
public:
    bool HasAlpha = true;
    std::function<void(const vk::Color&)> ColorSelected;
    std::function<void()> Closed;

    void Show(vk::Color initial, const QString& title);
};
