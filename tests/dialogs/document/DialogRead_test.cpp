// The progress window of long loads: a fresh window, the marker -1 that hides the window when it
// is activated, the hidden window that comes back, and a fresh window after each close.

#include "ApplicationAsFound.h"

#include "dialogs/document/DialogRead.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogReadTest : public vktest::ApplicationTest {
protected:
    ~DialogReadTest() override
    {
        if (DialogRead::Existe())
            DialogRead::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window comes to the front, as the system tells it.
    static void activate(DialogRead& window)
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }
};

void expectFresh(const DialogRead& window)
{
    EXPECT_EQ(window.windowTitle(), "Loading file in process...");
    EXPECT_TRUE(window.Label1.text().isEmpty());
    EXPECT_TRUE(window.Label2.text().isEmpty());
    EXPECT_EQ(window.ProgressBar1.MaximumValue(), 0);
    EXPECT_EQ(window.ProgressBar1.Value(), 0);
    EXPECT_FALSE(window.ProgressBar1.Indeterminate());
    EXPECT_EQ(window.Timer1.RunMode(), vk::Timer::Off);
}

} // namespace

TEST_F(DialogReadTest, AFreshWindowIsHiddenWithEmptyLinesAndAnEmptyBar)
{
    DialogRead& window = DialogRead::Instance();
    expectFresh(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(420, 70));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.isModal());

    // A caller that replaced the title and wrote everything: the next window is fresh again.
    window.setWindowTitle(QStringLiteral("Conversion"));
    window.Label1.setText(QStringLiteral("a.vrkd"));
    window.Label2.setText(QStringLiteral("1 converted files"));
    window.ProgressBar1.Set_MaximumValue(4);
    window.ProgressBar1.Set_Value(2.5);
    window.ProgressBar1.Set_Indeterminate(true);
    window.Show();
    EXPECT_TRUE(window.isVisible());
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectFresh(DialogRead::Instance());
    // Closing a window never shown puts nothing on screen.
    DialogRead::Instance().Close();
    EXPECT_FALSE(DialogRead::Existe());
}

TEST_F(DialogReadTest, TheMarkerHidesTheWindowWhenItComesToTheFront)
{
    const struct {
        double value;
        bool hidden;
        double after;
    } cases[] = { { -1, true, 0 }, { -0.5, false, -0.5 }, { -2, false, -2 }, { 3, false, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DialogRead& window = DialogRead::Instance();
        window.Label1.setText(QStringLiteral("Lecture objets"));
        window.ProgressBar1.Set_MaximumValue(10);
        window.ProgressBar1.Set_Value(c.value);
        window.Show();
        activate(window);
        EXPECT_EQ(window.isVisible(), !c.hidden);
        EXPECT_EQ(window.ProgressBar1.Value(), c.after);
        // The bar shows whole values within its range.
        EXPECT_EQ(window.ProgressBar1.value(), c.after > 0 ? static_cast<int>(c.after) : 0);
        // A hidden window keeps its lines and comes back at the next Show.
        window.Show();
        activate(window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Label1.text(), "Lecture objets");
        window.Close();
    }
}

// The real window on screen: a long line stays on one line, the window grows to show it as far
// as its screen allows, and the busy bar is Qt's.
TEST_F(DialogReadTest, ALongLineStaysOnOneLine)
{
    DialogRead& window = DialogRead::Instance();
    window.Label1.setText(QString(200, QLatin1Char('x')));
    window.ProgressBar1.Set_Indeterminate(true);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    EXPECT_FALSE(window.Label1.wordWrap());
    EXPECT_EQ(window.Label1.pos(), QPoint(27, 5));
    EXPECT_EQ(window.Label1.height(), 20);
    EXPECT_GE(window.Label1.width(), 373);
    EXPECT_LE(window.width(), window.screen()->availableGeometry().width());
    EXPECT_EQ(window.ProgressBar1.maximum(), 0);
    EXPECT_EQ(window.ProgressBar1.minimum(), 0);
}
