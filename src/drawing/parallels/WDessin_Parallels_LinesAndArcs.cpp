// Parallels of lines (composed lines too) and arcs.
//
// A line's parallel is the whole line moved perpendicularly to itself by the offset: onto its
// left-hand side as seen on the screen going from its first point to its second for the
// "in / left" copies (y grows down the screen), onto its right-hand side for the "out / right"
// ones; reversing the line swaps the sides. A line whose two x are exactly equal moves in x only,
// so its copies keep its y exactly. An arc's parallels are concentric: both radii shorter by the
// offset inside, made only while both stay above zero, and longer outside; centre, start angle
// and sweep stay.

#include "drawing/WDessin.h"

#include "drawing/parallels/WDessin_Parallels_Frame.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

void WDessin::DoParalleleLine(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        // side +1 moves by s along (sin a, -cos a), the left-hand normal; -1 the other way.
        const auto copie = [&](double s, double side) {
            const std::shared_ptr<Objet_Dessin> copy = Paralleles::Nouvelle_Copie(*this, index);
            const Objet_Dessin& source = *Liste_Objet(index);
            const double a = Geometrie::Angle2Pt(
                copy->LPointsX(0), copy->LPointsY(0), copy->LPointsX(1), copy->LPointsY(1));
            // Judged on the copy before it moves.
            const bool vertical = copy->LPointsX(0) == source.LPointsX(1);
            const double dx = s * std::sin(a);
            const double dy = s * std::cos(a);
            for (int64_t i = 0; i <= 1; ++i) {
                copy->LPointsX(i) = side > 0 ? source.LPointsX(i) + dx : source.LPointsX(i) - dx;
                if (!vertical)
                    copy->LPointsY(i) = side > 0 ? source.LPointsY(i) - dy : source.LPointsY(i) + dy;
            }
            Paralleles::Termine_Copie(*copy);
        };
        for (int64_t k = 1; k <= nbIn; ++k)
            copie(distIn * static_cast<double>(k), 1.0);
        for (int64_t k = 1; k <= nbOut; ++k)
            copie(distOut * static_cast<double>(k), -1.0);
    }
    VK_CATCH("WDessin:DoParalleleLine")
}

void WDessin::DoParalleleArc(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        const auto copie = [&](double rx, double ry) {
            const std::shared_ptr<Objet_Dessin> copy = Paralleles::Nouvelle_Copie(*this, index);
            copy->LPointsX(1) = rx;
            copy->LPointsY(2) = ry;
            Paralleles::Termine_Copie(*copy);
        };
        for (int64_t k = 1; k <= nbIn; ++k) {
            const Objet_Dessin& source = *Liste_Objet(index);
            const double d = static_cast<double>(k) * distIn;
            const double rx = source.LPointsX(1) - d;
            const double ry = source.LPointsY(2) - d;
            // An inner arc that would vanish is not made; the next k is still tried.
            if (rx > 0.0 && ry > 0.0)
                copie(rx, ry);
        }
        for (int64_t k = 1; k <= nbOut; ++k) {
            const Objet_Dessin& source = *Liste_Objet(index);
            const double d = static_cast<double>(k) * distOut;
            copie(source.LPointsX(1) + d, source.LPointsY(2) + d);
        }
    }
    VK_CATCH("WDessin:DoParalleleArc")
}
