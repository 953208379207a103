#include "platform/ui/MenuPictures.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace vk {

namespace {

// The device-independent size of an item's picture, kept on the item: a QIcon made from a
// pixmap forgets the pixmap's device pixel ratio.
constexpr const char* Picture_Size_Property = "vkMenuPictureSize";
// The picture itself, so that a menu built with pictures can be read back row by row.
constexpr const char* Picture_Property = "vkMenuPicture";

// Room around the picture column, the check mark and a picture in its row, in device-independent
// pixels.
constexpr int Gap = 4;
constexpr int Row_Margin = 2;
constexpr int Check_Size = 14;

class MenuPictureStyle : public QProxyStyle {
public:
    MenuPictureStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
    }

    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator)
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        const QStyleOptionMenuItem shown = asDrawn(*item, widget);
        QSize size = QProxyStyle::sizeFromContents(type, &shown, contents, widget);
        // Base styles size a row by its text and their own icon size.
        if (const QSize picture = pictureSize(*item, widget); picture.isValid())
            size.setHeight(std::max(size.height(), picture.height() + 2 * Row_Margin));
        return size;
    }

    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator
            || pictureColumn(widget) == 0) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QStyleOptionMenuItem shown = asDrawn(*item, widget);
        QProxyStyle::drawControl(element, &shown, painter, widget);

        const bool enabled = item->state & State_Enabled;
        int x = item->rect.x() + Gap;
        if (item->menuHasCheckableItems) {
            if (item->checked) {
                QStyleOptionMenuItem mark = *item;
                mark.rect = QRect(x, item->rect.center().y() - Check_Size / 2, Check_Size, Check_Size);
                if (item->state & State_Selected) {
                    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
                        mark.palette.setColor(role, item->palette.color(QPalette::HighlightedText));
                }
                proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
            }
            x += Check_Size + Gap;
        }
        const QSize picture = pictureSize(*item, widget);
        if (!picture.isValid())
            return;
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QPixmap pixels = item->icon.pixmap(picture * ratio, 1.0, enabled ? QIcon::Normal : QIcon::Disabled);
        const QRect target(QPoint(x, item->rect.y() + (item->rect.height() - picture.height()) / 2), picture);
        painter->drawPixmap(target, pixels);
    }

private:
    static const QMenu* menuOf(const QWidget* widget) { return qobject_cast<const QMenu*>(widget); }

    // The picture of the menu's item that the style option stands for, found by its icon.
    static QSize pictureSize(const QStyleOptionMenuItem& item, const QWidget* widget)
    {
        const QMenu* menu = menuOf(widget);
        if (menu == nullptr || item.icon.isNull())
            return {};
        const qint64 key = item.icon.cacheKey();
        for (const QAction* action : menu->actions()) {
            if (action->icon().cacheKey() == key) {
                const QVariant size = action->property(Picture_Size_Property);
                if (size.isValid())
                    return size.toSize();
            }
        }
        return {};
    }

    static int pictureColumn(const QWidget* widget)
    {
        int width = 0;
        if (const QMenu* menu = menuOf(widget)) {
            for (const QAction* action : menu->actions()) {
                if (action->isVisible() && action->property(Picture_Size_Property).isValid())
                    width = std::max(width, action->property(Picture_Size_Property).toSize().width());
            }
        }
        return width;
    }

    // The item as the base style draws it: no icon and no check mark (this style draws them), and
    // a column before the text wide enough for both.
    static QStyleOptionMenuItem asDrawn(const QStyleOptionMenuItem& item, const QWidget* widget)
    {
        QStyleOptionMenuItem shown = item;
        const int column = pictureColumn(widget);
        if (column == 0)
            return shown;
        if (pictureSize(item, widget).isValid())
            shown.icon = QIcon();
        shown.checkType = QStyleOptionMenuItem::NotCheckable;
        shown.checked = false;
        shown.menuHasCheckableItems = false;
        shown.maxIconWidth = Gap + (item.menuHasCheckableItems ? Check_Size + Gap : 0) + column + Gap;
        return shown;
    }
};

} // namespace

void SetMenuPicture(QMenu& menu, QAction& item, const QPixmap& picture)
{
    item.setIcon(QIcon(picture));
    item.setProperty(Picture_Size_Property, picture.deviceIndependentSize().toSize());
    item.setProperty(Picture_Property, picture);
    if (dynamic_cast<MenuPictureStyle*>(menu.style()) == nullptr) {
        auto* style = new MenuPictureStyle;
        style->setParent(&menu);
        menu.setStyle(style);
    }
}

QPixmap MenuPicture(const QAction& item)
{
    return item.property(Picture_Property).value<QPixmap>();
}

QAction* AddMenuPicture(QMenu& menu, const QPixmap& picture, const QString& text)
{
    QAction* item = menu.addAction(text);
    SetMenuPicture(menu, *item, picture);
    return item;
}

} // namespace vk
