#pragma once

// The window of the command "Cut lines with object...": which pieces go (those inside the
// cutting object or those outside it), which lines take part (every line on a visible layer or
// only the selected ones) and whether lines are first extended up to the outline. It keeps no
// setting: the command reads its controls after the modal run and closes it, so every use starts
// from "Cut and delete lines in", "All lines" and no prolongation.
//
// OK and Cancel end it as every choice window does (Dialog_Choice.h); it has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class DialogCutLinesWRO : public Dialog_Choice<DialogCutLinesWRO> {
public:
    DialogCutLinesWRO();

    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 10, 6, 265, 58 });
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 20, 14, 245, 20 }, &GroupBox1);
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 20, 38, 245, 20 }, &GroupBox1);
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 10, 70, 180, 58 });
    QRadioButton& RadioButton3
        = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 20, 78, 165, 20 }, &GroupBox2);
    QRadioButton& RadioButton4
        = Make<QRadioButton>(QStringLiteral("RadioButton4"), { 20, 102, 165, 20 }, &GroupBox2);
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 205, 78, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 205, 106, 70, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 14, 138, 200, 20 });

protected:
    void Event_Opening() override;
};
