#pragma once

// PENDING (DXF and DWG export): a stand-in for the options window of a DXF export, until the
// window itself is built (its controls and layout). It has what the Export as DXF command reads;
// the life of the window and the user's part are those of every stand-in window
// (Pending_Window_Machinery.h). The DXF and DWG export replace this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// The layer scope of a DXF export; no cancel.
class OptionsDXF_Write : public ToolOption_Window_Pending<OptionsDXF_Write> {
public:
    Pending_CheckBox All_Layers { true };
    Pending_CheckBox Visible_Layers;
};
