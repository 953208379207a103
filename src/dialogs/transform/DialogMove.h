#pragma once

// The duplicate-and-move window: the parameters of the duplicate-and-move command on three pages.
// - One direction: a row of copies, either after moving the selection one step ("Move and
//   duplicate", the upper block) or leaving it in place ("Duplicate and move", the lower block);
//   each block has its count, its step dx, dy and its increment x, y. Only the chosen block's
//   fields are enabled; the other keeps its texts.
// - Two directions: a grid, a row of positions along a first step repeated along a second one,
//   each step with its increment.
// - Circular: copies spread over an angle on a first circle through the selection, further
//   concentric circles with a radius step and a shift (each with its increment), whether the
//   copies turn, and the centre typed as X, Y or taken from the next click.
//
// The window computes nothing and checks nothing: the command reads its texts, check marks,
// chosen block and page after the modal run. It is never closed during a run: made hidden on
// first use (the opening pre-fills the grid's row count, the angle of a full turn or, in radians,
// of half a turn, and checks "or next click" and "Rotate copies"), it keeps everything the user
// left in it from one showing to the next, also after Cancel. Each activation names the front
// drawing's length unit after every length field and its angle unit after the angle fields,
// having first written the lengths and angles typed under other units anew in these
// (Champs_Gardes), and puts the focus on the first field of the page shown, its text selected.
//
// OK sets IsOK, Cancel clears it, and both only hide the window (Dialog_Choice.h); Return presses
// OK and Escape Cancel; the window has no close box. Places are in window coordinates, those on
// the pages too.

#include "dialogs/construction/Dialog_Choice.h"
#include "dialogs/construction/Unit_Lengths.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdint>

class DialogMove : public Dialog_Choice<DialogMove> {
public:
    DialogMove();

    // Its pages, in this order: one direction (0), two directions (1), circular (2).
    QTabWidget& TabPanel1 = Make<QTabWidget>(QStringLiteral("TabPanel1"), { 6, 7, 370, 256 });

private:
    QWidget& mPage1 = Page(0);
    QWidget& mPage2 = Page(1);
    QWidget& mPage3 = Page(2);

public:
    // ---- One direction. "Move and duplicate": the step, the count and the increment.
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 22, 43, 177, 20 }, &mPage1);
    QLineEdit& EditField2 = Field(QStringLiteral("EditField2"), 122, 67, mPage1);
    QLineEdit& EditField3 = Field(QStringLiteral("EditField3"), 255, 67, mPage1);
    QLineEdit& EditField1 = Field(QStringLiteral("EditField1"), 122, 94, mPage1);
    QLineEdit& EditField20 = Field(QStringLiteral("EditField20"), 122, 121, mPage1);
    QLineEdit& EditField21 = Field(QStringLiteral("EditField21"), 255, 121, mPage1);
    // "Duplicate and move": the count, the step and the increment.
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 22, 155, 170, 20 }, &mPage1);
    QLineEdit& EditField4 = Field(QStringLiteral("EditField4"), 122, 179, mPage1);
    QLineEdit& EditField5 = Field(QStringLiteral("EditField5"), 122, 206, mPage1);
    QLineEdit& EditField6 = Field(QStringLiteral("EditField6"), 255, 206, mPage1);
    QLineEdit& EditField22 = Field(QStringLiteral("EditField22"), 122, 233, mPage1);
    QLineEdit& EditField23 = Field(QStringLiteral("EditField23"), 255, 233, mPage1);

    // ---- Two directions. First: positions per row, the step and its increment.
    QLineEdit& EditField7 = Field(QStringLiteral("EditField7"), 122, 67, mPage2);
    QLineEdit& EditField8 = Field(QStringLiteral("EditField8"), 122, 94, mPage2);
    QLineEdit& EditField9 = Field(QStringLiteral("EditField9"), 255, 94, mPage2);
    QLineEdit& EditField24 = Field(QStringLiteral("EditField24"), 122, 121, mPage2);
    QLineEdit& EditField25 = Field(QStringLiteral("EditField25"), 255, 121, mPage2);
    // Second: rows, the step from one row's start to the next and its increment.
    QLineEdit& EditField10 = Field(QStringLiteral("EditField10"), 122, 179, mPage2);
    QLineEdit& EditField11 = Field(QStringLiteral("EditField11"), 122, 206, mPage2);
    QLineEdit& EditField12 = Field(QStringLiteral("EditField12"), 255, 206, mPage2);
    QLineEdit& EditField26 = Field(QStringLiteral("EditField26"), 122, 233, mPage2);
    QLineEdit& EditField27 = Field(QStringLiteral("EditField27"), 255, 233, mPage2);

    // ---- Circular. The copies on the first circle and the angle they are spread over.
    QLineEdit& EditField13 = Field(QStringLiteral("EditField13"), 122, 67, mPage3);
    QLineEdit& EditField14 = Field(QStringLiteral("EditField14"), 122, 94, mPage3);
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 204, 94, 114, 20 }, &mPage3);
    // Further circles, the radius step and the shift, and their increments.
    QLineEdit& EditField16 = Field(QStringLiteral("EditField16"), 122, 152, mPage3);
    QLineEdit& EditField17 = Field(QStringLiteral("EditField17"), 122, 179, mPage3);
    QLineEdit& EditField18 = Field(QStringLiteral("EditField18"), 260, 179, mPage3);
    QLineEdit& EditField28 = Field(QStringLiteral("EditField28"), 122, 206, mPage3);
    QLineEdit& EditField29 = Field(QStringLiteral("EditField29"), 260, 206, mPage3);
    // The centre, or the next click.
    QLineEdit& EditField15 = Field(QStringLiteral("EditField15"), 122, 233, mPage3);
    QLineEdit& EditField19 = Field(QStringLiteral("EditField19"), 203, 233, mPage3);
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 250, 233, 128, 20 }, &mPage3);
    // The angle unit's mark after A, the shift and the shift's increment.
    QLabel& Label21 = Make<QLabel>(QStringLiteral("Label21"), { 169, 95, 24, 20 }, &mPage3);
    QLabel& Label28 = Make<QLabel>(QStringLiteral("Label28"), { 307, 180, 24, 20 }, &mPage3);
    QLabel& Label17 = Make<QLabel>(QStringLiteral("Label17"), { 307, 207, 24, 20 }, &mPage3);

    // ---- Below the pages: "Again" (the window comes back after the command), OK and Cancel.
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 173, 275, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 275, 275, 70, 20 });
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 12, 273, 86, 20 });

    // The unit label `index` (0 to 17) after a length field: 0 to 7 on the first page, 8 to 15 on
    // the second, 16 and 17 on the third.
    QLabel& StaticLUnit(int64_t index) const { return Control<QLabel>(QStringLiteral("StaticLUnit"), index); }
    // The caption label of that name ("Label24"); the captions never change.
    QLabel& Label(const QString& name) const { return Control<QLabel>(name); }

protected:
    void Event_Opening() override;
    void Event_Activate() override;

private:
    QWidget& Page(int index);
    QLineEdit& Field(const QString& name, int x, int y, QWidget& page);
    void MakeCaptions();
    void SetTabOrders();

    // The first field of the page shown: the step x or the count of the chosen block, the
    // first count of the grid, the count of the first circle.
    QLineEdit& Premier_Champ();
    void TabPanel1_PanelChanged();
    void RadioButton1_ValueChanged(bool on);
    void RadioButton2_ValueChanged(bool on);

    // Every step, increment, radius step and the centre; the angle, the shift and its increment.
    Champs_Gardes mTapes { { &EditField2, &EditField3, &EditField20, &EditField21, &EditField5, &EditField6,
                               &EditField22, &EditField23, &EditField8, &EditField9, &EditField24,
                               &EditField25, &EditField11, &EditField12, &EditField26, &EditField27,
                               &EditField17, &EditField28, &EditField15, &EditField19 },
        { &EditField14, &EditField18, &EditField29 } };
};
