#pragma once

// The scissors tool's option: whether a click on the crossing of two objects cuts both
// (Fl_Scissor_Cut2). Opened by the tools palette's options (a double click on the scissors, or the
// tool chosen with Alt held) beside the palette, with the box showing the option; OK (or Return)
// writes the option, Cancel (or Escape) leaves it. The preferences file keeps it.

#include "dialogs/base/Dialog_Window.h"

#include <QCheckBox>
#include <QPushButton>

class DialOptionToolScissor : public Dialog_Single<DialOptionToolScissor> {
public:
    DialOptionToolScissor();

    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 20, 318, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 89, 62, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 198, 62, 70, 20 });

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
};
