#pragma once

// PENDING (hatch and texture editors): stand-ins for the editors and choosers of the hatch and
// texture tables, until the windows themselves are built (their controls, layout, opening that
// fills them from the tables, and the buttons that write them back). Each has what its callers
// read of the real window; the life of a window and the user's part are those of every stand-in
// window (Pending_Window_Machinery.h). The real windows replace this header.

#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"

#include <cstdint>

// The hatch window: the table editor when it opens with Fl_Edit_Table set, else the chooser.
// Its OK gives the hatch chosen: the angles in radians within -pi/2 .. pi/2, the spacings scaled.
class DialogHachure : public ToolOption_Window_Pending<DialogHachure> {
public:
    void Event_Opening() { Editeur = Module1::Fl_Edit_Table; }
    bool Editeur = false; // the form the window took when it opened
    bool IsOK = false;
    double Angle1 = 0, Space1 = 0, Space2 = 0, Angle2 = 0, Space3 = 0, Space4 = 0;
};

// The texture window: STex is the index of the swatch clicked, 0 when none was; TextField1 the
// scale ("1" on opening), EditField4 the width of hatch and texture lines (the current one).
class DialogTexture : public ToolOption_Window_Pending<DialogTexture> {
public:
    void Event_Opening()
    {
        Editeur = Module1::Fl_Edit_Table;
        EditField4.Text = QString::number(Module1::Ep_Hatch_Texture);
    }
    bool Editeur = false;
    bool IsOK = false;
    int64_t STex = 0;
    Pending_TextField TextField1 { QStringLiteral("1") };
    Pending_TextField EditField4;
};
