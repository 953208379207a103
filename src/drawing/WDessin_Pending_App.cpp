// Bodies of drawing-window operations that the application object calls and whose own code
// comes with other subsystems: the quit question of the window events, the selection and the
// picture import.

#include "drawing/WDessin.h"

#include "app/Translation.h"
#include "platform/Exceptions.h"
#include "platform/Ui.h"

// PENDING: the window's closing question comes with the window events (texture and
// composed-line models stored back, the recent-files entry, the save itself). Until the drawing
// writer exists, "Save" keeps the window open rather than lose the changes; "Don't save" lets it
// close, Cancel keeps it open. A drawing without objects or without changes closes at once.
bool WDessin::Event_CancelClosing(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    if (Dim_Liste < 1 || !Fl_Fichiermodifie)
        return false;
    vk::MessageDialog question;
    question.Icon = vk::MessageIcon::Caution;
    question.Message = WName;
    question.ActionCaption = Translation::dc_Save();
    question.AlternateCaption = Translation::dc_Dontsave();
    question.CancelCaption = Translation::dc_CancelButton();
    return vk::ui().showMessage(question) != vk::MessageButton::Alternate;
}

// PENDING: selecting every reachable object comes with the selection subsystem.
void WDessin::Select_All()
{
    throw vk::UnsupportedOperationException(QStringLiteral("Selecting all objects is not available yet"));
}

// PENDING: turning a vector picture into drawing objects comes with the picture import.
void WDessin::ImportPicture(const std::shared_ptr<vk::Picture>&)
{
    throw vk::UnsupportedOperationException(QStringLiteral("Importing vector pictures is not available yet"));
}
