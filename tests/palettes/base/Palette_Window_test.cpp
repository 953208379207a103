// The palette base: each window-system event reaches the palette's own step, a close the step
// keeps is cancelled, a key the step does not take goes on to Qt, and an error inside any step is
// reported with the palette's tag and never leaves the event.

#include "palettes/base/Palette_Window.h"

#include "common/Module1_Globals.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// Sends window events straight to a bare palette and checks which step runs and what becomes of
// the event. The probe writes down each step it is given, answers the close and key steps with
// preset values, and can be told to fail inside a step. The fixture collects the tags of reported
// errors, so a test sees both the steps that ran and the failures that were caught. Events are
// delivered at once by sendEvent, which is why the lists can be read on the very next line.
class Probe : public Palette_Window {
public:
    Probe()
        : Palette_Window(QStringLiteral("Probe"), Qt::Tool)
    {
    }

    QStringList steps;
    // The answer to the close step: true keeps the window open.
    bool keep = false;
    bool takeKey = true;
    // Thrown by every step once set.
    std::function<void()> failure;

    void Event_Activated() override { step(QStringLiteral("Activated")); }
    void Event_Deactivated() override { step(QStringLiteral("Deactivated")); }
    void Event_Moved() override { step(QStringLiteral("Moved")); }
    bool Event_CancelClosing(bool appQuitting) override
    {
        step(QStringLiteral("CancelClosing %1").arg(appQuitting));
        return keep;
    }
    bool Event_KeyDown(const QString& key) override
    {
        // Writes the code of the first character, or -1 for an empty key, so that keys without a
        // printable sign can be compared as well.
        step(QStringLiteral("KeyDown %1").arg(key.isEmpty() ? -1 : key.at(0).unicode()));
        return takeKey;
    }
    void Event_MouseEnter() override { step(QStringLiteral("MouseEnter")); }
    void Event_MouseExit() override { step(QStringLiteral("MouseExit")); }

private:
    void step(const QString& what)
    {
        // Recorded before the failure is thrown, so a step that fails still counts as reached.
        steps.append(what);
        if (failure)
            failure();
    }
};

// A palette that reacts to where the pointer came in.
class PlacedProbe : public Probe {
public:
    QPointF enteredAt;

protected:
    void Event_MouseEnter_At(const QPointF& globalPosition) override
    {
        enteredAt = globalPosition;
        // The inherited version goes on to the plain enter step; without this call MouseEnter
        // would not be recorded.
        Probe::Event_MouseEnter_At(globalPosition);
    }
};

// One window-system event of each kind the base turns into a step.
struct Sent {
    const char* step;
    // Builds a new event for each sending, because an event carries its accepted state with it.
    std::function<std::unique_ptr<QEvent>()> make;
};

// The order matters: the first test matches these rows by position with its list of expected
// steps. The names also form the second half of the reported tags.
const Sent sent[] = {
    { "Activated", [] { return std::make_unique<QEvent>(QEvent::WindowActivate); } },
    { "Deactivated", [] { return std::make_unique<QEvent>(QEvent::WindowDeactivate); } },
    { "Moved", [] { return std::make_unique<QMoveEvent>(QPoint(40, 30), QPoint(0, 0)); } },
    { "CancelClosing", [] { return std::make_unique<QCloseEvent>(); } },
    { "KeyDown", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier); } },
    { "MouseEnter",
        [] { return std::make_unique<QEnterEvent>(QPointF(2, 3), QPointF(2, 3), QPointF(102, 203)); } },
    { "MouseExit", [] { return std::make_unique<QEvent>(QEvent::Leave); } },
};

class PaletteBase : public ::testing::Test {
protected:
    const bool savedQuitting = Module1::Fl_Quitting;
    QStringList reports;

    PaletteBase()
    {
        Module1::Fl_Quitting = false;
        // The reporter holds a pointer to this fixture, so the destructor has to take it out
        // before the fixture is gone.
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reports.append(tag); });
    }
    ~PaletteBase() override
    {
        vk::setErrorReporter({});
        Module1::Fl_Quitting = savedQuitting;
    }
};

TEST_F(PaletteBase, EachEventReachesItsStep)
{
    Probe palette;
    const QStringList expected { QStringLiteral("Activated"), QStringLiteral("Deactivated"),
        QStringLiteral("Moved"), QStringLiteral("CancelClosing 0"),
        // The key as the drawings receive it: the left arrow is character 28.
        QStringLiteral("KeyDown 28"), QStringLiteral("MouseEnter"), QStringLiteral("MouseExit") };
    for (size_t i = 0; i < std::size(sent); ++i) {
        SCOPED_TRACE(sent[i].step);
        palette.steps.clear();
        const std::unique_ptr<QEvent> event = sent[i].make();
        QCoreApplication::sendEvent(&palette, event.get());
        EXPECT_EQ(palette.steps, QStringList { expected.at(static_cast<int>(i)) });
    }
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PaletteBase, AKeptCloseIsCancelledAndTheQuitIsPassedOn)
{
    Probe palette;
    for (const bool quitting : { false, true }) {
        for (const bool keep : { false, true }) {
            SCOPED_TRACE(QStringLiteral("quitting %1, keep %2").arg(quitting).arg(keep).toStdString());
            Module1::Fl_Quitting = quitting;
            palette.keep = keep;
            palette.steps.clear();
            // A new event for each of the four combinations, so that no accepted state is carried
            // over. Whether the program is quitting reaches the step but does not decide the
            // result; the step's answer does.
            QCloseEvent close;
            QCoreApplication::sendEvent(&palette, &close);
            EXPECT_EQ(close.isAccepted(), !keep);
            EXPECT_EQ(palette.steps, QStringList { QStringLiteral("CancelClosing %1").arg(quitting) });
        }
    }
}

TEST_F(PaletteBase, AKeyTheStepDoesNotTakeGoesOnToQt)
{
    Probe palette;
    for (const bool take : { true, false }) {
        SCOPED_TRACE(take ? "taken" : "not taken");
        palette.takeKey = take;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&palette, &key);
        // A key the step refuses goes to Qt's own handling, which ignores it, and so the event
        // ends up not accepted.
        EXPECT_EQ(key.isAccepted(), take);
    }
}

TEST_F(PaletteBase, TheEnterStepKnowsWhereThePointerCameIn)
{
    PlacedProbe palette;
    // The last point is the global position. It differs from the local (2, 3), so passing on the
    // wrong one would show.
    QEnterEvent enter(QPointF(2, 3), QPointF(2, 3), QPointF(102, 203));
    QCoreApplication::sendEvent(&palette, &enter);
    EXPECT_EQ(palette.enteredAt, QPointF(102, 203));
    EXPECT_EQ(palette.steps, QStringList { QStringLiteral("MouseEnter") });
}

TEST_F(PaletteBase, AnErrorInAStepIsReportedWithThePalettesTagAndStaysInside)
{
    // One of the program's own exceptions and one from the standard library, since both kinds must
    // be caught.
    const std::function<void()> failures[] = {
        [] { throw vk::RuntimeException(QStringLiteral("step failed")); },
        [] { throw std::logic_error("not one of the program's errors"); },
    };
    for (const std::function<void()>& failure : failures) {
        Probe palette;
        palette.failure = failure;
        // A kept close whose step fails is not kept: the window closes as it would without a step.
        palette.keep = true;
        for (const Sent& s : sent) {
            SCOPED_TRACE(s.step);
            reports.clear();
            const std::unique_ptr<QEvent> event = s.make();
            // Qt does not support exceptions that leave an event handler, so the palette has to
            // stop them itself.
            EXPECT_NO_THROW(QCoreApplication::sendEvent(&palette, event.get()));
            // The tag is the palette's name, a colon and the step, as in Probe:Moved. Exactly one
            // report is expected for each event.
            EXPECT_EQ(reports, QStringList { QStringLiteral("Probe:") + QLatin1String(s.step) });
            if (event->type() == QEvent::Close) {
                // The step throws before it can return its answer, so the true set in keep has no
                // effect.
                EXPECT_TRUE(event->isAccepted());
            }
        }
    }
}

} // namespace
