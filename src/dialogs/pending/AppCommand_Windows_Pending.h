#pragma once

// PENDING: stand-ins for the windows that the application's menu commands open, until the
// windows themselves are built (their controls, layout, opening that fills them from the tables
// and settings, and the buttons that write them back). Each stand-in has what the commands use
// of the real window: the single instance that asking for it creates, ShowModal, Close that
// destroys it, and the properties the commands read afterwards. The life of a window and the
// user's part are those of the tool-option windows (ToolOption_Window_Pending): a test plays the
// user through the stand-ins' witness; without one, a modal window is cancelled at once.
// The real windows replace this header, one header each.

#include "dialogs/pending/ToolOption_Windows_Pending.h"
#include "model/styles/TArrow.h"
#include "platform/base/Ref.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The preferences window: works on copies of the front drawing's settings records (of the
// defaults when no drawing is open); its OK writes them back, Cancel writes nothing.
class DialogPrefNew : public ToolOption_Window_Pending<DialogPrefNew> {
public:
    bool IsOK = false;
};

// The list editor of the line widths (Fl_Is_Lines true) or of the text sizes (false).
class DialogLineThickness : public ToolOption_Window_Pending<DialogLineThickness> {
public:
    bool Fl_Is_Lines = true;
};

// The arrow-head and dash-pattern table editors.
// PENDING (dash-pattern and arrow-head editors): the arrow-head editor also edits a copy of the
// attributes palette's start or end head (its fl_doEditArrow 1 or 2, read as it opens); mArrow
// is the head as edited, fl_isOK tells a confirmation.
class DialogArrow : public ToolOption_Window_Pending<DialogArrow> {
public:
    bool fl_isOK = false;
    vk::Ref<TArrow> mArrow = vk::Ref<TArrow>::make();
};
class DialogPointille : public ToolOption_Window_Pending<DialogPointille> { };

// The hatch window: the table editor when it opens with Fl_Edit_Table set, else the chooser.
class DialogHachure : public ToolOption_Window_Pending<DialogHachure> {
public:
    void Event_Opening() { Editeur = Module1::Fl_Edit_Table; }
    bool Editeur = false; // the form the window took when it opened
    bool IsOK = false;
};

// The texture window: STex is the index of the swatch clicked, 0 when none was.
class DialogTexture : public ToolOption_Window_Pending<DialogTexture> {
public:
    void Event_Opening() { Editeur = Module1::Fl_Edit_Table; }
    bool Editeur = false;
    bool IsOK = false;
    int64_t STex = 0;
};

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

// The about window, shown modally by the About command.
class WAbout_Fenetre : public ToolOption_Window_Pending<WAbout_Fenetre> { };

// The modeless progress window of long loads and conversions.
class DialogRead : public ToolOption_Window_Pending<DialogRead> {
public:
    struct ProgressBar {
        int64_t MaximumValue = 100;
        int64_t Value = 0;
        bool Indeterminee = false;
        int64_t Nb_Refresh = 0;
        void Refresh() { ++Nb_Refresh; }
    };
    struct Label {
        QString Text;
        int64_t Nb_Refresh = 0;
        void Refresh() { ++Nb_Refresh; }
    };

    void Event_Opening() { Label1.Text = QStringLiteral("Loading file in process..."); }
    void Show() { Visible = true; }

    QString Title;
    Label Label1;
    Label Label2;
    ProgressBar ProgressBar1;
    bool Visible = false;
};

// The command-line window, made on first use; its close box only hides it.
class Command_Line_Fenetre : public ToolOption_Window_Pending<Command_Line_Fenetre> {
public:
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    bool Visible = false;
};
