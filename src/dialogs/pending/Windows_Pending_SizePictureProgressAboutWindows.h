#pragma once

// PENDING (drawing size, picture import, progress and about windows): stand-ins for the
// drawing-size window, the picture import options, the progress window of long loads and the
// about window, until the windows themselves are built (their controls, layout, and the opening
// that fills the drawing-size fields from the front drawing in its unit). Each has what its
// callers read of the real window; the life of a window and the user's part are those of every
// stand-in window (Pending_Window_Machinery.h): a test plays the user through the stand-ins'
// witness; without one, a modal window is cancelled at once. The real windows replace this
// header.

#include "dialogs/pending/Pending_Window_Machinery.h"

#include <QString>

#include <cstdint>

// The drawing-size window: what the Drawing size command reads.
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

// Whether an imported picture is stored in the drawing file or referenced by its path. Label5
// shows the size the stored picture would take.
class DialImportPicture : public ToolOption_Window_Pending<DialImportPicture> {
public:
    void PushButton1_Pressed() { Fl_ByRef = true; } // "by external reference"
    void PushButton2_Pressed() { Fl_ByRef = false; } // "in your Vorkanda file"

    Pending_TextField Label5;
    bool Fl_ByRef = false;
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
