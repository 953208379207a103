#pragma once

// Letting the event loop run in tests, without QTest.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vktest {

// Runs the event loop for about `milliseconds`; the loop waits for events in between, as the
// program's loop does when it is idle.
inline void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` answers true or `timeoutMs` has passed; gives `done`'s
// last answer.
template <class Predicate> bool waitUntil(Predicate done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return done();
        runEventLoopFor(2);
    }
    return true;
}

} // namespace vktest
