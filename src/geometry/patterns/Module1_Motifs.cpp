// The hatch and texture generators: pattern lines over a rectangle.

#include "geometry/patterns/Module1_Motifs.h"

#include "geometry/core/Geometrie_Core.h"
#include "model/styles/THachure.h"
#include "platform/base/ErrorGuard.h"

#include <cmath>

namespace Module1 {

namespace {

using Geometrie::Degres_Par_Radian;

// One line family of a hatch over the box. Each line runs from its first end, which travels
// down the left edge and then along the far horizontal edge, to its second end, which travels
// along the near horizontal edge and then up the right edge; both start at the start corner
// (top left for a rising family, bottom left for a falling one). Every move of a distance d
// along an edge is d / cos φ on a vertical edge and d / |sin φ| on a horizontal one, so that
// neighbouring lines lie exactly d apart.
class Famille_Hachure {
public:
    Famille_Hachure(double xmin, double ymin, double xmax, double ymax, double angle)
        : mXmin(xmin)
        , mYmin(ymin)
        , mXmax(xmax)
        , mYmax(ymax)
    {
        // The direction folded into -90 .. +90 degrees; 90 and 270 fold to +90.
        const double phi = std::atan(std::tan(angle / Degres_Par_Radian));
        mMontante = phi > 0.0;
        mCos = std::cos(phi);
        mSin = std::abs(std::sin(phi));
        const double arrondi = std::round(std::abs(phi) * Degres_Par_Radian);
        const double yDepart = mMontante ? ymin : ymax;
        const double yOppose = mMontante ? ymax : ymin;
        if (arrondi == 0.0) {
            // Horizontal lines: each end keeps to its vertical edge.
            mP1 = { xmin, yDepart, true, false };
            mP2 = { xmax, yDepart, true, false };
        } else if (arrondi == 90.0) {
            // Vertical lines: each end keeps to its horizontal edge.
            mP1 = { xmin, yOppose, false, false };
            mP2 = { xmin, yDepart, false, false };
        } else {
            mP1 = { xmin, yDepart, true, true };
            mP2 = { xmin, yDepart, false, true };
        }
    }

    // Appends the family's lines with first spacing a and second spacing b.
    void Genere(double a, double b, vk::Array<TLine>& lines)
    {
        for (;;) {
            if (!Avance(mP1, a) || !Avance(mP2, a))
                return;
            Ajoute(lines);
            if (b > 0.0) {
                if (!Avance(mP1, b) || !Avance(mP2, b))
                    return;
                Ajoute(lines);
            }
        }
    }

private:
    struct Extremite {
        double x;
        double y;
        bool surBordVertical;
        bool peutTourner; // still on the first edge of a path that turns a corner
    };

    void Ajoute(vk::Array<TLine>& lines) { lines.Append(TLine(mP1.x, mP1.y, mP2.x, mP2.y)); }

    // Moves the end by d along its path; false when the family ends.
    bool Avance(Extremite& p, double d)
    {
        if (p.surBordVertical) {
            const double pas = d / mCos;
            const double y = mMontante ? p.y + pas : p.y - pas;
            if (mMontante ? y < mYmax : y > mYmin) {
                p.y = y;
                return true;
            }
            if (!p.peutTourner)
                return false;
            // Down the left edge round the corner onto the far horizontal edge.
            const double reste = mMontante ? mYmax - p.y : p.y - mYmin;
            const double x = mXmin + (d - reste * mCos) / mSin;
            if (x > mXmax)
                return false;
            p = { x, mMontante ? mYmax : mYmin, false, false };
            return true;
        }
        const double x = p.x + d / mSin;
        if (x < mXmax) {
            p.x = x;
            return true;
        }
        if (!p.peutTourner)
            return false;
        // Along the near horizontal edge round the corner onto the right edge.
        const double monte = (d - (mXmax - p.x) * mSin) / mCos;
        const double y = mMontante ? mYmin + monte : mYmax - monte;
        if (mMontante ? y > mYmax : y < mYmin)
            return false;
        p = { mXmax, y, true, false };
        return true;
    }

    double mXmin;
    double mYmin;
    double mXmax;
    double mYmax;
    bool mMontante = false;
    double mCos = 1.0;
    double mSin = 0.0;
    Extremite mP1 {};
    Extremite mP2 {};
};

// More lines than a family at first spacing a (and second spacing b) can hold over the box:
// no line lies farther from the start corner than the box's width plus its height.
double Borne_Lignes(double xmin, double ymin, double xmax, double ymax, double a, double b)
{
    if (!(a > 0.0))
        return 0.0;
    return ((xmax - xmin) + (ymax - ymin)) / a * (b > 0.0 ? 2.0 : 1.0) + 2.0;
}

} // namespace

vk::Array<TLine> do_HachureRect(
    double xmin, double ymin, double xmax, double ymax, const vk::Ref<THachure>& hatch, double scale)
{
    try {
        vk::Array<TLine> lines;
        const double d1 = hatch->Space1 * scale;
        const double d2 = hatch->Space2 * scale;
        const double d3 = hatch->Space3 * scale;
        const double d4 = hatch->Space4 * scale;
        const double borne1 = Borne_Lignes(xmin, ymin, xmax, ymax, d1, d2);
        const double borne2 = Borne_Lignes(xmin, ymin, xmax, ymax, d3, d4);
        if (!(borne1 + borne2 <= Nb_Max_Lignes_Motif))
            return lines;
        if (d1 > 0.0)
            Famille_Hachure(xmin, ymin, xmax, ymax, hatch->Angle1).Genere(d1, d2, lines);
        if (d3 > 0.0)
            Famille_Hachure(xmin, ymin, xmax, ymax, hatch->Angle2).Genere(d3, d4, lines);
        return lines;
    }
    VK_CATCH("Module1:do_HachureRect", vk::Array<TLine>())
}

vk::Array<TLine> do_TextureRect(
    double xmin, double ymin, double xmax, double ymax, const vk::Ref<TTexture>& texture, double scale)
{
    try {
        vk::Array<TLine> lines;
        const double t = texture->PasdeduplicationX * scale;
        const double u = texture->PasdeduplicationY * scale;
        if (!(t > 0.0) || !(u > 0.0) || !(xmax - xmin > 0.0) || !(ymax - ymin > 0.0))
            return lines;
        const auto& tuile = texture->TabLines;
        // An empty tile gives no line at all, however many tile positions there would be; the
        // positions themselves are counted against the cap before any of them becomes an integer.
        if (tuile.empty())
            return lines;
        const double colonnes = std::trunc((xmax - xmin) / t + 1.0);
        const double rangees = std::trunc((ymax - ymin) / u + 1.0);
        if (!((colonnes + 1.0) * (rangees + 1.0) <= Nb_Max_Lignes_Motif)
            || !((colonnes + 1.0) * (rangees + 1.0) * static_cast<double>(tuile.Count())
                <= Nb_Max_Lignes_Motif))
            return lines;
        const auto lastColumn = static_cast<int64_t>(colonnes);
        const auto lastRow = static_cast<int64_t>(rangees);
        for (int64_t i = 0; i <= lastColumn; ++i) {
            const double x0 = xmin + static_cast<double>(i) * t;
            for (int64_t j = 0; j <= lastRow; ++j) {
                const double y0 = ymin + static_cast<double>(j) * u;
                for (const TLine& l : tuile)
                    lines.Append(TLine(
                        l.Pt1X * scale + x0, l.Pt1Y * scale + y0, l.Pt2X * scale + x0, l.Pt2Y * scale + y0));
            }
        }
        return lines;
    }
    VK_CATCH("Module1:do_TextureRect", vk::Array<TLine>())
}

} // namespace Module1
