#pragma once

// PENDING (parallel, regular-polygon, number-entry and constraint-angle windows): stand-ins for
// the options windows of the parallel and regular-polygon tools and the list of constraint
// angles, until the windows themselves are built (their controls, layout, opening that fills
// every control from the current values, and the OK buttons that write the module globals). Each
// has what the tool-option dispatcher uses of the real window; the life of a window and the
// user's part are those of every stand-in window (Pending_Window_Machinery.h). The real windows
// replace this header.

#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"

#include <cstdint>

// Constrained lines: edits Tab_ConstrainAngles.
class DialogConstrainAngles : public ToolOption_Window_Pending<DialogConstrainAngles> {
public:
    bool IsOK = false;
};

// Parallels: its OK sets the parallel tool's globals.
class DialogParallelTool : public ToolOption_Window_Pending<DialogParallelTool> { };

// Regular polygon: filled from the front drawing's settings when it opens.
class DialogRegularPolygon : public ToolOption_Window_Pending<DialogRegularPolygon> {
public:
    void Event_Opening()
    {
        if (!Module1::Dessin_Courant)
            return;
        const WDessin& dessin = *Module1::Dessin_Courant;
        EditField1.Text = vk::Str(dessin.regPoly_nbSides);
        RadioButton1.Value = dessin.regPoly_modeDrawing == 0;
        RadioButton2.Value = dessin.regPoly_modeDrawing == 1;
        RadioButton3.Value = dessin.regPoly_modeDrawing == 2;
        lXType = dessin.regPoly_XType;
        // PENDING: XValueText shows the fixed value in the drawing's unit.
    }

    Pending_TextField EditField1; // number of sides
    Pending_CheckBox RadioButton1; // "from center to a vertex"
    Pending_CheckBox RadioButton2; // "from center to middle of a side"
    Pending_CheckBox RadioButton3; // "with a fixed value :"
    Pending_TextField XValueText; // the fixed value, in the drawing's unit
    int64_t lXType = 0; // which measure the fixed value gives: 0, 1 or 2
    bool fl_isOK = false;
};
