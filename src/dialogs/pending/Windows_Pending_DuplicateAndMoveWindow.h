#pragma once

// PENDING (duplicate-and-move window): a stand-in for the duplicate-and-move window, until the
// window itself is built (its pages, labels, unit labels, focus and the enabling of the fields of
// the chosen mode). It has the controls that the duplicate-and-move command and the canvas read
// of the real window, with the values the real window puts in when it is first made; OK and
// Cancel only hide it, so its entries stay for the next use. The life of the window and the
// user's part are those of every stand-in window (Pending_Window_Machinery.h). The window
// replaces this header.

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Globals.h"
#include "dialogs/pending/Pending_Window_Machinery.h"
#include "drawing/WDessin.h"

class DialogMove : public ToolOption_Window_Pending<DialogMove> {
public:
    // The page shown: 0 one direction, 1 two directions, 2 circular.
    struct {
        int64_t SelectedPanelIndex = 0;
    } TabPanel1;
    // One direction: "Move and duplicate" (on) or "Duplicate and move" (RadioButton2).
    Pending_CheckBox RadioButton1, RadioButton2;
    // Circular: "or next click" (the centre comes from the next click), "Rotate copies".
    Pending_CheckBox CheckBox1, CheckBox2;
    // "Again": the window comes back after each operation.
    Pending_CheckBox CheckBox3;
    // One direction, "Move and duplicate": count, dx, dy; increments 20, 21.
    Pending_TextField EditField1, EditField2, EditField3, EditField20, EditField21;
    // One direction, "Duplicate and move": count, dx, dy; increments 22, 23.
    Pending_TextField EditField4, EditField5, EditField6, EditField22, EditField23;
    // Two directions, first: count, dx, dy, increments 24, 25; second: 10, 11, 12, 26, 27.
    Pending_TextField EditField7, EditField8, EditField9, EditField24, EditField25;
    Pending_TextField EditField10, EditField11, EditField12, EditField26, EditField27;
    // Circular: copies, angle; further circles, radius step, shift; increments 28, 29; centre 15, 19.
    Pending_TextField EditField13, EditField14, EditField16, EditField17, EditField18, EditField28,
        EditField29, EditField15, EditField19;
    bool IsOK = false;

    // The values of a new window; the full turn in the front drawing's angle unit.
    void Event_Opening()
    {
        RadioButton1.Value = true;
        CheckBox1.Value = true;
        CheckBox2.Value = true;
        EditField10.Text = QStringLiteral("1");
        double unit = 2;
        if (Module1::Dessin_Courant && Module1::Dessin_Courant->w_Data_Prefs)
            unit = Module1::Dessin_Courant->w_Data_Prefs->unite_Angle;
        EditField14.Text = unit == 1 ? QStringLiteral("3.14159265")
            : unit == 2              ? QStringLiteral("360")
                                     : QStringLiteral("400");
    }
};
