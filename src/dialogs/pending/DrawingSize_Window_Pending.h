#pragma once

// PENDING: a stand-in for the drawing-size window, until the window itself is built (its
// controls, layout, and its opening that fills the fields from the front drawing in its unit).
// It has what the Drawing size command reads; a test plays the user through
// Reponse_Utilisateur (ToolOption_Windows_Pending.h). The real window replaces this header.

#include "dialogs/pending/ToolOption_Windows_Pending.h"

class DDrawingSize : public ToolOption_Window_Pending<DDrawingSize> {
public:
    bool isOk = false;
    // "These dimensions :", "At best with margin:" and "With the mouse".
    Pending_CheckBox RadioButton0 { true };
    Pending_CheckBox RadioButton1;
    Pending_CheckBox RadioButton2;
    Pending_TextField EditField1; // width
    Pending_TextField EditField2; // height
    Pending_TextField EditField3 { QStringLiteral("25") }; // margin, drawing units
    Pending_CheckBox CB_inOnePage;
    // A typed length is value / Coef_Ech / LLUnite drawing units.
    double Coef_Ech = 1;
    double LLUnite = 1;
};
