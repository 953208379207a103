#pragma once

// The controls of the edit palette: value and caption labels, the number fields, the small bevel
// buttons and the point arrows. Each carries property-style members (Text, Visible, Caption,
// Enabled) over its widget, so the drawing objects fill the palette with plain assignments.

#include "palettes/Control_Properties.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QToolButton;

// A caption or value label.
class Edit_Palette_Label : public QLabel {
public:
    explicit Edit_Palette_Label(QWidget* parent);

    vk::TextProperty Text;
    vk::FlagProperty Visible;
};

// The number field of the edit palette. It keeps the characters of numbers and small
// expressions ("=+-*/.,0123456789()'" and double quote and space), applies the palette to the
// front drawing on Return or Enter, and hands every other key to the front drawing window, so
// a shortcut typed while a field has the focus still reaches the drawing. With no drawing open
// it is a plain field. Dropped text replaces its content.
class cTextField_w_Drop : public QLineEdit {
public:
    explicit cTextField_w_Drop(QWidget* parent);

    vk::TextProperty Text;
    vk::FlagProperty Visible;

    // The characters a field keeps while a drawing is open.
    static const QString& Caracteres_Acceptes();

    // The key filter: true when the key was consumed (applied, or handed to the drawing).
    bool Event_KeyDown(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

using Edit_Palette_Field = cTextField_w_Drop;

// A small push button: the stepping buttons "<" and ">", the point buttons "-" and the layer
// button. Pressed runs when the user clicks it.
class Edit_Palette_BevelButton : public QPushButton {
public:
    explicit Edit_Palette_BevelButton(QWidget* parent);

    vk::TextProperty Caption;
    vk::FlagProperty Enabled;
    vk::FlagProperty Visible;
    std::function<void()> Pressed;
};

using Edit_Palette_Button = Edit_Palette_BevelButton;
using Edit_Palette_PointButton = Edit_Palette_BevelButton;

// Up and down arrows, one above the other.
class Edit_Palette_UpDownArrows : public QWidget {
public:
    explicit Edit_Palette_UpDownArrows(QWidget* parent);

    vk::FlagProperty Visible;
    std::function<void()> UpPressed;
    std::function<void()> DownPressed;

    QToolButton* Up() const { return mUp; }
    QToolButton* Down() const { return mDown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* mUp;
    QToolButton* mDown;
};
