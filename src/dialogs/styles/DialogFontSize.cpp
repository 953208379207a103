/*
 * Asks for one number and leaves it as text in EditField1. The constructor runs while Fl_FontSize
 * still has its default, so the hint is settled in the first showEvent, once the opener has set
 * the flag. Either button records the answer in isOK and hides the window; OK may replace the text
 * first.
 */
#include "dialogs/styles/DialogFontSize.h"

#include "common/translation/Translation.h"
#include "dialogs/styles/Style_Numbers.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

DialogFontSize::DialogFontSize()
    : Dialog_Single(
        QStringLiteral("DialogFontSize"), Translation::dc_Size(), Dialog_Frame { 180, 85, false, true })
{
    PushButton1.setText(Translation::dc_OKButton());
    PushButton2.setText(Translation::dc_CancelButton());
    SetDefaultButton(PushButton1);
    SetCancelButton(PushButton2);
    Label1.setText(Translation::dc_Size());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2.setText(QStringLiteral("(1 - 127)"));
    Label2.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vk::BlackOnWhite(EditField1);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
    OnPressed(PushButton2, [this] { PushButton2_Pressed(); });
}

void DialogFontSize::showEvent(QShowEvent* event)
{
    // The hint's opening waits for the opener's choice of bound. The field takes the focus, so
    // that what is typed goes there and its selected text stays selected.
    if (!mShown) {
        mShown = true;
        vk::guardEvent(objectName() + QStringLiteral(":Label2_Opening"), [this] { Label2_Opening(); });
        EditField1.setFocus();
    }
    Dialog_Single::showEvent(event);
}

void DialogFontSize::Label2_Opening()
{
    // Decided at the first showing only: setting Fl_FontSize later does not bring an emptied hint
    // back.
    if (!Fl_FontSize)
        Label2.clear();
}

void DialogFontSize::Event_Activate()
{
    EditField1.setSelection(0, 255);
}

void DialogFontSize::PushButton1_Pressed()
{
    const double typed = Lit_Nombre(EditField1.text());
    // Lit_Nombre gives 0 for a text it cannot read, which fails both tests, so no separate check
    // is needed. A typed 0.99 becomes 1 with Fl_FontSize and stays 0.99 without.
    if (Fl_FontSize ? typed < 1 : typed <= 0) {
        vk::ui().beep();
        EditField1.setText(QStringLiteral("1"));
    }
    isOK = true;
    hide();
}

void DialogFontSize::PushButton2_Pressed()
{
    isOK = false;
    hide();
}

void DialogFontSize::Event_MouseEnter()
{
    ShowArrowPointer();
}
