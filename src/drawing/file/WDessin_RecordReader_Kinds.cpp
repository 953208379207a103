// The kind readers of the object records: lines and arcs, the box shapes, the point-list shapes
// (polygon, spline, Bezier curve), stand-alone textures and composed lines.

#include "fileio/RecordReader_Kinds.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_4Poignees.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/object/Record_Fields.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/records/Module1_RecordFill.h"
#include "model/textures/Objet_Texture.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace Lecture_Objet {

namespace {

void litCouleurFond(vk::LineReader& stream, Enregistrement_Objet& r)
{
    Lit_Couleur(Vue(stream), r.version, r.fillColour, r.fillOpacity, r.fillHex);
}

void litRemplissage(vk::LineReader& stream, Enregistrement_Objet& r)
{
    Module1::Lit_Ligne_Remplissage(Vue(stream), r.filled, r.hatch, r.texture, r.hatchWidth, r.textureScale);
}

// The object the kind reader has just appended, or nullptr when the creation made none.
Objet_Dessin* nouvelObjet(WDessin& w, int64_t before)
{
    return w.Dim_Liste == before + 1 ? w.Liste_Objet(w.Dim_Liste).get() : nullptr;
}

void ajoute(WDessin& w, const std::shared_ptr<Objet_Dessin>& object)
{
    w.Dim_Liste += 1;
    w.Liste_Objet.ResizeTo(w.Dim_Liste);
    w.Liste_Objet(w.Dim_Liste) = object;
    object->Min_Max();
}

// A point-list record whose last index is 0 or less: a line of length zero at its first point,
// fully opaque.
void ligneNulle(WDessin& w, const Enregistrement_Objet& r, double x0, double y0)
{
    const int64_t before = w.Dim_Liste;
    w.Add_Line(x0, y0, x0, y0, r.width, r.lineColour, r.lineHex, false, false, false, 100);
    if (Objet_Dessin* line = nouvelObjet(w, before))
        line->Min_Max();
}

} // namespace

void Lit_Ligne(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const double x2 = Coordonnee(stream);
    const double y2 = Coordonnee(stream);
    w.Add_Line(r.x1, r.y1, x2, y2, r.width, r.lineColour, r.lineHex, false, false, false, r.lineOpacity);
}

void Lit_Arc(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const QByteArrayView radii = Vue(stream);
    const Champs champs(radii);
    const bool two = champs.Compte() == 2;
    const double rx = Nombre_Exige(two ? champs(1) : radii);
    const double ry = two ? Nombre_Exige(champs(2)) : rx;
    const double start = Coordonnee(stream) * r.factor;
    const double sweep = Coordonnee(stream) * r.factor;
    litCouleurFond(stream, r);
    litRemplissage(stream, r);
    w.Add_Arc(r.x1, r.y1, rx, ry, start, sweep, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex,
        r.filled, false, false, false, r.lineOpacity, r.fillOpacity);
}

void Lit_Boite(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const double x2 = Coordonnee(stream);
    const double y2 = Coordonnee(stream);
    litCouleurFond(stream, r);
    litRemplissage(stream, r);
    const int64_t before = w.Dim_Liste;
    if (r.type == Code_Objet::RRect) {
        const double d1 = Coordonnee(stream);
        const double d2 = Coordonnee(stream);
        w.Add_RRect(r.x1, r.y1, x2, y2, d1, d2, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex,
            r.filled, r.lineOpacity, r.fillOpacity);
    } else if (r.type == Code_Objet::Oval) {
        w.Add_Oval(r.x1, r.y1, x2, y2, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex, r.filled,
            r.lineOpacity, r.fillOpacity);
    } else {
        w.Add_Rect(r.x1, r.y1, x2, y2, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex, r.filled,
            r.lineOpacity, r.fillOpacity);
    }
    if (r.second != 0) {
        if (auto* box = dynamic_cast<Objet_4Poignees*>(nouvelObjet(w, before))) {
            box->angle = r.second;
            box->Min_Max();
        }
    }
}

void Lit_Points(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    litCouleurFond(stream, r);
    litRemplissage(stream, r);
    const int64_t last = Entier_Tronque(Coordonnee(stream));
    const double x0 = Coordonnee(stream);
    const double y0 = Coordonnee(stream);
    const int64_t before = w.Dim_Liste;

    if (r.type == Code_Objet::Spline) {
        // A spline of one point holds no second point: reading one would take the closing lines.
        double x1 = x0;
        double y1 = y0;
        if (last >= 1) {
            x1 = Coordonnee(stream);
            y1 = Coordonnee(stream);
        }
        w.Add_Spline(x0, y0, x1, y1, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex, r.filled,
            false, false, false, r.lineOpacity, r.fillOpacity);
        Objet_Dessin* spline = nouvelObjet(w, before);
        // Made as a tool makes it, the spline may hold a third point that follows the pointer:
        // it keeps the points read and no other.
        if (spline != nullptr) {
            spline->LPointsX.ResizeTo(last < 1 ? 0 : 1);
            spline->LPointsY.ResizeTo(last < 1 ? 0 : 1);
        }
        // The points grow as they are read: a count beyond the points the file holds ends in a
        // cut record.
        for (int64_t i = 2; i <= last; ++i) {
            const double x = Coordonnee(stream);
            const double y = Coordonnee(stream);
            if (spline != nullptr) {
                spline->LPointsX.Append(x);
                spline->LPointsY.Append(y);
            }
        }
        if (spline != nullptr)
            spline->Min_Max();
        return;
    }

    if (last <= 0) {
        ligneNulle(w, r, x0, y0);
        return;
    }

    if (r.type == Code_Objet::Bezier) {
        auto curve
            = std::dynamic_pointer_cast<Objet_Bezier>(Nouvel_Objet_De_Type(Code_Objet::Bezier).shared());
        curve->mPtsX.Append(x0);
        curve->mPtsY.Append(y0);
        for (int64_t i = 1; i <= last; ++i) {
            curve->mPtsX.Append(Coordonnee(stream));
            curve->mPtsY.Append(Coordonnee(stream));
        }
        curve->CalculCubicBezier();
        curve->Ep_Trait = r.width;
        curve->CLine = r.lineColour;
        curve->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, r.lineHex);
        curve->TrLine = r.lineOpacity;
        curve->CFond = r.fillColour;
        curve->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, r.fillHex);
        curve->TrFond = r.fillOpacity;
        curve->isRempli = r.filled;
        curve->Ech_Obj = w.w_Data_Prefs->echelle;
        curve->Num_Layer = w.Actif_Layer;
        ajoute(w, curve);
        return;
    }

    w.Add_Polygon(x0, y0, r.width, r.lineColour, r.lineHex, r.fillColour, r.fillHex, r.filled, false, false,
        false, r.lineOpacity, r.fillOpacity);
    Objet_Dessin* polygon = nouvelObjet(w, before);
    if (polygon != nullptr) {
        polygon->LPointsX.ResizeTo(0);
        polygon->LPointsY.ResizeTo(0);
    }
    // The points are gathered a few dozen at a time and appended together: a count beyond the
    // points the file holds still ends in a cut record, before any more room is asked for.
    constexpr int64_t Par_Lot = 32;
    double xs[Par_Lot];
    double ys[Par_Lot];
    for (int64_t first = 1; first <= last; first += Par_Lot) {
        const int64_t count = std::min(Par_Lot, last - first + 1);
        for (int64_t k = 0; k < count; ++k) {
            xs[k] = Coordonnee(stream);
            ys[k] = Coordonnee(stream);
        }
        if (polygon != nullptr) {
            polygon->LPointsX.AppendMade(count, [&xs](size_t k) { return xs[k]; });
            polygon->LPointsY.AppendMade(count, [&ys](size_t k) { return ys[k]; });
        }
    }
    if (polygon != nullptr)
        polygon->Min_Max();
}

void Lit_Texture(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    auto texture
        = std::dynamic_pointer_cast<Objet_Texture>(Nouvel_Objet_De_Type(Code_Objet::Texture).shared());
    texture->Ech_Obj = w.w_Data_Prefs->echelle;
    texture->Ep_Trait = r.width;
    texture->CLine = r.lineColour;
    texture->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, r.lineHex);
    texture->TrLine = r.lineOpacity;
    const int64_t last = Entier_Tronque(r.x1);
    for (int64_t i = 0; i <= last; ++i) {
        texture->Tabx.Append(Coordonnee(stream));
        texture->Taby.Append(Coordonnee(stream));
    }
    ajoute(w, texture);
}

void Lit_ComposedLine(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r)
{
    const double x2 = Coordonnee(stream);
    const double y2 = Coordonnee(stream);
    const int64_t before = w.Dim_Liste;
    w.Add_ComposedLine(
        -1, r.x1, r.y1, x2, y2, r.lineColour, r.lineHex, 0, QString(), false, r.lineOpacity, 100);
    if (Objet_Dessin* line = nouvelObjet(w, before))
        line->Ep_Trait = r.width;
}

} // namespace Lecture_Objet
