#pragma once

// The special select window: which objects of the front drawing the special-select command is to
// select, by kind (ten boxes driven together by "All" and "None"), by attribute (pen size, pen
// and back colour, font, text size, dash, objects of no size) and by method (all objects or
// those in a rectangle dragged with the mouse; replacing the selection or adding to it). It
// selects nothing itself: the command shows it, reads IsOk and the controls, and closes it (or,
// for "With mouse", keeps it hidden until the rectangle is drawn).
//
// The attribute controls are enabled only while their box is ticked. The colour swatches hold a
// colour index (LColor, FColor) and, for a custom colour, its text. The size list's rows are the
// first nine text sizes of the program's list; its last row stands for any other size, asked for
// with the size prompt.

#include "dialogs/construction/Dialog_Choice.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

class DialogSelectSpecial : public Dialog_Choice<DialogSelectSpecial> {
public:
    DialogSelectSpecial();

    // Left with OK; while the window is open also the gate of the size list's handler, which
    // takes only the user's own choices.
    bool& IsOk = IsOK;
    // False while "All" or "None" sets the kind boxes, so that their handler lets them be.
    bool Fl_ManuelUpdate = false;
    int64_t LColor = 0;
    QString LhexColor;
    int64_t FColor = 0;
    QString FhexColor;
    double LPSize = 0;
    int64_t LTextSize = 0;
    QString LTextFont;

    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 76, 360, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 261, 360, 70, 20 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 13, 6, 125, 337 });
    QRadioButton& RadioButton1 = Kind<QRadioButton>("RadioButton1", 27);
    QRadioButton& RadioButton2 = Kind<QRadioButton>("RadioButton2", 50);
    QCheckBox& CheckBox1 = Kind<QCheckBox>("CheckBox1", 104);
    QCheckBox& CheckBox2 = Kind<QCheckBox>("CheckBox2", 127);
    QCheckBox& CheckBox3 = Kind<QCheckBox>("CheckBox3", 150);
    QCheckBox& CheckBox4 = Kind<QCheckBox>("CheckBox4", 173);
    QCheckBox& CheckBox5 = Kind<QCheckBox>("CheckBox5", 196);
    QCheckBox& CheckBox6 = Kind<QCheckBox>("CheckBox6", 265);
    QCheckBox& CheckBox7 = Kind<QCheckBox>("CheckBox7", 288);
    QRadioButton& RadioButton3 = Kind<QRadioButton>("RadioButton3", 73);
    QCheckBox& CheckBox8 = Kind<QCheckBox>("CheckBox8", 242);
    QCheckBox& CheckBox14 = Kind<QCheckBox>("CheckBox14", 219);
    QCheckBox& CheckBox15 = Kind<QCheckBox>("CheckBox15", 311);
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 147, 6, 242, 195 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 264, 25, 40, 22 }, &GroupBox2);
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 268, 53, 25, 12 }, &GroupBox2);
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 268, 72, 25, 21 }, &GroupBox2);
    QCheckBox& CheckBox9 = Attribute<QCheckBox>("CheckBox9", { 154, 26, 108, 20 });
    QCheckBox& CheckBox10 = Attribute<QCheckBox>("CheckBox10", { 154, 51, 108, 20 });
    QCheckBox& CheckBox11 = Attribute<QCheckBox>("CheckBox11", { 154, 76, 108, 20 });
    QCheckBox& CheckBox12 = Attribute<QCheckBox>("CheckBox12", { 154, 101, 98, 20 });
    QCheckBox& CheckBox13 = Attribute<QCheckBox>("CheckBox13", { 154, 126, 98, 20 });
    QComboBox& PopupMenu1 = Attribute<QComboBox>("PopupMenu1", { 256, 100, 117, 26 });
    QComboBox& PopupMenu2 = Attribute<QComboBox>("PopupMenu2", { 256, 125, 117, 26 });
    QCheckBox& CheckBox16 = Attribute<QCheckBox>("CheckBox16", { 154, 151, 98, 20 });
    QRadioButton& RadioButton8 = Attribute<QRadioButton>("RadioButton8", { 257, 152, 50, 20 });
    QRadioButton& RadioButton9 = Attribute<QRadioButton>("RadioButton9", { 319, 152, 49, 20 });
    QCheckBox& CheckBox17 = Attribute<QCheckBox>("CheckBox17", { 154, 176, 229, 20 });
    QGroupBox& GroupBox3 = Make<QGroupBox>(QStringLiteral("GroupBox3"), { 147, 210, 242, 133 });
    QGroupBox& GroupBox5 = Make<QGroupBox>(QStringLiteral("GroupBox5"), { 153, 276, 230, 62 }, &GroupBox3);
    QRadioButton& RadioButton6 = Make<QRadioButton>(QStringLiteral("RadioButton6"), { 162, 295, 178, 20 }, &GroupBox5);
    QRadioButton& RadioButton7 = Make<QRadioButton>(QStringLiteral("RadioButton7"), { 162, 315, 178, 20 }, &GroupBox5);
    QGroupBox& GroupBox4 = Make<QGroupBox>(QStringLiteral("GroupBox4"), { 153, 219, 230, 62 }, &GroupBox3);
    QRadioButton& RadioButton4 = Make<QRadioButton>(QStringLiteral("RadioButton4"), { 162, 237, 178, 20 }, &GroupBox4);
    QRadioButton& RadioButton5 = Make<QRadioButton>(QStringLiteral("RadioButton5"), { 162, 259, 178, 20 }, &GroupBox4);

    // "All" (true) or "None" (false) chosen or left.
    void AllOrNone_ValueChanged(QRadioButton& button, bool tick);
    void Kind_ValueChanged(QCheckBox& box);
    bool Swatch_MouseDown(vk::Canvas& swatch, int64_t& index, QString& hexColour);
    void PopupMenu2_SelectionChanged();
    void CheckBox16_ValueChanged();

    // The colour a swatch shows for an index and its custom colour text.
    static vk::Color Swatch_Color(int64_t index, const QString& hexColour);

protected:
    void Event_Opening() override;

private:
    template <class C> C& Kind(const char* name, int top)
    {
        return Make<C>(QString::fromLatin1(name), { 20, top, 110, 20 }, &GroupBox1);
    }
    template <class C> C& Attribute(const char* name, const QRect& place)
    {
        return Make<C>(QString::fromLatin1(name), place, &GroupBox2);
    }
    // The ten kind boxes in the order "All" and "None" set them.
    std::array<QCheckBox*, 10> Kinds() const;
    // Replaces the size list's last row by `text`, selected or not, without the list's handler
    // taking it for the user's choice.
    void Last_Size_Row(const QString& text, bool select);
};
