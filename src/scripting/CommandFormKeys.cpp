#include "scripting/CommandFormKeys.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/PasteGuard.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace CommandForm {

namespace {

bool HasMenuModifier(const QKeyEvent& event)
{
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// An editing key the field has something to act on: selected text to cut or copy, text on the
// clipboard to paste, text to select.
bool IsFieldEditingKey(const QLineEdit& field, const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy))
        return field.hasSelectedText();
    if (event.matches(QKeySequence::Paste))
        return vk::ClipboardOffersTo(field);
    return event.matches(QKeySequence::SelectAll) && !field.text().isEmpty();
}

bool TypesText(const QKeyEvent& event)
{
    const QString key = vk::Canvas::KeyText(event);
    return !key.isEmpty() && key.at(0).unicode() >= 32 && key.at(0).unicode() != 127;
}

} // namespace

KeyTaker TakerOf(const QLineEdit& field, const QKeyEvent& event)
{
    if (!HasMenuModifier(event))
        return KeyTaker::Form;
    if (IsFieldEditingKey(field, event))
        return KeyTaker::Field;
    // The shortcut override left unclaimed lets the menus' shortcuts act; the press that comes
    // when none did is dropped if it would type, and otherwise left to the field.
    if (event.type() == QEvent::ShortcutOverride || TypesText(event))
        return KeyTaker::Menus;
    return KeyTaker::Field;
}

} // namespace CommandForm
