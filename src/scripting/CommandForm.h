#pragma once

// The rules that both command forms follow, the drawing window's command bar and the floating
// command-line window: the shape names with their option index, the entry mode of the second
// point (Module1::Tab_Form_Command), the caption of each of the nine fields and which fields are
// open for a shape, and the keys of field 2 that change the entry mode. Also the folding of the
// typed angles that the form and the typed commands share.

#include "geometry/core/Geometrie_Core.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace CommandForm {

// Shape names compare without regard to letter case, also on their first or last characters.
bool Meme_Nom(const QString& a, const QString& b);
bool Commence_Par(const QString& name, const QString& start);
bool Finit_Par(const QString& name, const QString& end);

// "Line" 0, "Line by center" 1, "Rect" 2, "Rect by center" 3, "Oval" 4, "Oval by center" 5,
// "RdRect" 6, "RdRect by center" 7; every other text -1.
int64_t Option_Command(const QString& shape);

// The captions of fields 0 to 8 for the shape in its present entry mode.
std::array<QString, 9> Captions(const QString& shape);

// The last open field for the shape (fields 0 to it are open); -1 for the empty name.
int64_t Dernier_Champ_Ouvert(const QString& shape);

// The entry-mode key of field 2 (x, d, l and the left and right arrows, codes 28 and 29):
// changes the mode of the shape, has the form relabel its captions, and answers true when the
// key is one of them, whether or not the shape has a mode.
bool Touche_De_Mode(const QString& shape, const QString& key, const std::function<void()>& relabel);

// The width and colours of a shape typed in a form or a command line: the attributes palette's
// width and line colour and no fill, replaced by the non-empty texts of the three consecutive
// fields from `first` (width, line colour, fill colour; colours rounded, a fill colour fills).
// The palette's custom colour texts always go with them.
struct Attributs {
    double width = 0;
    int64_t lineColour = 0;
    int64_t fillColour = 0;
    bool filled = false;
    QString hexLine;
    QString hexBack;
};
Attributs Lit_Attributs(const std::function<QString(int64_t)>& text, int64_t first);

// The box (x1, y1, x2, y2) of the circle whose diameter runs from (x, y) for the length L in the
// direction a (radians).
void Boite_Cercle_Diametre(
    double x, double y, double L, double a, double& x1, double& y1, double& x2, double& y2);

// The typed start angle folded into [0, 360) when negative; 360 or more is kept.
double Angle_Depart(double degrees);
// The sweep folded into (0, 360] when above 360 and into [-360, 0) when below -360.
double Angle_Balayage(double degrees);
// A direction in radians, made non-negative by whole turns of 6.2831853071796.
double Direction_Positive(double radians);
// The typed arc angle in degrees for the drawing's angle unit (1 radians, 3 grades).
double Arc_En_Degres(double typed, int64_t angleUnit);
// The typed direction in radians for the drawing's angle unit (2 degrees, 3 grades).
double Direction_En_Radians(double typed, int64_t angleUnit);

// The turn the typed directions are mirrored and folded with.
using Geometrie::Tour;

} // namespace CommandForm
