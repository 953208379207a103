#pragma once

// PENDING (fillet, chamfer and cut-lines option windows): stand-ins for the option windows of the
// cut-lines, chamfer and fillet tools, until the windows themselves are built (their controls,
// layout, opening that fills every control from the current values, and the OK buttons that
// write the module globals). Each has what the tool-option dispatcher uses of the real window;
// the life of a window and the user's part are those of every stand-in window
// (Pending_Window_Machinery.h). The real windows replace this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

// Cut lines: its OK sets Mode_Coupe and Fl_CutLines_Second.
class DialOptionToolCutLines : public ToolOption_Window_Pending<DialOptionToolCutLines> { };

// Chamfer and fillet: their OK sets Mode_Coupe, the type (1 or 2) and the value.
class DialOptionToolChanfrein : public ToolOption_Window_Pending<DialOptionToolChanfrein> { };
class DialOptionToolConge : public ToolOption_Window_Pending<DialOptionToolConge> { };
