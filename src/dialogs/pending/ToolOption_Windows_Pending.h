#pragma once

// PENDING: stand-ins for the option windows of the drawing tools, until the windows themselves
// are built (their controls, layout, opening that fills every control from the current values,
// and the OK buttons that write the module globals or the dimension style). Each stand-in has
// what the tool-option dispatcher uses of the real window: the single instance that asking for
// it creates (running its opening), ShowModal, Close that destroys it, and the controls and
// properties that the dispatcher reads after ShowModal.
//
// ShowModal lets the stand-ins' witness play the user's part (common/StandIns.h): a test fills
// the controls and presses OK (setting the window's OK flag, or writing the globals that the
// real OK writes) or Cancel. Without a witness, the window behaves as if it were cancelled at
// once. The real windows replace this header, one header each.

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "drawing/WDessin.h"
#include "platform/text/Numbers.h"
#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>

class Data_Cote;

// The controls the dispatcher reads.
struct Pending_TextField {
    QString Text;
};
struct Pending_CheckBox {
    bool Value = false; // also the state of a radio button
};

// The single-instance life of an option window.
template <class Fenetre> class ToolOption_Window_Pending {
public:
    // The one window; built, and its opening run, when there is none.
    static Fenetre& Instance()
    {
        std::unique_ptr<Fenetre>& held = Detenue();
        if (!held) {
            held = std::make_unique<Fenetre>();
            held->Event_Opening();
            if (StandIns::Witness* witness = StandIns::witness())
                witness->windowMade(typeid(Fenetre));
        }
        return *held;
    }
    static bool Existe() { return Detenue() != nullptr; }

    // Modal until OK or Cancel hides the window.
    void ShowModal()
    {
        if (StandIns::Witness* witness = StandIns::witness())
            witness->windowShown(typeid(Fenetre), static_cast<Fenetre*>(this));
    }

    // Destroys the window: the next request builds it again from the values of that moment.
    // Nothing of the window may be used afterwards.
    void Close() { Detenue().reset(); }

    void Event_Opening() { }

private:
    static std::unique_ptr<Fenetre>& Detenue()
    {
        static std::unique_ptr<Fenetre> held;
        return held;
    }
};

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

// Constrained lines: edits Tab_ConstrainAngles.
class DialogConstrainAngles : public ToolOption_Window_Pending<DialogConstrainAngles> {
public:
    bool IsOK = false;
};

// Cut lines: its OK sets Mode_Coupe and Fl_CutLines_Second.
class DialOptionToolCutLines : public ToolOption_Window_Pending<DialOptionToolCutLines> { };

// Parallels: its OK sets the parallel tool's globals.
class DialogParallelTool : public ToolOption_Window_Pending<DialogParallelTool> { };

// Text-with-line tools: its OK sets their text size, font and arrow.
class DialogPTTA : public ToolOption_Window_Pending<DialogPTTA> { };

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

// Pencil: one check box, filled from Fl_Vectorize when it opens.
class DialogVectorize : public ToolOption_Window_Pending<DialogVectorize> {
public:
    void Event_Opening() { CheckBox1.Value = Module1::Fl_Vectorize; }

    Pending_CheckBox CheckBox1; // "Vectoriser"
    bool isOK = false;
};

// Chamfer and fillet: their OK sets Mode_Coupe, the type (1 or 2) and the value.
class DialOptionToolChanfrein : public ToolOption_Window_Pending<DialOptionToolChanfrein> { };
class DialOptionToolConge : public ToolOption_Window_Pending<DialOptionToolConge> { };

// Scissors: its OK sets Fl_Scissor_Cut2.
class DialOptionToolScissor : public ToolOption_Window_Pending<DialOptionToolScissor> { };
