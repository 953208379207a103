/*
 * Runs two modal prompts that answer through state kept in a reused window. A button handler
 * stores the outcome and hides the window, and the opener reads it after ShowModal returns.
 * Demande makes that whole round trip for a name, while DialogAddLibrary leaves showing it and
 * reading selected_button to its opener.
 */
#include "palettes/library/Library_Prompts.h"

#include "common/translation/Translation.h"
#include "platform/ui/SystemAppearance.h"

AskName::AskName()
    : Dialog_Single(QStringLiteral("AskName"), Translation::dc_nameOfNewLibrary(),
        Dialog_Frame { 340, 114, false, false })
{
    Label1.setBuddy(&TextField1);
    vk::BlackOnWhite(TextField1);
    OK_Annuler(
        PushButton1, Translation::dc_OKButton(), [this] { PushButton1_Pressed(); }, PushButton2,
        Translation::dc_CancelButton(), [this] { PushButton2_Pressed(); });
    EnableWhileNamed(PushButton1, TextField1);
    setTabOrder(&TextField1, &PushButton1);
    setTabOrder(&PushButton1, &PushButton2);
}

void AskName::PushButton1_Pressed()
{
    IsOK = true;
    hide();
}

void AskName::PushButton2_Pressed()
{
    IsOK = false;
    hide();
}

QString AskName::Demande(const QString& title, const QString& label, const QString& text)
{
    AskName& prompt = Instance();
    // The same window serves each prompt, so an OK from an earlier one would still stand here;
    // cleared, only a press of OK in this showing returns the text.
    prompt.IsOK = false;
    prompt.setWindowTitle(title);
    prompt.Label1.setText(label);
    prompt.TextField1.setText(text);
    prompt.TextField1.setSelection(0, 255);
    prompt.TextField1.setFocus();
    prompt.ShowModal();
    return prompt.IsOK ? prompt.TextField1.text() : QString();
}

DialogAddLibrary::DialogAddLibrary()
    : Dialog_Single(QStringLiteral("DialogAddLibrary"), Translation::dc_Vorkanda_Library_Name(),
        Dialog_Frame { 253, 182, false, false })
{
    Label1.setText(Translation::dc_objects_copied());
    Label2.setText(Translation::dc_doyouwant());
    PushButton1.setText(Translation::dc_create_newLibrary());
    PushButton2.setText(Translation::dc_addToSelectedLibrary());
    PushButton3.setText(Translation::dc_CancelButton());
    SetCancelButton(PushButton3);
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &PushButton3);
    // Builds one handler per button: n is captured by value, so choice(2) stores 2 whenever its
    // button is pressed later.
    const auto choice = [this](int64_t n) {
        return [this, n] {
            selected_button = n;
            hide();
        };
    };
    OnPressed(PushButton1, choice(1));
    OnPressed(PushButton2, choice(2));
    OnPressed(PushButton3, choice(3));
}
