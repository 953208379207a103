/*
 * Turns the typed text into a count from 0 to 50, hands it to application::SetRecentFileCount and
 * hides. The window does not read the current count itself: its field starts at 10 until a caller
 * writes another number there.
 */
#include "dialogs/options/Dialog_NbFilesOpenR.h"

#include "common/AppServices.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <algorithm>
#include <cmath>

Dialog_NbFilesOpenR::Dialog_NbFilesOpenR()
    : Dialog_Single(QStringLiteral("Dialog_NbFilesOpenR"), Translation::dc_OpenR(),
        Dialog_Frame { 256, 94, false, false })
{
    PushButton1.setText(Translation::dc_OKButton());
    Label1.setText(Translation::dc_NumberOfFiles());
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextField1.setText(QStringLiteral("10"));
    vk::BlackOnWhite(TextField1);
    Label2.setText(QStringLiteral("(0 - 50)"));
    Label3.setText(QStringLiteral("="));
    SetDefaultButton(PushButton1);
    setTabOrder(&PushButton1, &TextField1);
    OnPressed(PushButton1, [this] { PushButton1_Pressed(); });
}

void Dialog_NbFilesOpenR::Show()
{
    show();
    raise();
    activateWindow();
    Event_Activate();
}

void Dialog_NbFilesOpenR::Event_Activate()
{
    TextField1.setSelection(0, 255);
    TextField1.setFocus();
}

void Dialog_NbFilesOpenR::Event_MouseEnter()
{
    ShowArrowPointer();
}

// "12.9" gives 12, "-3" gives 0 and "80" gives 50.
int64_t Dialog_NbFilesOpenR::Number_Of(const QString& text)
{
    const double value = std::trunc(vk::Val(text));
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(value > 0))
        return 0;
    // The limit is applied before the cast, as a double too large for int64_t could not be
    // converted.
    return static_cast<int64_t>(std::min(value, 50.0));
}

void Dialog_NbFilesOpenR::PushButton1_Pressed()
{
    application::SetRecentFileCount(Number_Of(TextField1.text()));
    hide();
}
