/*
 * Turns Qt's window events into calls of the virtual Event_ steps, with the error tag built by
 * stepTag. Most steps are guarded here; closing and keys go through the Petites_Palettes helpers,
 * which guard the step and use its answer.
 */
#include "palettes/base/Palette_Window.h"

#include "palettes/base/Small_Palette_Events.h"
#include "platform/base/ErrorGuard.h"
#include "platform/ui/TitleWidth.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMoveEvent>

Palette_Window::Palette_Window(const QString& tag, Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , mTag(tag)
{
    vk::KeepTitleWhole(*this);
}

bool Palette_Window::Event_CancelClosing(bool)
{
    return false;
}

bool Palette_Window::Event_KeyDown(const QString&)
{
    return false;
}

void Palette_Window::Event_MouseEnter_At(const QPointF&)
{
    // An override of this method that still wants Event_MouseEnter has to call it itself.
    Event_MouseEnter();
}

QString Palette_Window::stepTag(const char* step) const
{
    return mTag + QLatin1Char(':') + QLatin1String(step);
}

bool Palette_Window::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        vk::guardEvent(stepTag("Activated"), [this] { Event_Activated(); });
    else if (e->type() == QEvent::WindowDeactivate)
        vk::guardEvent(stepTag("Deactivated"), [this] { Event_Deactivated(); });
    // The event goes on to QWidget even after a step has run: that dispatch is what calls
    // moveEvent, closeEvent and the other handlers below.
    return QWidget::event(e);
}

void Palette_Window::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    vk::guardEvent(stepTag("Moved"), [this] { Event_Moved(); });
}

void Palette_Window::closeEvent(QCloseEvent* e)
{
    // QWidget's handler is not called, because the helper itself accepts or ignores the event.
    Petites_Palettes::Demande_Fermeture(
        *e, stepTag("CancelClosing"), [this](bool quitting) { return Event_CancelClosing(quitting); });
}

void Palette_Window::keyPressEvent(QKeyEvent* e)
{
    if (!Petites_Palettes::Touche_Tapee(
            *e, stepTag("KeyDown"), [this](const QString& key) { return Event_KeyDown(key); }))
        QWidget::keyPressEvent(e);
}

void Palette_Window::enterEvent(QEnterEvent* e)
{
    const QPointF globalPosition = e->globalPosition();
    vk::guardEvent(stepTag("MouseEnter"), [&] { Event_MouseEnter_At(globalPosition); });
    QWidget::enterEvent(e);
}

void Palette_Window::leaveEvent(QEvent* e)
{
    vk::guardEvent(stepTag("MouseExit"), [this] { Event_MouseExit(); });
    QWidget::leaveEvent(e);
}
