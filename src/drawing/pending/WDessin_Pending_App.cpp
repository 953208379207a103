// Bodies of drawing-window operations that the application object calls and whose own code
// comes with other subsystems: the quit question of the window events, the selection and the
// picture import.

#include "drawing/WDessin.h"

#include "app/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Ui.h"


// PENDING: turning a vector picture into drawing objects comes with the picture import.
void WDessin::ImportPicture(const std::shared_ptr<vk::Picture>&)
{
    throw vk::NotAvailableException(QStringLiteral("Importing vector pictures is not available yet."));
}
