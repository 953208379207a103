/*
 * Shows the palette's dash pattern as eight editable numbers and hands the texts back unread. The
 * constructor makes the fields under one shared name, told apart by index, and everything after it
 * reaches them through mEditField. Event_Opening copies the pattern in; the button handlers only
 * record the answer in isOK and hide the window, so the fields can still be read afterwards.
 */
#include "dialogs/styles/DialogOtherPointille.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/Style_Numbers.h"
#include "model/styles/TPointille.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int64_t Champs = 8;

// The top of row r's fields (r from 0); its labels stand a pixel lower.
int Haut_Ligne(int64_t r)
{
    return static_cast<int>(32 + 28 * r);
}

} // namespace

DialogOtherPointille::DialogOtherPointille()
    : Dialog_Single(QStringLiteral("DialogOtherPointille"), Translation::dc_MDashes(),
        Dialog_Frame { 283, 160, false, true })
{
    const auto label = [this](int number, const QRect& place, const QString& text, Qt::Alignment alignment) {
        QLabel& made = Make<QLabel>(QStringLiteral("Label%1").arg(number), place);
        made.setText(text);
        made.setAlignment(alignment | Qt::AlignVCenter);
    };
    const auto field = [this](int64_t index) {
        // An even index is a dash in the left column, an odd one a gap in the right; half the
        // index is the row. Field 5 is the gap of row 2: left 93, top 32 + 28 * 2 = 88.
        const int left = index % 2 == 0 ? 50 : 93;
        vk::BlackOnWhite(Make<QLineEdit>(
            QStringLiteral("mEditField"), { left, Haut_Ligne(index / 2), 40, 22 }, nullptr, index));
    };
    // The tops of labels 1 to 4 are written out as 33, 61, 89 and 117, which is Haut_Ligne(r) + 1
    // for r from 0 to 3; a change of the row spacing must be made here too.
    label(1, { 19, 33, 25, 20 }, QStringLiteral("1"), Qt::AlignRight);
    label(2, { 19, 61, 25, 20 }, QStringLiteral("2"), Qt::AlignRight);
    field(0);
    field(2);
    label(3, { 19, 89, 25, 20 }, QStringLiteral("3"), Qt::AlignRight);
    label(4, { 19, 117, 25, 20 }, QStringLiteral("4"), Qt::AlignRight);
    field(4);
    field(6);
    for (int64_t r = 0; r < 4; ++r)
        label(static_cast<int>(5 + r), { 137, Haut_Ligne(r) + 1, 40, 20 }, Translation::dc_UnitPixel(),
            Qt::AlignLeft);
    QPushButton& ok = Make<QPushButton>(QStringLiteral("PushButton1"), { 193, 46, 70, 20 });
    QPushButton& cancel = Make<QPushButton>(QStringLiteral("PushButton2"), { 193, 101, 70, 20 });
    ok.setText(Translation::dc_OKButton());
    cancel.setText(Translation::dc_CancelButton());
    SetDefaultButton(ok);
    SetCancelButton(cancel);
    OnPressed(ok, [this] { PushButton1_Pressed(); });
    OnPressed(cancel, [this] { PushButton2_Pressed(); });
    // The gap fields are made after the buttons, so the order of making is not the keyboard's. All
    // eight must exist before the setTabOrder calls below, since mEditField gives null for a field
    // not yet made.
    for (int64_t index : { 1, 3, 5, 7 })
        field(index);
    label(9, { 50, 10, 28, 20 }, QStringLiteral("L ="), Qt::AlignRight);
    label(10, { 93, 10, 28, 20 }, QStringLiteral("e ="), Qt::AlignRight);

    // The keyboard goes through the fields in their order, dash then gap of each row, then OK
    // and Cancel.
    for (int64_t i = 1; i < Champs; ++i)
        setTabOrder(mEditField(i - 1), mEditField(i));
    setTabOrder(mEditField(Champs - 1), &ok);
    setTabOrder(&ok, &cancel);
}

void DialogOtherPointille::Event_Opening()
{
    if (Module1::Palette_Attributs) {
        const vk::Array<double>& lengths = Module1::Palette_Attributs->DottedLine->valeurs;
        // LastIndex is itself a valid index, hence <=. The second bound keeps a longer pattern
        // from reaching a null field. With lengths 4 and 2, fields 0 and 1 are filled and the
        // other six are left alone.
        for (int64_t i = 0; i <= lengths.LastIndex() && i < Champs; ++i)
            mEditField(i)->setText(Texte_Nombre(lengths(i)));
    }
    QLineEdit& first = *mEditField(0);
    first.setFocus();
    first.setSelection(0, 255);
}

void DialogOtherPointille::PushButton1_Pressed()
{
    isOK = true;
    hide();
}

void DialogOtherPointille::PushButton2_Pressed()
{
    isOK = false;
    hide();
}

void DialogOtherPointille::Event_MouseEnter()
{
    ShowArrowPointer();
}
