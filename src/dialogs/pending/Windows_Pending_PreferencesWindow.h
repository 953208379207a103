#pragma once

// PENDING (preferences window): a stand-in for the preferences window, until the window itself is
// built (its pages and controls, the opening that fills them from the settings records, and the
// buttons that write them back). It has what the Preferences command reads; the life of the
// window and the user's part are those of every stand-in window (Pending_Window_Machinery.h).
// The preferences window replaces this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// The preferences window: works on copies of the front drawing's settings records (of the
// defaults when no drawing is open); its OK writes them back, Cancel writes nothing.
class DialogPrefNew : public ToolOption_Window_Pending<DialogPrefNew> {
public:
    bool IsOK = false;
};
