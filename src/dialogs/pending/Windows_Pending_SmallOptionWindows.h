#pragma once

// PENDING (small option windows): stand-ins for the origin window, the name of a new stored view
// and the option windows of the pencil and scissors tools, until the windows themselves are built
// (their controls, layout, opening that fills every control from the current values, and the OK
// buttons that write the module globals). Each has what its callers read of the real window and
// what its buttons do; the life of a window and the user's part are those of every stand-in window
// (Pending_Window_Machinery.h). The real windows replace this header.

#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"
#include "drawing/WDessin.h"

// The origin window: the two coordinates in the drawing's unit.
class Dialog_Origin : public ToolOption_Window_Pending<Dialog_Origin> {
public:
    Pending_TextField TextField_x;
    Pending_TextField TextField_y;
    bool isOK = false;
};

// The name of a new stored view. OK stores the front drawing's current view under the typed name.
class Dialog_Name_View : public ToolOption_Window_Pending<Dialog_Name_View> {
public:
    void PushButton1_Pressed()
    {
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->Store_View(TextField1.Text);
    }

    Pending_TextField TextField1;
};

// Pencil: one check box, filled from Fl_Vectorize when it opens.
class DialogVectorize : public ToolOption_Window_Pending<DialogVectorize> {
public:
    void Event_Opening() { CheckBox1.Value = Module1::Fl_Vectorize; }

    Pending_CheckBox CheckBox1; // "Vectoriser"
    bool isOK = false;
};

// Scissors: its OK sets Fl_Scissor_Cut2.
class DialOptionToolScissor : public ToolOption_Window_Pending<DialOptionToolScissor> { };
