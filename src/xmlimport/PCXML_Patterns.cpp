// Fill patterns of the property-list import. A hatch record names a pattern object whose list is
// a small drawing and whose bounds are the tile it fills. The pattern's objects are read into the
// drawing through the ordinary object reader, measured, and taken out again: lines only give a
// hatch (the first two lines' directions and lengths are its two families, angles in radians as
// the hatching takes them), anything else a texture tile of the segments of the lines, polygons,
// outlines of curved shapes and rectangles other than the tile's own frame. The objects read for
// it leave the drawing on every path, also when reading them fails.

#include "xmlimport/PCXML_Import.h"

#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "xmlimport/PCXML_Values.h"

#include <QScopeGuard>

namespace PCXML_class {

namespace {

// Cuts the object list back to its first `last` objects, and the selection with it.
void Retire_Objets_Depuis(WDessin& w, int64_t last)
{
    if (w.Liste_Objet.LastIndex() <= last)
        return;
    w.Liste_Objet.ResizeTo(last);
    w.Dim_Liste = last;
    int64_t kept = 0;
    for (int64_t j = 1; j <= w.NbSelected; ++j)
        if (w.Liste_Selected(j) <= last)
            w.Liste_Selected(++kept) = w.Liste_Selected(j);
    w.NbSelected = kept;
    w.Liste_Selected.ResizeTo(kept);
}

void Hachure_Des_Lignes(WDessin& w, int64_t start, int64_t end)
{
    PC_Hachure = std::make_shared<THachure>();
    int64_t counted = 0;
    for (int64_t j = start; j < end; ++j) {
        const Objet_Dessin& line = *w.Liste_Objet(j);
        const double x0 = line.LPointsX(0), y0 = line.LPointsY(0);
        const double x1 = line.LPointsX(1), y1 = line.LPointsY(1);
        const double angle = Geometrie::Angle2Pt(x0, y0, x1, y1);
        const double length = Geometrie::Distance(x0, y0, x1, y1);
        if (++counted == 1) {
            PC_Hachure->Angle1 = angle;
            PC_Hachure->Space1 = length;
        } else if (counted == 2) {
            PC_Hachure->Angle2 = angle;
            PC_Hachure->Space3 = length;
        }
    }
}

void Texture_Des_Objets(WDessin& w, int64_t start, int64_t end, const PCRect& tile)
{
    PC_Texture = std::make_shared<TTexture>();
    PC_Texture->Constructor();
    PC_Texture->PasdeduplicationX = tile.right() - tile.left;
    PC_Texture->PasdeduplicationY = tile.bottom() - tile.top;
    const double l = tile.left, t = tile.top;
    const auto segment = [&](double x1, double y1, double x2, double y2) {
        PC_Texture->New_Line(x1 - l, y1 - t, x2 - l, y2 - t);
    };
    for (int64_t j = start; j < end; ++j) {
        int64_t kind = w.Liste_Objet(j)->Return_type();
        if (kind == 3 || kind == 4 || kind == 8 || kind == 9 || kind == 14) {
            w.DoConvertObjectToPolygon(j);
            kind = w.Liste_Objet(j)->Return_type();
        }
        const Objet_Dessin& o = *w.Liste_Objet(j);
        if (kind == 1) {
            segment(o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1));
        } else if (kind == 7) {
            for (int64_t k = 1; k <= o.LPointsX.LastIndex(); ++k)
                segment(o.LPointsX(k - 1), o.LPointsY(k - 1), o.LPointsX(k), o.LPointsY(k));
        } else if (kind == 2) {
            const double x0 = o.LPointsX(0), y0 = o.LPointsY(0);
            const double x1 = o.LPointsX(1), y1 = o.LPointsY(1);
            if (x0 != tile.left || y0 != tile.top || x1 != tile.right() || y1 != tile.bottom()) {
                segment(x0, y0, x1, y0);
                segment(x1, y0, x1, y1);
                segment(x1, y1, x0, y1);
                segment(x0, y1, x0, y0);
            }
        }
    }
}

} // namespace

void LoadPCPattern(const QString& hatchID, WDessin& w)
{
    const PCTable& hatches = Table(PC_Hatches, "hatches");
    if (!hatches.HasKey(hatchID))
        return;
    const Lecture_En_Cours reading("hatch record", hatchID);
    if (!reading)
        return;
    const PCNode* hatch = hatches.Value(hatchID);
    if (hatch == nullptr)
        return;

    // Whatever the pattern reads goes again, however the reading ends.
    const int64_t kept = w.Liste_Objet.LastIndex();
    const auto removal = qScopeGuard([&w, kept] { Retire_Objets_Depuis(w, kept); });

    PCRect tile;
    int64_t start = 0;
    int64_t end = 0;
    for (int64_t k = 0; k <= hatch->ChildCount() - 1; k += 2) {
        if (!Meme_Cle(Texte_Element(hatch->Child(k)), QStringLiteral("objectID")))
            continue;
        const PCNode* pattern = Table(PC_Objects, "objects").Value(Texte_Element(hatch->Child(k + 1)));
        const PCNode* bounds = PCValueForKey(pattern, QStringLiteral("bounds"), 2).Noeud();
        if (bounds == nullptr)
            throw vk::NilObjectException(
                QStringLiteral("The pattern of the hatch \"%1\" has no bounds.").arg(hatchID));
        tile = ReadPCRect(bounds);
        for (int64_t v = 0; v <= pattern->ChildCount() - 1; v += 2) {
            if (!Meme_Cle(Texte_Element(pattern->Child(v)), QStringLiteral("variant")))
                continue;
            const PCNode* variant = pattern->Child(v + 1);
            if (variant == nullptr || variant->ChildCount() == 0)
                throw vk::NilObjectException(
                    QStringLiteral("The pattern of the hatch \"%1\" names no list.").arg(hatchID));
            const QString listID = Texte_Element(variant->Child(variant->ChildCount() - 1));
            start = w.Liste_Objet.LastIndex() + 1;
            LoadPCList(listID, w);
            end = w.Liste_Objet.LastIndex() + 1;
        }
    }
    if (start >= end)
        return;
    // What the pattern's own objects left from their patterns is theirs, already applied.
    PC_Texture = nullptr;
    PC_Hachure = nullptr;
    bool linesOnly = true;
    for (int64_t j = start; j < end && linesOnly; ++j)
        linesOnly = w.Liste_Objet(j)->Return_type() == 1;
    if (linesOnly)
        Hachure_Des_Lignes(w, start, end);
    else
        Texture_Des_Objets(w, start, end, tile);
}

} // namespace PCXML_class
