/*
 * Turns Qt's widget events into calls of the canvas's optional handlers and keeps the state a
 * mouse gesture needs between events. A press goes through press(), which sets mTracking from
 * MouseDown's answer; moves and releases read that flag to tell a drag from a hover. Wheel and
 * key-down events count as unhandled until a handler says otherwise, so an unset handler lets them
 * go on to the parent. Drops are filtered by the MIME types gathered in mDropTypes.
 */
#include "platform/graphics/Canvas.h"

#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/MenuChoice.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QWheelEvent>

#include <cmath>

namespace vk {

namespace {

// Floors instead of casting, since a cast rounds towards zero: during a drag just left of the
// canvas, -0.5 must give -1, not 0, which would count as inside.
int64_t pointX(const QMouseEvent* event)
{
    return static_cast<int64_t>(std::floor(event->position().x()));
}

int64_t pointY(const QMouseEvent* event)
{
    return static_cast<int64_t>(std::floor(event->position().y()));
}

} // namespace

Canvas::Canvas(QWidget* parent, QString tag)
    : QWidget(parent)
    , mTag(std::move(tag))
{
    if (mTag.isEmpty())
        mTag = QStringLiteral("Canvas");
    setMouseTracking(true); // MouseMove without a button held
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

Canvas::~Canvas() = default;

void Canvas::Open()
{
    if (mOpened)
        return;
    // Set before the handler runs, so an Opening that itself calls Open() or shows the canvas does
    // not start a second time.
    mOpened = true;
    if (Opening)
        guardEvent(mTag + QStringLiteral("_Opening"), [&] { Opening(); });
}

void Canvas::Refresh(bool /*eraseBackground*/)
{
    update();
}

void Canvas::setTransparent(bool transparent)
{
    mTransparent = transparent;
    setAutoFillBackground(!transparent);
    update();
}

void Canvas::AcceptRawDataDrop(const QString& mimeType)
{
    // Repeated calls with one type leave a single entry.
    if (!mDropTypes.contains(mimeType))
        mDropTypes.append(mimeType);
    setAcceptDrops(true);
}

bool Canvas::acceptsDrop(const QMimeData* data) const
{
    if (!data)
        return false;
    // One matching format is enough. With no types registered nothing matches and the drop is
    // refused.
    for (const QString& type : mDropTypes) {
        if (data->hasFormat(type))
            return true;
    }
    return false;
}

QString Canvas::KeyText(const QKeyEvent& event)
{
    switch (event.key()) {
    // Key_Enter is the keypad's key; the main one arrives as Key_Return and gives 13.
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, so both give the same character.
    case Qt::Key_Backtab:
        return QString(QChar(9));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        break;
    }
    // Ctrl turns letters into control characters in event.text(); the handlers want the
    // letter itself and read the modifiers on their own.
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32)
        return text;
    // Ctrl+A arrives with character 1 as its text, which would read as Home. The key code, 65,
    // gives "a" here, or "A" with Shift held.
    if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde) {
        const QChar c(event.key());
        return QString((event.modifiers() & Qt::ShiftModifier) ? c : c.toLower());
    }
    return QString();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    guardEvent(mTag + QStringLiteral("_Paint"), [&] {
        if (!Paint)
            return;
        QPainter painter(this);
        Graphics g(&painter);
        Array<QRect> areas;
        // Passes the region's separate rectangles, not their bounding box, so a handler can skip
        // what lies between them.
        for (const QRect& r : event->region())
            areas.Append(r);
        Paint(g, areas);
    });
}

void Canvas::press(QMouseEvent* event, bool doubleClick)
{
    guardEvent(mTag + QStringLiteral("_MouseDown"), [&] {
        // A second button pressed during a gesture belongs to that gesture.
        if (mTracking)
            return;
        mContextualClick = event->button() == Qt::RightButton;
        mDoublePending = false;
        bool accepted = false;
        {
            // Clears the flag even when MouseDown throws, so IsContextualClick() is true only
            // during that call.
            const auto pressed = qScopeGuard([this] { mContextualClick = false; });
            accepted = MouseDown && MouseDown(pointX(event), pointY(event));
        }
        // Not reached when MouseDown throws: mTracking is then still false, and no drag or release
        // follows the failed press.
        mTracking = accepted;
        mDoublePending = doubleClick && accepted;
        // A double-click that was not taken as a press still tells its handler.
        if (doubleClick && !accepted && DoublePressed)
            DoublePressed(pointX(event), pointY(event));
    });
    event->accept();
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release. MouseDown therefore runs for both presses,
    // and DoublePressed once, after the second release if the second press was accepted.
    press(event, true);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (mTracking) {
        guardEvent(mTag + QStringLiteral("_MouseDrag"), [&] {
            if (MouseDrag)
                MouseDrag(pointX(event), pointY(event));
        });
    } else if (event->buttons() == Qt::NoButton) {
        // A move with a button held after a refused press reaches neither MouseDrag nor MouseMove.
        guardEvent(mTag + QStringLiteral("_MouseMove"), [&] {
            if (MouseMove)
                MouseMove(pointX(event), pointY(event));
        });
    }
    event->accept();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // The gesture ends with the last button released.
    if (!mTracking || event->buttons() != Qt::NoButton) {
        // With left and right both held, letting go of left still leaves right in buttons(), so
        // the gesture goes on.
        event->accept();
        return;
    }
    // The gesture state is cleared before the handlers run, so IsTracking() is already false
    // inside MouseUp and a throwing handler cannot leave the canvas tracking. The double-click
    // flag is copied first because it is reset too.
    mTracking = false;
    const bool doublePending = mDoublePending;
    mDoublePending = false;
    guardEvent(mTag + QStringLiteral("_MouseUp"), [&] {
        if (MouseUp)
            MouseUp(pointX(event), pointY(event));
    });
    if (doublePending) {
        // Guarded apart from MouseUp, so an exception there does not cost the double-click its
        // handler.
        guardEvent(mTag + QStringLiteral("_DoublePressed"), [&] {
            if (DoublePressed)
                DoublePressed(pointX(event), pointY(event));
        });
    }
    event->accept();
}

void Canvas::enterEvent(QEnterEvent* event)
{
    guardEvent(mTag + QStringLiteral("_MouseEnter"), [&] {
        if (MouseEnter)
            MouseEnter();
    });
    QWidget::enterEvent(event);
}

void Canvas::leaveEvent(QEvent* event)
{
    guardEvent(mTag + QStringLiteral("_MouseExit"), [&] {
        if (MouseExit)
            MouseExit();
    });
    QWidget::leaveEvent(event);
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    // Stays false when MouseWheel is unset or throws; the event is then ignored, and Qt offers it
    // to the parent.
    bool handled = false;
    guardEvent(mTag + QStringLiteral("_MouseWheel"), [&] {
        if (!MouseWheel)
            return;
        // Qt counts away from the user; the handlers count notches, positive downwards and to
        // the right.
        const QPoint steps = mWheel.take(event->angleDelta());
        const QPointF at = event->position();
        handled = MouseWheel(static_cast<int64_t>(std::floor(at.x())),
            static_cast<int64_t>(std::floor(at.y())), -steps.x(), -steps.y());
    });
    if (handled)
        event->accept();
    else
        event->ignore();
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    guardEvent(mTag + QStringLiteral("_KeyDown"), [&] {
        // Keys without a character, such as F5, still reach KeyDown, with an empty string.
        if (KeyDown)
            handled = KeyDown(KeyText(*event));
    });
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Canvas::keyReleaseEvent(QKeyEvent* event)
{
    // KeyUp has no answer to give, so the release goes on to the base class whether or not a
    // handler saw it.
    guardEvent(mTag + QStringLiteral("_KeyUp"), [&] {
        if (KeyUp)
            KeyUp(KeyText(*event));
    });
    QWidget::keyReleaseEvent(event);
}

void Canvas::contextMenuEvent(QContextMenuEvent* event)
{
    guardEvent(mTag + QStringLiteral("_ConstructContextualMenu"), [&] {
        if (!ConstructContextualMenu)
            return;
        // Lives until the end of the guarded call. Actions the menu owns die with it, so
        // ContextualMenuItemSelected runs before that and must not keep such a pointer.
        QMenu menu(this);
        if (!ConstructContextualMenu(&menu, event->pos().x(), event->pos().y()) || menu.actions().isEmpty())
            return;
        // The handler above got canvas coordinates, while the menu is placed by screen
        // coordinates.
        QAction* chosen = chooseFromMenu(menu, event->globalPos());
        if (chosen && ContextualMenuItemSelected)
            ContextualMenuItemSelected(chosen);
    });
    // Accepted even when no menu was shown, so the request does not go on to the parent.
    event->accept();
}

void Canvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the later moves and the drop only to a widget that accepted the enter event.
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dropEvent(QDropEvent* event)
{
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    // Stored before DropObject runs, because the handler is not passed the position and reads it
    // through DropPosition().
    mDropPosition = event->position().toPoint();
    guardEvent(mTag + QStringLiteral("_DropObject"), [&] {
        if (DropObject)
            DropObject(event->mimeData(), event->dropAction());
    });
    event->acceptProposedAction();
}

void Canvas::showEvent(QShowEvent* event)
{
    // Showing the canvas again after hiding it comes through here too; mOpened makes the repeated
    // call do nothing.
    Open();
    QWidget::showEvent(event);
}

} // namespace vk
