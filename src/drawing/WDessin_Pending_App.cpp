// Bodies of drawing-window operations that the application object calls and whose own code
// comes with other subsystems: the selection, the object clipboard and the picture import.

#include "drawing/WDessin.h"

#include "app/Translation.h"
#include "platform/Exceptions.h"
#include "platform/Ui.h"

// PENDING: selecting every reachable object comes with the selection subsystem.
void WDessin::Select_All()
{
    throw vk::UnsupportedOperationException(QStringLiteral("Selecting all objects is not available yet"));
}

// PENDING: the internal object clipboard comes with undo, redo and the object clipboard.
void WDessin::Liste_Copy()
{
    throw vk::UnsupportedOperationException(QStringLiteral("Copying objects is not available yet"));
}

// PENDING: turning a vector picture into drawing objects comes with the picture import.
void WDessin::ImportPicture(const std::shared_ptr<vk::Picture>&)
{
    throw vk::UnsupportedOperationException(QStringLiteral("Importing vector pictures is not available yet"));
}
