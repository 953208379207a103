// The bevel button on a real widget: clicks, keys and its pop-up menu as a user gives them, the
// menu's rows and place, the menu errors, and its face, icon, triangle and caption on the pixels.

#include "ApplicationAsFound.h"

#include "common/Module1_Globals.h"
#include "common/controls/BevelButton.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class BevelButton : public vktest::ApplicationTest {
protected:
    BevelButton()
    {
        window.setGeometry(100, 200, 200, 100);
        group.setGeometry(10, 20, 150, 60);
        button.setGeometry(5, 6, 40, 22);
        button.events.Action = [this] { ++actions; };
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    }

    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void click(QPoint at = QPoint(10, 10))
    {
        press(at);
        release(at);
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), button.mapToGlobal(QPointF(at)), Qt::LeftButton, held, {});
        QApplication::sendEvent(&button, &e);
    }
    QImage face() { return button.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    vk::ScopedUi ui;
    QWidget window;
    QWidget group { &window };
    bevelButtonReplacement button { &group };
    int actions = 0;
};

} // namespace

TEST_F(BevelButton, AClickActsOnceAndToggleAndStickyButtonsKeepTheirValue)
{
    click();
    EXPECT_EQ(actions, 1);
    // The release counts on the right and bottom edges, not beyond.
    press(QPoint(10, 10));
    EXPECT_TRUE(button.MouseIsDown());
    release(QPoint(40, 22));
    EXPECT_FALSE(button.MouseIsDown());
    EXPECT_EQ(actions, 2);
    press(QPoint(10, 10));
    release(QPoint(-1, 10));
    press(QPoint(10, 10));
    release(QPoint(10, 23));
    EXPECT_EQ(actions, 2);

    // A press the user's handler takes performs nothing on release.
    button.events.MouseDown = [](int64_t, int64_t) { return true; };
    click();
    EXPECT_EQ(actions, 2);
    button.events.MouseDown = nullptr;

    button.SetButtonType(1);
    click();
    EXPECT_TRUE(button.Value());
    click();
    EXPECT_FALSE(button.Value());
    button.SetButtonType(2);
    click();
    click();
    EXPECT_TRUE(button.Value());
    EXPECT_EQ(actions, 2);

    // The space bar acts, on a toggle button too, and leaves Value; every key stays with the
    // button.
    button.setFocusPolicy(Qt::StrongFocus);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(actions, 3);
    EXPECT_TRUE(button.Value());
    QString handed;
    button.events.KeyDown = [&](const QString& key) {
        handed = key;
        return false;
    };
    QTest::keyClick(&button, Qt::Key_A);
    EXPECT_EQ(handed, "a");
    EXPECT_EQ(actions, 3);
}

TEST_F(BevelButton, AMenuButtonOpensItsRowsAndReportsTheChoice)
{
    button.SetHasMenu(1);
    click(); // no rows, no menu: nothing
    EXPECT_TRUE(ui->requests().isEmpty());
    button.AddRow(QStringLiteral("A"));
    button.AddSeparator();
    button.AddRow(QStringLiteral("C"));
    button.SetMenuValue(2);
    QStringList chosen;
    button.events.MenuAction = [&](QAction* item) { chosen << item->text(); };
    ui->answerMenu(0);
    press(QPoint(10, 10));
    release(QPoint(10, 10));
    ASSERT_EQ(ui->requests().size(), 1);
    const QList<vk::MenuRow>& rows = ui->requests().first().rows;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].Text, "A");
    EXPECT_FALSE(rows[0].Checked);
    EXPECT_TRUE(rows[1].Separator);
    EXPECT_EQ(rows[2].Text, "C");
    EXPECT_TRUE(rows[2].Checked);
    EXPECT_EQ(chosen, QStringList { "A" });
    EXPECT_EQ(button.MenuValue(), 2);
    EXPECT_EQ(actions, 0);

    // Within a quarter of a second after it closed the menu does not open again.
    ui->answerMenu(std::nullopt);
    click();
    EXPECT_EQ(ui->requests().size(), 1);
    QTest::qWait(300);
    click();
    EXPECT_EQ(ui->requests().size(), 2);

    // Where the menu opens: the corner of the button, through its group, in its window.
    const QPoint content = window.geometry().topLeft();
    EXPECT_EQ(button.FigureMenuPopupLocation(), content + QPoint(15, 48));
    button.SetHasMenu(2);
    button.resize(22, 22);
    EXPECT_EQ(button.FigureMenuPopupLocation(), content + QPoint(37, 26));
}

TEST_F(BevelButton, RowsAndAWholeMenuAreNotMixed)
{
    QMenu menu;
    button.SetMenu(&menu);
    try {
        button.AddRow(QStringLiteral("A"));
        FAIL() << "no error";
    } catch (const vk::UnsupportedOperationException& e) {
        EXPECT_EQ(e.Message(), "You may use SetMenu or the menu functions, but not both");
    }
    EXPECT_THROW(button.RemoveRow(0), vk::UnsupportedOperationException);
    EXPECT_THROW(button.List(0), vk::OutOfBoundsException);
    button.SetMenu(nullptr);
    button.AddRow(QStringLiteral("A"));
    EXPECT_THROW(button.SetMenu(&menu), vk::UnsupportedOperationException);
    EXPECT_THROW(button.RemoveRow(-1), vk::OutOfBoundsException);
    EXPECT_EQ(button.List(0), "A");
    button.DeleteAllRows();
    EXPECT_NO_THROW(button.SetMenu(&menu));
}

TEST_F(BevelButton, TheFaceColoursStepByValue)
{
    EXPECT_EQ(bevelButtonReplacement::darken(vk::Color::RGB(255, 0, 0)), vk::Color::RGB(204, 0, 0));
    EXPECT_EQ(bevelButtonReplacement::lighten(vk::Color::RGB(204, 0, 0)), vk::Color::RGB(255, 0, 0));
    EXPECT_EQ(bevelButtonReplacement::lighten(vk::Color::RGB(255, 255, 255)), vk::Color::RGB(255, 255, 255));
    EXPECT_EQ(bevelButtonReplacement::darken(vk::Color::RGB(0, 0, 0)), vk::Color::RGB(0, 0, 0));
    EXPECT_EQ(bevelButtonReplacement::darken(vk::Color::RGB(255, 0, 0, 40)).Alpha, 40);
}

// The caption is tried whole, then shortened in the middle; the fitted text is only drawn.
TEST_F(BevelButton, ACaptionThatDoesNotFitIsShortenedInTheMiddle)
{
    const auto tenPerCharacter = [](const QString& text) { return 10.0 * static_cast<double>(text.size()); };
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char* caption;
        double width;
        QString shown;
    } cases[] = {
        { "ABCDEFGHIJ", 104, "ABCDEFGHIJ" },
        { "ABCDEFGHIJ", 103, "ABCD" + ellipsis + "GHIJ" },
        { "ABCDEFGHIJ", 93, "ABC" + ellipsis + "HIJ" },
        { "ABC", 5, "C" },
        { "AB", 5, "" },
        { "ABCD", 5, ellipsis },
        { "ABCDE", 5, ellipsis + "E" },
        { "", 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            bevelButtonReplacement::FitCaption(QString::fromLatin1(c.caption), c.width, tenPerCharacter),
            c.shown)
            << c.caption << " in " << c.width;
    // Shortened again, the ellipsis counts as one character and is put back in its place.
    EXPECT_EQ(bevelButtonReplacement::FitCaption("ABCD" + ellipsis + "GHIJ", 93, tenPerCharacter),
        "ABC" + ellipsis + "GHIJ");

    button.SetTextFont(QStringLiteral("DejaVu Sans"));
    button.SetTextSize(11);
    button.SetCaption(QStringLiteral("A caption far too long for the button"));
    face();
    EXPECT_EQ(button.Caption(), QStringLiteral("A caption far too long for the button"));
}

TEST_F(BevelButton, TheFaceShowsItsGradientIconAndTriangle)
{
    QImage image = face();
    EXPECT_EQ(image.pixel(10, 1), qRgb(233, 233, 233));
    EXPECT_EQ(image.pixel(10, 20), qRgb(245, 245, 245));
    button.SetValue(true); // toggled: a solid face
    image = face();
    EXPECT_EQ(image.pixel(10, 10), qRgb(127, 127, 127));
    button.SetValue(false);

    // A 16 × 16 icon of one colour, placed by IconAlign.
    auto icon = std::make_shared<vk::Picture>(16, 16, 32);
    icon->Graphics().SetDrawingColor(vk::Color::RGB(255, 0, 0));
    icon->Graphics().FillRectangle(0, 0, 16, 16);
    button.SetIcon(icon);
    const struct {
        int64_t align;
        QPoint at;
    } places[] = { { 3, QPoint(22, 3) }, { 9, QPoint(22, 4) }, { 1, QPoint(12, 3) } };
    for (const auto& p : places) {
        button.SetIconAlign(p.align);
        image = face();
        EXPECT_EQ(QPoint(button.IconLeft(), button.IconTop()), p.at) << p.align;
        EXPECT_EQ(image.pixel(p.at + QPoint(1, 1)), qRgb(255, 0, 0)) << p.align;
        EXPECT_NE(image.pixel(p.at - QPoint(1, 1)), qRgb(255, 0, 0)) << p.align;
    }
    button.SetIcon(nullptr);

    // The menu triangle of a button 60 wide: its point 3 below the middle, 10 from the right.
    button.SetHasMenu(1);
    button.resize(60, 22);
    image = face();
    EXPECT_LT(qGray(image.pixel(50, 13)), 128);
    EXPECT_GT(qGray(image.pixel(50, 16)), 200);
    EXPECT_LT(qGray(image.pixel(48, 11)), 160);

    // A round face: the circle in the box (10, 1) 19 × 19 of a button 40 wide, the rest clear.
    button.SetHasMenu(0);
    button.resize(40, 22);
    button.SetBevel(5);
    button.SetButtonType(1);
    image = face();
    EXPECT_EQ(image.pixel(19, 11), qRgb(187, 187, 187));
    EXPECT_NE(image.pixel(3, 11), qRgb(187, 187, 187));
}
