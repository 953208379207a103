#pragma once

// The window of the command "Cut lines with lines...": the operation (cut the selected lines at
// their crossings, extend them to their crossings, or both) and the pairs that take part (every
// selected line with every other, or each with the last selected line). It keeps no setting: the
// command reads the radio buttons while it runs, with the window hidden, and closes it at its
// end, so every use starts from "Cut" and "All with all".
//
// OK and Cancel end it as every choice window does (Dialog_Choice.h); it has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class DialogCutLineswithLines : public Dialog_Choice<DialogCutLineswithLines> {
public:
    DialogCutLineswithLines();

    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 10, 6, 152, 93 });
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 16, 18, 140, 20 }, &GroupBox1);
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 16, 44, 140, 20 }, &GroupBox1);
    QRadioButton& RadioButton3
        = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 16, 70, 140, 20 }, &GroupBox1);
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 172, 18, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 172, 46, 70, 20 });
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 10, 102, 230, 54 });
    QRadioButton& RadioButton4
        = Make<QRadioButton>(QStringLiteral("RadioButton4"), { 16, 108, 210, 20 }, &GroupBox2);
    QRadioButton& RadioButton5
        = Make<QRadioButton>(QStringLiteral("RadioButton5"), { 16, 132, 210, 20 }, &GroupBox2);

protected:
    void Event_Opening() override;
};
