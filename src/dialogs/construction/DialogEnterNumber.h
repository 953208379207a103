#pragma once

// The number-entry window: a small modal prompt for one whole number, opened by the conversion to
// polygons or splines (the number of segments per line) and the division (the number of equal
// parts). It keeps no value of its own: the opener sets its title, its prompt and, if it wants,
// the starting text, shows it, reads the field back (Value) and closes it.
//
// OK leaves the text exactly as typed and sets fl_isOK; Cancel clears fl_isOK and puts "1" in the
// field, whatever was typed, so that an opener that does not read the flag does the least (one
// segment, nothing divided). Return presses OK and Escape Cancel; the window has no close box.
// Its opening places it beside the tools palette and fills the field, selected, with the front
// drawing's number of sides of the regular polygon (the division puts its number of parts there
// first). The pointer coming into it shows the arrow, as in the program's other windows.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class DialogEnterNumber : public Dialog_Single<DialogEnterNumber> {
public:
    DialogEnterNumber();

    // The number the field holds, as every opener reads it: the number at the start of the text,
    // truncated toward zero; 0 when the text does not start with a number or cannot be a count.
    int64_t Value() const;

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 0, 20, 129, 22 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 137, 20, 46, 22 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 30, 64, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 120, 64, 70, 20 });

    bool& fl_isOK = IsOK;

    void PushButton1_Pressed();
    void PushButton2_Pressed();

protected:
    void Event_Opening() override;
    void Event_MouseEnter() override;
};
