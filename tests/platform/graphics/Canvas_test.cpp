// The canvas control: which handler each mouse, key, paint and drop event reaches, and that
// no handler's exception escapes the event.

#include "platform/graphics/Canvas.h"

#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/ScriptedUi.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A canvas whose handlers write what they receive into a log.
struct LoggedCanvas {
    // The second argument is the name that prefixes the tags in error reports, as in
    // "Test:Canvas_MouseDown".
    vk::Canvas canvas { nullptr, QStringLiteral("Test:Canvas") };
    QStringList log;
    // Read at each press rather than at construction, so a test can set it after the canvas is
    // built.
    bool acceptPress = true;

    // The handlers capture this object's address, so it must stay where it was built: a copy's
    // handlers would still write into the first object's log.
    LoggedCanvas()
    {
        // The size matters to the drag test: at 100 by 80, the point (-3, 90) lies outside on both
        // axes.
        canvas.resize(100, 80);
        // The contextual state is asked for inside the handler, while the press is being
        // delivered, and becomes part of the logged line.
        canvas.MouseDown = [this](int64_t x, int64_t y) {
            log << QStringLiteral("down %1,%2%3")
                       .arg(x)
                       .arg(y)
                       .arg(canvas.IsContextualClick() ? QStringLiteral(" contextual") : QString());
            return acceptPress;
        };
        canvas.MouseDrag
            = [this](int64_t x, int64_t y) { log << QStringLiteral("drag %1,%2").arg(x).arg(y); };
        canvas.MouseUp = [this](int64_t x, int64_t y) { log << QStringLiteral("up %1,%2").arg(x).arg(y); };
        canvas.MouseMove
            = [this](int64_t x, int64_t y) { log << QStringLiteral("move %1,%2").arg(x).arg(y); };
        canvas.DoublePressed
            = [this](int64_t x, int64_t y) { log << QStringLiteral("double %1,%2").arg(x).arg(y); };
    }

    // Sends one mouse event; moves carry the button held since the last press.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A double click counts as a press here, because Qt sends it in place of the second press
        // and the button is down during it.
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool move = type == QEvent::MouseMove;
        // This keeps Qt's rule for the set of held buttons: a press already includes its own
        // button, a release no longer does, and a move leaves the set as it was.
        if (press)
            held = button;
        else if (!move)
            held = Qt::NoButton;
        // A move names no button as its cause, so only the held set tells a drag from a plain
        // move.
        QMouseEvent e(type, at, canvas.mapToGlobal(at), move ? Qt::NoButton : button, held, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the log is
        // complete when the caller reads it.
        QCoreApplication::sendEvent(&canvas, &e);
    }

    Qt::MouseButtons held;
};

// Collects what reaches the error reporter.
struct ReportedErrors {
    QStringList tags;
    // The reporter captures this object, so the destructor has to take it out again; otherwise a
    // later report would write into a destroyed list.
    ReportedErrors()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags << tag; });
    }
    ~ReportedErrors() { vk::setErrorReporter({}); }
};

TEST(Canvas, DragAndReleaseFollowOnlyAnAcceptedPress)
{
    struct Case {
        bool accept;
        QStringList expected;
    };
    // Moves before the press and after the release go to MouseMove in both cases. Only the
    // accepted press turns the moves between them into drags, with coordinates that may be
    // negative or beyond the size.
    const Case cases[] = {
        { true, { "move 5,5", "down 10,20", "drag 30,40", "drag -3,90", "up -3,90", "move 6,6" } },
        // Refused: the moves with the button held and the release reach nobody.
        { false, { "move 5,5", "down 10,20", "move 6,6" } },
    };
    for (const Case& c : cases) {
        // A fresh canvas for each case keeps the gesture state and the log of one from reaching
        // the next.
        LoggedCanvas t;
        t.acceptPress = c.accept;
        t.mouse(QEvent::MouseMove, { 5, 5 });
        t.mouse(QEvent::MouseButtonPress, { 10, 20 });
        t.mouse(QEvent::MouseMove, { 30, 40 });
        t.mouse(QEvent::MouseMove, { -3, 90 }); // outside the canvas, still the gesture
        t.mouse(QEvent::MouseButtonRelease, { -3, 90 });
        t.mouse(QEvent::MouseMove, { 6, 6 });
        EXPECT_EQ(t.log, c.expected) << "accept " << c.accept;
    }
}

TEST(Canvas, DoubleClickIsAPressThenDoublePressedAfterItsRelease)
{
    // These are the four events Qt sends for a double click. The third is logged as an ordinary
    // "down 5,4", and "double 5,4" comes only after "up 5,4", so a handler sees the gesture
    // finished first.
    LoggedCanvas t;
    t.mouse(QEvent::MouseButtonPress, { 4, 4 });
    t.mouse(QEvent::MouseButtonRelease, { 4, 4 });
    t.mouse(QEvent::MouseButtonDblClick, { 5, 4 });
    t.mouse(QEvent::MouseButtonRelease, { 5, 4 });
    EXPECT_EQ(t.log, QStringList({ "down 4,4", "up 4,4", "down 5,4", "up 5,4", "double 5,4" }));
}

TEST(Canvas, RightButtonPressIsAContextualClick)
{
    LoggedCanvas t;
    // With the presses refused, no release is logged, which leaves just the two presses to
    // compare. The second, with the left button, shows that the contextual state does not linger
    // from the first.
    t.acceptPress = false;
    t.mouse(QEvent::MouseButtonPress, { 7, 8 }, Qt::RightButton);
    t.mouse(QEvent::MouseButtonRelease, { 7, 8 }, Qt::RightButton);
    t.mouse(QEvent::MouseButtonPress, { 7, 8 });
    EXPECT_EQ(t.log, QStringList({ "down 7,8 contextual", "down 7,8" }));
}

TEST(Canvas, TheRightClickMenuPopsUpThroughTheUserInterface)
{
    LoggedCanvas t;
    // Returning true lets the menu be shown; the items added here are the ones the scripted
    // interface chooses from.
    t.canvas.ConstructContextualMenu = [](QMenu* menu, int64_t, int64_t) {
        menu->addAction(QStringLiteral("Arrow"));
        QMenu* shapes = menu->addMenu(QStringLiteral("Shapes"));
        shapes->addAction(QStringLiteral("Box"));
        return true;
    };
    QStringList chosen;
    t.canvas.ContextualMenuItemSelected = [&chosen](QAction* item) {
        chosen << item->text();
        return true;
    };
    vk::ScopedUi scripted;
    // Answers are queued before the clicks because each is taken when a menu pops up. The index
    // counts the items that can be chosen: Arrow is 0 and Box is 1, while the title Shapes is not
    // counted.
    scripted->answerMenu(1); // the second item: Box, in its submenu
    // No value stands for a menu closed without a choice: the second click still makes a request
    // but adds nothing to the chosen items.
    scripted->answerMenu(std::nullopt);
    for (int i = 0; i < 2; ++i) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 6), QPoint(105, 106));
        QCoreApplication::sendEvent(&t.canvas, &click);
    }
    EXPECT_EQ(chosen, QStringList({ "Box" }));
    ASSERT_EQ(scripted->requests().size(), 2);
    // The request keeps the menu's nesting although the answer counts through it: row 1 is Shapes
    // and its first entry is Box.
    EXPECT_EQ(scripted->requests()[0].rows[1].Submenu[0].Text, "Box");
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

TEST(Canvas, HandlerExceptionsAreReportedWithTheirTagAndStayInside)
{
    // Declared before the canvas so that it is destroyed after it, and the reporter stays in place
    // for as long as the canvas can report.
    ReportedErrors errors;
    LoggedCanvas t;
    // Only MouseDown is replaced; MouseUp still logs, so the empty log checked below does prove
    // that no release was passed on.
    t.canvas.MouseDown
        = [](int64_t, int64_t) -> bool { throw vk::NilObjectException(QStringLiteral("nil")); };
    t.canvas.Paint
        = [](vk::Graphics&, const vk::Array<QRect>&) { throw vk::OutOfBoundsException(QString()); };
    t.mouse(QEvent::MouseButtonPress, { 1, 1 });
    t.mouse(QEvent::MouseButtonRelease, { 1, 1 });
    // grab renders the widget at once without showing it, which is what makes the Paint handler
    // run and throw.
    t.canvas.grab();
    EXPECT_EQ(errors.tags, QStringList({ "Test:Canvas_MouseDown", "Test:Canvas_Paint" }));
    EXPECT_FALSE(t.canvas.IsTracking());
    EXPECT_EQ(t.log, QStringList()); // a failed press starts no gesture: no release
}

TEST(Canvas, PaintDrawsThroughGraphicsOverATransparentBackground)
{
    vk::Canvas canvas;
    canvas.resize(20, 10);
    int64_t areas = 0;
    canvas.Paint = [&](vk::Graphics& g, const vk::Array<QRect>& parts) {
        areas = parts.Count();
        g.SetDrawingColor(vk::Color::RGB(255, 0, 0));
        g.FillRectangle(0, 0, 10, 10);
    };
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which is on by default and would
    // fill the pixels that have to stay transparent.
    canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
    EXPECT_GE(areas, 1);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(15, 5).alpha(), 0); // nothing painted there, nothing filled
}

TEST(Canvas, KeyTextGivesTheCharacterOrTheControlCode)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString expected;
    };
    // The keypad's Enter and the Return key carry the same text "\r" but give 3 and 13, so the key
    // has to decide and not the text. Arrows and Delete carry no text and still give a code, while
    // Shift alone gives an empty string.
    const Case cases[] = {
        { Qt::Key_Enter, Qt::KeypadModifier, "\r", QString(QChar(3)) },
        { Qt::Key_Return, Qt::NoModifier, "\r", QString(QChar(13)) },
        { Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), QString(QChar(27)) },
        { Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), QString(QChar(8)) },
        { Qt::Key_Tab, Qt::NoModifier, "\t", QString(QChar(9)) },
        { Qt::Key_Left, Qt::NoModifier, QString(), QString(QChar(28)) },
        { Qt::Key_Right, Qt::NoModifier, QString(), QString(QChar(29)) },
        { Qt::Key_Up, Qt::NoModifier, QString(), QString(QChar(30)) },
        { Qt::Key_Down, Qt::NoModifier, QString(), QString(QChar(31)) },
        { Qt::Key_Delete, Qt::NoModifier, QString(), QString(QChar(127)) },
        { Qt::Key_A, Qt::NoModifier, "a", "a" },
        { Qt::Key_A, Qt::ShiftModifier, "A", "A" },
        { Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), "a" }, // the letter, not Ctrl's code
        { Qt::Key_Shift, Qt::ShiftModifier, QString(), QString() },
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(vk::Canvas::KeyText(e), c.expected) << c.key;
    }
}

TEST(Canvas, KeyDownHandledStopsTheKeyElseItGoesToTheParent)
{
    // The parent is declared first so that the canvas is destroyed first and leaves it; in the
    // other order the parent would delete a canvas that lives on the stack.
    QWidget parent;
    vk::Canvas canvas(&parent);
    QStringList keys;
    canvas.KeyDown = [&](const QString& key) {
        keys << key;
        return key == QStringLiteral("x");
    };
    QKeyEvent handled(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent passed(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
    // Qt offers an ignored key event to the parent widget. A plain QWidget ignores it too, so the
    // refused key ends unaccepted.
    QCoreApplication::sendEvent(&canvas, &handled);
    QCoreApplication::sendEvent(&canvas, &passed);
    EXPECT_EQ(keys, QStringList({ "x", "y" }));
    EXPECT_TRUE(handled.isAccepted());
    EXPECT_FALSE(passed.isAccepted());
}

TEST(Canvas, OpeningRunsOnceWhetherOpenedOrShown)
{
    vk::Canvas canvas;
    int openings = 0;
    // Set before the first show, since the opening happens there and is not repeated by Open or by
    // showing again after hide.
    canvas.Opening = [&] { ++openings; };
    canvas.show();
    canvas.Open();
    canvas.hide();
    canvas.show();
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(canvas.IsOpen());
}

// Hands a drop straight to the canvas, as Qt's drag manager does over a real drag.
struct DropTarget : vk::Canvas {
    using vk::Canvas::dropEvent;
};

TEST(Canvas, DropReachesTheHandlerOnlyForAcceptedTypes)
{
    DropTarget canvas;
    QStringList dropped;
    canvas.DropObject = [&](const QMimeData* data, Qt::DropAction) { dropped << data->formats().join(","); };
    // Naming a type also turns on the widget's acceptDrops, without which Qt would offer it no
    // drops.
    canvas.AcceptRawDataDrop(QStringLiteral("application/x-vorkanda-symbol"));
    EXPECT_TRUE(canvas.acceptDrops());

    QMimeData symbol;
    symbol.setData(QStringLiteral("application/x-vorkanda-symbol"), "1");
    QMimeData other;
    other.setText(QStringLiteral("text"));
    for (QMimeData* data : { &symbol, &other }) {
        QDropEvent e(QPointF(3, 3), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The direct call passes by any check made while dragging, so the drop itself has to turn
        // away the plain text.
        canvas.dropEvent(&e);
        EXPECT_EQ(e.isAccepted(), data == &symbol);
    }
    EXPECT_EQ(dropped, QStringList({ "application/x-vorkanda-symbol" }));
}

} // namespace
