#pragma once

// The drawing-size window of the Drawing size command: the printer page's size and the drawing's
// set size in the front drawing's unit, on paper (the window says so, and what the drawing's
// scale makes of a length: at 1:50, 20 m typed is a drawing 1,000 m wide), and the three ways of
// sizing the drawing: these dimensions (a length, or "*" and a number of printer pages, each
// way), the smallest size around all objects with a margin, or a rectangle drawn afterwards with
// the mouse; and whether the drawing prints on one page.
//
// Its opening fills the fields from the front drawing; it never sets the radio buttons or the
// margin, so every use starts at "These dimensions :" and a margin of 25. A length of L drawing
// units shows as L * Coef_Ech * LLUnite display units, rounded to the unit's decimals; the
// command reads a typed length V back as V / Coef_Ech / LLUnite. With a unit that has no
// decimals here the sizes stay empty and, for 0 and the other codes below 0, both factors stay
// 0, so that the command never computes a size with them. OK and Cancel set isOk and hide the
// window; its opener reads it and closes it. The window has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

class DDrawingSize : public Dialog_Choice<DDrawingSize> {
public:
    DDrawingSize();

    // The factors of a unit code; none for a code that leaves them as they are.
    struct Unit_Factors {
        double Coef_Ech = 0;
        double LLUnite = 0;
    };
    static std::optional<Unit_Factors> Factors(double unit);
    // The decimals shown for a unit code; none for a code whose sizes are not filled.
    static std::optional<int> Decimals(double unit);
    // A length in display units as the window shows it: rounded to `decimals`, no trailing zeros.
    static QString Length_Text(double value, int decimals);
    // The note under the sizes: they are lengths on paper, and at the drawing's scale 1 : `scale`
    // one `unitName` of paper is `scale` of them in the drawing.
    static QString PaperNote(double scale, const QString& unitName);

    QGroupBox& GroupBox6 = Make<QGroupBox>(QStringLiteral("GroupBox6"), { 20, 95, 205, 237 });
    QGroupBox& GroupBox5 = Make<QGroupBox>(QStringLiteral("GroupBox5"), { 25, 275, 195, 50 }, &GroupBox6);
    QCheckBox& CB_inOnePage
        = Make<QCheckBox>(QStringLiteral("CB_inOnePage"), { 37, 298, 175, 20 }, &GroupBox5);
    QGroupBox& GroupBox4 = Make<QGroupBox>(QStringLiteral("GroupBox4"), { 25, 210, 195, 50 }, &GroupBox6);
    QLineEdit& EditField3 = Make<QLineEdit>(QStringLiteral("EditField3"), { 105, 233, 35, 22 }, &GroupBox4);
    QLabel& Label13 = Make<QLabel>(QStringLiteral("Label13"), { 146, 234, 42, 20 }, &GroupBox4);
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 25, 124, 195, 71 }, &GroupBox6);
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 25, 144, 69, 20 }, &GroupBox2);
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 31, 169, 69, 20 }, &GroupBox2);
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 105, 143, 80, 22 }, &GroupBox2);
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 105, 168, 80, 22 }, &GroupBox2);
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 190, 144, 28, 20 }, &GroupBox2);
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 190, 169, 28, 20 }, &GroupBox2);
    QRadioButton& RadioButton0
        = Make<QRadioButton>(QStringLiteral("RadioButton0"), { 30, 117, 175, 20 }, &GroupBox6);
    QRadioButton& RadioButton1
        = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 30, 203, 175, 20 }, &GroupBox6);
    QRadioButton& RadioButton2
        = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 30, 268, 175, 20 }, &GroupBox6);
    // Says that the lengths are on paper, and what the drawing's scale makes of them.
    QLabel& Label14 = Make<QLabel>(QStringLiteral("Label14"), { 20, 336, 205, 48 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 40, 392, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 134, 392, 70, 20 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 9, 205, 74 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 27, 30, 69, 20 }, &GroupBox1);
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 27, 56, 69, 20 }, &GroupBox1);
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 186, 30, 28, 20 }, &GroupBox1);
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 186, 56, 28, 20 }, &GroupBox1);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 101, 30, 80, 20 }, &GroupBox1);
    QLabel& Label10 = Make<QLabel>(QStringLiteral("Label10"), { 101, 56, 80, 20 }, &GroupBox1);

    bool& isOk = IsOK;
    // Length of one drawing unit in metres, and display units per metre (both 1 for pixels).
    double Coef_Ech = 0;
    double LLUnite = 0;

protected:
    void Event_Opening() override;
};
