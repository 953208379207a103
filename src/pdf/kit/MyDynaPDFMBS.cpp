// The program's answer to the problems that reading a PDF meets (MyDynaPDFMBS.h).

#include "pdf/kit/MyDynaPDFMBS.h"

#include "common/translation/Translation.h"
#include "platform/ui/Ui.h"

#include <QDebug>

int MyDynaPDFMBS::Error(int64_t code, const QString& message, int64_t type)
{
    const QString line = QString::number(code) + QStringLiteral(": ") + message;
    qDebug().noquote() << line;

    vk::MessageDialog box;
    box.Icon = vk::MessageIcon::Caution;
    box.ActionCaption = Translation::dc_ContinueButton();
    box.CancelCaption = Translation::dc_CancelButton();
    // This one bit alone decides the kind: whatever lacks it is handled as an error, so
    // IgnoreWarnings never silences an error.
    if ((type & WarningFlag) == WarningFlag) {
        // The problem has gone to the debug output by now, so a warning the user chose to ignore
        // still leaves its line there.
        if (IgnoreWarnings)
            return 0;
        box.Message = Translation::dc_PdfWarning();
        box.AlternateCaption = Translation::dc_IgnoreWarnings();
    } else {
        box.Message = Translation::dc_PdfError();
    }
    box.Explanation = line;
    switch (vk::ui().showMessage(box)) {
    case vk::MessageButton::Alternate:
        IgnoreWarnings = true;
        return 0;
    case vk::MessageButton::Cancel:
        return -1;
    default:
        return 0;
    }
}
