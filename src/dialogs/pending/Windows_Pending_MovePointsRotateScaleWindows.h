#pragma once

// PENDING (move-points, rotate and scale windows): stand-ins for the move-points, rotation and
// resize windows, until the windows themselves are built (their labels, unit names, layout and
// buttons). Each has the controls that its command reads of the real window, with the values the
// real window puts in as it opens. Like the real windows they are shown modally and OK and Cancel
// only hide them; ShowModal lets the stand-ins' witness play the user's part (without one: the
// move-points window is cancelled at once, and the rotation and resize commands refuse before
// they open theirs; Pending_Window_Machinery.h). The windows replace this header.

#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"

class DialogMovePoints : public ToolOption_Window_Pending<DialogMovePoints> {
public:
    Pending_TextField EditField1; // dx, in the drawing's unit
    Pending_TextField EditField2; // dy
    bool isOK = false;
    // Whether the window shows: while it does, leaving the drawing surface does not redraw.
    bool Visible = false;
};

// The rotation window: the angle in the drawing's angle unit and the centre of the turn.
class DialogRotate : public ToolOption_Window_Pending<DialogRotate> {
public:
    Pending_TextField EditField1;
    // "Each from his center" (chosen as it opens), "All from their global center", "All from the
    // next click".
    Pending_CheckBox RadioButton1, RadioButton2, RadioButton3;
    bool IsOK = false;

    void Event_Opening() { RadioButton1.Value = true; }
};

// The resize window: the horizontal and the vertical factor. Its check boxes "Scale text size"
// and "Scale the arrows" start from the options, and its OK writes them back into
// Module1::Fl_Scale_TextSize and Module1::Fl_Scale_Arrows.
class DialogScale : public ToolOption_Window_Pending<DialogScale> {
public:
    Pending_TextField EditField1, EditField2;
    Pending_CheckBox CheckBox1, CheckBox2;
    bool IsOK = false;

    void Event_Opening()
    {
        EditField1.Text = QStringLiteral("1");
        EditField2.Text = QStringLiteral("1");
        CheckBox1.Value = Module1::Fl_Scale_TextSize;
        CheckBox2.Value = Module1::Fl_Scale_Arrows;
    }
};
