#pragma once

// PENDING (line-width and text-size list windows): stand-ins for the list editor of the line
// widths and text sizes and for the size prompt, until the windows themselves are built (their
// controls, layout, opening that fills them from the tables, and the buttons that write them
// back). Each has what its callers read of the real window; the life of a window and the user's
// part are those of every stand-in window (Pending_Window_Machinery.h). The real windows replace
// this header.

#include "dialogs/pending/Pending_Window_Machinery.h"

#include <QString>

// The list editor of the line widths (Fl_Is_Lines true) or of the text sizes (false).
class DialogLineThickness : public ToolOption_Window_Pending<DialogLineThickness> {
public:
    bool Fl_Is_Lines = true;
};

// The size prompt; with Fl_FontSize a value below 1 is turned into "1" before OK closes it.
class DialogFontSize : public ToolOption_Window_Pending<DialogFontSize> {
public:
    bool Fl_FontSize = false;
    QString Title;
    Pending_TextField Label1;
    Pending_TextField Label2;
    Pending_TextField EditField1;
    bool isOK = false;
};
