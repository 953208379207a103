// Menu pictures show at their own size, in a column of their own, checked and disabled items
// included.

#include "platform/ui/MenuPictures.h"

#include "TestSupport.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace {

QPixmap swatch(int width, int height, qreal ratio, const QColor& colour)
{
    QPixmap picture(qRound(width * ratio), qRound(height * ratio));
    picture.fill(colour);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage shown(QMenu& menu)
{
    menu.adjustSize();
    QImage image(menu.size(), QImage::Format_ARGB32);
    menu.render(&image);
    return image;
}

// Where `colour` is in the image, as one rectangle.
QRect extent(const QImage& image, const QColor& colour)
{
    return vktest::pixelExtent(image, [&colour](const QColor& pixel) { return pixel == colour; });
}

// Where the dark ink of text or marks is in that part of the image.
QRect ink(const QImage& image, const QRect& area)
{
    return vktest::pixelExtent(image, [](const QColor& pixel) { return qGray(pixel.rgb()) < 128; }, area);
}

TEST(MenuPictures, EachPictureShowsAtItsOwnSizeInItsRow)
{
    const struct {
        const char* what;
        int width, height;
        qreal ratio;
        QColor colour;
        bool checked;
    } cases[] = {
        { "dash swatch drawn at twice the pixels", 120, 20, 2, QColor(255, 0, 0), false },
        { "colour swatch, checked", 50, 20, 1, QColor(0, 0, 255), true },
        { "tall picture", 30, 40, 1, QColor(0, 160, 0), false },
    };
    for (const bool checkable : { false, true }) {
        QMenu menu;
        std::vector<QAction*> items;
        for (const auto& c : cases) {
            items.push_back(vk::AddMenuPicture(menu, swatch(c.width, c.height, c.ratio, c.colour), c.what));
            items.back()->setCheckable(checkable);
            items.back()->setChecked(c.checked);
        }
        QAction* text = menu.addAction(QStringLiteral("Other..."));
        const QImage image = shown(menu);
        int right = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(testing::Message() << c.what << (checkable ? ", checkable menu" : ""));
            const QRect row = menu.actionGeometry(items[i]);
            const QRect picture = extent(image, c.colour);
            EXPECT_EQ(picture.size(), QSize(c.width, c.height));
            EXPECT_TRUE(row.contains(picture));
            right = std::max(right, picture.right());
        }
        // The texts start after the widest picture, the text-only item's too.
        EXPECT_GT(menu.actionGeometry(text).height(), 0);
        EXPECT_GT(ink(image, menu.actionGeometry(text)).left(), right);
    }
}

// A checked item gets its mark beside its picture, not over it; a disabled item's picture is
// greyed.
TEST(MenuPictures, CheckMarksAndDisabledItemsAsTheStyleShowsThem)
{
    QMenu menu;
    const QColor blue(0, 0, 255);
    QAction* checked = vk::AddMenuPicture(menu, swatch(50, 20, 1, blue));
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* unchecked = vk::AddMenuPicture(menu, swatch(50, 20, 1, QColor(255, 0, 0)));
    unchecked->setCheckable(true);
    QAction* disabled = vk::AddMenuPicture(menu, swatch(50, 20, 1, QColor(0, 160, 0)));
    disabled->setEnabled(false);
    const QImage image = shown(menu);

    const QRect picture = extent(image, blue);
    ASSERT_EQ(picture.size(), QSize(50, 20));
    const auto inkLeftOf = [&](QAction* item) {
        const QRect row = menu.actionGeometry(item);
        return ink(image, QRect(row.topLeft(), QPoint(picture.left() - 1, row.bottom()))).isValid();
    };
    EXPECT_TRUE(inkLeftOf(checked)) << "the check mark";
    EXPECT_FALSE(inkLeftOf(unchecked));
    EXPECT_TRUE(extent(image, QColor(255, 0, 0)).isValid());
    EXPECT_FALSE(extent(image, QColor(0, 160, 0)).isValid()) << "greyed";
}

// An item that gets a picture later, or another one, is measured again.
TEST(MenuPictures, ANewPictureResizesItsRow)
{
    QMenu menu;
    QAction* item = vk::AddMenuPicture(menu, swatch(20, 10, 1, QColor(255, 0, 0)));
    menu.addAction(QStringLiteral("text"));
    shown(menu);
    vk::SetMenuPicture(menu, *item, swatch(80, 30, 1, QColor(0, 0, 255)));
    const QImage image = shown(menu);
    EXPECT_EQ(extent(image, QColor(0, 0, 255)).size(), QSize(80, 30));
    EXPECT_GE(menu.actionGeometry(item).height(), 30);
}

} // namespace
