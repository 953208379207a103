// The Bezier path's handles: grabbing a control entry (and doubling an anchor with Alt), drawing
// the handles with the marker of the current anchor, dragging a grabbed entry, and the drag that
// shapes the last segments while the Bezier tool draws a new path.

#include "model/pointlists/Objet_Bezier.h"

#include "common/Contexte_Dessin.h"
#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_Poignees.h"
#include "geometry/containment/Geometrie_PointInBox.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Poignees.h"
#include "model/object/Palette_Affichage.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"

#include <QScopeGuard>

namespace {

// The anchor of the triple that holds entry i (for any sign of i).
int64_t Ancre_De(int64_t i)
{
    const int64_t triple = i >= 0 ? i / 3 : -((-i + 2) / 3);
    return 3 * triple + 1;
}

bool En_Creation(const Contexte_Dessin& contexte = Contexte_Dessin_Courant())
{
    return contexte.ouvert && contexte.fl_Create;
}

} // namespace

bool Objet_Bezier::Clic_On_Poignees(double x, double y, double tolerance)
{
    try {
        isModif = false;
        SetHandle(-1, -1);
        // The first and the last entries shape nothing and are never grabbed.
        const int64_t last = mPtsX.LastIndex();
        for (int64_t i = 1; i <= last - 1; ++i) {
            if (!Geometrie::Test_Point_In_Box(x, y, mPtsX(i) - tolerance, mPtsY(i) - tolerance,
                    mPtsX(i) + tolerance, mPtsY(i) + tolerance))
                continue;
            isModif = true;
            SetHandle(i, i);
            if (Palette_Affichage::Edition_Faite())
                Palette_Affichage::Edition().SegmentEdit = i;
            if (Module1::Is_Option_Key() && Ancre_De(i) == i) {
                // The anchor's triple stands twice; the drag pulls out the first copy, so a new
                // anchor comes in just before the pressed one.
                mPtsX.ResizeTo(last + 3);
                mPtsY.ResizeTo(last + 3);
                for (int64_t j = last + 3; j >= i + 2; --j) {
                    mPtsX(j) = mPtsX(j - 3);
                    mPtsY(j) = mPtsY(j - 3);
                }
                CalculCubicBezier();
            }
            return true;
        }
        return false;
    }
    VK_CATCH("Objet_Bezier:Clic_on_Poignees", false)
}

void Objet_Bezier::Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom)
{
    try {
        const int64_t U = mPtsX.LastIndex();
        // A path without a full triple has no handle to show.
        if (U >= 2) {
            // Handles and control lines have their own thin solid pen, whatever the curve's.
            g.SaveState();
            const auto restore = qScopeGuard([&g] { g.RestoreState(); });
            g.SetPenSize(1);
            g.SetLineDash(vk::Array<double>());
            const vk::Color colour = Couleur_Poignees(*this);
            const vk::Color contrast = Contraste_Poignees();
            const auto ecran
                = [&](int64_t i) { return Point_Ecran(QPointF(mPtsX(i), mPtsY(i)), dx, dy, zoom); };
            const int64_t lastAnchor = Toutes_Poignees(*this, zoom) ? U - 1 : 1;
            for (int64_t i = 1; i <= lastAnchor; i += 3) {
                const QPointF in = ecran(i - 1), out = ecran(i + 1), anchor = ecran(i);
                Module1::Draw_Poignee_Color(g, in.x(), in.y(), 0.0, zoom, colour);
                Module1::Draw_Poignee_Color(g, out.x(), out.y(), 0.0, zoom, colour);
                g.SetDrawingColor(colour);
                g.DrawLine(in.x(), in.y(), out.x(), out.y());
                Module1::Draw_Poignee(g, anchor.x(), anchor.y(), 0.0, zoom, colour);
            }
            int64_t current
                = Palette_Affichage::Edition_Faite() ? Palette_Affichage::Edition().SegmentEdit : 1;
            if (current > U - 1 || current < 1)
                current = 1;
            const int64_t anchor = std::max<int64_t>(Ancre_De(current), 1);
            Marque_Poignee_Courante(g, ecran(anchor), colour, contrast);
        }
        isSelected = true;
    }
    VK_CATCH("Objet_Bezier:Dessine_Poignees")
}

void Objet_Bezier::Modifie(double x, double y)
{
    try {
        if (Refuse_Si_Verrouille())
            return;
        if (En_Creation()) {
            Suit_Creation(x, y);
        } else if (HandleX() == HandleY()) {
            const int64_t i = HandleX();
            const int64_t e = Ancre_De(i);
            const int64_t U = mPtsX.LastIndex();
            if (e == i) {
                // The anchor takes both its controls along.
                double dxAnchor = 0.0, dyAnchor = 0.0;
                if (i > 0 && i < U) {
                    dxAnchor = x - mPtsX(i);
                    mPtsX(i) = x;
                }
                if (HandleY() > 0 && HandleY() < mPtsY.LastIndex()) {
                    dyAnchor = y - mPtsY(i);
                    mPtsY(i) = y;
                }
                if (dxAnchor != 0.0) {
                    mPtsX(i - 1) += dxAnchor;
                    mPtsX(i + 1) += dxAnchor;
                }
                if (dyAnchor != 0.0) {
                    mPtsY(i - 1) += dyAnchor;
                    mPtsY(i + 1) += dyAnchor;
                }
                CalculCubicBezier(i - 3, i + 3);
            } else if (e >= 1 && e < U) {
                // The opposite control turns to stay in line with the dragged one through the
                // anchor, keeping its own length.
                const int64_t m = i < e ? e + 1 : e - 1;
                const double ax = mPtsX(e), ay = mPtsY(e);
                const double v = Geometrie::Distance(ax, ay, mPtsX(m), mPtsY(m));
                mPtsX(i) = x;
                mPtsY(i) = y;
                const double u = Geometrie::Distance(ax, ay, x, y);
                // On the anchor the dragged control gives no direction: the other stays put.
                if (u > 0.0) {
                    mPtsX(m) = ax - (x - ax) / u * v;
                    mPtsY(m) = ay - (y - ay) / u * v;
                }
                CalculCubicBezier(e - 3, e + 3);
            }
        }
        Min_Max();
    }
    VK_CATCH("Objet_Bezier:Modifie")
}

void Objet_Bezier::Modifie_Contraint(double x, double y)
{
    Modifie(x, y);
}

// The last anchor and its outgoing control follow the pointer; its incoming control lies on the
// chord to the previous anchor, a quarter of the chord (at least Poignee_Min) from the pointer;
// the previous anchor gets a smooth tangent parallel to the chord from the anchor before it to
// the pointer. Coincident points give no direction: the controls they would aim stay put.
void Objet_Bezier::Suit_Creation(double x, double y)
{
    const int64_t f = mPtsX.LastIndex() - 1;
    mPtsX(f) = x;
    mPtsY(f) = y;
    mPtsX(f + 1) = x;
    mPtsY(f + 1) = y;
    const auto longueur = [](double d) { return d / 4.0 > Poignee_Min ? d / 4.0 : Poignee_Min; };
    if (f - 3 >= 0) {
        const double g = Geometrie::Distance(x, y, mPtsX(f - 3), mPtsY(f - 3));
        const double t = longueur(g);
        if (g > 0.0) {
            mPtsX(f - 1) = x + (mPtsX(f - 3) - x) * t / g;
            mPtsY(f - 1) = y + (mPtsY(f - 3) - y) * t / g;
        }
        if (f - 6 >= 0) {
            const double w
                = longueur(Geometrie::Distance(mPtsX(f - 6), mPtsY(f - 6), mPtsX(f - 3), mPtsY(f - 3)));
            const double J = Geometrie::Distance(mPtsX(f - 6), mPtsY(f - 6), x, y);
            if (J > 0.0) {
                mPtsX(f - 4) = mPtsX(f - 3) + (mPtsX(f - 6) - x) * w / J;
                mPtsY(f - 4) = mPtsY(f - 3) + (mPtsY(f - 6) - y) * w / J;
                mPtsX(f - 2) = mPtsX(f - 3) + (x - mPtsX(f - 6)) * t / J;
                mPtsY(f - 2) = mPtsY(f - 3) + (y - mPtsY(f - 6)) * t / J;
            }
        }
    }
    CalculCubicBezier(f - 6, f);
}
