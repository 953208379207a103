#pragma once

// The rotation window: the angle, typed in the front drawing's angle unit (named beside the
// field each time the window becomes the active window), and the centre of the turn: each object
// about its own centre, all about their common centre, or all about the next click. It computes
// nothing: the rotation command reads the text and the choice after the modal run and closes it,
// so every use starts with an empty field and "Each from his center".
//
// OK and Cancel end it as every choice window does (Dialog_Choice.h); it has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class DialogRotate : public Dialog_Choice<DialogRotate> {
public:
    DialogRotate();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 49, 14, 40, 20 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 94, 13, 80, 22 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 178, 14, 54, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 60, 153, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 150, 153, 70, 20 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 43, 240, 98 });
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 37, 65, 213, 20 }, &GroupBox1);
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 37, 89, 214, 20 }, &GroupBox1);
    QRadioButton& RadioButton3
        = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 37, 113, 200, 20 }, &GroupBox1);

protected:
    void Event_Opening() override;
    void Event_Activate() override;
};
