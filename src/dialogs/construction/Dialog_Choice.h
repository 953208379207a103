#pragma once

// The base of the construction commands' small choice windows: a window that only holds choices
// for its opener, ended by OK (PushButton1: IsOK true) or Cancel (PushButton2: IsOK false), both
// hiding it; Return presses OK and Escape Cancel. The pointer entering it shows the standard
// arrow, whatever tool cursor the drawing had set.

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "dialogs/base/Dialog_Window.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <QCursor>
#include <QPushButton>

#include <functional>
#include <utility>

template <class W> class Dialog_Choice : public Dialog_Single<W> {
public:
    using Dialog_Single<W>::Dialog_Single;

    void PushButton1_Pressed()
    {
        this->IsOK = true;
        this->hide();
    }
    void PushButton2_Pressed()
    {
        this->IsOK = false;
        this->hide();
    }

protected:
    // Makes the two buttons OK and Cancel, with their captions and keys; `confirm`, when given,
    // writes what the window sets before OK ends it.
    void OkCancel(QPushButton& ok, const QString& okText, QPushButton& cancel, const QString& cancelText,
        std::function<void()> confirm = {})
    {
        this->OK_Annuler(
            ok, okText,
            [this, confirm = std::move(confirm)] {
                if (confirm)
                    confirm();
                PushButton1_Pressed();
            },
            cancel, cancelText, [this] { PushButton2_Pressed(); });
    }

    void enterEvent(QEnterEvent* event) override
    {
        vk::guardEvent(this->objectName() + QStringLiteral(":MouseEnter"), [] {
            Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
            Module1::Curseur_Affiche = -1;
        });
        Dialog_Single<W>::enterEvent(event);
    }
};
