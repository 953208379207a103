#pragma once

// The hatch window ("Hatches..."): the 20 hatches of the application's hatch table as swatches,
// the two line families of one hatch in six fields (an angle and two spacings each), the width
// of hatch and texture lines, a scale, and a preview of the hatch the fields describe.
//
// Two roles, chosen by Module1::Fl_Edit_Table before the window is made:
// - editing the table ("Apply"/"Close", no scale): Apply writes the fields into the entry shown,
//   angles back in degrees, and repaints its swatch; the window stays until Close;
// - choosing a hatch for the front drawing's selection ("OK"/"Cancel"): OK turns the fields into
//   the six values, the spacings times the scale (0 or less, or no number, counts as 1), sets
//   IsOK and hides the window; a double-click on a swatch does the same without the scale. The
//   opener reads Angle1, Space1, Space2, Angle2, Space3, Space4: angles in radians within
//   -pi/2 .. pi/2 (a family of lines is the same half a turn on), spacings in pixels.
//
// A click on a swatch loads its entry into the six fields; each activation of the window loads
// the entry shown again, in the front drawing's angle unit (radians, degrees or grades; any other
// code counts as degrees), so text typed and not applied is replaced. The width field goes into
// Module1::Ep_Hatch_Texture whenever the preview paints and whenever the fields are taken.
//
// Return presses PushButton1; Escape and the close box press PushButton3 (Close or Cancel).

#include "dialogs/base/Dialog_Window.h"
#include "platform/graphics/Canvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

namespace vk {
class Graphics;
}

class DialogHachure : public Dialog_Single<DialogHachure> {
public:
    DialogHachure();

    static constexpr int64_t Nb_Hachures = 20;

    // The hatch in hand: angles in degrees while loaded from the table, in radians once the
    // fields are taken; spacings in pixels.
    double Angle1 = 0;
    double Space1 = 0;
    double Space2 = 0;
    double Angle2 = 0;
    double Space3 = 0;
    double Space4 = 0;
    // Units of the angle unit in one degree, and its code (1 radians, 2 degrees, 3 grades).
    double Coef_UAngle = 0;
    int64_t SUnite_angle = 0;
    // The entry of the hatch table shown in the fields, and highlighted among the swatches.
    int64_t Selected = 0;

    vk::Canvas& Canvas1 = Make<vk::Canvas>(QStringLiteral("Canvas1"), { 139, 8, 114, 150 }, nullptr, -1,
        QStringLiteral("DialogHachure:Canvas1"));
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 312, 136, 70, 20 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 265, 113, 88, 20 });
    QLabel& Label9 = Make<QLabel>(QStringLiteral("Label9"), { 257, 10, 60, 20 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 320, 9, 45, 22 });
    QLabel& Label10 = Make<QLabel>(QStringLiteral("Label10"), { 477, 10, 44, 20 });
    QLabel& Label11 = Make<QLabel>(QStringLiteral("Label11"), { 257, 36, 60, 20 });
    QLineEdit& EditField2 = Make<QLineEdit>(QStringLiteral("EditField2"), { 320, 35, 45, 22 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 477, 36, 44, 20 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 257, 62, 60, 20 });
    QLineEdit& EditField3 = Make<QLineEdit>(QStringLiteral("EditField3"), { 320, 61, 45, 22 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 377, 91, 48, 20 });
    QLineEdit& EditField4 = Make<QLineEdit>(QStringLiteral("EditField4"), { 428, 90, 45, 22 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 477, 62, 44, 20 });
    QLabel& Label8 = Make<QLabel>(QStringLiteral("Label8"), { 477, 91, 44, 20 });
    QPushButton& PushButton3 = Make<QPushButton>(QStringLiteral("PushButton3"), { 395, 136, 70, 20 });
    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 365, 10, 60, 20 });
    QLineEdit& TextField1 = Make<QLineEdit>(QStringLiteral("TextField1"), { 428, 9, 45, 22 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 365, 36, 60, 20 });
    QLineEdit& TextField2 = Make<QLineEdit>(QStringLiteral("TextField2"), { 428, 35, 45, 22 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 365, 62, 60, 20 });
    QLineEdit& TextField3 = Make<QLineEdit>(QStringLiteral("TextField3"), { 428, 61, 45, 22 });
    QLineEdit& TextField4 = Make<QLineEdit>(QStringLiteral("TextField4"), { 325, 90, 40, 22 });
    QLabel& Label12 = Make<QLabel>(QStringLiteral("Label12"), { 273, 91, 48, 20 });

    // Swatch i shows entry i of the hatch table.
    vk::Canvas& CTab_H(int64_t index) const { return Control<vk::Canvas>(QStringLiteral("CTab_H"), index); }

    bool CTab_H_MouseDown(int64_t index);
    void CTab_H_Paint(int64_t index, vk::Graphics& g);
    void CTab_H_DoublePressed();
    void Canvas1_Paint(vk::Graphics& g);
    void PushButton1_Pressed();
    void PushButton3_Pressed();

    // The angle an angle field reads as, in radians within -pi/2 .. pi/2.
    double Lit_Angle(const QLineEdit& field) const;

protected:
    void Event_Opening() override;
    void Event_Activate() override;
    void Event_MouseEnter() override;

private:
    // Entry `index` of the hatch table into the six values, angles in degrees.
    void Charge(int64_t index);
    // The six values into their fields, the angles in the angle unit.
    void Affiche_Angles();
    void Affiche_Espacements();
    // The fields into the six values and the line width, the spacings times `scale`.
    void Prend_Les_Champs(double scale);
};
