// The mouse-position window: what the pointer's moves over a drawing show in it, in the drawing's
// units, and its unit labels.

#include "palettes/SnapPalettesFixture.h"
#include "platform/ui/FitToText.h"

#include <QTest>

namespace {

class MousePosition : public SnapPalettesTest {
protected:
    MousePosition()
    {
        SavedSnapModes::allOff();
        Data_Prefs& p = *w().w_Data_Prefs;
        p.unite = -1;
        p.echelle = 1;
        p.nb_virgule = 2;
        p.unite_Angle = 2;
        w().dx_origine = 0;
        w().dy_origine = 0;
        tool(0, 0);
        readOut().show();
    }

    // The canvas point of a drawing point.
    QPoint at(double x, double y) const
    {
        return QPoint(static_cast<int>(x + w().deltax), static_cast<int>(y + w().deltay));
    }
    void clickAt(double x, double y)
    {
        QTest::mouseClick(w().Canvas1, Qt::LeftButton, {}, at(x, y));
        QTest::qWait(600); // no double click with the next one
    }
    void moveTo(double x, double y)
    {
        QTest::mouseMove(w().Canvas1, at(x, y) + QPoint(1, 1));
        QTest::mouseMove(w().Canvas1, at(x, y));
    }
    QStringList shown() const
    {
        const WMousePosition& r = readOut();
        return { r.xLC.text(), r.yLC.text(), r.xMP.text(), r.yMP.text(), r.value_dx.text(), r.value_dy.text(),
            r.value_L.text(), r.value_A.text() };
    }
};

TEST_F(MousePosition, ThePointerShowsFromTheLastClickInTheDrawingsUnit)
{
    w().UpdatePrefGeneral();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(readOut().unitLabel(i).text(), QStringLiteral("pixel")) << i;

    clickAt(10, 20);
    moveTo(40, 60);
    EXPECT_EQ(
        shown(), QStringList({ "10.00", "20.00", "40.00", "60.00", "30.00", "40.00", "50.00", "53.13" }));

    // The angle in grades and radians; straight below and above the click.
    const struct {
        double angleUnit;
        double x, y;
        const char* angle;
    } cases[] = { { 3, 40, 60, "59.03" }, { 1, 40, 60, "0.93" }, { 2, 10, 60, "90.00" },
        { 3, 10, 60, "100.00" }, { 2, 10, 0, "270.00" }, { 3, 10, 0, "300.00" }, { 2, 10, 20, "0.00" } };
    for (const auto& c : cases) {
        w().w_Data_Prefs->unite_Angle = c.angleUnit;
        moveTo(c.x, c.y);
        EXPECT_EQ(readOut().value_A.text(), QString::fromLatin1(c.angle)) << c.angle;
    }
    EXPECT_EQ(readOut().value_L.text(), QStringLiteral("0.00"));

    // Millimetres: 72 units are an inch.
    w().w_Data_Prefs->unite = 1000;
    w().UpdatePrefGeneral();
    clickAt(5, 5);
    moveTo(77, 5);
    EXPECT_EQ(readOut().xMP.text(), QStringLiteral("27.16")) << shown().join(u' ').toStdString();
    EXPECT_EQ(readOut().value_L.text(), QStringLiteral("25.40"));
    EXPECT_EQ(readOut().unitLabel(3).text(), QStringLiteral("mm"));

    // With its Window-menu item unchecked the window keeps what it showed.
    app.Menus->WindowsMouseposition->setChecked(false);
    const QStringList before = shown();
    moveTo(100, 50);
    EXPECT_EQ(shown(), before);
}

// The window as it shows: the last click's row over the cursor's, then the difference row.
TEST_F(MousePosition, TheWindowLaysOutItsThreeRows)
{
    w().UpdatePrefGeneral();
    clickAt(10, 20);
    moveTo(40, 60);
    QTest::qWait(1);
    const QImage shot = readOut().grab().toImage();
    if (const QByteArray folder = qgetenv("VK_SHOTS"); !folder.isEmpty())
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/mouse_position.png"));
    // Its built size, and what its texts in the test's font have grown it by.
    EXPECT_EQ(shot.size(), QSize(347, 60) + vk::FittedGrowth(readOut()));
    EXPECT_EQ(readOut().childAt(120, 8), &readOut().xLC);
    EXPECT_EQ(readOut().childAt(120, 28), &readOut().xMP);
    EXPECT_EQ(readOut().childAt(310, 48), &readOut().value_A);
    // Some dark text in each row.
    for (const int row : { 1, 21, 41 }) {
        int dark = 0;
        for (int y = row; y < row + 16; ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        EXPECT_GT(dark, 20) << row;
    }
}

TEST_F(MousePosition, OpensAtItsPlaceWithTheFrontDrawingsUnitAndHidesWhenNotWanted)
{
    w().w_Data_Prefs->unite = 100;
    Module1::Left_WMousePosition = 300;
    Module1::Top_WMousePosition = 200;
    WMousePosition opened;
    EXPECT_EQ(opened.pos(), QPoint(300, 200));
    EXPECT_EQ(opened.unitLabel(0).text(), QStringLiteral("cm"));
    EXPECT_THROW(opened.unitLabel(4), vk::OutOfBoundsException);

    Module1::Dessin_Courant = nullptr;
    WMousePosition empty;
    EXPECT_EQ(empty.unitLabel(2).text(), QString());

    opened.move(400, 250);
    opened.Event_Deactivated();
    EXPECT_EQ(Module1::Left_WMousePosition, 400);
    EXPECT_EQ(Module1::Top_WMousePosition, 250);
    opened.move(-5000, -5000);
    opened.Event_Activated();
    EXPECT_EQ(opened.pos(), QPoint(66, 297));
}

} // namespace
