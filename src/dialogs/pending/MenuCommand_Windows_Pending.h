#pragma once

// PENDING: stand-ins for the windows that the drawing window's menu commands open, until the
// windows themselves are built (their controls, layout and texts). Each has what the commands
// read and what its buttons do; ShowModal lets the stand-ins' witness play the user
// (ToolOption_Windows_Pending.h), and without a witness the window counts as dismissed at once.
// The real windows replace this header, one header each.

#include "dialogs/pending/ToolOption_Windows_Pending.h"

// Paste special's options (special select, find/replace and paste-special windows). It opens
// preset from the last option code and anchor; OK writes the code, choosing an anchor writes it
// at once.
class DialOptionPasteSpecial : public ToolOption_Window_Pending<DialOptionPasteSpecial> {
public:
    void Event_Opening()
    {
        const int64_t code = Module1::PasteSpecial_Option;
        CheckBox1.Value = code == 1 || code == 3 || code == 5 || code == 7;
        CheckBox2.Value = code == 2 || code == 3 || code == 6 || code == 7 || code == 12 || code == 16;
        CheckBox3.Value = code == 6 || code == 7 || code == 16;
        CheckBox4.Value = code > 9;
        CheckBox3Enabled = CheckBox2.Value;
        Ancrage = Module1::PasteSpecial_Ancrage;
    }
    void Pos_Ancrage_ValueChanged(int64_t index)
    {
        Ancrage = index;
        Module1::PasteSpecial_Ancrage = index;
    }
    void CheckBox1_Action(bool ticked)
    {
        CheckBox1.Value = ticked;
        if (ticked)
            CheckBox4.Value = false;
    }
    void CheckBox4_Action(bool ticked)
    {
        CheckBox4.Value = ticked;
        if (ticked)
            CheckBox1.Value = false;
    }
    void CheckBox2_Action(bool ticked)
    {
        CheckBox2.Value = ticked;
        CheckBox3Enabled = ticked;
        if (!ticked)
            CheckBox3.Value = false;
    }
    void PushButton1_Pressed()
    {
        int64_t code = 0;
        if (CheckBox1.Value)
            code = 1;
        if (CheckBox4.Value)
            code = 10;
        if (CheckBox2.Value)
            code += 2;
        if (CheckBox3Enabled && CheckBox3.Value)
            code += 4;
        Module1::PasteSpecial_Option = code;
        isOk = true;
    }
    void PushButton2_Pressed() { isOk = false; }

    Pending_CheckBox CheckBox1; // "At mouse"
    Pending_CheckBox CheckBox2; // "Through layers" / "On a new page"
    Pending_CheckBox CheckBox3; // "Create missing layers" / "Rotate page"
    Pending_CheckBox CheckBox4; // "On the drawing"
    bool CheckBox3Enabled = false;
    int64_t Ancrage = 0;
    bool isOk = false;
};

// The layer scope of a DXF export (DXF export); no cancel.
class OptionsDXF_Write : public ToolOption_Window_Pending<OptionsDXF_Write> {
public:
    Pending_CheckBox All_Layers { true };
    Pending_CheckBox Visible_Layers;
};

// Whether an imported picture is stored in the drawing file or referenced by its path (picture
// import window). Label5 shows the size the stored picture would take.
class DialImportPicture : public ToolOption_Window_Pending<DialImportPicture> {
public:
    void PushButton1_Pressed() { Fl_ByRef = true; } // "by external reference"
    void PushButton2_Pressed() { Fl_ByRef = false; } // "in your Vorkanda file"

    Pending_TextField Label5;
    bool Fl_ByRef = false;
};

// The name of a new stored view (small option windows). OK stores the front drawing's current
// view under the typed name.
class Dialog_Name_View : public ToolOption_Window_Pending<Dialog_Name_View> {
public:
    void PushButton1_Pressed()
    {
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->Store_View(TextField1.Text);
    }

    Pending_TextField TextField1;
};

// Find and replace (find/replace window): shown without blocking; it works on the front drawing.
class DialogFindReplace : public ToolOption_Window_Pending<DialogFindReplace> {
public:
    void Show()
    {
        if (StandIns::Witness* witness = StandIns::witness())
            witness->windowShown(typeid(DialogFindReplace), this);
    }
};
