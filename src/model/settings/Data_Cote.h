#pragma once

// The dimension style of a drawing: the lengths that place extension and dimension lines, the
// line width, arrow head and dash pattern, the text's font, size, style and position, the unit
// and number format of linear and angular values, the tolerance texts and the prefixes of
// radius and diameter texts.
//
// Holders as for Data_Prefs: the application's defaults (Module1::Gbl_Data_Cote), each drawing
// window's own record (WDessin::w_Data_Cote) and the working copies of the preferences and
// dimension settings windows. Records are copied only with Affecte; copying the object itself
// is not allowed, since it would share the arrow head and the dash pattern.
//
// Lengths called "pixels" are drawing units at zoom 1, as the windows label them.

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>

class TArrow;
class TPointille;

class Data_Cote {
public:
    // Every field at its default, with the record's own arrow head (an open arrow of type 1,
    // both lengths 2, one copy, not filled) and its own new dash pattern.
    Data_Cote();

    Data_Cote(const Data_Cote&) = delete;
    Data_Cote& operator=(const Data_Cote&) = delete;

    bool Cote_AfficheU = false; // linear dimension texts carry the unit's name
    bool Cote_Flag_nozero = false; // trailing zeros of the decimal part are dropped
    bool Cote_Flag_Tournetexte = true; // the text is turned along the dimension line
    vk::Ref<TArrow> Cote_Fleche; // arrow head of dimension lines; the record's own, never nil
    int64_t Cote_Frac_Denominator = 64; // denominator of fractional feet-and-inches and inches
    int64_t Cote_L1 = 5; // first placement length, pixels
    int64_t Cote_L2 = 15; // second placement length, pixels
    int64_t Cote_L3 = 0; // third placement length, pixels
    bool Cote_L2Fixed = true; // Cote_L2 is the fixed length; Cote_L3 when false
    double Cote_LineSize = 0.25; // width of dimension lines, pixels
    int64_t Cote_Nb_virgule = 4; // decimals of linear values, 0 to 6
    QString Cote_TextFont = QStringLiteral("System"); // font of dimension texts
    int64_t Cote_TextSize = 10; // size of dimension texts, points
    // Tolerance mode: 0 none; 1 Cote_Tolerance_String1 after the value; 2 both texts beside
    // the value, with room left for them.
    int64_t Cote_Tolerance = 0;
    QString Cote_Tolerance_String1;
    QString Cote_Tolerance_String2;
    double Cote_Unite = 1.0; // unit of linear values, coded as Data_Prefs::unite
    int64_t Angle_Unite = 2; // unit of angular values: 1 radians, 2 degrees, 3 grades
    // Decimals of angular values 0 to 6; 7 degrees and minutes, 8 degrees, minutes and seconds.
    int64_t Angle_Nb_virgule = 4;
    bool Angle_AfficheU = true; // angular texts carry the unit sign
    // Text style: 0 plain, else 2 for bold plus 3 for italic plus 4 for underlined.
    int64_t Cote_Option1 = 0;
    int64_t Cote_Text_Pos = 0; // text against the dimension line: 0 above, 1 centre, 2 below
    QString Cote_AdText_R = QStringLiteral("R = "); // prefix of radius texts
    QString Cote_AdText_D = QStringLiteral("D = "); // prefix of diameter texts
    int64_t Cote_L4 = 20; // placement length of radius and diameter dimensions, pixels
    bool Cote_Flag_RD_G = false; // radius and diameter dimensions on the left; right when false
    // Dash pattern of dimension lines; the record's own, never nil. Affecte leaves it alone:
    // the drawing's dimension-style set-up and the dimension settings window copy it apart.
    vk::Ref<TPointille> mPointille;

    // Copies the source's values into this record, the arrow head into this record's own head;
    // the dash pattern stays as it was. A nil source raises vk::NilObjectException before
    // anything is copied; the record itself as source changes nothing.
    void Affecte(const vk::Ref<Data_Cote>& source);
};
