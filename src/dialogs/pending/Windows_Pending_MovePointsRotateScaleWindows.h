#pragma once

// PENDING (move-points, rotate and scale windows): a stand-in for the move-points window, until
// the window itself is built (its unit labels, layout and buttons). Like the real window it is
// shown modally, its OK and Cancel only hide it, so the two fields keep the typed texts for its
// next showing; ShowModal lets the stand-ins' witness play the user's part (without one:
// cancelled at once; Pending_Window_Machinery.h). The move-points window replaces this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

class DialogMovePoints : public ToolOption_Window_Pending<DialogMovePoints> {
public:
    Pending_TextField EditField1; // dx, in the drawing's unit
    Pending_TextField EditField2; // dy
    bool isOK = false;
    // Whether the window shows: while it does, leaving the drawing surface does not redraw.
    bool Visible = false;
};
