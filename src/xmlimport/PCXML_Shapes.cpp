// Shape records of the property-list import: rotated rectangles and ovals, elliptic arcs,
// polygons, smooth curves and Bezier paths. The file's angles are radians and the arc's start is
// counted from twelve o'clock; the program's are degrees from three o'clock, clockwise on the
// screen as the file's are. None of these shapes is filled at creation. Every reader reads all
// its values before it creates anything, so a record that fails leaves no object.

#include "xmlimport/PCXML_Import.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/object/Objet_4Poignees.h"
#include "model/pointlists/Objet_Bezier.h"
#include "platform/base/Exceptions.h"
#include "xmlimport/PCXML_Values.h"

namespace PCXML_class {

namespace {

const PCNode* Noeud_De(const PCNode* variant, const char* key)
{
    const PCNode* node = PCValueForKey(variant, QLatin1String(key), 2).Noeud();
    if (node == nullptr)
        throw vk::NilObjectException(QStringLiteral("The shape has no \"%1\".").arg(QLatin1String(key)));
    return node;
}

enum class Boite { Rectangle, Ovale };

// The box before its turn, then the turn about its centre, given only to the object this call
// made.
void Boite_Tournee(WDessin& w, const PCNode* variant, Boite kind)
{
    const double degrees = PCValueForKey(variant, QStringLiteral("angle"), 1).Nombre() * Degres_Par_Radian;
    const PCRect box = ReadPCRect(Noeud_De(variant, "unRtRect"));
    const int64_t before = w.Liste_Objet.LastIndex();
    if (kind == Boite::Rectangle)
        w.Add_Rect(box.left, box.top, box.right(), box.bottom(), PC_PenSize, PC_PenColor, QString(),
            PC_FillColor, QString(), false, PC_PenAlpha, PC_FillAlpha);
    else
        w.Add_Oval(box.left, box.top, box.right(), box.bottom(), PC_PenSize, PC_PenColor, QString(),
            PC_FillColor, QString(), false, PC_PenAlpha, PC_FillAlpha);
    if (w.Liste_Objet.LastIndex() <= before)
        return;
    auto* shape = dynamic_cast<Objet_4Poignees*>(w.Liste_Objet(w.Dim_Liste).get());
    if (shape == nullptr)
        return;
    shape->angle = degrees;
    shape->Min_Max();
}

// A Bezier object of that control list, made here rather than by the creation methods: its pen
// colour is the record's whatever the active layer's colour mode says.
void Ajoute_Bezier(WDessin& w, const vk::Array<QPointF>& controls)
{
    auto curve = std::make_shared<Objet_Bezier>();
    curve->Constructor(nullptr);
    curve->Affecte_mPtsXY(controls);
    curve->CalculCubicBezier();
    curve->Ep_Trait = PC_PenSize;
    curve->CLine = PC_PenColor;
    curve->TrLine = PC_PenAlpha;
    curve->CFond = PC_FillColor;
    curve->TrFond = PC_FillAlpha;
    curve->isRempli = false;
    curve->Ech_Obj = w.w_Data_Prefs->echelle;
    curve->Num_Layer = w.Actif_Layer;
    curve->Min_Max();
    w.Liste_Objet.Append(curve);
    w.Dim_Liste = w.Liste_Objet.LastIndex();
}

} // namespace

void LoadPCRotatedRect(WDessin& w, const PCNode* variant)
{
    Boite_Tournee(w, variant, Boite::Rectangle);
}

void LoadPCRotatedOval(WDessin& w, const PCNode* variant)
{
    Boite_Tournee(w, variant, Boite::Ovale);
}

void LoadPCArc(WDessin& w, const PCNode* variant)
{
    const double start
        = PCValueForKey(variant, QStringLiteral("startAngle"), 1).Nombre() * Degres_Par_Radian + 270;
    const double sweep = PCValueForKey(variant, QStringLiteral("arcAngle"), 1).Nombre() * Degres_Par_Radian;
    const PCRect box = ReadPCRect(Noeud_De(variant, "unRtRect"));
    w.Add_Arc(box.left + box.width / 2, box.top + box.height / 2, box.width / 2, box.height / 2, start, sweep,
        PC_PenSize, PC_PenColor, QString(), PC_FillColor, QString(), false, false, false, false, PC_PenAlpha,
        PC_FillAlpha);
}

void LoadPCPolygon(WDessin& w, const PCNode* variant)
{
    const bool closed = PCValueForKey(variant, QStringLiteral("closed"), 1).Booleen();
    const vk::Array<QPointF> points = ReadPCPoints(Noeud_De(variant, "pts"));
    if (points.LastIndex() < 1)
        return;
    const int64_t before = w.Liste_Objet.LastIndex();
    w.Add_Polygon(points(0).x(), points(0).y(), PC_PenSize, PC_PenColor, QString(), PC_FillColor, QString(),
        false, false, false, false, PC_PenAlpha, PC_FillAlpha);
    // The points go only to the polygon this call made, never to an older point list.
    if (w.Liste_Objet.LastIndex() <= before)
        return;
    for (int64_t i = 1; i <= points.LastIndex(); ++i)
        w.Add_PointToPolygon(points(i).x(), points(i).y());
    if (closed)
        w.Add_PointToPolygon(points(0).x(), points(0).y());
}

void LoadPCSmoothCurve(WDessin& w, const PCNode* variant)
{
    PCValueForKey(variant, QStringLiteral("closed"), 1);
    const vk::Array<QPointF> p = ReadPCPoints(Noeud_De(variant, "pts"));
    const int64_t n = p.LastIndex() + 1;
    if (n < 3)
        return;
    vk::Array<QPointF> controls { p(0), p(0), p(1) };
    for (int64_t i = 1; i <= n - 3; ++i) {
        controls.Append(p(i));
        controls.Append((p(i) + p(i + 1)) / 2);
        controls.Append(p(i + 1));
    }
    controls.Append(p(n - 2));
    controls.Append(p(n - 1));
    controls.Append(p(n - 1));
    Ajoute_Bezier(w, controls);
}

void LoadPCBezier(WDessin& w, const PCNode* variant)
{
    PCValueForKey(variant, QStringLiteral("closed"), 1);
    Ajoute_Bezier(w, ReadPCPoints(Noeud_De(variant, "pts")));
}

} // namespace PCXML_class
