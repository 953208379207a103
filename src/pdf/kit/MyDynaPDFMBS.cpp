// The program's answer to the problems that reading a PDF meets (MyDynaPDFMBS.h).

#include "pdf/kit/MyDynaPDFMBS.h"

#include "platform/ui/Ui.h"

#include <QDebug>

int MyDynaPDFMBS::Error(int64_t code, const QString& message, int64_t type)
{
    const QString line = QString::number(code) + QStringLiteral(": ") + message;
    qDebug().noquote() << line;

    vk::MessageDialog box;
    box.Icon = vk::MessageIcon::Caution;
    box.ActionCaption = QStringLiteral("Continue");
    box.CancelCaption = QStringLiteral("Cancel");
    if ((type & WarningFlag) == WarningFlag) {
        if (IgnoreWarnings)
            return 0;
        box.Message = QStringLiteral("A warning occurred while processing your PDF code.");
        box.AlternateCaption = QStringLiteral("Ignore warnings");
    } else {
        box.Message = QStringLiteral("An error occurred while processing your PDF code.");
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
