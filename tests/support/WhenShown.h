#pragma once

// Acts on the next window of class D once it is shown and its modal loop runs: the show event
// arms the action, which then runs as the first event of the window's own loop. No polling, so
// the outcome does not depend on the machine's load.

#include "platform/base/ErrorGuard.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace vktest {

template <class D> class ActWhenShown : public QObject {
public:
    explicit ActWhenShown(std::function<void(D&)> act)
        : mAct(std::move(act))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = dynamic_cast<D*>(watched);
        if (event->type() != QEvent::Show || window == nullptr)
            return false;
        qApp->removeEventFilter(this);
        QPointer<D> shown(window);
        QTimer::singleShot(0, window, [this, shown] {
            vk::guardEvent(QStringLiteral("Test:whenShown"), [&] {
                if (shown)
                    mAct(*shown);
            });
            deleteLater();
        });
        return false;
    }

private:
    std::function<void(D&)> mAct;
};

template <class D> void whenShown(std::function<void(D&)> act)
{
    new ActWhenShown<D>(std::move(act));
}

} // namespace vktest
