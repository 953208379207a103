#pragma once

// What the tests of the dash, texture and hatch windows share: a control's picture as the screen
// shows it, and the end of a window as its openers end it.

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

namespace vktest {

inline QImage picture(QWidget& control)
{
    return control.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Closes the window of that kind, if there is one, and lets it go at once.
template <class W> void closeWindow()
{
    if (W::Existe())
        W::Instance().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vktest
