// Symbol instances and groups of the property-list import. Each loads its list through the list
// reader, selects exactly the objects that loading added, groups them with the window's own
// grouping command and, for a symbol, puts them in place: the centre of their box moved to the
// instance's location, scaled about the corner of smallest x and y, turned about the centre.
// Both end with nothing selected. Nested symbols and groups are placed and grouped first, so an
// outer group number comes after the inner one and the outer placement carries them along.

#include "xmlimport/PCXML_Import.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "platform/base/Exceptions.h"
#include "xmlimport/PCXML_Values.h"

namespace PCXML_class {

namespace {

// Loads the list; true with the range [first, last] of the objects it added, false for none.
bool Charge(WDessin& w, const QString& listID, int64_t& first, int64_t& last)
{
    const int64_t u0 = w.Liste_Objet.LastIndex();
    LoadPCList(listID, w);
    const int64_t u1 = w.Liste_Objet.LastIndex();
    first = u0 + 1;
    last = u1;
    return u1 > u0;
}

} // namespace

void Selectionne_Seuls(WDessin& w, int64_t first, int64_t last)
{
    w.Deselect_All(false);
    for (int64_t i = first; i <= last; ++i) {
        w.Liste_Objet(i)->isSelected = true;
        w.NbSelected += 1;
        w.Liste_Selected.ResizeTo(w.NbSelected);
        w.Liste_Selected(w.NbSelected) = i;
    }
}

void LoadPCSymbol(WDessin& w, const PCNode* variant)
{
    const double angle = PCValueForKey(variant, QStringLiteral("angle"), 1).Nombre();
    const double hScale = PCValueForKey(variant, QStringLiteral("hScale"), 1).Nombre();
    const double vScale = PCValueForKey(variant, QStringLiteral("vScale"), 1).Nombre();
    const PCNode* locationNode = PCValueForKey(variant, QStringLiteral("location"), 2).Noeud();
    if (locationNode == nullptr)
        throw vk::NilObjectException(QStringLiteral("The symbol instance has no location."));
    const QPointF location = ReadPCPoint(locationNode);
    const QString symbolID = PCValueForKey(variant, QStringLiteral("symbolDataID"), 1).Texte();
    if (symbolID.isEmpty())
        return;
    const PCNode* definition = Table(PC_SymbolDatas, "symbol definitions").Value(symbolID);
    const PCNode* groupData = PCValueForKey(definition, QStringLiteral("groupData"), 2).Noeud();
    if (groupData == nullptr)
        throw vk::NilObjectException(QStringLiteral("The symbol \"%1\" has no group data.").arg(symbolID));
    const QString listID = PCValueForKey(groupData, QStringLiteral("listID"), 1).Texte();
    if (listID.isEmpty())
        return;
    int64_t first = 0, last = 0;
    if (!Charge(w, listID, first, last))
        return;
    Selectionne_Seuls(w, first, last);
    w.Group_Selection();
    w.Calcul_RectSelect(true);
    const Objet_Dessin& box = *w.Liste_Objet(0);
    const double minX = box.LPointsX(0), maxX = box.LPointsX(1);
    const double minY = box.LPointsY(0), maxY = box.LPointsY(1);
    w.Liste_Move(location.x() - (minX + maxX) * 0.5, location.y() - (minY + maxY) * 0.5, false, false);
    w.DoScale(hScale, vScale, true, true);
    w.DoRotate(angle, false, true);
    w.Deselect_All(false);
}

void LoadPCGroup(WDessin& w, const PCNode* variant)
{
    if (variant == nullptr)
        throw vk::NilObjectException(QStringLiteral("The group record has no variant."));
    const QString listID = Texte_Element(variant->Child(1));
    int64_t first = 0, last = 0;
    if (!Charge(w, listID, first, last))
        return;
    Selectionne_Seuls(w, first, last);
    w.Group_Selection();
    w.Deselect_All(false);
}

} // namespace PCXML_class
