#pragma once

// The options window of a DXF or DWG import, "Options DWG-DXF": the drawing scale 1 / N, the unit
// of the file's coordinates, the size the drawing will have on paper (in metres, refreshed at each
// keystroke and unit change) and six options. OK hides the window only for an N from Echelle_Min
// to Echelle_Max and sets IsOK; Cancel (Escape, the close box a window manager draws) hides it
// with IsOK false, and the import opens nothing. Its opener (the pre-scan) reads the controls and
// closes the window, so that each import starts from a fresh one (scale 1, metres, the first three
// options ticked); the pre-scan then selects the unit the file's header names, where it names one
// of the menu's, and proposes the scale the program recorded in the file when it wrote it.
//
// The size line reads the extents globals in file units, not yet scaled, which the pre-scan sets
// before it makes the window: the header's extents, or the span of the file's entities when the
// header gives none.

#include "dialogs/base/Dialog_Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

class DialogDXF : public Dialog_Single<DialogDXF> {
public:
    DialogDXF();

    QLabel& Label1 = Make<QLabel>(QStringLiteral("Label1"), { 28, 81, 103, 16 });
    QLineEdit& EditField1 = Make<QLineEdit>(QStringLiteral("EditField1"), { 188, 78, 45, 22 });
    QPushButton& PushButton1 = Make<QPushButton>(QStringLiteral("PushButton1"), { 55, 304, 70, 20 });
    QLabel& Label2 = Make<QLabel>(QStringLiteral("Label2"), { 11, 111, 121, 16 });
    QComboBox& PopupMenu1 = Make<QComboBox>(QStringLiteral("PopupMenu1"), { 138, 110, 105, 28 });
    QLabel& Label3 = Make<QLabel>(QStringLiteral("Label3"), { 138, 81, 45, 16 });
    QCheckBox& CheckBox1 = Make<QCheckBox>(QStringLiteral("CheckBox1"), { 20, 146, 247, 22 });
    QLabel& Label4 = Make<QLabel>(QStringLiteral("Label4"), { 0, 11, 146, 20 });
    QLabel& Label5 = Make<QLabel>(QStringLiteral("Label5"), { 154, 11, 70, 20 });
    QLabel& Label6 = Make<QLabel>(QStringLiteral("Label6"), { 230, 11, 20, 20 });
    QLabel& Label7 = Make<QLabel>(QStringLiteral("Label7"), { 20, 37, 230, 34 });
    QCheckBox& CheckBox2 = Make<QCheckBox>(QStringLiteral("CheckBox2"), { 20, 196, 247, 22 });
    QCheckBox& CheckBox3 = Make<QCheckBox>(QStringLiteral("CheckBox3"), { 20, 221, 247, 22 });
    QCheckBox& CheckBox4 = Make<QCheckBox>(QStringLiteral("CheckBox4"), { 20, 171, 247, 22 });
    QCheckBox& CheckBox5 = Make<QCheckBox>(QStringLiteral("CheckBox5"), { 20, 246, 247, 22 });
    QCheckBox& CheckBox6 = Make<QCheckBox>(QStringLiteral("CheckBox6"), { 20, 271, 247, 22 });
    QPushButton& PushButton2 = Make<QPushButton>(QStringLiteral("PushButton2"), { 145, 304, 70, 20 });

    // A value per metre given per file unit of a row of PopupMenu1 (metres, centimetres,
    // millimetres, decimal feet, decimal inches): times 100 or 1000, or divided by 0.3048 or
    // 0.0254; unchanged for any other row.
    static double En_Unites(double value, int row);
    // The row of PopupMenu1 for a unit code of a DXF header's $INSUNITS (1 inches, 2 feet,
    // 4 millimetres, 5 centimetres, 6 metres); 0, metres, for the units the menu does not offer.
    static int Ligne_Unite(int64_t code);
    // The drawing's unit (a code of Data_Prefs::unite) for a row of PopupMenu1: the file's unit,
    // so that the drawing shows its lengths as the file gave them.
    static double Unite_Dessin(int row);
    // The scale N as typed, read in the user's notation; 0 when the text holds no number.
    double Echelle() const;
    // The scales OK takes: a chip's 1000000 : 1 to a map of the world's 1 : 1000000000.
    static constexpr double Echelle_Min = 1e-6;
    static constexpr double Echelle_Max = 1e9;

    // Writes the size on paper into Label5: the extents divided by N times the unit, in metres,
    // with at most two decimals; empty while N reads as 0 or less.
    void Affiche_Dim();
    // The proposed scale: N in the field, selected so that typing replaces it.
    void ProposeScale(double scale);
    void PushButton1_Pressed();

protected:
    void Event_Opening() override;
};
