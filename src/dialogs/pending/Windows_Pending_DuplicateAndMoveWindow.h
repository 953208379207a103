#pragma once

// PENDING (duplicate-and-move window): a stand-in for the duplicate-and-move window, until the
// window itself is built (its one-direction, two-direction and circular copy parameters). It has
// what the canvas reads of the real window; the life of the window and the user's part are those
// of every stand-in window (Pending_Window_Machinery.h). The window replaces this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// The duplicate-and-move window: its "Again" box keeps a circular copy waiting for the next centre.
class DialogMove : public ToolOption_Window_Pending<DialogMove> {
public:
    Pending_CheckBox CheckBox3;
};
