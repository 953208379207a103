/*
 * Thin Qt widgets that pass their events to callbacks set by the palette, so the palette's logic
 * stays out of the widget classes. The text field reports keys and focus around Qt's own handling,
 * and the canvas hands over painting and presses; an unset callback is skipped.
 */
#include "palettes/attributes/Attribut_Palette_Controls.h"

#include "platform/base/ErrorGuard.h"

#include <QKeyEvent>
#include <QPainter>

Attribut_Palette_TextField::Attribut_Palette_TextField(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void Attribut_Palette_TextField::Selectionne(int64_t start, int64_t length)
{
    // Both ends are cut to the text's length: in "100", start 1 and length 10 select the last two
    // characters.
    const int from = static_cast<int>(std::min<int64_t>(start, text().size()));
    const int to = static_cast<int>(std::min<int64_t>(start + length, text().size()));
    setSelection(from, to - from);
}

void Attribut_Palette_TextField::keyPressEvent(QKeyEvent* event)
{
    // The handler sees the key first; the field then processes every key itself.
    if (KeyDown) {
        // Return reaches the handler as character 13 and the keypad's Enter as 3. The handler
        // still reads the text as it was before this key.
        QString key = event->text();
        if (event->key() == Qt::Key_Return)
            key = QString(QChar(13));
        else if (event->key() == Qt::Key_Enter)
            key = QString(QChar(3));
        vk::guardEvent(QStringLiteral("Attribut_Palette:TextField.KeyDown"), [&] { KeyDown(key); });
    }
    QLineEdit::keyPressEvent(event);
}

void Attribut_Palette_TextField::focusInEvent(QFocusEvent* event)
{
    // Qt's handling may change the selection itself, so the callback comes after it to have the
    // last word.
    QLineEdit::focusInEvent(event);
    if (FocusReceived)
        FocusReceived();
    // A click that brings the focus would otherwise place the caret over the selection.
    mSelectOnPress = event->reason() == Qt::MouseFocusReason;
}

void Attribut_Palette_TextField::mousePressEvent(QMouseEvent* event)
{
    // Qt places the caret first, then the callback selects again. Only the click that brought the
    // focus does this; later clicks place the caret normally.
    QLineEdit::mousePressEvent(event);
    if (mSelectOnPress && FocusReceived)
        FocusReceived();
    mSelectOnPress = false;
}

Attribut_Palette_CheckBox::Attribut_Palette_CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

Attribut_Palette_Canvas::Attribut_Palette_Canvas(QWidget* parent)
    : QWidget(parent)
{
    // Pressing a swatch leaves the keyboard focus in the field being edited.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Attribut_Palette_Canvas::paintEvent(QPaintEvent*)
{
    if (!Paint)
        return;
    QPainter painter(this);
    Paint(painter);
}

void Attribut_Palette_Canvas::mousePressEvent(QMouseEvent* event)
{
    // The press is the whole gesture: no drag or release follows it.
    if (MouseDown) {
        const QPoint at = event->position().toPoint();
        MouseDown(at.x(), at.y());
    }
    // Accepting the press keeps Qt from passing it on to the parent widget.
    event->accept();
}

Attribut_Palette_PopupMenu::Attribut_Palette_PopupMenu(QWidget* parent)
    : QComboBox(parent)
{
}
