#pragma once

// The paste special window: where the next paste from the object clipboard goes ("At mouse" or
// "On the drawing", with one of five anchor points of the objects' box) and what it does with
// layers ("Through layers", "Create missing layers") or, over a workbook drawing, with pages
// ("On a new page", "Rotate page"). It pastes nothing itself: choosing an anchor writes
// Module1::PasteSpecial_Ancrage at once, OK writes the option code Module1::PasteSpecial_Option
// (1 at mouse or 10 on the drawing, plus 2 and 4 for the two other boxes). Each use builds a
// fresh window, which opens from those two globals.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

class DialOptionPasteSpecial : public Dialog_Choice<DialOptionPasteSpecial> {
public:
    DialOptionPasteSpecial();

    // The window was left with OK.
    bool& isOk = IsOK;

    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 67, 114, 113 });
    // The anchor buttons, by index: 0 centre, 1 upper left, 2 upper right, 3 lower left, 4 lower
    // right, each at that place of the group.
    std::array<QRadioButton*, 5> Pos_Ancrage {};
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 200, 107, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 200, 137, 70, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 14, 140, 20 });
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 159, 14, 170, 20 });
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 159, 37, 170, 20 });
    QCheckBox& CheckBox4 = Make<QCheckBox>(QStringLiteral("CheckBox4"), { 20, 37, 140, 20 });

    void Pos_Ancrage_ValueChanged(int64_t index);
    // OK's work before it ends the window: the option code of the boxes as they are.
    void Store_Option();
    // "At mouse" and "On the drawing" exclude each other; the anchors count while one is ticked.
    void AtMouseOrOnDrawing_ValueChanged(QCheckBox& box, QCheckBox& other);
    void CheckBox2_ValueChanged();

protected:
    void Event_Opening() override;
    void Event_Activate() override;

private:
    // The captions of the second and third box by the kind of the front drawing.
    void Legendes();
};
