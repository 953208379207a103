// The rounded rectangle: copy, outline, hit tests, handles, snaps, measures, scaling, name and
// edit palette values.

#include "model/boxes/Objet_RRect.h"

#include "common/Module1_Units.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_Attraction.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/boxes/Objet_Boites.h"
#include "model/object/Palette_Affichage.h"
#include "model/pointlists/Objet_Polygon.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>
#include <cmath>
#include <memory>

// ---- Copy and outline.

void Objet_RRect::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_4Poignees::Constructor(source);
        if (const auto* rrect = Source_Du_Genre<Objet_RRect>(source)) {
            Diam1 = rrect->Diam1;
            Diam2 = rrect->Diam2;
        }
    }
    VK_CATCH("Objet_RRect:Constructor")
}

double Objet_RRect::Diam1_Limite() const
{
    return std::clamp(Diam1, 0.0, BoxWidth(*this));
}

double Objet_RRect::Diam2_Limite() const
{
    return std::clamp(Diam2, 0.0, BoxHeight(*this));
}

// The converter takes the diameters as they are; the outline's are limited to the sides for the
// conversion only, and the stored ones come back whatever happens in it.
vk::Ref<Objet_Polygon> Objet_RRect::Contour_Polygone()
{
    struct Diametres_Gardes {
        Objet_RRect& shape;
        const double d1 = shape.Diam1;
        const double d2 = shape.Diam2;
        ~Diametres_Gardes()
        {
            shape.Diam1 = d1;
            shape.Diam2 = d2;
        }
    } gardes { *this };
    Diam1 = Diam1_Limite();
    Diam2 = Diam2_Limite();
    const vk::Ref<Objet_Polygon> outline = Geometrie::DoConvertRRectToPolygon(Boites::Reference_Lue(*this));
    if (outline)
        outline->isSelected = false;
    return outline;
}

void Objet_RRect::Min_Max()
{
    Objet_4Poignees::Min_Max();
    // An outline that cannot be made leaves none rather than the one of the old geometry.
    mPolygon = nullptr;
    mPolygon = Contour_Polygone();
}

// ---- Corner-arc centres.

std::array<QPointF, 4> Objet_RRect::Centres_Arcs() const
{
    const double a = (BoxWidth(*this) - Diam1) / 2.0;
    const double b = (BoxHeight(*this) - Diam2) / 2.0;
    const QPointF centre((LPointsX(0) + LPointsX(1)) / 2.0, (LPointsY(0) + LPointsY(1)) / 2.0);
    // Along the box's own axes from its centre, in corner order, then turned with the box.
    const QPointF signes[] = { { -1.0, -1.0 }, { 1.0, -1.0 }, { 1.0, 1.0 }, { -1.0, 1.0 } };
    std::array<QPointF, 4> centres;
    for (int64_t k = 0; k < 4; ++k) {
        double u = signes[k].x() * a;
        double v = signes[k].y() * b;
        Geometrie::Rotation_Point(u, v, angle);
        centres[k] = centre + QPointF(u, v);
    }
    return centres;
}

QPointF Objet_RRect::Position_Poignee_Diametre() const
{
    return Centres_Arcs()[0];
}

// ---- Hit tests and handles.

bool Objet_RRect::Clic_On(double x, double y, double tolerance)
{
    try {
        if (Boites::Clic_On_Contour(*this, mPolygon, x, y, tolerance))
            return true;
        if (!mPolygon || !Objet_Dessin::Clic_On(x, y, tolerance))
            return false;
        if (Boites::Pres_D_Un_Point(x, y, tolerance, Centres_Arcs()))
            return true;
        // The handles of a selected shape sit on the corners of its box, outside the outline.
        return isSelected && Boites::Pres_D_Un_Point(x, y, tolerance, Boites::Coins(*this));
    }
    VK_CATCH("Objet_RRect:Clic_on", false)
}

bool Objet_RRect::Clic_On_Poignees(double x, double y, double tolerance)
{
    if (Objet_4Poignees::Clic_On_Poignees(x, y, tolerance))
        return true;
    const QPointF handle = Position_Poignee_Diametre();
    if (!Boites::Pres_D_Un_Point(x, y, tolerance, std::array { handle }))
        return false;
    isModif = true;
    SetHandle(2, 2);
    return true;
}

bool Objet_RRect::is_In_Rect(const vk::Ref<Objet_Dessin>& other)
{
    try {
        if (Objet_Dessin::is_In_Rect(other))
            return true;
        // Turned, the rounded outline's own bounds are tighter than those of its box.
        return Est_Tourne() && mPolygon && mPolygon->is_In_Rect(other);
    }
    VK_CATCH("Objet_RRect:is_In_Rect", false)
}

void Objet_RRect::Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth)
{
    try {
        if (mPolygon)
            mPolygon->Highlight(g, dx, dy, zoom, zoomLineWidth);
    }
    VK_CATCH("Objet_RRect:Highlight")
}

// ---- Snaps.

bool Objet_RRect::Center_Near(double limit)
{
    if (Objet_Dessin::Center_Near(limit))
        return true;
    for (const QPointF& c : Centres_Arcs()) {
        if (Geometrie::Attire_Curseur(c.x(), c.y(), limit))
            return true;
    }
    return false;
}

bool Objet_RRect::Extremite_Near(double limit)
{
    try {
        if (Objet_4Poignees::Extremite_Near(limit))
            return true;
        // The handle being dragged is not offered as a snap point for itself.
        if (isModif && HandleX() == 2 && HandleY() == 2)
            return false;
        const QPointF handle = Position_Poignee_Diametre();
        return Geometrie::Attire_Curseur(handle.x(), handle.y(), limit);
    }
    VK_CATCH("Objet_RRect:Extremite_Near", false)
}

bool Objet_RRect::Middle_Near(double limit)
{
    try {
        return Boites::Attire_Milieux_Cotes(*this, limit);
    }
    VK_CATCH("Objet_RRect:Middle_Near", false)
}

// ---- Measures and scaling.

double Objet_RRect::Perimetre_Objet(double factor)
{
    const double d1 = Diam1_Limite();
    const double d2 = Diam2_Limite();
    double perimetre = 2.0 * (BoxWidth(*this) + BoxHeight(*this)) - 2.0 * (d1 + d2);
    // The four corner quarters together make one ellipse.
    if (d1 * d2 > 0.0)
        perimetre += Boites::Perimetre_Ellipse(d1 / 2.0, d2 / 2.0);
    return perimetre * factor;
}

double Objet_RRect::Surface_Objet(double factor)
{
    const double d1 = Diam1_Limite();
    const double d2 = Diam2_Limite();
    return (BoxWidth(*this) * BoxHeight(*this) - d1 * d2 + 0.7853981633974483 * d1 * d2) * factor * factor;
}

void Objet_RRect::Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows)
{
    try {
        Objet_4Poignees::Scale(factorX, factorY, scaleTextSizes, scaleArrows);
        // Diameters are sizes: a negative factor (a mirror) turns the box over, not its corners.
        Diam1 *= std::abs(factorX);
        Diam2 *= std::abs(factorY);
        // The base rebuilt the outline with the old diameters.
        Min_Max();
    }
    VK_CATCH("Objet_RRect:Scale")
}

int64_t Objet_RRect::Return_type()
{
    return Code_Objet::RRect;
}

QString Objet_RRect::Return_Name()
{
    return Translation::dc_RRect();
}

// ---- Edit palette.

double Objet_RRect::Affiche_Donnees(
    double unit, int64_t angleUnit, int64_t decimals, double originX, double originY, bool invertedY)
{
    const double scale
        = Objet_4Poignees::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    Palette_Affichage::Lignes_Edition& palette = Palette_Affichage::Edition();
    palette.Ecrit_Titre(Translation::dc_RRect());

    double s = 0.0;
    double f = 0.0;
    Module1::Calcul_Coef_Unite(s, f, unit, Ech_Obj, false);
    const Palette_Affichage::Textes_Unite textes(unit, decimals);
    if (textes.Connue()) {
        palette.Ecrit_Valeur(7, textes.Longueur(Diam1 * s * f * 0.5));
        palette.Ecrit_Valeur(8, textes.Longueur(Diam2 * s * f * 0.5));
    }
    return scale;
}
