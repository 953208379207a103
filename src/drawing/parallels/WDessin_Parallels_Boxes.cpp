// Parallels of ovals, rectangles and rounded rectangles: the same box about the same centre and
// at the same angle, each side moved by the offset along its normal, inward for the "in / left"
// copies and outward for the "out / right" ones. The corners move in the box's own frame, before
// its turn, so the rotation never enters. There is no lower limit: once an inner offset passes
// half a side the two corners cross, the box's Min_Max puts them back in order and the copy
// grows again on that axis. An oval's copy is the oval inscribed in its box (exact for a circle,
// at the ends of the axes for an ellipse); a rounded rectangle's corner diameters change by twice
// the offset, so that its corner arcs stay concentric. They are stored as computed, below zero
// too: the outline and the measures limit them to the box.

#include "drawing/WDessin.h"

#include "drawing/parallels/WDessin_Parallels_Frame.h"
#include "model/boxes/Objet_RRect.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

namespace {

// The copy's two coordinates on one axis, from the source's c0 and c1, moved inward by e (outward
// with `inner` false). Equal coordinates count as the reversed order.
void Decale_Axe(double c0, double c1, double e, bool inner, double& out0, double& out1)
{
    const bool growing = c0 < c1;
    const double toward = inner == growing ? e : -e;
    out0 = c0 + toward;
    out1 = c1 - toward;
}

// The box parallels of object `index`; `diameters` changes a rounded rectangle's corners too.
void Paralleles_Boite(
    WDessin& w, int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut, bool diameters)
{
    const auto copie = [&](double e, bool inner, double diameterChange) {
        const std::shared_ptr<Objet_Dessin> copy = Paralleles::Nouvelle_Copie(w, index);
        const Objet_Dessin& source = *w.Liste_Objet(index);
        Decale_Axe(source.LPointsX(0), source.LPointsX(1), e, inner, copy->LPointsX(0), copy->LPointsX(1));
        Decale_Axe(source.LPointsY(0), source.LPointsY(1), e, inner, copy->LPointsY(0), copy->LPointsY(1));
        if (diameters) {
            auto& rounded = dynamic_cast<Objet_RRect&>(*copy);
            rounded.Diam1 += diameterChange;
            rounded.Diam2 += diameterChange;
        }
        Paralleles::Termine_Copie(*copy);
    };
    for (int64_t k = 1; k <= nbIn; ++k) {
        const double kd = static_cast<double>(k);
        copie(distIn * kd, true, -((2.0 * distIn) * kd));
    }
    for (int64_t k = 1; k <= nbOut; ++k) {
        const double kd = static_cast<double>(k);
        copie(distOut * kd, false, (2.0 * distOut) * kd);
    }
}

} // namespace

void WDessin::DoParalleleOval(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        Paralleles_Boite(*this, index, nbIn, distIn, nbOut, distOut, false);
    }
    VK_CATCH("WDessin:DoParalleleOval")
}

void WDessin::DoParalleleRect(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        Paralleles_Boite(*this, index, nbIn, distIn, nbOut, distOut, false);
    }
    VK_CATCH("WDessin:DoParalleleRect")
}

void WDessin::DoParalleleRRect(int64_t index, int64_t nbIn, double distIn, int64_t nbOut, double distOut)
{
    try {
        Paralleles_Boite(*this, index, nbIn, distIn, nbOut, distOut, true);
    }
    VK_CATCH("WDessin:DoParalleleRRect")
}
