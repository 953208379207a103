#include "platform/base/ErrorGuard.h"
#include "platform/ui/KeyboardState.h"
#include "platform/base/Timer.h"

#include "platform/EventWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using vk::KeyboardState;
using vktest::runEventLoopFor;

namespace {

// A widget that notes the key and mouse events reaching it.
class Recorder : public QWidget {
public:
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent* e) override
    {
        bool handled = false;
        vk::guardEvent(QStringLiteral("Test:Recorder"), [&] {
            switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                seen.append(e->type());
                break;
            default:
                break;
            }
            handled = QWidget::event(e);
        });
        return handled;
    }
};

class KeyboardStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start from a clean state: nothing held, no operation running.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        runEventLoopFor(5);
    }

    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        bool autoRepeat = false, quint32 scanCode = 0)
    {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(&recorder, &event);
    }

    void postKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCoreApplication::postEvent(&recorder, new QKeyEvent(type, key, modifiers));
    }

    void postMouse(QEvent::Type type)
    {
        QCoreApplication::postEvent(&recorder,
            new QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }

    Recorder recorder;
};

} // namespace

TEST(KeyboardRawCodes, FrameworkCodesOfQtKeys)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int raw;
    };
    const Case cases[] = {
        { Qt::Key_Left, Qt::NoModifier, 123 },
        { Qt::Key_Right, Qt::NoModifier, 124 },
        { Qt::Key_Down, Qt::NoModifier, 125 },
        { Qt::Key_Up, Qt::NoModifier, 126 },
        { Qt::Key_Left, Qt::KeypadModifier, 123 },
        { Qt::Key_Apostrophe, Qt::NoModifier, 0x27 },
        { Qt::Key_QuoteDbl, Qt::ShiftModifier, 0x27 },
        { Qt::Key_Escape, Qt::NoModifier, 0x35 },
        { Qt::Key_A, Qt::NoModifier, 0x00 },
        { Qt::Key_Space, Qt::NoModifier, 0x31 },
        { Qt::Key_5, Qt::NoModifier, 0x17 },
        { Qt::Key_5, Qt::KeypadModifier, 0x57 },
        { Qt::Key_Enter, Qt::KeypadModifier, 0x4C },
        { Qt::Key_unknown, Qt::NoModifier, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardState::rawKeyCode(c.key, c.modifiers), c.raw) << "Qt key " << std::hex << c.key;
}

TEST_F(KeyboardStateTest, ArrowKeyIsDownUntilReleased)
{
    send(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_TRUE(KeyboardState::AsyncKeyDown(vk::RawKey::Left));
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(vk::RawKey::Right));
    send(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, true); // key repeat: still held
    EXPECT_TRUE(KeyboardState::AsyncKeyDown(vk::RawKey::Left));
    send(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(vk::RawKey::Left));
    EXPECT_EQ(recorder.seen.size(), 3);
}

TEST_F(KeyboardStateTest, ReleaseFindsTheKeyPressedEvenWhenItTypesSomethingElseNow)
{
    // Shift pressed in between: the same key now types a double quote.
    send(QEvent::KeyPress, Qt::Key_Apostrophe);
    send(QEvent::KeyRelease, Qt::Key_QuoteDbl, Qt::ShiftModifier);
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(vk::RawKey::Apostrophe));

    // A layout where the key gives another character: the scan code ties the two together.
    send(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, false, 13);
    EXPECT_TRUE(KeyboardState::AsyncKeyDown(vk::RawKey::Apostrophe));
    send(QEvent::KeyRelease, Qt::Key_4, Qt::NoModifier, false, 13);
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(vk::RawKey::Apostrophe));
}

TEST_F(KeyboardStateTest, ModifierKeys)
{
    send(QEvent::KeyPress, Qt::Key_Shift);
    EXPECT_TRUE(KeyboardState::AsyncShiftKey());
    EXPECT_TRUE(KeyboardState::ShiftKey());
    EXPECT_TRUE(KeyboardState::AsyncKeyDown(0x38));
    EXPECT_FALSE(KeyboardState::AsyncControlKey());

    send(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier);
    EXPECT_TRUE(KeyboardState::AsyncControlKey());
    EXPECT_TRUE(KeyboardState::AsyncCommandKey()); // Command is Ctrl here
    EXPECT_TRUE(KeyboardState::AsyncShiftKey());

    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    send(QEvent::KeyPress, Qt::Key_Alt);
    EXPECT_FALSE(KeyboardState::AsyncShiftKey());
    EXPECT_FALSE(KeyboardState::AsyncControlKey());
    EXPECT_TRUE(KeyboardState::AsyncAltKey());
    EXPECT_TRUE(KeyboardState::AsyncOptionKey());
}

TEST_F(KeyboardStateTest, LosingTheFocusForgetsHeldKeys)
{
    send(QEvent::KeyPress, Qt::Key_Up);
    send(QEvent::KeyPress, Qt::Key_Shift);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(vk::RawKey::Up));
    // What the platform itself reports of Shift is its own business (the offscreen platform
    // remembers the last key press sent); the state gathered from events is gone.
    EXPECT_FALSE(KeyboardState::ShiftKey());
}

TEST_F(KeyboardStateTest, CancelKeysDuringAnOperation)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool cancels;
    };
    const Case cases[] = {
        { Qt::Key_Escape, Qt::NoModifier, true },
        { Qt::Key_Period, Qt::ControlModifier, true },
        { Qt::Key_Period, Qt::NoModifier, false },
        { Qt::Key_A, Qt::NoModifier, false },
    };
    for (const Case& c : cases) {
        runEventLoopFor(5); // the previous operation ends
        postKey(QEvent::KeyPress, c.key, c.modifiers);
        postKey(QEvent::KeyRelease, c.key, c.modifiers);
        EXPECT_EQ(vk::UserCancelled(), c.cancels) << "Qt key " << std::hex << c.key;
        EXPECT_TRUE(recorder.seen.isEmpty()) << "the operation's keys reach no handler";
    }
}

TEST_F(KeyboardStateTest, CancelLastsUntilTheOperationEnds)
{
    EXPECT_FALSE(vk::UserCancelled());
    postKey(QEvent::KeyPress, Qt::Key_Escape);
    std::this_thread::sleep_for(std::chrono::milliseconds(60)); // past the interval between looks
    EXPECT_TRUE(vk::UserCancelled());
    EXPECT_TRUE(vk::UserCancelled());
    runEventLoopFor(5);
    EXPECT_FALSE(vk::UserCancelled());

    // Escape handled by the program before the operation is no cancel request.
    send(QEvent::KeyPress, Qt::Key_Escape);
    send(QEvent::KeyRelease, Qt::Key_Escape);
    EXPECT_FALSE(vk::UserCancelled());
}

TEST_F(KeyboardStateTest, TimersWaitForTheEndOfTheOperation)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"), [&] { ++fired; });
    timer.setPeriod(1);
    timer.setRunMode(vk::Timer::Multiple);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(vk::UserCancelled());
    EXPECT_EQ(fired, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(vk::UserCancelled());
    EXPECT_EQ(fired, 0);
    timer.setRunMode(vk::Timer::Off);
    timer.setRunMode(vk::Timer::Single); // restarted: the run held back is dropped
    runEventLoopFor(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(KeyboardStateTest, HeldTimerFiresOnceAfterTheOperation)
{
    int fired = 0;
    vk::Timer timer(QStringLiteral("Test:Timer"), [&] { ++fired; });
    timer.setPeriod(1);
    timer.setRunMode(vk::Timer::Single);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(vk::UserCancelled());
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(vktest::waitUntil([&] { return fired == 1; }));
    EXPECT_EQ(timer.RunMode(), vk::Timer::Off);
}

TEST_F(KeyboardStateTest, ReleasesOfEarlierPressesArriveAfterTheOperation)
{
    send(QEvent::KeyPress, Qt::Key_B); // reached the program before the operation
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(&recorder, &press);
    recorder.seen.clear();

    postKey(QEvent::KeyRelease, Qt::Key_B);
    postMouse(QEvent::MouseButtonRelease);
    postKey(QEvent::KeyPress, Qt::Key_C); // pressed and released during the operation
    postKey(QEvent::KeyRelease, Qt::Key_C);
    postMouse(QEvent::MouseButtonPress);
    postMouse(QEvent::MouseButtonRelease);
    EXPECT_FALSE(vk::UserCancelled());
    EXPECT_TRUE(recorder.seen.isEmpty());
    EXPECT_FALSE(KeyboardState::AsyncKeyDown(0x0B)); // B is up all the same

    runEventLoopFor(10);
    EXPECT_EQ(recorder.seen, QList<QEvent::Type>({ QEvent::KeyRelease, QEvent::MouseButtonRelease }));
}
