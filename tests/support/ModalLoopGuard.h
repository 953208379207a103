#pragma once

// Ends a modal loop that what a test does could not end, so that the test fails rather than
// hangs: after ten seconds it notes that the loop was stuck and runs `end`, which closes the
// window that holds the loop. A timer of the test's own, which goes with it: one left pending
// would fire into a later test.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <utility>

namespace vktest {

class ModalLoopGuard {
public:
    explicit ModalLoopGuard(std::function<void()> end)
        : mEnd(std::move(end))
    {
        mTimer.setSingleShot(true);
        QObject::connect(&mTimer, &QTimer::timeout, qApp, [this] {
            mStuck = true;
            mEnd();
        });
        start();
    }
    // The loop of that window, which it rejects.
    explicit ModalLoopGuard(QDialog& window)
        : ModalLoopGuard([&window] { window.done(QDialog::Rejected); })
    {
    }

    // Gives the next loop its ten seconds (the guard starts with the first).
    void start() { mTimer.start(10000); }
    // Whether a loop had to be ended by the guard.
    bool stuck() const { return mStuck; }

private:
    std::function<void()> mEnd;
    QTimer mTimer;
    bool mStuck = false;
};

} // namespace vktest
