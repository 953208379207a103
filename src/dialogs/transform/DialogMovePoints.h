#pragma once

// The move-points window: the horizontal and the vertical offset, in the front drawing's length
// unit, by which the stretch (a selection rectangle or lasso ended with Alt) moves the points it
// encloses. Each field is followed by the unit's name, filled in each time the window becomes
// the active window; offsets typed under another unit are then written anew in this one.
//
// The window is never closed during a run: made hidden on first use, it keeps what was typed
// from one showing to the next, also after Cancel. OK sets isOK, Cancel clears it, and both only
// hide the window; Return presses OK and Escape Cancel; the window has no close box.

#include "dialogs/construction/Dialog_Choice.h"
#include "dialogs/construction/Unit_Lengths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class DialogMovePoints : public Dialog_Choice<DialogMovePoints> {
public:
    DialogMovePoints();

    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 47, 20, 42, 22 });
    QLabel& StaticLUnit0 = Make<QLabel>(QStringLiteral("StaticLUnit"), { 93, 21, 30, 22 }, nullptr, 0);
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 136, 21, 30, 20 });
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 168, 20, 42, 22 });
    QLabel& StaticLUnit1 = Make<QLabel>(QStringLiteral("StaticLUnit"), { 214, 21, 30, 22 }, nullptr, 1);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 13, 21, 30, 20 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 47, 65, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 144, 65, 70, 20 });

    // The unit label after dx (0) or dy (1).
    QLabel& StaticLUnit(int64_t index) const { return Control<QLabel>(QStringLiteral("StaticLUnit"), index); }

    bool& isOK = IsOK;

protected:
    void Event_Activate() override;

private:
    Champs_Gardes mTapes { { &EditField1, &EditField2 }, {} };
};
