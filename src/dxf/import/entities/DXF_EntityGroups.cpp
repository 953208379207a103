// The groups that every simple entity and polyline may carry, and the finishing of the objects
// they make (layer, dash pattern, where they are stored).

#include "dxf/import/entities/DXF_EntityGroups.h"
#include "common/translation/Translation.h"
#include "dxf/import/entities/DXF_HatchAssociation.h"

#include "dxf/import/entities/DXF_EntityRules.h"
#include "dxf/import/sections/DXF_Lookups.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/arcs/Objet_Arc.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "platform/base/Exceptions.h"

#include <QLatin1StringView>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace DXF_Module {

DXF_Entity::DXF_Entity(const DXF_Target& t, unsigned groups)
    : target(t)
    , layer(t.block ? -1 : 0)
    , mGroups(groups)
{
    // The visibility belongs to the entity being read: every reader that reads group 60 starts
    // it afresh.
    if (groups & Group_Visibility)
        Fl_DXF_Visible = true;
}

bool DXF_Entity::readCommon(int64_t code)
{
    // Extended data, codes from 1000 on, is the one kind of group beyond the switch.
    if (code >= 1000)
        return own.take(code);
    switch (code) {
    case 6: {
        if (!(mGroups & Group_LineType))
            return false;
        static DXF_Repeated_Name lineTypes;
        lineType = lineTypes.of(DXF_Value);
        return true;
    }
    case 48: {
        if (!(mGroups & Group_LineType))
            return false;
        // A scale of 0 or below, or no number, would make every dash nothing or infinite.
        const double scale = DXF_Value.toDouble();
        lineTypeScale = std::isfinite(scale) && scale > 0 ? scale : 1;
        return true;
    }
    case 8:
        layer = Find_DXF_Layer(DXF_Value);
        layerZero = DXF_Value.bytes().size() == 1 && DXF_Value.bytes()[0] == '0';
        return true;
    case 60:
        if (!(mGroups & Group_Visibility))
            return false;
        if (DXF_Value.toInt() == 1)
            Fl_DXF_Visible = false;
        return true;
    case 62:
        colourByBlock = DXF_Value.toInt() == 0;
        colourGiven = DXF_Read_Colour(colour, target.block);
        if (!colourGiven)
            colour = 7;
        return true;
    case 67:
        if (!(mGroups & Group_Space))
            return false;
        if (DXF_Value.toInt() == 1)
            paper = true;
        return true;
    case 210:
    case 220:
    case 230: {
        if (!(mGroups & Group_Extrusion))
            return false;
        const double v = DXF_Value.toDouble();
        (code == 210 ? extrusionX : code == 220 ? extrusionY : extrusionZ) = v;
        // In the world's plane only the sign of the z component matters: a direction written
        // 0.7071 is as much a plain upward one as 1, and -1.0 is the mirrored one.
        if (code == 230) {
            extrusion = v < 0 ? -1 : 1;
            settlePlane();
        }
        return true;
    }
    case 370:
        lineweightCode = DXF_Value.toDouble();
        width = lineweight(lineweightCode);
        return true;
    case 5:
        // The entity's own handle comes first; the vertices of a polyline have theirs too.
        if (!target.block && DXF_Entity_Handle.isEmpty())
            DXF_Entity_Handle = DXF_Value;
        return true;
    default:
        // The true colour, past the codes the switch's table spans.
        if (code != 420)
            return false;
        hexColour = DXF_True_Colour_Text(DXF_Value.toInt());
        return true;
    }
}

double DXF_Entity::number()
{
    const double v = DXF_Value.toDouble();
    if (!std::isfinite(v))
        notFinite = true;
    return v;
}

double DXF_Entity::x()
{
    const double v = xOf(DXF_Value.toDouble());
    if (!std::isfinite(v))
        notFinite = true;
    return v;
}

double DXF_Entity::y()
{
    const double v = yOf(DXF_Value.toDouble());
    if (!std::isfinite(v))
        notFinite = true;
    return v;
}

double DXF_Entity::lineweight(double hundredthsOfMm)
{
    return DXF_LineWeight_Width(hundredthsOfMm);
}

double DXF_Entity::onPlaneAngle(double degrees) const
{
    const double turn = degrees / Geometrie::Degres_Par_Radian;
    const QPointF d = plane.direction(std::cos(turn), std::sin(turn));
    return std::atan2(d.y(), d.x()) * Geometrie::Degres_Par_Radian;
}

void DXF_Entity::settlePlane()
{
    // A direction with an x or y part tilts the plane; the readers map its points themselves.
    if ((extrusionX != 0 || extrusionY != 0) && std::isfinite(extrusionX) && std::isfinite(extrusionY)
        && std::isfinite(extrusionZ)) {
        tilted = true;
        plane = DXF_Plane::of(extrusionX, extrusionY, extrusionZ);
        extrusion = 1;
    }
}

bool DXF_Entity::leftEdgeOn()
{
    if (!tilted || !plane.edgeOn())
        return false;
    DXF_Note_Edge_On();
    return true;
}

bool DXF_Entity::accept()
{
    if (extrusionX != 0 || extrusionY != 0)
        settlePlane();
    if (notFinite) {
        DXF_Note_Not_Finite();
        return false;
    }
    const WDessin& w = *Module1::Dernier_Dessin;
    const bool onLayer = layer >= 0 && layer <= w.Tab_Layers.LastIndex();
    if (target.block) {
        // By layer and by block are decided where the block is placed, but for an object of a
        // layer of its own, which keeps that layer's colour and width wherever it is placed.
        const int64_t ownLayer = onLayer && !layerZero ? layer : -1;
        DXF_Settle_Colour(ownLayer, true, colourGiven, colour, hexColour);
        width = DXF_Settled_Width(ownLayer, true, lineweightCode, width);
        return true;
    }
    const bool space = paper ? Fl_DXF_PaperSpace : Fl_DXF_ModelSpace;
    if (!space || !Fl_DXF_Visible || !onLayer)
        return false;
    DXF_Settle_Colour(layer, false, colourGiven, colour, hexColour);
    width = DXF_Settled_Width(layer, false, lineweightCode, width);
    own.values.apply(lineweightCode, width, colourGiven, colour, hexColour);
    return true;
}

void DXF_Read_Fields(DXF_Stream& stream, DXF_Entity& entity, std::initializer_list<DXF_Field> fields)
{
    // The codes below 64 that set a field, one bit each, so that the other groups of the entity
    // (its handle, layer, subclass markers, elevation) go to the common groups at once.
    uint64_t small = 0;
    bool large = false;
    for (const DXF_Field& field : fields) {
        if (field.code >= 0 && field.code < 64)
            small |= uint64_t(1) << field.code;
        else
            large = true;
    }
    DXF_Read_Groups(stream, entity, [&](int64_t code) {
        if (code >= 0 && code < 64 ? (small >> code & 1) == 0 : !large)
            return false;
        for (const DXF_Field& field : fields) {
            if (field.code != code)
                continue;
            *field.value = field.as == DXF_Field::X ? entity.x()
                : field.as == DXF_Field::Y          ? entity.y()
                                                    : entity.number();
            return true;
        }
        return false;
    });
}

const std::shared_ptr<Objet_Dessin>& DXF_Last_Object()
{
    WDessin& w = *Module1::Dernier_Dessin;
    return w.Liste_Objet(w.Dim_Liste);
}

void DXF_Store(const DXF_Entity& entity, const std::shared_ptr<Objet_Dessin>& object)
{
    if (entity.target.block) {
        DXF_Block& block = *DXF_Blocks(entity.target.blockIndex);
        block.LObjet.Append(object);
        // An object of a line type by block or by layer has no dash of its own in the block: its
        // placement gives it the dash of the insert or of the layer.
        if (DXF_LType_ByBlock(entity.lineType))
            block.lineTypeByBlock.emplace(
                object.get(), DXF_Block::Placed_Line_Type { object, entity.lineTypeScale });
        else if (entity.readsLineType() && DXF_LType_ByLayer(entity.lineType) && !object->isPointille)
            block.lineTypeByLayer.emplace(object.get(),
                DXF_Block::Placed_Line_Type { object, entity.lineTypeScale,
                    entity.layer >= 0 && !entity.layerZero ? entity.layer : -1 });
        if (entity.polylineWidth > 0)
            block.polylineWidths.emplace(object.get(),
                DXF_Block::Polyline_Width { object, entity.polylineWidth, entity.lineweightWidth });
        return;
    }
    const int64_t layer = object->Num_Layer;
    Creation::Ajoute(*Module1::Dernier_Dessin, object, false);
    object->Num_Layer = layer;
}

void DXF_Style_New_Object(const DXF_Entity& entity, Objet_Dessin& object)
{
    object.Ep_Trait = entity.width;
    object.CLine = entity.colour;
    if (!entity.hexColour.isEmpty())
        object.Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, entity.hexColour);
    object.Ech_Obj = entity.target.block ? 1.0 : Module1::Dernier_Dessin->w_Data_Prefs->echelle;
}

std::shared_ptr<Objet_Dessin> DXF_New_Block_Arc(
    const DXF_Entity& entity, double cx, double cy, double radius, double start, double end)
{
    auto arc = DXF_New_Object<Objet_Arc>(entity);
    arc->CFond = 0;
    arc->isRempli = false;
    arc->LPointsX.ResizeTo(2);
    arc->LPointsY.ResizeTo(2);
    arc->LPointsX(0) = cx;
    arc->LPointsY(0) = cy;
    arc->LPointsX(1) = radius;
    arc->LPointsY(1) = start;
    arc->LPointsX(2) = end;
    return arc;
}

namespace {

// The pattern that the last object given a line type got, and the lengths and scale it was made
// from: the objects of a file take their line types' patterns by the ten thousand, and the later
// objects of a line type share the first one's pattern, as copies share their source's. A pattern
// holds nothing but its name and lengths, and whoever changes the pattern of one of the objects
// that share it gives that one a pattern of its own first (Objet_Dessin::APointille), so each
// object reads exactly what a pattern of its own would give it. Only a pattern no object changed
// since is shared: an unnamed one of those lengths. The places hold no pattern alive.
struct Motif_Du_Type {
    std::weak_ptr<TPointille> motif;
    vk::Array<double> longueurs;
    double echelle = 0;
    vk::Array<double> valeurs;
};

bool Memes_Longueurs(const vk::Array<double>& a, const vk::Array<double>& b)
{
    return a.Count() == b.Count()
        && (a.Count() == 0 || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

Motif_Du_Type& Place_Motif(int64_t lineType)
{
    static std::array<Motif_Du_Type, 16> places;
    return places[static_cast<size_t>(lineType) % places.size()];
}

// Gives the object the dash that line type k's lengths make at that scale: the pattern the last
// object of those lengths and scale got, when it is still as it was made, else a pattern of its
// own.
void Pose_Motif(Objet_Dessin& object, int64_t k, const vk::Array<double>& longueurs, double scale)
{
    const int64_t kind = object.Return_type();
    const bool dashable = kind != Code_Objet::String && kind != Code_Objet::Picture;
    Motif_Du_Type& place = Place_Motif(k);
    if (dashable && !object.SPointille && place.echelle == scale
        && Memes_Longueurs(place.longueurs, longueurs)) {
        if (std::shared_ptr<TPointille> motif = place.motif.lock();
            motif && motif->Name.isEmpty() && Memes_Longueurs(motif->valeurs, place.valeurs)) {
            object.Marque_Change();
            object.SPointille = std::move(motif);
            object.patternShareable = true;
            object.isPointille = true;
            return;
        }
    }
    object.APointille(true, DXF_Dash_In_Points(longueurs, scale));
    if (dashable && object.isPointille && object.SPointille && object.SPointille->Name.isEmpty())
        place = { object.SPointille.shared(), longueurs.Clone(), scale, object.SPointille->valeurs.Clone() };
}

// Gives the object the dash pattern of the line type `name`, when it has one, at the entity's own
// line type scale.
void giveDash(Objet_Dessin& object, const QString& name, double scale)
{
    const int64_t k = Find_DXF_Dashed_LType(name);
    if (k < 0 || k > DXF_LTypes.LastIndex() || !DXF_LTypes(k))
        return;
    // The object gets a pattern of its own lengths, not the table's.
    Pose_Motif(object, k, DXF_LTypes(k)->valeurs, scale);
}

} // namespace

void DXF_Finish_Object(
    Objet_Dessin& object, int64_t layer, QString& name, bool fromLayer, double lineTypeScale)
{
    object.Num_Layer = layer;
    if (fromLayer)
        name = DXF_Settled_LType(layer, name);
    giveDash(object, name, lineTypeScale);
}

void DXF_Finish_Only_Object(Objet_Dessin& object, int64_t layer, const QString& name, double lineTypeScale)
{
    object.Num_Layer = layer;
    giveDash(object, DXF_Settled_LType(layer, name), lineTypeScale);
}

void DXF_Skip_To_Next_Entity(DXF_Stream& stream)
{
    while (DXF_Code.toInt() != 0 && !stream.EndOfFile())
        Read_DXF_Pair(stream);
}

QString DXF_Next_Entity_After_Error(DXF_Stream& stream)
{
    DXF_Skip_To_Next_Entity(stream);
    return DXF_Value.entityName();
}

void DXF_Note_Edge_On()
{
    DXF_Note_Problem(Translation::dc_DxfEdgeOnPlane());
}

void DXF_Note_Not_Finite()
{
    DXF_Note_Problem(Translation::dc_DxfEntityNotANumber());
}

} // namespace DXF_Module
