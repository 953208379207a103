// Rebuilding objects from an undo state: one object record at the cursors, read in exactly the
// order in which the kind's WriteUndo appended it.

#include "model/undo/Undo_Data.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"

namespace {

// The pieces of record the kinds share, each read in its stored order.

// D Ep_Trait, Ech_Obj; I CLine, TrLine.
void litTrait(Undo_Data& data, Objet_Dessin& object)
{
    object.Ep_Trait = data.Lit_Double();
    object.Ech_Obj = data.Lit_Double();
    object.CLine = data.Lit_Integer();
    object.TrLine = data.Lit_Integer();
}

// I CFond, TrFond; B isRempli.
void litFond(Undo_Data& data, Objet_Dessin& object)
{
    object.CFond = data.Lit_Integer();
    object.TrFond = data.Lit_Integer();
    object.isRempli = data.Lit_Boolean();
}

// D the last + 1 pairs xs(i), ys(i), X before Y for each index, into arrays already that long.
void litPaires(Undo_Data& data, vk::Array<double>& xs, vk::Array<double>& ys, int64_t last)
{
    for (int64_t i = 0; i <= last; ++i) {
        xs(i) = data.Lit_Double();
        ys(i) = data.Lit_Double();
    }
}

// I the last index n; D the n + 1 pairs xs(i), ys(i). The arrays take the stored length.
void litListePaires(Undo_Data& data, vk::Array<double>& xs, vk::Array<double>& ys)
{
    const int64_t last = data.Lit_Integer();
    Undo_Data::Verifie_Dernier_Index(last, data.UD_TabDouble, data.i_doub, 2);
    xs.ResizeTo(last);
    ys.ResizeTo(last);
    litPaires(data, xs, ys, last);
}

// The start and the end arrow entries.
template <class Kind> void litFleches(Undo_Data& data, Kind& object)
{
    object.FlecheD = data.Lit_Fleche();
    object.FlecheF = data.Lit_Fleche();
}

void litFleches(Undo_Data& data, Objet_Arc& arc)
{
    const vk::Ref<TArrow> start = data.Lit_Fleche();
    arc.Pose_Fleches(start, data.Lit_Fleche());
}

// I 8; D Ep_Trait, Ech_Obj; I CLine, TrLine; D centre x and y, x radius, start angle, sweep,
// y radius (X before Y for each index); I CFond, TrFond; B isRempli; dash entry; the start and
// the end arrow entries.
void litArc(Undo_Data& data, Objet_Arc& arc)
{
    litTrait(data, arc);
    arc.LPointsX.ResizeTo(2);
    arc.LPointsY.ResizeTo(2);
    litPaires(data, arc.LPointsX, arc.LPointsY, 2);
    litFond(data, arc);
    data.Lit_Pointille(arc);
    litFleches(data, arc);
}

// I 2, 3 or 4; D Ep_Trait, Ech_Obj; I CLine, TrLine; D X0, Y0, X1, Y1; I CFond, TrFond;
// B isRempli; (rounded rectangle: D Diam1, Diam2); dash entry; D angle.
void litBoite(Undo_Data& data, Objet_4Poignees& box)
{
    litTrait(data, box);
    litPaires(data, box.LPointsX, box.LPointsY, 1);
    litFond(data, box);
    if (auto* rrect = dynamic_cast<Objet_RRect*>(&box)) {
        rrect->Diam1 = data.Lit_Double();
        rrect->Diam2 = data.Lit_Double();
    }
    data.Lit_Pointille(box);
    box.angle = data.Lit_Double();
}

// I 1; D Ep_Trait, Ech_Obj; I CLine, TrLine; D X0, Y0, X1, Y1; dash entry; the start and the
// end arrow entries.
void litLine(Undo_Data& data, Objet_Line& line)
{
    litTrait(data, line);
    litPaires(data, line.LPointsX, line.LPointsY, 1);
    data.Lit_Pointille(line);
    litFleches(data, line);
}

// I 15; the values of a line after its type code; D baseLength, largDrawnCL; I the number n of
// model objects; the n model objects' own records; I their n options.
void litComposedLine(Undo_Data& data, Objet_ComposedLine& line)
{
    litLine(data, line);
    line.baseLength = data.Lit_Double();
    line.largDrawnCL = data.Lit_Double();
    const int64_t n = data.Lit_Integer();
    for (int64_t i = 0; i < n; ++i)
        line.listObjects.Append(data.Extract_Object());
    for (int64_t i = 0; i < n; ++i)
        line.optionObjects.Append(data.Lit_Integer());
}

// I 7 (polygon) or 9 (spline); D Ep_Trait, Ech_Obj; I CLine, TrLine, CFond, TrFond;
// B isRempli; I the last point index n; D the n + 1 pairs X(i), Y(i); dash entry; the start and
// the end arrow entries.
void litPolygon(Undo_Data& data, Objet_BasePolygon& polygon)
{
    litTrait(data, polygon);
    litFond(data, polygon);
    litListePaires(data, polygon.LPointsX, polygon.LPointsY);
    data.Lit_Pointille(polygon);
    litFleches(data, polygon);
}

// I 14; D Ep_Trait, Ech_Obj; I CLine, TrLine, CFond, TrFond; B isRempli; I the last control
// entry index n; D the n + 1 pairs mPtsX(i), mPtsY(i); dash entry; the start and the end arrow
// entries. The curve is resampled from the control entries.
void litBezier(Undo_Data& data, Objet_Bezier& bezier)
{
    litTrait(data, bezier);
    litFond(data, bezier);
    litListePaires(data, bezier.mPtsX, bezier.mPtsY);
    data.Lit_Pointille(bezier);
    litFleches(data, bezier);
    bezier.CalculCubicBezier();
}

// I 10; D Ep_Trait, Ech_Obj; I CLine, TrLine, the last index n of the segment ends; D the n + 1
// pairs Tabx(i), Taby(i); dash entry.
void litTexture(Undo_Data& data, Objet_Texture& area)
{
    litTrait(data, area);
    litListePaires(data, area.Tabx, area.Taby);
    data.Lit_Pointille(area);
}

} // namespace

// The type code names the kind; a code of no kind raises an error before anything else is read
// (Nouvel_Objet_De_Type), so no object is dropped in silence and no later record is read out of
// step.
vk::Ref<Objet_Dessin> Undo_Data::Extract_Object()
{
    const int64_t code = Lit_Integer();
    const vk::Ref<Objet_Dessin> object = Nouvel_Objet_De_Type(code);
    switch (code) {
    case Code_Objet::Line:
        litLine(*this, static_cast<Objet_Line&>(*object));
        break;
    case Code_Objet::ComposedLine:
        litComposedLine(*this, static_cast<Objet_ComposedLine&>(*object));
        break;
    case Code_Objet::Arc:
        litArc(*this, static_cast<Objet_Arc&>(*object));
        break;
    case Code_Objet::Rect:
    case Code_Objet::Oval:
    case Code_Objet::RRect:
        litBoite(*this, static_cast<Objet_4Poignees&>(*object));
        break;
    case Code_Objet::Bezier:
        litBezier(*this, static_cast<Objet_Bezier&>(*object));
        break;
    case Code_Objet::Polygon:
        litPolygon(*this, static_cast<Objet_Polygon&>(*object));
        break;
    case Code_Objet::Spline:
        // The common part ends with Min_Max, which recomputes the curve.
        litPolygon(*this, static_cast<Objet_Spline&>(*object));
        break;
    case Code_Objet::String:
        static_cast<Objet_String&>(*object).Lit_Undo(*this);
        break;
    case Code_Objet::Picture:
        static_cast<Objet_Picture&>(*object).Lit_Undo(*this);
        break;
    case Code_Objet::Texture:
        litTexture(*this, static_cast<Objet_Texture&>(*object));
        break;
    default:
        break;
    }
    // No handle is being dragged on a rebuilt object.
    object->isModif = false;
    object->SetHandle(-1, -1);
    Lit_Partie_Commune(*object);
    object->Range_Rares();
    return object;
}

void Undo_Data::Lit_Pointille(Objet_Dessin& object)
{
    object.isPointille = Lit_Boolean();
    if (!object.isPointille)
        return;
    object.SPointille = vk::Ref<TPointille>::make();
    object.SPointille->Restaure_Undo(Lit_String());
}

// The head reads its own values and advances the cursors; a failure there ends the reading of
// the state, as any other.
vk::Ref<TArrow> Undo_Data::Lit_Fleche()
{
    int64_t type = Lit_Integer();
    if (type == Marque_Fleche_Sans_Trait)
        type = Lit_Integer();
    else if (type <= 0)
        return nullptr;
    const vk::Ref<TArrow> arrow = vk::Ref<TArrow>::make();
    arrow->Lit_Undo(Soi(), type, i_doub, i_int, i_bool);
    return arrow;
}

void Undo_Data::Lit_Partie_Commune(Objet_Dessin& object)
{
    object.isGrouped = Lit_Boolean();
    if (object.isGrouped) {
        const int64_t last = Lit_Integer();
        Verifie_Dernier_Index(last, UD_TabInteger, i_int, 1);
        for (int64_t j = 0; j <= last; ++j)
            object.Num_Group.Append(Lit_Integer());
    }
    object.Num_Layer = Lit_Integer();
    object.isLocked = Lit_Boolean();
    object.Min_Max();
    object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorBack, Lit_String());
    object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, Lit_String());

    // Fill kind 0 leaves no hatch, no texture and the default width and scale; the others are
    // stored as read, without the limits that assigning a hatch or texture applies.
    const int64_t fill = Lit_Integer();
    if (fill == 0) {
        object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::mType_Hatch, nullptr);
        object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::mType_Texture, nullptr);
        return;
    }
    object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::ep_Hatch, Lit_Double());
    object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::textureScale, Lit_Double());
    if (fill == 1) {
        const vk::Ref<THachure> hatch = vk::Ref<THachure>::make();
        hatch->Angle1 = Lit_Double();
        hatch->Space1 = Lit_Double();
        hatch->Space2 = Lit_Double();
        hatch->Angle2 = Lit_Double();
        hatch->Space3 = Lit_Double();
        hatch->Space4 = Lit_Double();
        object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::mType_Hatch, hatch);
        return;
    }
    // A texture of the object's own, never the application's table entry it was recorded from.
    const vk::Ref<TTexture> texture = vk::Ref<TTexture>::make();
    texture->PasdeduplicationX = Lit_Double();
    texture->PasdeduplicationY = Lit_Double();
    const int64_t last = Lit_Integer();
    Verifie_Dernier_Index(last, UD_TabDouble, i_doub, 4);
    for (int64_t j = 0; j <= last; ++j) {
        TLine line(0.0, 0.0, 0.0, 0.0);
        line.Pt1X = Lit_Double();
        line.Pt1Y = Lit_Double();
        line.Pt2X = Lit_Double();
        line.Pt2Y = Lit_Double();
        texture->TabLines.Append(line);
    }
    object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::mType_Texture, texture);
}
