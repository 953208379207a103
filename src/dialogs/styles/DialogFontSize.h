#pragma once

// The size prompt: one number that none of the fixed rows of a size choice offers, asked for by
// the "Other..." row of the line-width and text-size pop-ups and by the drawing window's zoom
// pop-up (which retitles it "Zoom" and names the unit "%"). It keeps nothing: the opener sets
// Fl_FontSize and the texts it wants, shows it, reads isOK and the field's text, converts that
// text itself and closes it.
//
// OK checks only a lower bound, on the text read in the user's notation: below 1 with
// Fl_FontSize (text sizes, zoom), 0 or less without (line widths, where 0.5 passes); a text
// with no number, or one beyond any size ("INF"), is refused too. A refused value becomes "1",
// with a beep, and OK goes on as if "1" had been typed; any other text stays exactly as typed.
// There is no upper bound: the hint "(1 - 127)" shown beside the field of a text size is not
// enforced, and without Fl_FontSize when the window is first shown the hint is emptied. Each
// activation selects the field's text, so that typing replaces it. Return presses OK, Escape
// Cancel; it has no close box.

#include "dialogs/base/Dialog_Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class DialogFontSize : public Dialog_Single<DialogFontSize> {
public:
    DialogFontSize();

    bool Fl_FontSize = false;
    bool& isOK = IsOK;

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 13, 53, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 98, 53, 70, 20 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 11, 17, 50, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 119, 17, 50, 20 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 68, 16, 45, 22 });

    void PushButton1_Pressed();
    void PushButton2_Pressed();
    void Label2_Opening();

protected:
    void Event_Activate() override;
    void Event_MouseEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    bool mShown = false;
};
