// Placed copies of a block's lines, ovals, arcs, polygons and hatch segments. Each is made at the
// place of the first cell through the drawing's creation members (a hatch directly), with the
// block object's colour and width, or the insert's where the object takes them by block, as
// Placed_Colour and Placed_Width say; the completion then moves it to its cell. The call's rotation is
// applied afterwards to everything one call placed.

#include "dxf/import/blocks/DXF_BlockPlacement.h"

#include "drawing/WDessin.h"
#include "drawing/creation/WDessin_Creation.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_Reconnaissance.h"
#include "model/boxes/Objet_Oval.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/textures/Objet_Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace DXF_Module {

namespace {

// The layer the call places the objects of layer 0 on, when the drawing has it.
const Layer* Call_Layer(const Placement::Call& call)
{
    return call.layer >= 0 && call.layer <= call.w.Tab_Layers.LastIndex()
        ? call.w.Tab_Layers(call.layer).get()
        : nullptr;
}

} // namespace

bool Placement::Keeps_Own_Colour(int64_t blockColour)
{
    return Fl_DXF_InDimension && blockColour > 0 && blockColour < DXF_Colour_ByBlock;
}

int64_t Placement::Placed_Colour(int64_t blockColour, const Call& call)
{
    // The picture of a dimension is drawn in the dimension's colour, but for its objects of a
    // palette colour of their own: the colours its style gives its lines and text.
    if (call.colour < 0 && !Keeps_Own_Colour(blockColour))
        return -call.colour;
    int64_t c = blockColour;
    if (c == DXF_Colour_ByBlock)
        c = call.hexColour.isEmpty() ? call.colour : DXF_True_Colour_Index(call.hexColour);
    else if (c == DXF_Colour_ByLayer) {
        const Layer* layer = Call_Layer(call);
        c = layer ? layer->Couleur : 7;
    }
    // 0 is no colour; below 0 the object keeps a colour of its own outside the palette.
    return c == 0 ? 7 : c;
}

QString Placement::Placed_Custom_Colour(const Objet_Dessin& b, const Call& call)
{
    if (const Layer* layer = b.CLine == DXF_Colour_ByLayer ? Call_Layer(call) : nullptr)
        return layer->hexCouleur;
    if (b.CLine == DXF_Colour_ByBlock)
        return call.hexColour;
    return b.Rares().hexColorLine;
}

double Placement::Placed_Width(double blockWidth, const Call& call)
{
    if (blockWidth == DXF_LineWeight_ByBlock)
        return call.width > 0 ? call.width : 0.01;
    if (blockWidth == DXF_LineWeight_ByLayer)
        return DXF_Layer_Width(call.layer);
    return blockWidth;
}

double Placement::Placed_Width(const Objet_Dessin& b, const Call& call)
{
    const DXF_Block::Polyline_Width* polyline = call.polylineWidth(b);
    if (!polyline)
        return Placed_Width(b.Ep_Trait, call);
    return std::max(
        Placed_Width(polyline->lineweight, call), polyline->width * std::sqrt(std::abs(call.sx * call.sy)));
}

namespace {

// The name of the innermost guard living, or none.
const QString*& Type_Insert()
{
    static const QString* name = nullptr;
    return name;
}

} // namespace

Placement::Insert_Line_Type::Insert_Line_Type(const QString& name)
    : mBefore(Type_Insert())
{
    Type_Insert() = &name;
}

Placement::Insert_Line_Type::~Insert_Line_Type()
{
    Type_Insert() = mBefore;
}

vk::Array<double> Placement::Insert_Line_Type::Current(double scale)
{
    static const QString none;
    return DXF_LType_Dash(Type_Insert() ? *Type_Insert() : none, scale);
}

namespace {

// The ellipse that the oval's two radii span under the call's scales and shear: the placed ends of
// its axes, as drawing vectors (a, c) and (b, d), make a map whose singular values are the new
// radii, the first along the angle it turns the first one to.
bool placeShearedOval(const Placement::Call& call, const Objet_Dessin& b, QPointF first)
{
    using namespace Placement;
    const QPointF centre = call.place(0, 0);
    const QPointF u = call.place(b.LPointsX(1), 0) - centre;
    const QPointF v = call.place(0, b.LPointsY(1)) - centre;
    const double a = u.x(), c = u.y(), bb = v.x(), d = v.y();
    const double e = (a + d) / 2, f = (a - d) / 2, g = (c + bb) / 2, h = (c - bb) / 2;
    const double q = std::hypot(e, h);
    const double r = std::hypot(f, g);
    const double major = q + r;
    const double minor = std::abs(q - r);
    const double turn = (std::atan2(g, f) + std::atan2(h, e)) / 2;
    const int64_t colour = Placed_Colour(b.CLine, call);
    call.w.Add_Oval(first.x() - major, first.y() - minor, first.x() + major, first.y() + minor,
        Placed_Width(b, call), colour, Placed_Hex_Colour(colour, b, call), 0, QString(), false, 100, 100);
    Objet_Dessin& oval = *call.w.Liste_Objet(call.w.Dim_Liste);
    static_cast<Objet_Oval&>(oval).angle = turn * Geometrie::Degres_Par_Radian;
    oval.Min_Max();
    return true;
}

} // namespace

// A point of the block lands as a point of the drawing does, its step in drawing units, whatever
// the scale (0 too) and the turn of the insert: the export writes it as a POINT again, which reads
// back as the same line.
bool Placement::Place_Line(const Call& call, const Objet_Dessin& b, QPointF first)
{
    const QPointF second = DXF_Is_Point_Line(b) ? first + QPointF(DXF_Point_Step, DXF_Point_Step)
                                                : call.place(b.LPointsX(1), b.LPointsY(1));
    const int64_t c = Placed_Colour(b.CLine, call);
    call.w.Add_Line(first.x(), first.y(), second.x(), second.y(), Placed_Width(b, call), c,
        Placed_Hex_Colour(c, b, call), false, false, false, 100);
    return true;
}

// A block oval keeps its centre and its two radii. Each radius keeps the sign of its scale, so a
// mirrored oval is made from its corners in the other order. Under a shear the oval is the
// ellipse its axes span once placed, turned to its longer axis.
bool Placement::Place_Oval(const Call& call, const Objet_Dessin& b, QPointF first)
{
    if (call.shear != 0)
        return placeShearedOval(call, b, first);
    const double rx = b.LPointsX(1) * call.sx / DXF_Scale;
    const double ry = b.LPointsY(1) * call.sy / DXF_Scale;
    const int64_t c = Placed_Colour(b.CLine, call);
    call.w.Add_Oval(first.x() - rx, first.y() - ry, first.x() + rx, first.y() + ry, Placed_Width(b, call), c,
        Placed_Hex_Colour(c, b, call), 0, QString(), false, 100, 100);
    return true;
}

namespace {

// Scales that differ by more than this part of the larger one make a block's circle an ellipse.
constexpr double Ecart_Echelles = 1e-9;
// The flattening step of a placed elliptic arc, radians of the ellipse's parameter: the step of
// the file's own elliptic arcs.
constexpr double Pas_Ellipse = 0.06;

// The polygon through the block points (X, Y), placed, in the colour, fill and width of block
// object b. One of 17 vertices or more that is round is replaced by its circle when `recognise`
// asks for it.
bool placePoints(const Placement::Call& call, const Objet_Dessin& b, const vk::Array<double>& X,
    const vk::Array<double>& Y, bool filled, bool recognise)
{
    using namespace Placement;
    WDessin& w = call.w;
    const QPointF first = X.Count() > 0 && Y.Count() > 0 ? call.place(X(0), Y(0)) : call.place(0, 0);
    const int64_t c = Placed_Colour(b.CLine, call);
    const QString hex = Placed_Hex_Colour(c, b, call);
    w.Add_Polygon(first.x(), first.y(), Placed_Width(b, call), c, hex, filled ? c : 0,
        filled ? hex : QString(), filled, false, false, false, 100, 100);
    const std::shared_ptr<Objet_Dessin> q = w.Liste_Objet(w.Dim_Liste);
    const int64_t n = std::min(X.LastIndex(), Y.LastIndex());
    q->LPointsX.ResizeTo(n);
    q->LPointsY.ResizeTo(n);
    for (int64_t i = 1; i <= n; ++i) {
        const QPointF p = call.place(X(i), Y(i));
        q->LPointsX(i) = p.x();
        q->LPointsY(i) = p.y();
    }
    q->Min_Max();
    // A round polygon is a circle, within a twentieth of its radius: an ellipse of axes 0.8 apart,
    // as a block's ellipse or a tilted circle is flattened, stays one.
    if (recognise) {
        const vk::Ref<Objet_Dessin> shape = Geometrie::Reconnaissance_Forme(q, true);
        if (shape.get() != q.get() && DXF_Lies_On_Circle(*q, *shape, 0.05))
            w.Liste_Objet(w.Dim_Liste) = shape;
    }
    return true;
}

} // namespace

// A block arc keeps its centre, its radius and its start and end angles as the file gives them,
// counter-clockwise in degrees. A negative scale mirrors the angles about its axis; the drawing's
// own angles run the other way, 360 - a, with the sweep negative from start to end.
// Scales of different sizes, or a shear, make it a part of an ellipse whose axes turn with the insert, where
// the drawing's arc keeps its ellipse upright: it is placed as the polygon along that curve, as
// the file's own elliptic arcs come in.
bool Placement::Place_Arc(const Call& call, const Objet_Dessin& b, QPointF first)
{
    const double ax = std::abs(call.sx);
    const double ay = std::abs(call.sy);
    if (call.shear != 0 || std::abs(ax - ay) > Ecart_Echelles * std::max(ax, ay)) {
        const double cx = b.LPointsX(0);
        const double cy = b.LPointsY(0);
        const double radius = b.LPointsX(1);
        const double S = b.LPointsY(1);
        double E = b.LPointsX(2);
        if (E < S)
            E += 360;
        const vk::Ref<Objet_Polygon> curve
            = Geometrie::DoConvertOvalToPolygon(cx - radius, cy - radius, cx + radius, cy + radius,
                S / Geometrie::Degres_Par_Radian, (E - S) / Geometrie::Degres_Par_Radian, Pas_Ellipse);
        return curve && curve->LPointsX.Count() > 0
            && placePoints(call, b, curve->LPointsX, curve->LPointsY, false, false);
    }
    const double r = b.LPointsX(1) * ax / DXF_Scale;
    double S = b.LPointsY(1);
    double E = b.LPointsX(2);
    if (call.sx < 0) {
        const auto mirror = [](double a) { return a <= 180 ? 180 - a : 540 - a; };
        const double s = mirror(S);
        S = mirror(E);
        E = s;
    }
    if (call.sy < 0) {
        const double s = -E;
        E = -S;
        S = s;
    }
    if (E < S)
        E += 360;
    const double start = 360 - S;
    const double sweep = (360 - E) - (360 - S);
    const int64_t c = Placed_Colour(b.CLine, call);
    call.w.Add_Arc(first.x(), first.y(), r, r, start, sweep, Placed_Width(b, call), c,
        Placed_Hex_Colour(c, b, call), 0, QString(), false, false, false, false, 100, 100);
    return true;
}

// The polygon is made from its first vertex and then given the others; a round one of 17
// vertices or more is replaced by its circle.
bool Placement::Place_Polygon(const Call& call, const Objet_Dessin& b, QPointF)
{
    return placePoints(call, b, b.LPointsX, b.LPointsY, b.isRempli, true);
}

// The segment ends of a hatch or texture, each placed, in the colour that the placement gives it.
bool Placement::Place_Texture(const Call& call, const Objet_Dessin& b)
{
    const auto& source = static_cast<const Objet_Texture&>(b);
    auto t = std::make_shared<Objet_Texture>();
    t->Constructor(nullptr);
    const int64_t n = source.Tabx.LastIndex();
    for (int64_t i = 0; i <= n; ++i) {
        const QPointF p = call.place(source.Tabx(i), source.Taby(i));
        t->Tabx.Append(p.x());
        t->Taby.Append(p.y());
    }
    t->Ep_Trait = Placed_Width(source.Ep_Trait, call);
    t->CLine = static_cast<int32_t>(Placed_Colour(source.CLine, call));
    if (const QString hex = Placed_Hex_Colour(t->CLine, source, call); !hex.isEmpty())
        t->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, hex);
    t->Ech_Obj = DXF_LayerScale;
    Creation::Ajoute(call.w, t, false);
    return true;
}

} // namespace DXF_Module
