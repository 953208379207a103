#pragma once

// The dimension settings window: the dimension style that the six dimension tools use (the
// single, multiple, angular, measure, radius and diameter tools). It opens on the front drawing's
// style, or on the application's default style with no drawing open, laid out for the current
// tool: the angular tool sees the angle unit and accuracy in place of the length unit, the
// measure tool no offsets, the radius and diameter tools the length L, the text before the value
// and the left / right choice. OK makes the edited style the application's default and hands it
// to the front drawing; Cancel, Escape and the window manager's close button change nothing.
//
// The arrow head, the dash pattern of the witness lines and the text size are edited on the
// window's own copies; every other setting is read back from its control, also from controls that
// the current tool does not show. A pop-up that shows no row (a stored value no row stands for)
// keeps the stored value.

#include "dialogs/construction/Dialog_Choice.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Canvas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class Data_Cote;
class TArrow;
class TPointille;

class DialogPrefCotes : public Dialog_Choice<DialogPrefCotes> {
public:
    DialogPrefCotes();

    // The first group: the diagram, the buttons, the offsets, the unit and accuracy, the arrow
    // head, the font, the size, the thickness and the tolerance frame.
    vk::Canvas& Canvas2 = Make<vk::Canvas>(QStringLiteral("Canvas2"), { 0, 0, 164, 138 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 47, 435, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 163, 435, 70, 20 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 196, 11, 37, 22 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 153, 12, 39, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 236, 12, 40, 20 });
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 196, 35, 37, 22 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 153, 36, 39, 20 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 236, 36, 40, 20 });
    QLineEdit& EditField3 = Make<QLineEdit>(QStringLiteral("EditField3"), { 196, 60, 37, 22 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 153, 61, 39, 20 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 236, 61, 40, 20 });
    QRadioButton& RadioButton1 = Make<QRadioButton>(QStringLiteral("RadioButton1"), { 35, 33, 82, 20 });
    QRadioButton& RadioButton2 = Make<QRadioButton>(QStringLiteral("RadioButton2"), { 35, 57, 82, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 25, 4, 115, 20 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 73, 136, 57, 20 });
    QComboBox& PopupMenu1 = Make<QComboBox>(QStringLiteral("PopupMenu1"), { 138, 136, 120, 26 });
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 3, 166, 127, 20 });
    QComboBox& PopupMenu2 = Make<QComboBox>(QStringLiteral("PopupMenu2"), { 138, 166, 120, 26 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 173, 86, 92, 42 });
    vk::Canvas& CArrows = Make<vk::Canvas>(QStringLiteral("CArrows"), { 177, 103, 84, 20 }, &GroupBox1);
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 73, 196, 57, 20 });
    QComboBox& PopupMenu3 = Make<QComboBox>(QStringLiteral("PopupMenu3"), { 138, 196, 120, 26 });
    QLabel& Label10 = Make<QLabel>(QStringLiteral("Label10"), { 85, 256, 45, 20 });
    QComboBox& PopupMenu4 = Make<QComboBox>(QStringLiteral("PopupMenu4"), { 138, 256, 120, 26 });
    QLabel& Label11 = Make<QLabel>(QStringLiteral("Label11"), { 3, 287, 127, 20 });
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 138, 286, 50, 22 });
    QLabel& Label12 = Make<QLabel>(QStringLiteral("Label12"), { 192, 287, 65, 20 });
    // The tolerance controls lie over their frame on the window itself, so that the frame and
    // they move together when the window is laid out for a tool.
    QGroupBox& GroupBox2 = Make<QGroupBox>(QStringLiteral("GroupBox2"), { 38, 372, 208, 56 });
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 47, 397, 21, 20 });

    // The second group: the rest of the tolerance, the number forms, the angle unit and
    // accuracy, the text style and position, the left / right choice and the witness lines.
    QLineEdit& EditField5 = Make<QLineEdit>(QStringLiteral("EditField5"), { 69, 396, 65, 22 });
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 147, 397, 21, 20 });
    QLineEdit& EditField6 = Make<QLineEdit>(QStringLiteral("EditField6"), { 169, 396, 65, 22 });
    QCheckBox& CheckBox6 = Make<QCheckBox>(QStringLiteral("CheckBox6"), { 42, 345, 103, 20 });
    QComboBox& PopupFraction = Make<QComboBox>(QStringLiteral("PopupFraction"), { 139, 166, 120, 26 });
    QCheckBox& CheckBox4 = Make<QCheckBox>(QStringLiteral("CheckBox4"), { 152, 345, 124, 20 });
    QComboBox& PopupUnitAngle = Make<QComboBox>(QStringLiteral("PopupUnitAngle"), { 318, 136, 120, 26 });
    QComboBox& PopupAccurAngle = Make<QComboBox>(QStringLiteral("PopupAccurAngle"), { 318, 166, 120, 26 });
    QLabel& Label91 = Make<QLabel>(QStringLiteral("Label91"), { 16, 226, 36, 20 });
    QComboBox& PopupPositionText
        = Make<QComboBox>(QStringLiteral("PopupPositionText"), { 138, 226, 120, 26 });
    QLabel& Label13 = Make<QLabel>(QStringLiteral("Label13"), { 108, 29, 12, 20 });
    QRadioButton& RadioButton3 = Make<QRadioButton>(QStringLiteral("RadioButton3"), { 209, 37, 66, 20 });
    QRadioButton& RadioButton4 = Make<QRadioButton>(QStringLiteral("RadioButton4"), { 209, 58, 66, 20 });
    QLabel& Label14 = Make<QLabel>(QStringLiteral("Label14"), { 3, 317, 127, 20 });
    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 138, 317, 120, 20 });

    // The bold (0), italic (1) and underline (2) toggles.
    QToolButton& BevelButtonStyle(int64_t index) const;

    // The window's copies of the style's arrow head and dash pattern, and the size chosen.
    vk::Ref<TArrow> lArrow;
    vk::Ref<TPointille> lPointille;
    int64_t LTextSize = 0;

    // Keeping the controls consistent while the user edits.
    void RadioButton1_ValueChanged();
    void PopupMenu1_SelectionChanged();
    void CheckBox2_ValueChanged();
    void CheckBox3_ValueChanged();
    void PopupUnitAngle_SelectionChanged();
    void PopupMenu4_SelectionChanged();
    void CArrows_MouseDown();
    void Canvas1_MouseDown();
    void Canvas1_Paint(vk::Graphics& g);
    void Canvas2_Paint(vk::Graphics& g);

protected:
    void Event_Opening() override;

private:
    void Affiche_Donnees(const Data_Cote& style);
    void Dispose_Pour_Outil(const Data_Cote& style);
    void Ecrit_Style();
    // Moves the controls under the text rows, and the buttons, up by `dy` and the window with them.
    void Remonte(int dy);

    QButtonGroup mFixedLength { this };
    QButtonGroup mSide { this };
    // Whether the style shown gives angles as many decimals as lengths: the accuracy that a
    // length tool's window shows is then the style's one accuracy, and OK gives it to angles too.
    bool mUneSeulePrecision = false;
    // The font row shown for the style's font: OK keeps the style's own name (such as "System")
    // unless the user chose another row.
    int mRangPoliceOuverte = -1;
};
