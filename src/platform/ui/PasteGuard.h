#pragma once

// A paste into a text field when the clipboard holds nothing to insert does nothing.
//
// The clipboard of a desktop session can hold data with no format at all: nothing was copied
// since the login, or the program that copied has quit (common on X11). Qt 6.4's text areas
// (QTextEdit, QPlainTextEdit) read the first format of such data unchecked as they paste, and the
// program dies; a line field (QLineEdit) with a selection replaces it by nothing. The
// application object hands every event to StopsEmptyPaste before it is delivered, so every text
// field of the program, whoever made it, takes its paste through this one check:
// - the paste key (Ctrl+V, Shift+Insert: QKeySequence::Paste) in an editable field;
// - the middle button's paste of the selection in a text area, where the system has one.
// The context menus of these fields offer Paste only when the clipboard holds something they can
// insert (Qt asks before it shows them).

class QEvent;
class QObject;
class QWidget;

namespace vk {

// True when the event is a paste into a text field that the clipboard has nothing for: the event
// is then not delivered.
bool StopsEmptyPaste(QObject* receiver, const QEvent* event);

// Whether the clipboard (or, with `selection`, the system's selection) holds something the field
// can insert.
bool ClipboardOffersTo(const QWidget& field, bool selection = false);

} // namespace vk
