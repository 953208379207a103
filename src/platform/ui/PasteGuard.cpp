/*
 * Tells when a paste by key or middle button would reach an editable text field while the
 * clipboard has nothing for it. StopsEmptyPaste recognises the gesture, editableField finds the
 * field it goes to, and ClipboardOffersTo looks at the clipboard or the selection. The code only
 * answers, and leaves event and field as they are.
 */
#include "platform/ui/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vk {

namespace {

// The text area or line field the event goes to, when it is editable; the middle button reaches
// a text area through its viewport.
QWidget* editableField(QObject* receiver, bool throughViewport)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr)
        return nullptr;
    if (throughViewport) {
        // A viewport is a child of its scroll area, so the area is sought one level up; comparing
        // with viewport() rejects its other children.
        widget = widget->parentWidget();
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        if (area == nullptr || area->viewport() != receiver)
            return nullptr;
    }
    if (auto* area = qobject_cast<QTextEdit*>(widget))
        return area->isReadOnly() ? nullptr : area;
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        return area->isReadOnly() ? nullptr : area;
    // A line field has no viewport, so it counts for the paste key alone and a middle click on it
    // is never stopped.
    if (!throughViewport) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->isReadOnly() ? nullptr : line;
    }
    return nullptr;
}

} // namespace

bool ClipboardOffersTo(const QWidget& field, bool selection)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    if (selection && !clipboard->supportsSelection())
        return false;
    const QMimeData* data = clipboard->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard);
    if (data == nullptr || data->formats().isEmpty())
        return false;
    // A line field inserts text alone.
    if (qobject_cast<const QLineEdit*>(&field) != nullptr)
        return !data->text().isEmpty();
    // Any format is enough for a text area: a clipboard holding just an image gives true here but
    // false for a line field.
    return true;
}

bool StopsEmptyPaste(QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        const QWidget* field = editableField(receiver, false);
        return field != nullptr && !ClipboardOffersTo(*field);
    }
    // Qt's text areas paste the selection when the middle button is released, not when it is
    // pressed.
    case QEvent::MouseButtonRelease: {
        if (static_cast<const QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        const QWidget* field = editableField(receiver, true);
        // Support is asked for here as well because ClipboardOffersTo also answers false on a
        // platform without a selection, and that answer alone would stop every middle-button
        // release over an editable area there.
        return field != nullptr && QGuiApplication::clipboard() != nullptr
            && QGuiApplication::clipboard()->supportsSelection() && !ClipboardOffersTo(*field, true);
    }
    default:
        return false;
    }
}

} // namespace vk
