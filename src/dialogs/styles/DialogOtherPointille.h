#pragma once

// The custom dash-pattern window of the attributes palette: eight fields in four rows, each row
// a dash length ("L =") and the gap after it ("e ="), in pixels. Opening fills them from the
// palette's current pattern (element i of its lengths in field i; the fields past its end stay
// empty, lengths past the eighth are not shown) and puts the focus in the first field, its text
// selected. The window checks nothing and writes nothing: OK sets isOK, Cancel clears it, both
// hide it, and the palette reads the fields, makes its pattern of them and closes the window, so
// that every use starts from the palette's pattern of that moment. Return presses OK, Escape
// Cancel; it has no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class DialogOtherPointille : public Dialog_Single<DialogOtherPointille> {
public:
    DialogOtherPointille();

    bool& isOK = IsOK;

    QPushButton& PushButton1() const { return Control<QPushButton>(QStringLiteral("PushButton1")); }
    QPushButton& PushButton2() const { return Control<QPushButton>(QStringLiteral("PushButton2")); }
    // Field `index`, 0 to 7 (dash, gap, dash, gap ...); null for any other index.
    QLineEdit* mEditField(int64_t index) const
    {
        return qobject_cast<QLineEdit*>(Control(QStringLiteral("mEditField"), index));
    }

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
};
