// The about window: its version line, its links handed to the system, its dismissal by a key or
// a click, the About box that never closes by itself, and the logo stretched to its canvas. The
// splash at start-up is tested with the start-up.

#include "ApplicationAsFound.h"

#include "app/Vorkanda.h"
#include "common/ProjectPictures.h"
#include "dialogs/document/WAbout.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WAboutTest : public vktest::ApplicationTest {
protected:
    ~WAboutTest() override
    {
        if (WAbout::Existe())
            WAbout::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The addresses handed to the system since the test began.
    QStringList links() const
    {
        QStringList list;
        for (const auto& request : scripted->requests())
            if (request.kind == vk::ScriptedUi::Kind::Url)
                list << request.path;
        return list;
    }

    vk::ScopedUi scripted;
};

} // namespace

TEST_F(WAboutTest, TheVersionLineReplacesTheFirstMarkerOnly)
{
    EXPECT_EQ(WAbout::Version_Line(QStringLiteral("Version xxx - by us"), QStringLiteral("5.51")),
        "Version 5.51 - by us");
    EXPECT_EQ(WAbout::Version_Line(QStringLiteral("xxx and xxx"), QStringLiteral("5.51")), "5.51 and xxx");
    EXPECT_EQ(WAbout::Version_Line(QStringLiteral("Version"), QStringLiteral("5.51")), "Version");

    const WAbout& window = WAbout::Instance();
    EXPECT_EQ(window.BevelButton3.text(), "Version 5.51 - by the Vorkanda team");
    EXPECT_EQ(window.windowTitle(), "About Vorkanda...");
    EXPECT_EQ(window.Label5.text(), "For the latest version of Vorkanda");
    EXPECT_EQ(window.BevelButton2.text(), "Go to Vorkanda web page");
    EXPECT_EQ(window.BevelButton5.text(), "Go to the forum Vorkanda");
    EXPECT_EQ(window.Label7.text(), QString(QChar(0x00A0)));
    EXPECT_FALSE(window.Canvas2.isVisible());
    EXPECT_EQ(window.size(), QSize(300, 328));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.BevelButton3.focusPolicy(), Qt::NoFocus);
}

TEST_F(WAboutTest, TheLinksGoToTheWebPageTheAuthorAndTheForum)
{
    WAbout& window = WAbout::Instance();
    window.show();
    window.BevelButton2.click();
    window.Label5.setText(WAbout::French_Latest_Line);
    window.BevelButton2.click();
    window.BevelButton3.click();
    window.BevelButton5.click();
    EXPECT_EQ(links(),
        (QStringList { WAbout::Home_Page, WAbout::French_Page,
            QStringLiteral("mailto:") + WAbout::Author_Mail + QStringLiteral("?subject=Vorkanda"),
            WAbout::Forum_Page }));
    EXPECT_TRUE(WAbout::Forum_Page.endsWith(QStringLiteral("/forums/")));
    EXPECT_TRUE(window.isVisible()); // a link does not dismiss the window
}

// The About box: shown modally until a key or a click hides it; its timer never runs.
TEST_F(WAboutTest, TheAboutBoxGoesOnAKeyOrAClickOnly)
{
    for (const int key : { Qt::Key_Space, Qt::Key_A, Qt::Key_Escape, Qt::Key_Return }) {
        scripted->answerWindow(QStringLiteral("WAbout")).key(key);
        WAbout& window = WAbout::Instance();
        EXPECT_EQ(window.Timer1.RunMode(), vk::Timer::Off);
        window.ShowModal();
        EXPECT_FALSE(window.isVisible()) << key;
        window.Close();
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // The real window: a press on the window, or on one of its labels, hides it.
    for (const bool onLabel : { false, true }) {
        WAbout& window = WAbout::Instance();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        QTest::qWait(50);
        EXPECT_TRUE(window.isVisible());
        if (onLabel)
            QTest::mousePress(&window.Label5, Qt::LeftButton, {}, QPoint(20, 5));
        else
            QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 250));
        EXPECT_FALSE(window.isVisible()) << onLabel;
        window.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The logo is drawn over the whole canvas, stretched to it.
TEST_F(WAboutTest, TheLogoFillsItsCanvas)
{
    const ImageSetRef logo = logo_long_clear();
    ASSERT_TRUE(logo);
    WAbout& window = WAbout::Instance();
    EXPECT_EQ(window.Canvas1.geometry(), QRect(95, -1, 110, 43));
    QImage shown(110, 43, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    window.Canvas1.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage expected(110, 43, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter g(&expected);
        g.drawPixmap(QRect(0, 0, 110, 43), logo->normal);
    }
    EXPECT_EQ(shown, expected);
}
