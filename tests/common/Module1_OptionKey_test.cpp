#include "common/Module1_OptionKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Keys pressed and released as the program's keyboard filter sees them, with no event of the
// test's own in between: the answer is the state at the moment of the call.
class OptionKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        QEvent deactivate(QEvent::ApplicationDeactivate); // forget every key held
        QCoreApplication::sendEvent(qApp, &deactivate);
    }
    void TearDown() override { SetUp(); }

    void key(bool down, int qtKey, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    QWidget receiver;
};

TEST_F(OptionKey, AltOrCommandHeldNow)
{
    EXPECT_FALSE(Module1::Is_Option_Key());

    key(true, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(Module1::Is_Option_Key());
    key(false, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(Module1::Is_Option_Key());

    key(true, Qt::Key_Control, Qt::ControlModifier); // the command key of this platform
    EXPECT_TRUE(Module1::Is_Option_Key());
    key(false, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(Module1::Is_Option_Key());

    key(true, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(Module1::Is_Option_Key());
}

} // namespace
