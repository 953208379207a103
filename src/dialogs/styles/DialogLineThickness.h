#pragma once

// The list window of the line widths (Fl_Is_Lines true) or of the text sizes (false): the first
// nine entries of Module1::Tab_LinesThickness or Module1::Tab_TextSizes, one row each ("Menu",
// the row's place 1 to 9 in the menus that offer the list, its value, "pixels"), with a radio
// button in the column "Default :" marking the entry that is the default line width
// (Gbl_Data_Prefs->s_DLSize) or text size (s_DFSize). Entry 9, the free size of those menus, is
// neither shown nor changed.
//
// Each activation fills the rows from the list again (a text typed but not confirmed is lost)
// and marks the last row equal to the default; the first showing does it too, should the window
// never be activated. OK writes every row that holds a number above 0 into the list at once (a
// text size rounded to a whole number, refused below 1) and beeps once for each other row, in
// row order, leaving its entry; then the marked row's entry becomes the default, and with no
// row marked the default stays. Cancel changes nothing. The window hands nothing back: its
// opener refreshes the menus that show the list, after OK and Cancel alike. Return presses OK,
// Escape Cancel; it has no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

class DialogLineThickness : public Dialog_Single<DialogLineThickness> {
public:
    DialogLineThickness();

    // The row marked as the default, 0 to 8; -1 while none is.
    int64_t Default_Value = -1;
    bool Fl_Is_Lines = true;

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 37, 260, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 130, 260, 70, 20 });

    // The rows' controls, by row 0 to 8 (top to bottom).
    QLabel& Label_menu(int64_t i) const { return Control<QLabel>(QStringLiteral("Label_menu"), i); }
    QLineEdit& EditField1(int64_t i) const { return Control<QLineEdit>(QStringLiteral("EditField1"), i); }
    QLabel& Label_Pixel(int64_t i) const { return Control<QLabel>(QStringLiteral("Label_Pixel"), i); }
    QLabel& Label_number(int64_t i) const { return Control<QLabel>(QStringLiteral("Label_number"), i); }
    QLabel& Label1() const { return Control<QLabel>(QStringLiteral("Label1")); }
    QRadioButton& RB_defaultSize(int64_t i) const
    {
        return Control<QRadioButton>(QStringLiteral("RB_defaultSize"), i);
    }

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void Label_number_Opening(QLabel& label, int64_t index);
    void RB_defaultSize_ValueChanged(int64_t index);

protected:
    void Event_Opening() override;
    void Event_Activate() override;
    void Event_MouseEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int64_t Rows = 9;
    bool mFilled = false;
};
