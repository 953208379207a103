#include "dialogs/styles/DialogLineThickness.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/Style_Numbers.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The top of row i's labels and radio button; its field stands a pixel higher.
int Haut_Ligne(int64_t i)
{
    return static_cast<int>(19 + 25 * i);
}

// A text size as typed: the number rounded to a whole size; 0 (refused) when it rounds below 1
// or beyond any whole number a size can be.
int64_t Taille_Texte(double typed)
{
    return vk::ToInteger(std::round(typed));
}

} // namespace

DialogLineThickness::DialogLineThickness()
    : Dialog_Single(QStringLiteral("DialogLineThickness"), Translation::dc_MLinesthickness(),
        Dialog_Frame { 224, 295, false, true })
{
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });

    // Made in the keyboard's order: the fields row by row, then the radio buttons.
    const auto menu = [this](int64_t i) {
        QLabel& label = Make<QLabel>(QStringLiteral("Label_menu"), { 47, Haut_Ligne(i), 35, 20 }, nullptr, i);
        label.setText(Translation::dc_Menu());
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto field = [this](int64_t i) {
        vk::BlackOnWhite(
            Make<QLineEdit>(QStringLiteral("EditField1"), { 106, Haut_Ligne(i) - 1, 57, 22 }, nullptr, i));
    };
    const auto unit = [this](int64_t i) {
        QLabel& label
            = Make<QLabel>(QStringLiteral("Label_Pixel"), { 169, Haut_Ligne(i), 40, 20 }, nullptr, i);
        label.setText(Translation::dc_pixels());
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    menu(0);
    field(0);
    unit(0);
    for (int64_t i = 1; i < Rows; ++i)
        field(i);
    for (int64_t i = 1; i < Rows; ++i)
        menu(i);
    for (int64_t i = 1; i < Rows; ++i)
        unit(i);
    for (int64_t i = 0; i < Rows; ++i) {
        QLabel& number
            = Make<QLabel>(QStringLiteral("Label_number"), { 90, Haut_Ligne(i), 13, 20 }, nullptr, i);
        number.setText(QStringLiteral("1"));
        number.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QLabel& heading = Make<QLabel>(QStringLiteral("Label1"), { 5, 1, 46, 20 });
    heading.setText(Translation::dc_Default());
    heading.setAlignment(Qt::AlignCenter);
    for (int64_t i = 0; i < Rows; ++i) {
        QRadioButton& radio
            = Make<QRadioButton>(QStringLiteral("RB_defaultSize"), { 20, Haut_Ligne(i), 22, 20 }, nullptr, i);
        const QString tag = objectName() + QStringLiteral(":RB_defaultSize_ValueChanged");
        connect(&radio, &QRadioButton::toggled, this, [this, tag, i](bool on) {
            // The button a choice clears says so too: only the one chosen counts.
            if (on)
                vk::guardEvent(tag, [this, i] { RB_defaultSize_ValueChanged(i); });
        });
    }
}

void DialogLineThickness::Event_Opening()
{
    for (int64_t i = 0; i < Rows; ++i)
        Label_number_Opening(Label_number(i), i);
}

void DialogLineThickness::Label_number_Opening(QLabel& label, int64_t index)
{
    label.setText(QString::number(index + 1));
}

void DialogLineThickness::RB_defaultSize_ValueChanged(int64_t index)
{
    Default_Value = index;
}

void DialogLineThickness::showEvent(QShowEvent* event)
{
    Dialog_Single::showEvent(event);
    // A window the system shows without activating it is filled all the same.
    if (!mFilled)
        vk::guardEvent(objectName() + QStringLiteral(":Activate"), [this] { Event_Activate(); });
}

void DialogLineThickness::Event_Activate()
{
    // The first field takes the focus once, so that what is typed replaces its selected text;
    // later activations leave the focus where the user put it.
    if (!mFilled)
        EditField1(0).setFocus();
    mFilled = true;
    setWindowTitle(Fl_Is_Lines ? Translation::dc_MLinesthickness() : Translation::dc_MTextSizes());
    const Data_Prefs& prefs = *Module1::Gbl_Data_Prefs;
    for (int64_t i = 0; i < Rows; ++i) {
        bool isDefault = false;
        if (Fl_Is_Lines) {
            const double width = Module1::Tab_LinesThickness(i);
            EditField1(i).setText(Texte_Nombre(width));
            isDefault = width == prefs.s_DLSize;
        } else {
            const int64_t size = Module1::Tab_TextSizes(i);
            EditField1(i).setText(Texte_Nombre(static_cast<double>(size)));
            isDefault = size == prefs.s_DFSize;
        }
        if (isDefault) {
            RB_defaultSize(i).setChecked(true);
            Default_Value = i;
        }
    }
    EditField1(0).setSelection(0, 255);
}

void DialogLineThickness::PushButton1_Pressed()
{
    for (int64_t i = 0; i < Rows; ++i) {
        const double typed = Lit_Nombre(EditField1(i).text());
        if (Fl_Is_Lines && typed > 0) {
            Module1::Tab_LinesThickness(i) = typed;
        } else if (!Fl_Is_Lines && Taille_Texte(typed) >= 1) {
            Module1::Tab_TextSizes(i) = Taille_Texte(typed);
        } else {
            vk::ui().beep();
        }
    }
    // With no row marked the default stays what it was.
    if (Default_Value >= 0 && Default_Value < Rows) {
        Data_Prefs& prefs = *Module1::Gbl_Data_Prefs;
        if (Fl_Is_Lines)
            prefs.s_DLSize = Module1::Tab_LinesThickness(Default_Value);
        else
            prefs.s_DFSize = Module1::Tab_TextSizes(Default_Value);
    }
    hide();
}

void DialogLineThickness::PushButton2_Pressed()
{
    hide();
}

void DialogLineThickness::Event_MouseEnter()
{
    ShowArrowPointer();
}
