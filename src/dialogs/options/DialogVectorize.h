#pragma once

// The pencil tool's option: whether each finished freehand line is handed to the shape
// recognition (Fl_Vectorize). Opened by the tools palette's options beside the palette, with the
// box showing the option. OK (or Return) and Cancel (or Escape) only set isOK and hide the window:
// the opener (Module1::Do_Tool_Options) copies the box into the option after OK. The preferences
// file keeps it.

#include "dialogs/base/Dialog_Window.h"

#include <QCheckBox>
#include <QPushButton>

class DialogVectorize : public Dialog_Single<DialogVectorize> {
public:
    DialogVectorize();

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 159, 46, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 159, 14, 70, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 33, 127, 20 });

    bool& isOK = IsOK;

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
};
