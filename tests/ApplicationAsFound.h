#pragma once

// Leaving the application as a test found it: what a fixture changes of the program's globals
// and of the keyboard, put back when the fixture ends.

#include "support/GlobalsAsFound.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace vktest {

// Lets go, through QTest, of every modifier key (Shift, Control, Alt, Meta) and of any mouse
// button that an earlier event left held, as the user's hands do: Qt's keyboard and button
// state and the program's (vk::KeyboardState) hold nothing afterwards.
void releaseHeldInput();

// What a test may change of the application, taken when it is made and put back when it goes:
// the program's globals (GlobalsAsFound), and no modifier key or mouse button held, at both
// ends. A drawing window that the test opened and left open is hidden, so that it is neither
// painted nor activated during a later test. A window that a test closes as the last one starts
// a quit; a Shift that an event left down makes a later rectangle square: neither reaches the
// next test. A setting that the test left changed fails the test, which names it.
class ApplicationAsFound {
public:
    ApplicationAsFound();
    ~ApplicationAsFound();
    ApplicationAsFound(const ApplicationAsFound&) = delete;
    ApplicationAsFound& operator=(const ApplicationAsFound&) = delete;

private:
    GlobalsAsFound mGlobals;
    QList<QPointer<QWidget>> mWindows;
};

// The base of the fixtures that make windows or set the program's globals: the application is
// left as the test found it (see ApplicationAsFound), once everything of the fixture is gone.
class ApplicationTest : public ::testing::Test {
private:
    ApplicationAsFound mFound;
};

} // namespace vktest
