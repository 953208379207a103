/*
 * Brackets a test. The constructor records which drawing windows exist and lets go of held input;
 * the destructor hides the drawing windows that have appeared since, lets go of input again,
 * reports changed settings and puts the globals back last.
 */
#include "ApplicationAsFound.h"

#include "drawing/WDessin.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace vktest {

namespace {

// Takes the key and button releases that QTest delivers, so that none is reported as refused.
class InputSink : public QWidget {
protected:
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// Guarded pointers: a window deleted later reads as null here instead of dangling.
QList<QPointer<QWidget>> drawingWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<WDessin*>(widget))
            windows << widget;
    return windows;
}

} // namespace

void releaseHeldInput()
{
    InputSink sink;
    for (const Qt::Key key : { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta })
        QTest::keyRelease(&sink, key);
    // Unlike the keys, a button is released only when Qt holds it as pressed.
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton })
        if (QGuiApplication::mouseButtons().testFlag(button))
            QTest::mouseRelease(&sink, button);
}

ApplicationAsFound::ApplicationAsFound()
    : mWindows(drawingWindows())
{
    releaseHeldInput();
}

ApplicationAsFound::~ApplicationAsFound()
{
    for (const QPointer<QWidget>& window : drawingWindows())
        if (window && !mWindows.contains(window) && window->window()->isVisible())
            window->window()->hide();
    releaseHeldInput();
    // Asked before putBack, so that the comparison sees the values the test left.
    const QStringList changed = mGlobals.changedSettings();
    if (!changed.isEmpty())
        ADD_FAILURE()
            << "The test left settings changed; the fixture or the test that sets one puts it back:\n  "
            << changed.join(QStringLiteral("\n  ")).toStdString();
    mGlobals.putBack();
}

} // namespace vktest
