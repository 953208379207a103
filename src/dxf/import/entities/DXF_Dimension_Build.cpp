// Coordinates are drawing units, y downwards, as DXF_Dimension_Shape gives them. The builders are
// the dimension tools' own (WDessin_LinearDimension.cpp, WDessin_RadiusDiameterTool.cpp,
// WDessin_AngularDimension*.cpp), run with the file's style lent to the drawing; an ordinate,
// which no tool makes, is built from their steps: its leader as an extension line, its text as a
// dimension text past the leader's end, placed as a radius's text past its shoulder.

#include "dxf/import/entities/DXF_Dimension_Build.h"

#include "drawing/WDessin.h"
#include "drawing/dimensions/Dimension_Style.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/blocks/DXF_BlockIndex.h"
#include "dxf/import/entities/DXF_Dimension_Style.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/entities/DXF_MText_Format.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"

#include <cmath>

namespace DXF_Module {

namespace {

const QString Placeholder = QStringLiteral("<>");

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

bool isAngle(DXF_Dimension_Kind kind)
{
    return kind == DXF_Dimension_Kind::Angular || kind == DXF_Dimension_Kind::Angular3P;
}

// The measure in the lent style: a length in its unit, an angle in degrees.
QString valueText(WDessin& w, const DXF_Dimension_Shape& s)
{
    return isAngle(s.kind) ? Cotation::Texte_Angle(*w.w_Data_Cote, s.measure)
                           : w.Texte_Valeur_Cote(s.measure);
}

// The objects from index `from` on: the dimension's colour, layer, dash and group, out of the
// selection that the builders put them in (the selection had `selected` objects before).
void finish(WDessin& w, int64_t from, int64_t selected, const DXF_Dimension_Look& look)
{
    for (int64_t i = from; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        o.CLine = look.colour;
        o.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, QString());
        o.Range_Rares();
        o.Num_Layer = static_cast<int32_t>(look.layer);
        o.isSelected = false;
        if (look.dashes.Count() > 0 && !dynamic_cast<const Objet_String*>(&o))
            o.APointille(true, look.dashes.Clone());
        o.isGrouped = true;
        o.Num_Group.Append(w.Nb_groupe);
    }
    if (w.NbSelected > selected) {
        w.NbSelected = selected;
        w.Liste_Selected.ResizeTo(selected);
    }
}

// The builders give both ends the style's one head; a style with separate heads (DIMSAH) has the
// first end's (DIMBLK1) at every start and the second's (DIMBLK2) at every end.
void separateHeads(WDessin& w, int64_t from, const DIMSTYLE* style)
{
    if (!style || style->Entry(173, 0) == 0)
        return;
    const double size = DXF_Arrow_Size(style, w.w_Data_Cote->Cote_Fleche->Longueur1);
    const vk::Ref<TArrow> first = DXF_Arrow_Head(DXF_Arrow_Block(style, 0), size);
    const vk::Ref<TArrow> second = DXF_Arrow_Head(DXF_Arrow_Block(style, 1), size);
    for (int64_t i = from; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        bool atStart = false;
        bool atEnd = false;
        if (const auto* line = dynamic_cast<const Objet_Line*>(&o)) {
            atStart = static_cast<bool>(line->FlecheD);
            atEnd = static_cast<bool>(line->FlecheF);
        } else if (const auto* arc = dynamic_cast<const Objet_Arc*>(&o)) {
            atStart = static_cast<bool>(arc->FlecheD());
            atEnd = static_cast<bool>(arc->FlecheF());
        }
        if (atStart)
            o.AArrow(first, true, false);
        if (atEnd)
            o.AArrow(second, false, true);
    }
}

void buildOrdinate(WDessin& w, const DXF_Dimension_Shape& s, const QString& text)
{
    const Data_Cote& style = *w.w_Data_Cote;
    const QPointF leader = s.end - s.feature;
    const double reach = length(leader);
    const double gap = static_cast<double>(style.Cote_L3);
    if (reach > 0 && reach > gap) {
        const QPointF start = s.feature + leader * (gap / reach);
        w.Add_Ligne_Attache(start.x(), start.y(), s.end.x(), s.end.y());
    }
    const double size = static_cast<double>(style.Cote_TextSize);
    if (s.xType) {
        // Above a leader that goes up the page, below one that goes down.
        const double y = leader.y() <= 0 ? s.end.y() - 3 : s.end.y() + size + 1;
        w.Add_Texte_Cote(text, s.end.x(), y, 1, 0);
    } else {
        const bool right = leader.x() >= 0;
        w.Add_Texte_Cote(text, s.end.x() + (right ? 3 : -3), s.end.y() + size * 0.25, right ? 0 : 2, 0);
    }
}

void build(WDessin& w, const DXF_Dimension_Shape& s, const QString& text)
{
    switch (s.kind) {
    case DXF_Dimension_Kind::Linear:
    case DXF_Dimension_Kind::Aligned:
        // The measured points on the dimension line itself: the builder moves them by nothing.
        w.DoLigneCote(s.foot2.x(), s.foot2.y(), s.foot1.x(), s.foot1.y(), s.foot2.x(), s.foot2.y(), true,
            true, QString(), text);
        for (const auto& [origin, foot] :
            { std::pair { s.origin1, s.foot1 }, std::pair { s.origin2, s.foot2 } }) {
            const double across = length(foot - origin);
            // An origin on the dimension line needs no extension line.
            if (across > 1e-9)
                w.Add_Ligne_Attache_Vers(origin, foot, (foot - origin) * (1 / across));
        }
        break;
    case DXF_Dimension_Kind::Radius:
    case DXF_Dimension_Kind::Diameter: {
        const bool diameter = s.kind == DXF_Dimension_Kind::Diameter;
        if (s.leader)
            w.Cote_RD_Avec_Renvoi(s.S, s.N, s.leader->x(), s.leader->y(), diameter, QString(), text);
        else
            w.DoLigneCote(
                s.N.x(), s.N.y(), s.S.x(), s.S.y(), s.N.x(), s.N.y(), diameter, true, QString(), text);
        break;
    }
    case DXF_Dimension_Kind::Angular:
    case DXF_Dimension_Kind::Angular3P:
        Geometrie::X1_CoteAng = s.leg1.x1();
        Geometrie::Y1_CoteAng = s.leg1.y1();
        Geometrie::X2_CoteAng = s.leg1.x2();
        Geometrie::Y2_CoteAng = s.leg1.y2();
        Geometrie::X3_CoteAng = s.leg2.x1();
        Geometrie::Y3_CoteAng = s.leg2.y1();
        Geometrie::X4_CoteAng = s.leg2.x2();
        Geometrie::Y4_CoteAng = s.leg2.y2();
        Geometrie::X_Sommet_CoteAng = s.centre.x();
        Geometrie::Y_Sommet_CoteAng = s.centre.y();
        if (w.Add_Arc_Cote_Angulaire(s.centre.x(), s.centre.y(), s.radius, s.start, s.start + s.sweep))
            w.Termine_Arc_Angulaire(*w.Liste_Objet(w.Dim_Liste), text);
        break;
    case DXF_Dimension_Kind::Ordinate:
        buildOrdinate(w, s, text);
        break;
    }
}

// Whether the picture draws arrow heads of its own: an insert of a block that the file holds (the
// arrow blocks), or a filled shape (a SOLID head).
bool hasArrows(const DXF_Block& picture)
{
    for (int64_t k = 0; k <= picture.LObjet.LastIndex(); ++k) {
        const Objet_Dessin* o = picture.LObjet(k).get();
        if (const auto* text = dynamic_cast<const Objet_String*>(o)) {
            if (text->mFont == QLatin1StringView("Insert_DXFBlock") && DXF_Find_Block(text->Texte) >= 0)
                return true;
        } else if (dynamic_cast<const Objet_Polygon*>(o) && o->isRempli) {
            return true;
        }
    }
    return false;
}

} // namespace

QString DXF_Dimension_Text(const QString& group1, DXF_Dimension_Kind kind, const QString& value)
{
    DXF_MText_Format format;
    QString text = DXF_MText_Plain(DXF_Decode_Carets(group1), format);
    // The measure alone is shown as the tools show it, a radius's or a diameter's with its sign;
    // a text of one's own gives what stands around "<>" itself ("R<>": R and the radius).
    if (text.isEmpty() || text == Placeholder) {
        const QString sign = kind == DXF_Dimension_Kind::Radius ? QStringLiteral("R")
            : kind == DXF_Dimension_Kind::Diameter              ? QStringLiteral("%%c")
                                                                : QString();
        text = DXF_MText_Plain(sign, format) + Placeholder;
    }
    return text.replace(Placeholder, value);
}

void DXF_Build_Dimension(WDessin& w, const DXF_Dimension_Shape& shape, const QString& group1,
    const DIMSTYLE* style, const DXF_Dimension_Look& look)
{
    const int64_t from = w.Dim_Liste + 1;
    const int64_t selected = w.NbSelected;
    // What an error leaves made belongs to the dimension all the same.
    try {
        const DXF_Lent_Style lent(w, DXF_Dimension_Style(w, style, look.width));
        build(w, shape, DXF_Dimension_Text(group1, shape.kind, valueText(w, shape)));
        separateHeads(w, from, style);
    } catch (...) {
        finish(w, from, selected, look);
        throw;
    }
    finish(w, from, selected, look);
}

DXF_Measured_Picture::DXF_Measured_Picture(
    WDessin& w, DXF_Block& picture, const DXF_Dimension_Shape& shape, const DIMSTYLE* style, double width)
    : mPicture(picture)
{
    QString value;
    for (int64_t k = 0; k <= picture.LObjet.LastIndex(); ++k) {
        auto* text = dynamic_cast<Objet_String*>(picture.LObjet(k).get());
        if (!text || !text->Texte.contains(Placeholder)
            || text->mFont == QLatin1StringView("Insert_DXFBlock"))
            continue;
        if (value.isEmpty()) {
            const DXF_Lent_Style lent(w, DXF_Dimension_Style(w, style, width));
            value = valueText(w, shape);
        }
        mTexts.emplace_back(k, text->Texte);
        text->Texte = QString(text->Texte).replace(Placeholder, value);
    }
}

DXF_Measured_Picture::~DXF_Measured_Picture()
{
    for (const auto& [k, own] : mTexts)
        if (auto* text = dynamic_cast<Objet_String*>(mPicture.LObjet(k).get()))
            text->Texte = own;
}

void DXF_Complete_Dimension_Picture(WDessin& w, const DXF_Block& picture, const DXF_Dimension_Shape& shape,
    const DIMSTYLE* style, const DXF_Dimension_Look& look)
{
    if (hasArrows(picture) || (style && style->Entry(142, 0) > 0))
        return;
    const double size = DXF_Arrow_Size(style, w.w_Data_Cote->Cote_Fleche->Longueur1);
    if (!(size > 0))
        return;
    const int64_t from = w.Dim_Liste + 1;
    const std::vector<DXF_Dimension_Tip> tips = shape.tips();
    for (size_t k = 0; k < tips.size(); ++k) {
        // A radius has its one head at the end of its line, as the builders give it.
        const int end = shape.kind == DXF_Dimension_Kind::Radius ? 1 : static_cast<int>(k);
        const vk::Ref<TArrow> head = DXF_Arrow_Head(DXF_Arrow_Block(style, end), size);
        if (head->Type == 0)
            continue;
        const QPointF& tip = tips[k].tip;
        const QPointF into = tip + tips[k].inward * size;
        const int64_t before = w.Dim_Liste;
        w.Add_Line(tip.x(), tip.y(), into.x(), into.y(), look.width, look.colour, QString(), false, false,
            false, 100);
        if (w.Dim_Liste > before)
            w.Liste_Objet(w.Dim_Liste)->AArrow(head, true, false);
    }
    DXF_Dimension_Look plain = look;
    plain.dashes = vk::Array<double>();
    finish(w, from, w.NbSelected, plain);
}

} // namespace DXF_Module
