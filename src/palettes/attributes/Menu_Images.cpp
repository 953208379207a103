#include "palettes/attributes/Menu_Images.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidgetAction>

Menu_Images::Menu_Images()
{
    // The rows are widgets of their own: the one under the pointer or the keys shows it.
    QObject::connect(&mMenu, &QMenu::hovered, &mMenu, [this](QAction* hovered) {
        for (QAction* item : mMenu.actions()) {
            auto* row = qobject_cast<QWidgetAction*>(item);
            if (row == nullptr || row->defaultWidget() == nullptr)
                continue;
            QWidget* widget = row->defaultWidget();
            widget->setAutoFillBackground(item == hovered);
            widget->setBackgroundRole(QPalette::Highlight);
        }
    });
}

void Menu_Images::Ajoute(int64_t tag, const QPixmap& picture, const QString& text)
{
    auto* item = new QWidgetAction(&mMenu);
    auto* row = new QWidget(&mMenu);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 6, 2);
    auto* image = new QLabel(row);
    image->setPixmap(picture);
    layout->addWidget(image);
    if (!text.isEmpty())
        layout->addWidget(new QLabel(text, row));
    layout->addStretch();
    // The menu itself takes the clicks and keys, so that it chooses the item as any other.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    item->setDefaultWidget(row);
    item->setData(QVariant::fromValue<qlonglong>(tag));
    mMenu.addAction(item);
}

std::optional<int64_t> Menu_Images::PopUp()
{
    const QAction* chosen = mMenu.exec(QCursor::pos());
    if (chosen == nullptr)
        return std::nullopt;
    return chosen->data().toLongLong();
}
