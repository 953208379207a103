#include "palettes/attributes/Menu_Images.h"

#include "platform/ui/MenuPictures.h"

#include <QAction>
#include <QCursor>

Menu_Images::Menu_Images() = default;

void Menu_Images::Ajoute(int64_t tag, const QPixmap& picture, const QString& text)
{
    QAction* item = vk::AddMenuPicture(mMenu, picture, text);
    item->setData(QVariant::fromValue<qlonglong>(tag));
}

std::optional<int64_t> Menu_Images::PopUp()
{
    const QAction* chosen = mMenu.exec(QCursor::pos());
    if (chosen == nullptr)
        return std::nullopt;
    return chosen->data().toLongLong();
}
