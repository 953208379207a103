#pragma once

// The Parallels window: how many parallels the Parallels command makes on each side of every
// selected object ("Parallel in / left", "Parallel out / right"), at which spacing, and whether
// they go to the active layer. It keeps no value of its own: when it first becomes the active
// window it fills its controls from the parallel settings of Module1 and the front drawing's unit
// (coming back to it from another program keeps what was typed), and OK writes the settings
// back; the opener reads IsOK and closes it.
//
// OK first unticks a side whose count times spacing reads as 0; a side that is not ticked stores
// the count 0. Counts are the typed numbers cut toward zero (a text that is no whole number a
// drawing could count, such as "1e30", gives 0). Spacings are the typed lengths in the drawing's
// unit, converted to drawing units and made positive, stored whether or not their side is ticked.
// Cancel changes nothing. Return presses OK and Escape Cancel; the window has no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class DialogParallel : public Dialog_Single<DialogParallel> {
public:
    DialogParallel();

    QGroupBox& GroupBox3 = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 10, 10, 329, 190 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 20, 300, 20 }, &GroupBox3);
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 20, 44, 309, 56 }, &GroupBox3);
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 26, 60, 66, 22 }, &GroupBox2);
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 96, 60, 35, 22 }, &GroupBox2);
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 136, 60, 76, 22 }, &GroupBox2);
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 216, 60, 65, 22 }, &GroupBox2);
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 286, 60, 40, 22 }, &GroupBox2);
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 20, 108, 300, 20 }, &GroupBox3);
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 132, 309, 56 }, &GroupBox3);
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 26, 148, 66, 22 }, &GroupBox1);
    QLineEdit& EditField3 = Make<QLineEdit>(QStringLiteral("EditField3"), { 96, 148, 35, 22 }, &GroupBox1);
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 136, 148, 76, 22 }, &GroupBox1);
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 216, 148, 65, 22 }, &GroupBox1);
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 286, 148, 40, 22 }, &GroupBox1);
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 20, 208, 319, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 89, 239, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 189, 239, 70, 20 });

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Activate() override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool mRempli = false;
};
