// The script input window (see the header).

#include "dialogs/scripts/InputScript.h"

#include "common/translation/Translation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Tops of the rows' labels and fields; the rows advance by 26 points (the last label by 27).
constexpr int hautsLabels[] = { 12, 38, 64, 90, 116, 142, 168, 194, 220, 247 };
// One height per row, read with the same index as the tops; all three tables must keep ten
// entries, since the constructor's loop reads 0 to 9 without a check.
constexpr int hautesLabels[] = { 16, 16, 16, 16, 18, 16, 16, 16, 17, 17 };
constexpr int hautsChamps[] = { 11, 37, 63, 89, 115, 141, 167, 193, 219, 245 };

} // namespace

InputScript::InputScript()
    : Dialog_Single(
        QStringLiteral("InputScript"), QStringLiteral("InputScript"), { Largeur, Hauteur, false, false })
{
    QFont small = font();
    small.setPointSize(10);
    for (int64_t i = 0; i <= 9; ++i) {
        // The row number goes to Make along with the name, and DataText and Edit_Input look the
        // control up again by that same pair.
        QLabel& label = Make<QLabel>(
            QStringLiteral("DataText"), { 20, hautsLabels[i], 186, hautesLabels[i] }, nullptr, i);
        label.setText(QStringLiteral("Label:"));
        label.setFont(small);
        QLineEdit& field
            = Make<QLineEdit>(QStringLiteral("Edit_Input"), { 218, hautsChamps[i], 126, 20 }, nullptr, i);
        field.setFont(small);
    }
    QPushButton& ok = Make<QPushButton>(QStringLiteral("PushButton1"), { 70, 285, 70, 20 });
    ok.setText(Translation::dc_OKButton());
    ok.setFont(small);
    QPushButton& cancel = Make<QPushButton>(QStringLiteral("PushButton2"), { 216, 285, 80, 20 });
    cancel.setText(Translation::dc_CancelButton());
    // The keyboard order: first field, OK, the other fields, Cancel.
    setTabOrder(&Edit_Input(0), &ok);
    setTabOrder(&ok, &Edit_Input(1));
    for (int64_t i = 1; i < 9; ++i)
        setTabOrder(&Edit_Input(i), &Edit_Input(i + 1));
    setTabOrder(&Edit_Input(9), &cancel);
    SetDefaultButton(ok);
    SetCancelButton(cancel);
    // Both buttons only note the answer and hide the window, so the fields still hold their text
    // when the caller reads them.
    OnPressed(ok, [this] {
        IsOK = true;
        hide();
    });
    OnPressed(cancel, [this] {
        IsOK = false;
        hide();
    });
}

QLabel& InputScript::DataText(int64_t index) const
{
    return Control<QLabel>(QStringLiteral("DataText"), index);
}

QLineEdit& InputScript::Edit_Input(int64_t index) const
{
    return Control<QLineEdit>(QStringLiteral("Edit_Input"), index);
}

QPushButton& InputScript::PushButton1() const
{
    return Control<QPushButton>(QStringLiteral("PushButton1"));
}

QPushButton& InputScript::PushButton2() const
{
    return Control<QPushButton>(QStringLiteral("PushButton2"));
}

void InputScript::Raccourcit(int points)
{
    // Works from the present height and button positions, so calls add up: three unused rows make
    // 78 points, taking the window from 325 to 247 and the buttons from 285 to 207.
    setFixedHeight(height() - points);
    for (QPushButton* button : { &PushButton1(), &PushButton2() })
        button->move(button->x(), button->y() - points);
}

void InputScript::Event_Activate()
{
    // Clearing IsOK here keeps an OK from an earlier run from counting for this one.
    Edit_Input(0).setFocus();
    IsOK = false;
}
