// The circular copy: copies of the selection spread evenly over an angle on the circle through
// the selection's centre about a centre point, and optionally on further concentric circles whose
// radius grows by a step and whose starting angle turns by a shift, each growing by an increment
// of its own from one circle to the next. Its values are those of the duplicate-and-move window's
// circular page; the centre comes from the typed fields or from a click (WDessin_DuplicateAndMove.cpp
// and the canvas), which also end the command.
//
// Every copy is a copy of a source object, never of an earlier copy, placed so that the centre of
// the set's bounds lands on its place on the circle; with "Rotate copies" it is turned, as one
// block about that place, by the angle between its place and the sources' own place, so that the
// copies form a rotational pattern. Angles are radians from the +x axis towards +y (clockwise on
// the screen, y growing downwards).

#include "drawing/WDessin.h"

#include "common/Module1_Entry.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/transform/DialogMove.h"
#include "drawing/transform/Serie_Copies.h"
#include "drawing/transform/Transform_Entries.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <cmath>

using namespace Transform_Entries;

void WDessin::DoDuplicCircular(double x, double y)
{
    try {
        const Data_Prefs& prefs = *w_Data_Prefs;
        double scale = 0, factor = 0;
        Module1::Calcul_Coef_Unite(scale, factor, prefs.unite, prefs.echelle, true);
        const auto unit = static_cast<int64_t>(prefs.unite);
        const DialogMove& dialog = DialogMove::Instance();
        const auto length = [&](const QLineEdit& field) {
            return Module1::Evalue_Str(0, field.text(), scale, factor, 0, unit);
        };
        const auto angle
            = [&](const QLineEdit& field) { return En_Radians(vk::CDbl(field.text()), prefs.unite_Angle); };

        const double n = Compte(dialog.EditField13.text());
        if (n < 1) {
            Deselect_All(false);
            return;
        }
        const double m = Compte(dialog.EditField16.text());
        const double sweep = angle(dialog.EditField14);
        double shift = angle(dialog.EditField18);
        double radiusStep = length(dialog.EditField17);
        const double shiftIncrement = angle(dialog.EditField29);
        const double radiusIncrement = length(dialog.EditField28);
        const bool turn = dialog.CheckBox2.isChecked();
        const double circles = m < 1 ? 0 : m;
        if (!Finies({ x, y, sweep, shift, radiusStep, shiftIncrement, radiusIncrement })
            || !Copies_Permises(n + circles * (n + 1), NbSelected))
            return;

        const auto count = static_cast<int64_t>(n);
        const double step = sweep / n;
        Calcul_RectSelect(true);
        const Objet_Dessin& frame = *Liste_Objet(0);
        const double cx = (frame.LPointsX(0) + frame.LPointsX(1)) * 0.5;
        const double cy = (frame.LPointsY(0) + frame.LPointsY(1)) * 0.5;
        // The first circle passes through the sources' centre, at the sources' own angle.
        double radius = Geometrie::Distance(x, y, cx, cy);
        double start = Geometrie::Angle2Pt(x, y, cx, cy);
        const double sourcesAngle = start;

        Serie_Copies serie(*this);
        // Nothing to copy makes no circles, however many were asked for.
        const int64_t last = serie.Taille() > 0 ? static_cast<int64_t>(circles) : -1;
        for (int64_t circle = 0; circle <= last; ++circle) {
            // The sources hold place 0 of the first circle; every further circle has its own.
            for (int64_t k = circle == 0 ? 1 : 0; k <= count; ++k) {
                serie.Reprend_Sources();
                serie.Duplique();
                const double theta = start + static_cast<double>(k) * step;
                serie.Deplace(x - cx + radius * std::cos(theta), y - cy + radius * std::sin(theta));
                if (turn)
                    serie.Tourne(theta - sourcesAngle);
            }
            radius += radiusStep;
            radiusStep += radiusIncrement;
            start += shift;
            shift += shiftIncrement;
        }
        serie.File(false);
        Deselect_All(false);
    }
    VK_CATCH("WDessin:DoDuplicCircular")
}
