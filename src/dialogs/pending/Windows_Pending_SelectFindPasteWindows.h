#pragma once

// PENDING (special select, find/replace and paste-special windows): stand-ins for the selection
// criteria and the options of paste special, until the windows
// themselves are built (their controls, layout and texts). Each has what its callers read and
// what its buttons do; the life of a window and the user's part are those of every stand-in
// window (Pending_Window_Machinery.h), and without a witness a modal window counts as dismissed at
// once. The real windows replace this header.

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "dialogs/pending/Pending_Window_Machinery.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The selection criteria; the window stays readable until it is closed.
class DialogSelectSpecial : public ToolOption_Window_Pending<DialogSelectSpecial> {
public:
    bool IsOk = false;
    bool Deselect_Before = true; // "Deselect all before", else "Add to selection"
    bool With_Mouse = false; // method "With mouse" (RadioButton5), else "All objects"

    // Kinds: Line, Rectangle, Round rect, Oval, Polygon, Text, Texture, Arc (1 to 8), Spline
    // (14), Group (15). Attributes: Pen size = (9, with EditField1), Pen color (10, LColor),
    // Back color (11, FColor), Font (12, the chosen row of PopupMenu1), Size (13, LTextSize),
    // Dash (16, "Yes" in RadioButton8), Length object = 0 or empty string (17).
    Pending_CheckBox CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
        CheckBox8, CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15,
        CheckBox16, CheckBox17;
    Pending_CheckBox RadioButton8;
    Pending_TextField EditField1;
    int64_t LColor = 0;
    int64_t FColor = 0;
    int64_t LTextSize = 0;
    struct PopupMenu {
        QStringList Rows;
        int64_t ListIndex = -1;
        QString RowText(int64_t row) const
        {
            if (row < 0 || row >= Rows.size())
                throw vk::OutOfBoundsException(QStringLiteral("No row %1 in the menu").arg(row));
            return Rows.at(static_cast<qsizetype>(row));
        }
    } PopupMenu1;
};

// Paste special's options. It opens preset from the last option code and anchor; OK writes the
// code, choosing an anchor writes it at once.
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
