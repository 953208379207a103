#pragma once

// The list of constraint angles that the constrained-line tools and the constrained dragging of
// points snap to: up to nine angles shown in the front drawing's angle unit (the defaults' with
// no drawing open). OK writes them back into the list in degrees, folded into 0 to 180, sorted and
// without repeats (see Module1_ConstraintAngles.h); Cancel leaves the list. Return presses OK and
// Escape Cancel; the window has no close box.

#include "dialogs/construction/Dialog_Choice.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class DialogConstrainAngles : public Dialog_Choice<DialogConstrainAngles> {
public:
    DialogConstrainAngles();

    // Field `index` (0 to 8: three rows of three, left to right), or null.
    QLineEdit* EditAngle(int64_t index) const;

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 20, 6, 220, 45 });
    QGroupBox& GroupBox1 = Make<QGroupBox>(QStringLiteral("GroupBox1"), { 20, 54, 220, 108 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 40, 172, 70, 20 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 150, 172, 70, 20 });

    double Coef_UAngle = 0.0; // display units per degree
    int64_t SUnite_angle = 0; // 1 radians, 2 degrees, 3 grades

    void Affiche_Donnees();
    void Lit_Donnees();

protected:
    void Event_Opening() override;
};
