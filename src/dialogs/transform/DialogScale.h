#pragma once

// The resize window: the horizontal factor X and the vertical factor Y (plain ratios: 1 keeps
// that direction, 2 doubles it), and whether texts and arrow heads change size with the objects.
// Both fields open at "1" with X selected; whatever X becomes is copied into Y, so a uniform
// resize needs only X and a different Y is typed after it. The two boxes show the program-wide
// options Module1::Fl_Scale_TextSize and Module1::Fl_Scale_Arrows as it opens, and OK stores
// them back before it ends the window as every choice window does (Dialog_Choice.h), whatever
// the factors; Cancel stores nothing. The window checks no factor: its opener reads them after
// the modal run and closes it, so every use starts afresh. It has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class DialogScale : public Dialog_Choice<DialogScale> {
public:
    DialogScale();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 13, 16, 22, 20 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 41, 15, 40, 22 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 102, 16, 22, 20 });
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 130, 15, 40, 22 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 41, 48, 148, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 16, 109, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 115, 109, 70, 20 });
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 41, 78, 148, 20 });

    void PushButton1_Pressed();

protected:
    void Event_Opening() override;
};
