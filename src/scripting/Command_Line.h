#pragma once

// The command-line window: a small floating window, one per run, in which the user gives a
// shape by its values instead of by mouse clicks. Its face is the command form: a pop-up button
// that chooses the shape's tool, the name of the current command and nine value fields with
// their captions (the rules in scripting/CommandForm.h). Return in a field runs the front
// drawing's do_NewCommandLine, which reads this form. Above the form, a free-text command field
// takes a typed command line ("Goto 10 10", "DLine 30 0": a letter typed first becomes its
// command word) with the syntax of its command under it; Return hands the line to the front
// drawing's Do_Command_Line and empties the field, which keeps the focus for the next command (a
// command refused stays in it, to be mended).
//
// The Window menu's "Command line" check mark is the switch: its command shows or hides the
// window. The close box only hides the window (and takes the mark off) unless the program is
// quitting; the window lives until the program ends. It is shown without a modal loop, a tool
// window of the frame as the palettes are. In its fields, as in the palettes, a key with Ctrl, Alt
// or Meta is the menus' (Ctrl+Z undoes in the drawing, Alt with a title's letter opens its menu),
// but for the fields' own cut, copy, paste and select all; only keys without them are the form's,
// the tools' and the snap modes'.

#include "dialogs/base/Dialog_Window.h"

class QComboBox;
class QLabel;
class QLineEdit;

// A Dialog_Single, not a palette: its one window step, the close, runs through the palettes' routine.
class Command_Line : public Dialog_Single<Command_Line> {
public:
    Command_Line();

    // The window's controls.
    QLineEdit& Command_Text() const;
    QLabel& Command_Help() const;
    QComboBox& PopupMenu1() const;
    QLabel& Command_Label() const;
    QLabel& data_Labels(int64_t index) const;
    QLineEdit& Command_Input(int64_t index) const;

    // Shows the window, floating over the drawings, without a modal loop, with the keyboard's
    // focus in the free-text field, at every opening. An opening takes the window's place from
    // PlaceBesideTheDrawings.
    void Show();
    // Places the window off the drawing windows and the palettes inside the free area of the
    // frame's screen: where the user left it (its kept place) or where it stands, while that
    // covers neither; else at the bottom of the free area below the drawings, off the palettes,
    // the drawing windows it stands over and the room kept for new ones giving it their lower
    // part (each keeping 200 pixels of height; a maximized one gives none); else wherever the
    // free area has room off both. Where none of these is, it stays. Nothing without the frame.
    void PlaceBesideTheDrawings();
    void Hide();

    // The form laid out for a shape: prompt, captions, open and emptied fields; the focus goes
    // to field 0 with its text selected.
    void update_for_command(const QString& shape);
    // Empties the nine fields and opens those of the shape.
    void update_Inputs_for_command(const QString& shape);
    // The captions of the shape in its present entry mode; the field texts stay.
    void update_Labels_for_command(const QString& shape);
    int64_t i_Option_Command(const QString& shape) const;

    // Key handler of the value fields, for the keys without Ctrl, Alt or Meta: the entry-mode
    // keys of field 2, Return and Enter run the front drawing's form, Tab walks the open fields,
    // Escape and letters go to the drawing's keyboard handler. True when the key is taken from
    // the field.
    bool Command_Input_KeyDown(QLineEdit& field, const QString& key);
    // Key handler of the free-text field; always false, the field takes the key. Into an empty
    // field a key goes on to the drawing first, but for the letters of the command words.
    bool Command_Text_KeyDown(QLineEdit& field, const QString& key);
    void Command_Text_TextChanged();
    // Chooses the drawing tool of the row chosen in the pop-up; no row stays chosen.
    void PopupMenu1_SelectionChanged(int64_t row);
    // The close box: false lets the window close (the program is quitting).
    bool Event_CancelClosing(bool quitting);

protected:
    void Event_Opening() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key goes to the front drawing, or without one to the snap and tools palettes.
    static void Passe_Touche(const QString& key);

    // The letters of the command word typed so far in the free-text field: its first letter,
    // which the field spells out, and those the user goes on typing after it, which are the
    // word's, not the drawing's; -1 once the word is left.
    int64_t mWordLetters = -1;
};

namespace Module1 {
// The one command-line window, made (and so shown) on first use.
::Command_Line& Command_Line();
} // namespace Module1
