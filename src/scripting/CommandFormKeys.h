#pragma once

// The keys typed in the fields of both command forms, the drawing window's command bar and the
// floating command-line window: which of them the form handles (typed, or handed on to the tools
// and the snap modes), which the field keeps for its own editing, and which are the menus'.

class QKeyEvent;
class QLineEdit;

namespace CommandForm {

enum class KeyTaker {
    // A key without Ctrl, Alt or Meta: the form's.
    Form,
    // The field's own: an editing key where the field has something to act on (cut and copy of
    // its selected text, paste of the clipboard's text, select all of the text it holds); or a
    // key with Ctrl, Alt or Meta that types nothing (Ctrl+Left). It reaches no one else.
    Field,
    // Any other key with Ctrl, Alt or Meta: the field does not claim it from the menus' shortcuts
    // (Ctrl+Z undoes in the drawing, Alt with a title's letter opens its menu, and the editing
    // keys that the field has nothing for act on the drawing: Ctrl+C copies its selection, Ctrl+A
    // selects it), and one that no menu takes is typed nowhere.
    Menus,
};

// Who takes the key press, or the shortcut override before it, that comes to the field.
KeyTaker TakerOf(const QLineEdit& field, const QKeyEvent& event);

} // namespace CommandForm
