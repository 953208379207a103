// The object records of the property-list import: one record's kind and attributes read into
// the current style, its object or objects created (lines and boxes here, the other kinds by
// their readers), then what the creation does not carry: the hatch or texture, the dash pattern
// and the arrow heads. A record that fails is reported and skipped; what it had created stays.

#include "xmlimport/PCXML_Import.h"

#include "drawing/WDessin.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"
#include "xmlimport/PCXML_Values.h"

#include <cmath>

namespace PCXML_class {

namespace {

// An opacity of the file (a fraction, 1 opaque) as the program keeps it, 0 to 100.
int64_t Opacite(const QString& text)
{
    const double percent = std::round(Lit_Nombre(text) * 100);
    if (std::isnan(percent))
        return 100;
    return static_cast<int64_t>(std::clamp(percent, -1.0e9, 1.0e9));
}

// The hatch or the texture that the hatch record's pattern gives, put on the last object.
void Applique_Motif(WDessin& w, const QString& hatchID)
{
    PC_Texture = nullptr;
    PC_Hachure = nullptr;
    LoadPCPattern(hatchID, w);
    if (PC_Texture) {
        Selectionne_Seuls(w, w.Dim_Liste, w.Dim_Liste);
        w.DoTexture(PC_Texture, 1.0);
    }
    if (PC_Hachure) {
        Selectionne_Seuls(w, w.Dim_Liste, w.Dim_Liste);
        const THachure& h = *PC_Hachure;
        w.Hachure_Objets(h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4, 0, 0);
    }
    w.Deselect_All(false);
}

void Cree_Par_Genre(WDessin& w, int64_t kind, const PCRect& bounds, const PCNode* variant)
{
    switch (kind) {
    case 1:
    case 7:
        vk::ui().beep();
        return;
    case 2: {
        const PCNode* first = variant != nullptr ? variant->Child(1) : nullptr;
        if (first == nullptr)
            throw vk::NilObjectException(QStringLiteral("The line has no segment."));
        const PCRect segment = ReadPCSegment(first);
        w.Add_Line(segment.left, segment.top, segment.right(), segment.bottom(), PC_PenSize, PC_PenColor,
            QString(), false, false, false, PC_PenAlpha);
        return;
    }
    case 3:
        LoadPCLineDimension(w, variant);
        return;
    case 4:
        w.Add_Rect(bounds.left, bounds.top, bounds.right(), bounds.bottom(), PC_PenSize, PC_PenColor,
            QString(), PC_FillColor, QString(), PC_HasFillPattern, PC_PenAlpha, PC_FillAlpha);
        return;
    case 5:
        LoadPCRotatedRect(w, variant);
        return;
    case 6: {
        const double r = PCValueForKey(variant, QStringLiteral("cornerRadius"), 1).Nombre();
        w.Add_RRect(bounds.left, bounds.top, bounds.right(), bounds.bottom(), r, r, PC_PenSize, PC_PenColor,
            QString(), PC_FillColor, QString(), PC_HasFillPattern, PC_PenAlpha, PC_FillAlpha);
        return;
    }
    case 8:
        LoadPCArc(w, variant);
        return;
    case 9:
        w.Add_Oval(bounds.left, bounds.top, bounds.right(), bounds.bottom(), PC_PenSize, PC_PenColor,
            QString(), PC_FillColor, QString(), PC_HasFillPattern, PC_PenAlpha, PC_FillAlpha);
        return;
    case 10:
        LoadPCRotatedOval(w, variant);
        return;
    case 11:
        LoadPCPolygon(w, variant);
        return;
    case 12:
        LoadPCSmoothCurve(w, variant);
        return;
    case 14:
        LoadPCImage(w, variant);
        return;
    case 15:
        LoadPCSymbol(w, variant);
        return;
    case 16:
        LoadPCGroup(w, variant);
        return;
    case 20:
        LoadPCBezier(w, variant);
        return;
    case 21:
        LoadPCArcDimension(w, variant);
        return;
    case 43:
        LoadPCText(w, PCValueForKey(variant, QStringLiteral("advancedText"), 2).Noeud());
        return;
    default:
        return;
    }
}

void Lit_Enregistrement(const QString& objectID, WDessin& w)
{
    const PCNode* record = Table(PC_Objects, "objects").Value(objectID);
    const int64_t before = w.Liste_Objet.LastIndex();

    const int64_t kind = PCValueForKey(record, QStringLiteral("objectType"), 1).Entier();
    const QString attributes = PCValueForKey(record, QStringLiteral("attributesID"), 1).Texte();
    const PCNode* boundsNode = PCValueForKey(record, QStringLiteral("bounds"), 2).Noeud();
    if (boundsNode == nullptr)
        throw vk::NilObjectException(QStringLiteral("The object \"%1\" has no bounds.").arg(objectID));
    const PCRect bounds = ReadPCRect(boundsNode);
    const PCNode* variant = PCValueForKey(record, QStringLiteral("variant"), 2).Noeud();

    const auto attribute = [&attributes](const char* key, const QString& fallback = QString()) {
        return PCAttributeValue(attributes, QLatin1String(key), fallback);
    };
    PC_PenSize = Lit_Nombre(attribute("penSize", vk::Str(PC_PenSize)));
    if (PC_PenSize == 0)
        PC_PenSize = 0.01;
    PC_PenAlpha = Opacite(attribute("penAlpha", QStringLiteral("1")));
    PC_PenColor = Table(PC_Colors, "colours").Value(attribute("penColorID"));
    PC_FillAlpha = Opacite(attribute("fillAlpha", QStringLiteral("1")));
    PC_FillColor = Table(PC_Colors, "colours").Value(attribute("fillColorID"));
    const QString arrow1 = attribute("arrow1ID");
    const QString arrow2 = attribute("arrow2ID");
    const QString hatch = attribute("hatchID");
    const QString dash = attribute("dashID");
    const int64_t flags = Lit_Entier(attribute("flags", QStringLiteral("0")));
    const QString fillPattern = attribute("fillPatternID");
    PC_HasFillPattern = !fillPattern.isEmpty() && fillPattern != QLatin1String("0");

    Cree_Par_Genre(w, kind, bounds, variant);

    const int64_t created = w.Liste_Objet.LastIndex() - before;
    if (created <= 0)
        return;
    // The fill is an object of its own, placed after the shape: the dash and the heads are the
    // shape's.
    const int64_t last = w.Dim_Liste;
    if (!hatch.isEmpty())
        Applique_Motif(w, hatch);
    if (!dash.isEmpty()) {
        const PCNode* dashRecord = Table(PC_Dashes, "dashes").Value(dash);
        const PCNode* segments = PCValueForKey(dashRecord, QStringLiteral("dashSegments"), 2).Noeud();
        w.Pointille_Object(last, ReadPCNumbers(segments));
    }
    if (flags > 0 && (!arrow1.isEmpty() || !arrow2.isEmpty())) {
        // A dimension gives its heads to its line or arc, the first of the two objects it made;
        // a dimension that made only one object has no line or arc to give them to.
        const bool dimension = kind == 3 || kind == 21;
        if (dimension && created < 2)
            return;
        Objet_Dessin& target = *w.Liste_Objet(dimension ? before + 1 : last);
        if ((flags & 1) != 0 && !arrow1.isEmpty())
            target.AArrow(LoadPCArrowEnd(Table(PC_Ends, "arrow ends").Value(arrow1)), true, false);
        if ((flags & 2) != 0 && !arrow2.isEmpty())
            target.AArrow(LoadPCArrowEnd(Table(PC_Ends, "arrow ends").Value(arrow2)), false, true);
    }
}

} // namespace

void LoadPCObject(const QString& objectID, WDessin& w)
{
    Compte_Enregistrement();
    try {
        Lit_Enregistrement(objectID, w);
    } catch (const Lecture_Arretee&) {
        throw;
    } catch (const std::exception& failure) {
        vk::reportError(&failure, QStringLiteral("PCXML_class:LoadPCObject"));
    }
}

QString PCAttributeValue(const QString& attributesID, const QString& key, const QString& fallback)
{
    if (!PC_Attributes || !PC_Attributes->HasKey(attributesID))
        return fallback;
    const PCNode* record = PC_Attributes->Value(attributesID);
    if (record == nullptr)
        return fallback;
    for (int64_t k = 0; k <= record->ChildCount() - 1; k += 2) {
        if (Meme_Cle(Texte_Element(record->Child(k)), key))
            return Texte_Element(record->Child(k + 1));
    }
    return fallback;
}

vk::Ref<TArrow> LoadPCArrowEnd(const PCNode* record)
{
    const int64_t type = PCValueForKey(record, QStringLiteral("endType"), 1).Entier();
    const int64_t extra = PCValueForKey(record, QStringLiteral("extraInfo"), 1).Entier();
    const PCNode* location = PCValueForKey(record, QStringLiteral("location"), 2).Noeud();
    if (location == nullptr)
        throw vk::NilObjectException(QStringLiteral("The arrow end has no location."));
    const double x = PCValueForKey(location, QStringLiteral("x"), 1).Nombre();
    const double y = PCValueForKey(location, QStringLiteral("y"), 1).Nombre();

    auto arrow = vk::Ref<TArrow>::make();
    arrow->Constructor();
    arrow->fl_rempli = extra == 1;
    arrow->Longueur1 = x;
    arrow->Longueur2 = x;
    // The head's angle is that of the location seen from the end; straight up or down when it
    // lies on the end's axis, none when it is the end itself.
    const double angle
        = x != 0 ? std::atan(y / x) * Degres_Par_Radian : (y > 0 ? 90.0 : (y < 0 ? -90.0 : 0.0));
    switch (type) {
    case 1:
        arrow->Type = 2;
        arrow->Angle = angle;
        break;
    case 2:
        arrow->Type = 1;
        arrow->Longueur1 = y;
        arrow->Longueur2 = y;
        break;
    case 3:
        arrow->Type = 3;
        arrow->Angle = -angle;
        break;
    default:
        arrow->Type = 1;
        break;
    }
    return arrow;
}

} // namespace PCXML_class
