// The composed line's layout and drawing: the model's width, the pieces laid along the line, and
// the pieces drawn.
//
// Model coordinates: x along the line from the start of one period (0 to baseLength), y across
// it (0 on the line). A piece is a copy of a model object translated so that the model's origin
// falls on the line's first point P0 (shifted along x by its period), spread across the line to
// the drawn width, then turned about P0 onto the line's direction.

#include "model/composed/Objet_ComposedLine.h"

#include "common/Module1_Globals.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace {

// The four numbers that place a model object: a plain line's two ends in their order (x1 may be
// below x0), any other object's bounds.
struct Etendue {
    double x0, y0, x1, y1;
};

Etendue Etendue_De(Objet_Dessin& o)
{
    if (o.Return_type() == Code_Objet::Line)
        return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
    return { o.Min_x, o.Min_y, o.Max_x, o.Max_y };
}

bool Est_Ligne(const Objet_Dessin& o)
{
    return dynamic_cast<const Objet_Line*>(&o) != nullptr;
}

// A fresh, unlocked copy of a model object: pieces are moved and turned whatever the model's
// lock says.
vk::Ref<Objet_Dessin> Copie_Libre(const vk::Ref<Objet_Dessin>& o)
{
    vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(o);
    copy->isLocked = false;
    return copy;
}

void Pose_Ligne(Objet_Dessin& line, double xa, double ya, double xb, double yb)
{
    line.LPointsX(0) = xa;
    line.LPointsY(0) = ya;
    line.LPointsX(1) = xb;
    line.LPointsY(1) = yb;
    line.Min_Max();
}

// Half the height of a model object.
double Demi_Hauteur(const Objet_Dessin& o)
{
    return (o.Max_y - o.Min_y) / 2.0;
}

// How many pieces the layout gives for a segment of r periods: an upper bound, in doubles so that
// a huge r cannot overflow.
double Pieces_Prevues(const vk::Array<int64_t>& options, int64_t count, double r)
{
    double total = 0.0;
    for (int64_t j = 0; j < count; ++j) {
        const int64_t o = j <= options.LastIndex() ? options(j) : 0;
        if (o == 2)
            total += std::floor(r) + 1.0;
        else if (o == 3)
            total += std::round(r);
        else
            total += 1.0;
    }
    return total;
}

} // namespace

double Objet_ComposedLine::CalcLargeurModel()
{
    if (listObjects.Count() == 0) {
        largModelCL = 0.0;
        indObjMinY = 0;
        indObjMaxY = 0;
        if (largDrawnCL <= 0.0)
            largDrawnCL = 0.0;
        return 0.0;
    }
    // The indices are not reset: ties keep the earlier object, and object 0 is named by 0.
    if (indObjMinY < 0 || indObjMinY > listObjects.LastIndex())
        indObjMinY = 0;
    if (indObjMaxY < 0 || indObjMaxY > listObjects.LastIndex())
        indObjMaxY = 0;
    double minY = listObjects(0)->Min_y;
    double maxY = listObjects(0)->Max_y;
    for (int64_t i = 1; i <= listObjects.LastIndex(); ++i) {
        const Objet_Dessin& o = *listObjects(i);
        if (o.Min_y < minY) {
            minY = o.Min_y;
            indObjMinY = i;
        }
        if (o.Max_y > maxY) {
            maxY = o.Max_y;
            indObjMaxY = i;
        }
    }
    largModelCL = maxY - minY;
    if (largDrawnCL <= 0.0)
        largDrawnCL = maxY - minY;
    return std::max(std::abs(maxY), std::abs(minY));
}

Objet_ComposedLine::Cle_Disposition Objet_ComposedLine::Cle_Actuelle() const
{
    Cle_Disposition key;
    key.faite = true;
    key.x0 = LPointsX(0);
    key.y0 = LPointsY(0);
    key.x1 = LPointsX(1);
    key.y1 = LPointsY(1);
    key.base = baseLength;
    key.drawn = largDrawnCL;
    key.echelle = Ech_Obj;
    key.layer = Num_Layer;
    key.options.assign(optionObjects.begin(), optionObjects.end());
    for (const vk::Ref<Objet_Dessin>& o : listObjects)
        key.model.push_back(o.get());
    return key;
}

void Objet_ComposedLine::Pieces_A_Jour()
{
    if (!(mCle == Cle_Actuelle()))
        Calcule_Pieces();
}

void Objet_ComposedLine::Calcule_Pieces()
{
    const double B = baseLength;
    if (!(B > 0.0))
        return;
    if (largModelCL < 0.0 || indObjMinY > listObjects.LastIndex() || indObjMaxY > listObjects.LastIndex())
        CalcLargeurModel();
    drawnObjects.RemoveAll();
    mTrop_De_Pieces = false;
    // The key is taken before the layout: a width that step 4 gives up is part of the next key.
    const double X0 = LPointsX(0);
    const double Y0 = LPointsY(0);
    const double L = Longueur_Objet(1.0);
    const double theta = Geometrie::Angle2Pt(X0, Y0, LPointsX(1), LPointsY(1));
    const double r = L / B;
    const int64_t count = listObjects.Count();
    if (count == 0 || !std::isfinite(r)) {
        mCle = Cle_Actuelle();
        return;
    }
    if (Pieces_Prevues(optionObjects, count, r) > static_cast<double>(Pieces_Maximum)) {
        mTrop_De_Pieces = true;
        mCle = Cle_Actuelle();
        static bool signale = false;
        if (!signale) {
            signale = true;
            const vk::RuntimeException e(QStringLiteral(
                "A composite line would be drawn with more than %1 pieces: it is drawn as a plain line.")
                                             .arg(Pieces_Maximum));
            vk::reportError(&e, QStringLiteral("Objet_ComposedLine:Dessine"));
        }
        return;
    }

    // Steps 3: the pieces of each model object, in model order, each period in turn.
    const auto ajoute = [this](const vk::Ref<Objet_Dessin>& piece) { drawnObjects.Append(piece); };
    for (int64_t j = 0; j < count; ++j) {
        const vk::Ref<Objet_Dessin>& model = listObjects(j);
        vk::Ref<Objet_Dessin> m = Copie_Libre(model);
        const Etendue e = Etendue_De(*m);
        const bool plain = m->Return_type() == Code_Objet::Line;
        const int64_t o = j <= optionObjects.LastIndex() ? optionObjects(j) : 0;
        if (o == 1) {
            if (plain)
                Pose_Ligne(*m, e.x0 * r + X0, e.y0 + Y0, e.x1 * r + X0, e.y1 + Y0);
            else
                m->Deplace((e.x0 + e.x1) / 2.0 * (r - 1.0) + X0, Y0);
            ajoute(m);
        } else if (o == 2) {
            const double F = std::floor(r);
            const auto periods = static_cast<int64_t>(F);
            for (int64_t i = 0; i < periods; ++i) {
                vk::Ref<Objet_Dessin> piece = Copie_Libre(model);
                piece->Deplace(static_cast<double>(i) * B + X0, Y0);
                ajoute(piece);
            }
            if (r > F) {
                if (L > F * B + e.x1) {
                    vk::Ref<Objet_Dessin> piece = Copie_Libre(model);
                    piece->Deplace(F * B + X0, Y0);
                    ajoute(piece);
                } else if (plain && L > F * B + e.x0 && e.x0 < e.x1) {
                    // Cut at the end of the segment, its end slid back along its own direction.
                    vk::Ref<Objet_Dessin> piece = Copie_Libre(model);
                    const double start = e.x0 + F * B + X0;
                    const double end = X0 + L;
                    Pose_Ligne(*piece, start, e.y0 + Y0, end,
                        e.y0 + (e.y1 - e.y0) / (e.x1 - e.x0) * (end - start) + Y0);
                    ajoute(piece);
                }
            }
        } else if (o == 3) {
            const double n = std::round(r);
            if (n > 0.0) {
                const double f = r / n;
                const auto copies = static_cast<int64_t>(n);
                for (int64_t k = 0; k < copies; ++k) {
                    const double kB = static_cast<double>(k) * B;
                    vk::Ref<Objet_Dessin> piece = Copie_Libre(model);
                    if (plain)
                        Pose_Ligne(*piece, (kB + e.x0) * f + X0, e.y0 + Y0, (kB + e.x1) * f + X0, e.y1 + Y0);
                    else
                        piece->Deplace((e.x0 + kB) * f - e.x0 + X0, Y0);
                    ajoute(piece);
                }
            }
        } else {
            m->Deplace(X0, Y0);
            ajoute(m);
        }
    }

    // Step 4: the factor across the line, from the model's two outermost objects.
    const Objet_Dessin& A = *listObjects(indObjMaxY);
    const Objet_Dessin& Z = *listObjects(indObjMinY);
    double e = 1.0;
    if (Est_Ligne(A) && Est_Ligne(Z)) {
        if (largDrawnCL > 0.0 && largModelCL > 0.0)
            e = largDrawnCL / largModelCL;
        else
            largDrawnCL = largModelCL;
    } else {
        double a = largDrawnCL;
        double b = largModelCL;
        if (!Est_Ligne(A)) {
            a -= Demi_Hauteur(A);
            b -= Demi_Hauteur(A);
        }
        if (!Est_Ligne(Z)) {
            a -= Demi_Hauteur(Z);
            b -= Demi_Hauteur(Z);
        }
        if (a > 0.0 && b > 0.0)
            e = a / b;
        else
            largDrawnCL = largModelCL;
    }

    // Step 5: spread across the line, scale and layer, turned onto the line.
    const bool spread = largDrawnCL > 0.0 && largDrawnCL != largModelCL;
    for (const vk::Ref<Objet_Dessin>& p : drawnObjects) {
        if (spread) {
            p->Deplace(0.0, -Y0);
            if (Est_Ligne(*p)) {
                p->Scale(1.0, e, false, false);
            } else {
                const double c = (p->Max_y + p->Min_y) * 0.5;
                p->Deplace(0.0, c * e - c);
            }
            p->Deplace(0.0, Y0);
        }
        p->Ech_Obj = Ech_Obj;
        p->Num_Layer = Num_Layer;
        p->Rotate(X0, Y0, theta);
    }
    mCle = Cle_Actuelle();
}

void Objet_ComposedLine::Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    if (!(baseLength > 0.0))
        return;
    Calcule_Pieces();
    if (mTrop_De_Pieces) {
        Objet_Line::Dessine(g, dx, dy, zoom, zoomLineWidth);
        return;
    }
    for (const vk::Ref<Objet_Dessin>& p : drawnObjects)
        p->Dessine(g, dx, dy, zoom, zoomLineWidth);
    if (isSelected)
        Dessine_Poignees(g, dx, dy, zoom);
}

void Objet_ComposedLine::Dessine_inPDF(
    vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    Pieces_A_Jour();
    if (mTrop_De_Pieces) {
        Objet_Line::Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
        return;
    }
    for (const vk::Ref<Objet_Dessin>& p : drawnObjects)
        p->Dessine_inPDF(g, pdf, dx, dy, zoom, zoomLineWidth);
}

bool Objet_ComposedLine::Clic_On(double x, double y, double tolerance)
{
    if (Objet_Line::Clic_On(x, y, tolerance))
        return true;
    Pieces_A_Jour();
    for (const vk::Ref<Objet_Dessin>& p : drawnObjects) {
        if (p->Clic_On(x, y, tolerance))
            return true;
    }
    return false;
}
