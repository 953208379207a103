#pragma once

// PENDING (dimension settings and text-with-line options windows): stand-ins for the dimension
// style editor and the options window of the text-with-line tools, until the windows themselves
// are built (their controls, layout, opening that fills every control from the current values,
// and the OK buttons that write the dimension style or the module globals). Each has what the
// tool-option dispatcher uses of the real window; the life of a window and the user's part are
// those of every stand-in window (Pending_Window_Machinery.h). The real windows replace this
// header.

#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"
#include "drawing/WDessin.h"
#include "platform/base/Ref.h"

class Data_Cote;

// Dimension tools: edits the dimension style of the front drawing, or the application's default
// one when no drawing is open.
class DialogPrefCotes : public ToolOption_Window_Pending<DialogPrefCotes> {
public:
    void Event_Opening()
    {
        Cotes_Editees
            = Module1::Dessin_Courant ? Module1::Dessin_Courant->w_Data_Cote : Module1::Gbl_Data_Cote;
    }
    vk::Ref<Data_Cote> Cotes_Editees;
};

// Text-with-line tools: its OK sets their text size, font and arrow.
class DialogPTTA : public ToolOption_Window_Pending<DialogPTTA> { };
