// Dimension records of the property-list import: a linear dimension becomes a line and its text,
// an arc dimension an arc and its text, in that order (the object reader gives the arrow heads
// to the first of the two). Nothing is measured: the text is the one the file stores, without
// its "^" marks, centred on the middle of its box with its last baseline on the box's bottom.

#include "xmlimport/PCXML_Import.h"

#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"
#include "xmlimport/PCXML_Values.h"

namespace PCXML_class {

namespace {

const PCNode* Dictionnaire(const PCNode* record, const char* key)
{
    const PCNode* node = PCValueForKey(record, QLatin1String(key), 2).Noeud();
    if (node == nullptr)
        throw vk::NilObjectException(QStringLiteral("The dimension has no \"%1\".").arg(QLatin1String(key)));
    return node;
}

struct Texte_Cote {
    QString text;
    PCRect box;
    QString font;
    double size = 0;
};

Texte_Cote Lit_Texte(const PCNode* record)
{
    Texte_Cote t;
    t.text = PCValueForKey(record, QStringLiteral("dimText"), 1).Texte().remove(QLatin1Char('^'));
    t.box = ReadPCRect(Dictionnaire(record, "textRect"));
    t.font = PCValueForKey(record, QStringLiteral("textFontName"), 1).Texte();
    PCValueForKey(record, QStringLiteral("textJust"), 1);
    t.size = PCValueForKey(record, QStringLiteral("textSize"), 1).Nombre();
    PCValueForKey(record, QStringLiteral("textStyle"), 1);
    return t;
}

// A dimension without a text is its lines alone: a text without a character is no object of a
// drawing.
bool Ajoute_Texte(WDessin& w, const Texte_Cote& t)
{
    if (t.text.isEmpty())
        return false;
    w.Add_String(t.text, (t.box.left + t.box.right()) / 2, t.box.bottom(), t.size, 1, false, false, false,
        PC_PenColor, QString(), PC_FillColor, QString(), t.font, false, false, 0, PC_PenAlpha, PC_FillAlpha);
    return true;
}

} // namespace

void LoadPCLineDimension(WDessin& w, const PCNode* variant)
{
    const PCRect line = ReadPCSegment(Dictionnaire(variant, "line"));
    const Texte_Cote text = Lit_Texte(variant);
    const int64_t flags = PCValueForKey(variant, QStringLiteral("dimFlags"), 1).Entier();
    const bool turned = (flags & 256) != 0;

    w.Add_Line(line.left, line.top, line.right(), line.bottom(), PC_PenSize, PC_PenColor, QString(), false,
        false, false, PC_PenAlpha);
    const double angle = Geometrie::Angle2Pt(line.left, line.top, line.right(), line.bottom());
    if (Ajoute_Texte(w, text) && turned && angle != 0) {
        auto* string = dynamic_cast<Objet_String*>(w.Liste_Objet(w.Dim_Liste).get());
        if (string == nullptr)
            throw vk::IllegalCastException(QStringLiteral("The dimension's text was not made."));
        string->angle = angle * Degres_Par_Radian;
    }
}

void LoadPCArcDimension(WDessin& w, const PCNode* variant)
{
    const double sweep = PCValueForKey(variant, QStringLiteral("arcAngle"), 1).Nombre() * Degres_Par_Radian;
    const double start
        = PCValueForKey(variant, QStringLiteral("startAngle"), 1).Nombre() * Degres_Par_Radian + 270;
    const PCRect r = ReadPCRect(Dictionnaire(variant, "unRtRect"));
    w.Add_Arc((r.left + r.right()) / 2, (r.top + r.bottom()) / 2, r.width / 2, r.height / 2, start, sweep,
        PC_PenSize, PC_PenColor, QString(), PC_FillColor, QString(), false, false, false, false, PC_PenAlpha,
        PC_FillAlpha);
    Ajoute_Texte(w, Lit_Texte(Dictionnaire(variant, "dimensionData")));
}

} // namespace PCXML_class
