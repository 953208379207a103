#pragma once

// The names of the program's windows as they came on screen, for a test to see which windows a
// command showed and in what order, although they may be gone when the command returns.

#include "dialogs/base/Dialog_Window.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>

namespace vktest {

class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<Dialog_Window*>(watched) != nullptr)
            names << watched->objectName();
        return false;
    }
    QStringList names;
};

} // namespace vktest
