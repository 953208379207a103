// A drawing of every kind of object the program makes, sent out through File > Save as > DXF file
// and read back through File > Open: the file passes the outside reader's audit, and the drawing
// that comes back holds the same objects in the same order, on the same layers (names, order,
// colour, shown or hidden), with their colours, widths and dashes, each in its place to 1e-6 once
// the shift that the import gives the whole drawing is taken off. The widths and colours are the
// program's own, of which no standard lineweight and no palette number holds most (custom colours,
// white and greys whose numbers read back as other greys): they come back as they went.
//
// One row per object. A kind that the file cannot carry as itself comes back as the kind the row
// names, and its geometry is compared with the same conversion made in the drawing; an object
// with arrow heads comes back with them, filled or not, the heads' own entities in the file left
// out. A filled shape comes back as one filled object; a composed line, which the file holds as
// its laid-out pieces, comes back as those pieces; hatches and textures as the program makes them
// come back as one texture area each.

#include "DxfRoundTripRoad.h"

#include "dxf/export/DXF_Writer.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>

namespace {

using Shape = std::shared_ptr<Objet_Dessin>;

struct Row {
    const char* name;
    std::function<Shape()> make; // the object, its layer, colour, width and dash given
    int64_t backKind; // the kind it comes back as
    // The geometry it comes back with, when not its own (another kind's).
    std::function<Shape(const Shape&)> backShape = nullptr;
    // The objects it comes back as, in their order, when it goes out as several: a composed
    // line's laid-out pieces.
    std::function<std::vector<Shape>(const Shape&)> backPieces = nullptr;
};

// Line widths in points that no standard lineweight holds (they lie between 0.35 and 0.4 mm,
// 0.88 and 0.9 mm, 0.09 and 0.13 mm), and one that is one (half a millimetre).
constexpr double Point = 1;
constexpr double Wide = 2.5;
constexpr double Fine = 0.3;
constexpr double Half = 0.5 / 1000 * 2834.6456692913384;

// Custom colours, none of them a palette colour.
const QString Leaf = QStringLiteral("&h003A7F12");
const QString Rust = QStringLiteral("&h00B7410E");
const QString Slate = QStringLiteral("&h00506A8C");

// The object in a custom colour.
std::shared_ptr<Objet_Dessin> tinted(std::shared_ptr<Objet_Dessin> o, const QString& colour)
{
    o->CLine = -1;
    o->Rares_Ecrits().hexColorLine = colour;
    return o;
}

// The colour an object or a layer shows, by the name of its red, green and blue.
std::string shown(int64_t index, const QString& hex)
{
    return Module1::Couleur_Enregistree(index, hex, 100).toQColor().name().toStdString();
}

vk::Ref<TPointille> dashes(std::initializer_list<double> lengths)
{
    auto p = vk::Ref<TPointille>::make();
    p->valeurs.RemoveAll();
    for (double v : lengths)
        p->valeurs.Append(v);
    return p;
}

// The arrows of an object's two ends: a line's, a point list's or an arc's.
std::array<const TArrow*, 2> arrowsOf(const Objet_Dessin& o)
{
    if (const auto* line = dynamic_cast<const Objet_Line*>(&o))
        return { line->FlecheD.get(), line->FlecheF.get() };
    if (const auto* points = dynamic_cast<const Objet_BasePolygon*>(&o))
        return { points->FlecheD.get(), points->FlecheF.get() };
    if (const auto* arc = dynamic_cast<const Objet_Arc*>(&o))
        return { arc->FlecheD().get(), arc->FlecheF().get() };
    return { nullptr, nullptr };
}

// The same arrows at both ends, or none where none was.
void expectSameArrows(const Objet_Dessin& now, const Objet_Dessin& sent)
{
    const auto a = arrowsOf(now);
    const auto b = arrowsOf(sent);
    for (size_t end = 0; end < 2; ++end) {
        SCOPED_TRACE(end == 0 ? "start" : "end");
        ASSERT_EQ(a[end] != nullptr, b[end] != nullptr);
        if (!b[end])
            continue;
        const TArrow &x = *a[end], &y = *b[end];
        EXPECT_EQ(std::vector<double>({ double(x.Type), x.Longueur1, x.Longueur2, x.Angle,
                      double(x.fl_rempli), double(x.Nombre), x.Delta }),
            std::vector<double>({ double(y.Type), y.Longueur1, y.Longueur2, y.Angle, double(y.fl_rempli),
                double(y.Nombre), y.Delta }));
    }
}

class DxfRoundTrip : public dxftest::DxfRoundTripRoad {
protected:
    WDessin& drawing() { return *Module1::Dessin_Courant; }

    int64_t addLayer(const QString& name, int64_t colour, bool visible)
    {
        auto layer = vk::Ref<Layer>::make();
        layer->Init(drawing().w_Data_Prefs->echelle, name);
        layer->Couleur = colour;
        layer->Fl_Visible = visible;
        drawing().Tab_Layers.Append(layer);
        return drawing().Tab_Layers.LastIndex();
    }
};

// The hatch or texture a shape holds, with its scale and line width; none held, none back.
void expectSamePattern(const Objet_Dessin& now, const Objet_Dessin& sent)
{
    const auto& a = now.Rares();
    const auto& b = sent.Rares();
    ASSERT_EQ(bool(a.mType_Hatch), bool(b.mType_Hatch));
    ASSERT_EQ(bool(a.mType_Texture), bool(b.mType_Texture));
    if (!b.mType_Hatch && !b.mType_Texture)
        return;
    EXPECT_NEAR(a.ep_Hatch, b.ep_Hatch, 1e-9);
    EXPECT_NEAR(a.textureScale, b.textureScale, 1e-9);
    if (b.mType_Hatch) {
        const THachure &h = *a.mType_Hatch, &g = *b.mType_Hatch;
        EXPECT_EQ(std::vector<double>({ h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4 }),
            std::vector<double>({ g.Angle1, g.Space1, g.Space2, g.Angle2, g.Space3, g.Space4 }));
        return;
    }
    const TTexture &t = *a.mType_Texture, &u = *b.mType_Texture;
    EXPECT_EQ(t.PasdeduplicationX, u.PasdeduplicationX);
    EXPECT_EQ(t.PasdeduplicationY, u.PasdeduplicationY);
    ASSERT_EQ(t.TabLines.Count(), u.TabLines.Count());
    for (int64_t k = 0; k < t.TabLines.Count(); ++k) {
        const TLine &l = t.TabLines(k), &m = u.TabLines(k);
        EXPECT_EQ(std::vector<double>({ l.Pt1X, l.Pt1Y, l.Pt2X, l.Pt2Y }),
            std::vector<double>({ m.Pt1X, m.Pt1Y, m.Pt2X, m.Pt2Y }))
            << k;
    }
}

QStringList layerNames(const WDessin& w)
{
    QStringList names;
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i)
        names << w.Tab_Layers(i)->NameLayer;
    return names;
}

// The unit and scale a drawing goes out in: at full size a point of the drawing is a point, and
// at 1:50 each of its lengths is fifty times as long in the file; both files in millimetres.
struct UnitRoad {
    const char* name;
    double unit;
    double echelle;
};

void PrintTo(const UnitRoad& road, std::ostream* out)
{
    *out << road.name;
}

class DxfRoundTripOfUnit : public DxfRoundTrip, public ::testing::WithParamInterface<UnitRoad> { };

INSTANTIATE_TEST_SUITE_P(Units, DxfRoundTripOfUnit,
    ::testing::Values(
        UnitRoad { "MillimetresAtFullSize", 1000, 1 }, UnitRoad { "MillimetresAtOneToFifty", 1000, 50 }),
    [](const ::testing::TestParamInfo<UnitRoad>& info) { return std::string(info.param.name); });

} // namespace

TEST_P(DxfRoundTripOfUnit, EveryKindComesBackAsItWent)
{
    const UnitRoad road = GetParam();
    WDessin& w = drawing();
    w.w_Data_Prefs->unite = road.unit;
    w.w_Data_Prefs->echelle = road.echelle;
    const QString firstLayer = w.Tab_Layers(0)->NameLayer;
    w.Tab_Layers(0)->Couleur = 7;
    const int64_t plan = addLayer(QStringLiteral("\u03c3\u03c7\u03ad\u03b4\u03b9\u03bf"), 1, true);
    const int64_t walls = addLayer(QStringLiteral("\u03c4\u03bf\u03af\u03c7\u03bf\u03c2"), -1, true);
    w.Tab_Layers(walls)->hexCouleur = Slate;
    const int64_t hidden = addLayer(QStringLiteral("hidden"), 257, false);

    const auto styled = [](Shape o, int64_t layer, int64_t colour, double width, bool dashed) {
        o->Num_Layer = layer;
        o->CLine = colour;
        o->Ep_Trait = width;
        if (dashed) {
            o->isPointille = true;
            o->SPointille = dashes({ 4, 2 });
        }
        return o;
    };
    const auto oval = [](double x0, double y0, double x1, double y1, double angle) {
        auto o = dxftest::shapeOf<Objet_Oval>({ { x0, y0 }, { x1, y1 } });
        o->angle = angle;
        return o;
    };
    const auto text = [&](const char* content, int64_t alignment, double angle, bool bold = false,
                          bool italic = false, bool underline = false, double size = 12) {
        const int64_t before = w.Dim_Liste;
        w.Add_String(QString::fromUtf8(content), 300, 100 + 40 * alignment, size, alignment, bold, italic,
            underline, 7, QString(), 0, QString(), QStringLiteral("DejaVu Sans"), false, false, angle, 100,
            100);
        EXPECT_EQ(w.Dim_Liste, before + 1);
        Shape made = w.Liste_Objet(w.Dim_Liste);
        w.Liste_Objet.ResizeTo(before);
        w.Dim_Liste = before;
        return made;
    };
    auto arrowed = dxftest::shapeOf<Objet_Line>({ { 0, 300 }, { 100, 320 } });
    arrowed->FlecheF = vk::Ref<TArrow>::make();
    arrowed->FlecheF->Type = 2;
    arrowed->FlecheF->Longueur1 = 8;
    arrowed->FlecheF->Longueur2 = 4;
    arrowed->FlecheF->Angle = 20;
    arrowed->FlecheF->Nombre = 1;

    // Filled heads of every kind, two to a line, the end's in two copies: each head goes out as
    // its outline and its fill's hatch, both left out when it comes back.
    const auto filledHeads = [&](int64_t start, int64_t end, double y) {
        auto line = dxftest::shapeOf<Objet_Line>({ { 500, y }, { 600, y + 10 } });
        line->FlecheD = vk::Ref<TArrow>::make();
        line->FlecheD->Affecte(start, 8, 4, 20, true, 1, 0);
        line->FlecheF = vk::Ref<TArrow>::make();
        line->FlecheF->Affecte(end, 8, 4, 20, true, 2, 3);
        return styled(line, plan, 2, Fine, false);
    };

    const auto filled = [](Shape o, int64_t fill, const QString& custom = QString()) {
        o->isRempli = true;
        o->CFond = custom.isEmpty() ? fill : -1;
        o->Rares_Ecrits().hexColorBack = custom;
        return o;
    };
    // What a command of the program makes of a rectangle selected alone: the objects it adds.
    const auto madeOnRectangle
        = [&](double x0, double y0, double x1, double y1, const std::function<void()>& command) {
              const int64_t before = w.Dim_Liste;
              w.Add_Rect(x0, y0, x1, y1, 1, 7, 7, false, 100, 100);
              w.Deselect_All(false);
              w.Selectionne_Objet(w.Dim_Liste, false);
              command();
              std::vector<Shape> added;
              for (int64_t i = before + 2; i <= w.Dim_Liste; ++i)
                  added.push_back(w.Liste_Objet(i));
              w.Deselect_All(false);
              w.Liste_Objet.ResizeTo(before);
              w.Dim_Liste = before;
              return added;
          };
    const auto onlyOne = [](std::vector<Shape> made) {
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? Shape() : made.front();
    };
    // A composed line of style `style`, as the composed-line tool draws it.
    const auto composed = [&](int64_t style, double x0, double y0, double x1, double y1) {
        const int64_t before = w.Dim_Liste;
        w.Add_ComposedLine(style, x0, y0, x1, y1, 7, QString(), 0, QString(), false, 100, 100);
        EXPECT_EQ(w.Dim_Liste, before + 1);
        Shape made = w.Liste_Objet(w.Dim_Liste);
        w.Liste_Objet.ResizeTo(before);
        w.Dim_Liste = before;
        return made;
    };
    // A composed line of a style that repeats one model object every `base` along it.
    const auto composedOf
        = [&](vk::Ref<Objet_Dessin> model, double base, double x0, double y0, double x1, double y1) {
              auto style = vk::Ref<Objet_ComposedLine>::make();
              style->Constructor(nullptr);
              style->baseLength = base;
              model->Min_Max();
              style->listObjects.Append(model);
              style->optionObjects.Append(2);
              Module1::Tab_ComposedLines.Append(style);
              Shape made = composed(Module1::Tab_ComposedLines.LastIndex(), x0, y0, x1, y1);
              Module1::Tab_ComposedLines.Remove(Module1::Tab_ComposedLines.LastIndex());
              return made;
          };
    // A composed line's laid-out pieces, which the file holds and gives back each as its own kind.
    const auto piecesOf = [](const Shape& line) {
        std::vector<Shape> pieces;
        auto& c = static_cast<Objet_ComposedLine&>(*line);
        c.Pieces_A_Jour();
        for (int64_t k = 0; k <= c.drawnObjects.LastIndex(); ++k)
            pieces.push_back(c.drawnObjects(k));
        return pieces;
    };

    // A linear dimension as the dimension tool builds it, with the style's arrow heads: its
    // objects, made once.
    std::vector<Shape> dimension;
    const auto dimensionPart = [&](size_t k) {
        if (dimension.empty()) {
            const int64_t before = w.Dim_Liste;
            w.DoLigneCote(250, 760, 150, 740, 350, 740, true, true, QString());
            for (int64_t i = before + 1; i <= w.Dim_Liste; ++i)
                dimension.push_back(w.Liste_Objet(i));
            w.Deselect_All(false);
            w.Liste_Objet.ResizeTo(before);
            w.Dim_Liste = before;
            // The drawing's scale is not the same once the dimension is built and let go.
            w.w_Data_Prefs->echelle = road.echelle;
        }
        EXPECT_GT(dimension.size(), k);
        return k < dimension.size() ? dimension[k] : Shape();
    };
    const Row rows[] = {
        { "line",
            [&] {
                return tinted(styled(dxftest::shapeOf<Objet_Line>({ { 0, 0 }, { 100, 0 } }), 0, 5, Point, false), Leaf);
            },
            Code_Objet::Line },
        { "dashed line",
            [&] {
                return styled(dxftest::shapeOf<Objet_Line>({ { 10, 20 }, { 90, 70 } }), walls, 1, Half, true);
            },
            Code_Objet::Line },
        { "line with an arrow head", [&] { return styled(arrowed, plan, 2, Fine, false); },
            Code_Objet::Line },
        { "line with filled ovals and open arrows", [&] { return filledHeads(1, 2, 100); },
            Code_Objet::Line },
        { "line with filled strokes and rectangles", [&] { return filledHeads(3, 4, 130); },
            Code_Objet::Line },
        { "line with filled lozenges and triangles", [&] { return filledHeads(5, 6, 160); },
            Code_Objet::Line },
        { "line with filled notched arrows", [&] { return filledHeads(7, 7, 190); }, Code_Objet::Line },
        { "rectangle",
            [&] {
                return tinted(
                    styled(dxftest::shapeOf<Objet_Rect>({ { 10, 10 }, { 60, 40 } }), plan, 1, Wide, false), Rust);
            },
            Code_Objet::Rect },
        { "turned rectangle",
            [&] {
                auto r = dxftest::shapeOf<Objet_Rect>({ { 0, 0 }, { 20, 10 } });
                r->angle = 15;
                return styled(r, plan, 4, Point, true);
            },
            Code_Objet::Rect },
        { "oval", [&] { return tinted(styled(oval(100, 100, 160, 130, 0), walls, 3, Half, false), Leaf); },
            Code_Objet::Oval },
        { "tall oval", [&] { return styled(oval(100, 100, 120, 160, 0), walls, 6, Wide, false); },
            Code_Objet::Oval },
        { "turned circle", [&] { return styled(oval(0, 0, 30, 30, 30), walls, 3, Point, false); },
            Code_Objet::Oval },
        { "turned oval", [&] { return styled(oval(0, 0, 30, 10, 30), hidden, 2, Half, true); },
            Code_Objet::Oval },
        { "turned tall oval", [&] { return styled(oval(0, 0, 10, 30, -20), 0, 2, Wide, false); },
            Code_Objet::Oval },
        // Turns that an ellipse gives back within 45 degrees either way, its box traded at a quarter.
        { "circle turned a half turn",
            [&] { return styled(oval(0, 0, 30, 30, -180), walls, 3, Point, false); }, Code_Objet::Oval },
        { "oval turned past a quarter", [&] { return styled(oval(0, 0, 30, 10, 100), 0, 2, Half, false); },
            Code_Objet::Oval },
        { "tall oval turned back past a quarter",
            [&] { return styled(oval(0, 0, 10, 30, -135), walls, 6, Wide, false); }, Code_Objet::Oval },
        { "rounded rectangle",
            [&] {
                auto r = dxftest::shapeOf<Objet_RRect>({ { 0, 0 }, { 40, 20 } });
                r->Diam1 = 10;
                r->Diam2 = 6;
                r->angle = -25;
                return styled(r, 0, 7, Fine, false);
            },
            Code_Objet::RRect },
        { "polygon",
            [&] {
                return styled(
                    dxftest::shapeOf<Objet_Polygon>({ { 0, 0 }, { 50, 0 }, { 50, 50 }, { 10, 40 } }), hidden,
                    0, Fine, false);
            },
            Code_Objet::Polygon },
        { "Bezier curve",
            [&] {
                auto b = std::make_shared<Objet_Bezier>();
                b->Constructor(nullptr);
                b->mPtsX = { -5.0, 0.0, 5.0, 5.0, 10.0, 15.0, 20.0, 20.0, 20.0 };
                b->mPtsY = { 0.0, 0.0, 8.0, 12.0, 10.0, 8.0, 4.0, 0.0, 0.0 };
                b->CalculCubicBezier();
                return styled(b, plan, 1, Point, false);
            },
            Code_Objet::Bezier },
        { "spline",
            [&] {
                auto s = dxftest::shapeOf<Objet_Spline>({ { 0, 0 }, { 50, 20 }, { 100, 0 } });
                s->CalculSpline();
                return tinted(styled(s, walls, 4, Half, false), Rust);
            },
            Code_Objet::Spline },
        { "arc",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 50, 50 }, { 20, 10 }, { 120, 20 } });
                return tinted(styled(a, 0, 2, Wide, false), Slate);
            },
            Code_Objet::Arc },
        { "text aligned left",
            [&] { return tinted(styled(text("Ground floor", 0, 0), plan, 1, 12, false), Rust); },
            Code_Objet::String },
        { "text of a size that is not whole",
            [&] { return styled(text("Cellar", 0, 15, false, false, false, 14.5), plan, 7, 14.5, false); },
            Code_Objet::String },
        { "text centred", [&] { return styled(text("Kitchen\r\nand hall", 1, 0), plan, 7, 12, false); },
            Code_Objet::String },
        { "text aligned right", [&] { return styled(text("\u03c3 = 2", 2, 0), walls, 2, 12, false); },
            Code_Objet::String },
        { "text of accented, Greek and Cyrillic letters and signs",
            [&] {
                return styled(text("Ma\u00dfe: \u00e4 \u00e9 \u00df "
                                   "\u03b1\u03b2\r\n\u0427\u0435\u0440\u0442\u0451\u0436 "
                                   "\u230020 \u00b1 0,1 45\u00b0",
                                  0, 0),
                    walls, 5, 12, false);
            },
            Code_Objet::String },
        { "turned text", [&] { return styled(text("Stairs", 0, 30), walls, 3, 12, false); },
            Code_Objet::String },
        { "turned centred text", [&] { return styled(text("Up", 1, -45), 0, 7, 12, false); },
            Code_Objet::String },
        { "turned right text", [&] { return styled(text("Down", 2, 90), 0, 254, 12, false); },
            Code_Objet::String },
        { "bold underlined text",
            [&] { return styled(text("Hall", 0, 0, true, false, true), walls, 1, 12, false); },
            Code_Objet::String },
        { "italic text", [&] { return styled(text("North", 1, 0, false, true), plan, 7, 12, false); },
            Code_Objet::String },
        { "rectangle holding a hatch",
            [&] {
                auto r = dxftest::shapeOf<Objet_Rect>({ { 200, 200 }, { 260, 240 } });
                r->Affecte_Hatch(45, 6, 2, 135, 6, 0, Fine);
                r->Rares_Ecrits().textureScale = 1.5;
                return styled(r, walls, 2, Point, false);
            },
            Code_Objet::Rect },
        { "polygon holding a texture",
            [&] {
                auto p = dxftest::shapeOf<Objet_Polygon>(
                    { { 300, 200 }, { 360, 200 }, { 360, 250 }, { 300, 230 }, { 300, 200 } });
                auto tile = vk::Ref<TTexture>::make();
                tile->PasdeduplicationX = 10;
                tile->PasdeduplicationY = 10;
                tile->New_Line(0, 0, 10, 10);
                tile->New_Line(0, 5, 5, 0);
                p->Affecte_Texture(tile, 1, Fine);
                return styled(p, plan, 3, Half, false);
            },
            Code_Objet::Polygon },
        { "turned oval holding a hatch",
            [&] {
                auto o = oval(400, 200, 460, 230, 10);
                o->Affecte_Hatch(30, 4, 0, 0, 0, 0, Fine);
                return tinted(styled(o, walls, 5, Wide, false), Leaf);
            },
            Code_Objet::Oval },
        { "filled rectangle",
            [&] {
                return filled(
                    styled(dxftest::shapeOf<Objet_Rect>({ { 200, 10 }, { 260, 40 } }), walls, 1, Point, true),
                    4, Rust);
            },
            Code_Objet::Rect },
        { "filled circle", [&] { return filled(styled(oval(200, 100, 260, 160, 0), 0, 3, Half, false), 5); },
            Code_Objet::Oval },
        { "filled oval",
            [&] {
                return filled(
                    tinted(styled(oval(200, 200, 230, 260, 0), walls, 1, Wide, false), Slate), 2, Leaf);
            },
            Code_Objet::Oval },
        { "filled turned oval",
            [&] { return filled(styled(oval(300, 200, 360, 220, 25), plan, 6, Fine, true), 3); },
            Code_Objet::Oval },
        { "filled circle turned a half turn",
            [&] { return filled(styled(oval(300, 300, 360, 360, 180), plan, 6, Fine, false), 3); },
            Code_Objet::Oval },
        { "oval holding a hatch turned past a quarter",
            [&] {
                auto o = oval(400, 300, 460, 330, -100);
                o->Affecte_Hatch(30, 4, 0, 0, 0, 0, Fine);
                return styled(o, walls, 5, Wide, false);
            },
            Code_Objet::Oval },
        { "filled polygon",
            [&] {
                return filled(styled(dxftest::shapeOf<Objet_Polygon>(
                                         { { 0, 200 }, { 50, 200 }, { 50, 250 }, { 20, 260 }, { 0, 200 } }),
                                  0, 6, Point, false),
                    7);
            },
            Code_Objet::Polygon },
        { "filled polygon left open",
            [&] {
                return filled(
                    styled(dxftest::shapeOf<Objet_Polygon>({ { 100, 200 }, { 150, 200 }, { 150, 250 } }),
                        plan, 2, Half, false),
                    1);
            },
            Code_Objet::Polygon },
        { "filled rounded rectangle",
            [&] {
                auto r = dxftest::shapeOf<Objet_RRect>({ { 0, 400 }, { 40, 420 } });
                r->Diam1 = 10;
                r->Diam2 = 6;
                return filled(styled(r, walls, 7, Fine, false), 3);
            },
            Code_Objet::RRect },
        { "filled Bezier curve",
            [&] {
                auto b = std::make_shared<Objet_Bezier>();
                b->Constructor(nullptr);
                b->mPtsX = { 95.0, 100.0, 105.0, 110.0, 115.0, 120.0, 125.0, 120.0, 120.0 };
                b->mPtsY = { 400.0, 400.0, 410.0, 412.0, 410.0, 404.0, 400.0, 400.0, 400.0 };
                b->CalculCubicBezier();
                return filled(styled(b, plan, 1, Wide, false), 4);
            },
            Code_Objet::Bezier },
        { "filled spline",
            [&] {
                auto s = dxftest::shapeOf<Objet_Spline>({ { 200, 400 }, { 250, 420 }, { 300, 400 } });
                s->CalculSpline();
                return filled(styled(s, walls, 4, Point, false), 5);
            },
            Code_Objet::Spline },
        { "filled arc",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 400, 400 }, { 30, 10 }, { 120, 30 } });
                return filled(styled(a, plan, 2, Half, false), 6);
            },
            Code_Objet::Arc },
        { "filled arc turning the other way",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 500, 400 }, { 20, 200 }, { -90, 20 } });
                return filled(styled(a, walls, 3, Fine, true), 1);
            },
            Code_Objet::Arc,
            // The file's arcs all turn one way: the same curve, from its other end.
            [](const Shape& a) {
                auto back = dxftest::shapeOf<Objet_Arc>(
                    { { a->LPointsX(0), a->LPointsY(0) }, { a->LPointsX(1), a->LPointsY(1) + a->LPointsX(2) },
                        { -a->LPointsX(2), a->LPointsY(2) } });
                return Shape(back);
            } },
        { "elliptic arc",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 600, 100 }, { 40, 20 }, { 130, 15 } });
                return styled(a, walls, 4, Half, false);
            },
            Code_Objet::Arc },
        { "filled elliptic arc",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 600, 300 }, { 15, -30 }, { 200, 45 } });
                return filled(styled(a, plan, 5, Fine, true), 2);
            },
            Code_Objet::Arc },
        { "text on a white background",
            [&] { return filled(styled(text("Porch", 1, 0), plan, 1, 12, false), 0); }, Code_Objet::String },
        { "filled text", [&] { return filled(styled(text("Store", 0, 0), plan, 1, 12, false), 4); },
            Code_Objet::String },
        { "filled turned text", [&] { return filled(styled(text("Hall", 1, 30), walls, 7, 12, false), 2); },
            Code_Objet::String },
        { "polygon with arrow heads",
            [&] {
                auto p = dxftest::shapeOf<Objet_Polygon>({ { 0, 500 }, { 40, 520 }, { 80, 500 } });
                p->FlecheD = arrowed->FlecheF;
                p->FlecheF = arrowed->FlecheF;
                return tinted(styled(p, walls, 1, Wide, true), Rust);
            },
            Code_Objet::Polygon },
        { "arc with an arrow head",
            [&] {
                auto a = dxftest::shapeOf<Objet_Arc>({ { 400, 500 }, { 25, 0 }, { 90, 25 } });
                a->Pose_Fleches(nullptr, arrowed->FlecheF);
                return styled(a, 0, 5, Point, false);
            },
            Code_Objet::Arc },
        { "dimension line",
            [&] {
                Shape line = dimensionPart(1);
                EXPECT_TRUE(line && arrowsOf(*line)[0] && arrowsOf(*line)[1]);
                return line;
            },
            Code_Objet::Line },
        { "dimension text", [&] { return dimensionPart(0); }, Code_Objet::String },
        { "texture area",
            [&] {
                auto t = std::make_shared<Objet_Texture>();
                t->Constructor(nullptr);
                t->Tabx = { 0.0, 10.0, 10.0, 0.0, 2.5, 2.5 };
                t->Taby = { 600.0, 610.0, 600.0, 610.0, 600.0, 610.0 };
                return tinted(styled(t, walls, 3, Fine, true), Leaf);
            },
            Code_Objet::Texture },
        { "hatch",
            [&] {
                return styled(onlyOne(madeOnRectangle(
                                  100, 600, 160, 640, [&] { w.Hachure_Objets(0.5, 8, 0, 2, 12, 0, 0, 0); })),
                    plan, 2, Fine, false);
            },
            Code_Objet::Texture },
        { "texture",
            [&] {
                return styled(onlyOne(madeOnRectangle(
                                  200, 600, 240, 630, [&] { w.DoTexture(Module1::Tab_Textures(1), 1); })),
                    walls, 4, Fine, false);
            },
            Code_Objet::Texture },
        { "composed line",
            [&] {
                EXPECT_GE(Module1::Tab_ComposedLines.Count(), 2);
                return composed(1, 0, 700, 300, 720);
            },
            Code_Objet::Line, nullptr, piecesOf },
        { "composed line too fine to lay out",
            [&] {
                // More pieces than a layout makes: drawn as its plain segment, and sent out so.
                Shape made = composedOf(
                    dxftest::shapeOf<Objet_Line>({ { 0, 0 }, { 5, 0 } }), 1e-3, 0, 900, 300, 900);
                return styled(made, plan, 3, Half, false);
            },
            Code_Objet::Line },
        { "composed line of textures",
            [&] {
                auto model = vk::Ref<Objet_Texture>::make();
                model->Constructor(nullptr);
                model->Tabx = { 0.0, 5.0, 0.0, 5.0 };
                model->Taby = { -1.0, -1.0, 1.0, 1.0 };
                model->CLine = 4;
                model->Ep_Trait = Wide;
                Shape made = composedOf(model, 10, 0, 800, 30, 800);
                made->Num_Layer = walls;
                return made;
            },
            Code_Objet::Texture, nullptr, piecesOf },
    };
    std::vector<Shape> made;
    for (const Row& row : rows) {
        Shape o = made.emplace_back(row.make());
        if (o->Return_type() != Code_Objet::String)
            o->Min_Max();
        w.Liste_Objet.Append(o);
        w.Dim_Liste = w.Liste_Objet.LastIndex();
    }
    w.Ordonne_Liste();
    // Painted, as the user sees them: the texts are laid out, their boxes fitted to their lines.
    w.show();
    w.grab();
    // What comes back, in the order of the list: each object, its arrows on it.
    struct Expected {
        Shape sent;
        Shape shape;
        int64_t kind;
        const char* name;
    };
    std::vector<Expected> expected;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        const Shape& o = w.Liste_Objet(i);
        const Row* row = nullptr;
        for (size_t r = 0; r < std::size(rows) && !row; ++r)
            if (made[r] == o)
                row = &rows[r];
        ASSERT_NE(row, nullptr);
        if (row->backPieces) {
            const std::vector<Shape> pieces = row->backPieces(o);
            EXPECT_FALSE(pieces.empty()) << row->name;
            for (const Shape& piece : pieces)
                expected.push_back({ piece, piece, piece->Return_type(), row->name });
            continue;
        }
        expected.push_back({ o, row->backShape ? row->backShape(o) : o, row->backKind, row->name });
    }
    const QStringList layersSent = layerNames(w);

    // File > Save as > DXF file, every layer, and File > Open of the file.
    const QString path = documents.filePath(QStringLiteral("round.dxf"));
    WDessin& back = sentAndOpened(path, true);
    ASSERT_EQ(drawings().size(), 2);
    // An outside reader takes the file in the unit its header names: the line of the first row,
    // 100 points long on paper, is its real length in millimetres.
    if (vktest::ezdxfAvailable()) {
        const QString read
            = vktest::ezdxfRun(QStringLiteral("import sys, ezdxf\n"
                                              "from ezdxf import recover\n"
                                              "doc, auditor = recover.readfile(sys.argv[1])\n"
                                              "print(ezdxf.units.InsertUnits(doc.units).name)\n"
                                              "for line in doc.modelspace().query('LINE'):\n"
                                              "    print(round(line.dxf.start.distance(line.dxf.end), 6))\n"),
                { path });
        const double length = 100 / 2834.6456692913384 * road.echelle * 1000;
        const QStringList lines = read.split(u'\n');
        EXPECT_EQ(lines.first(), QStringLiteral("Millimeters")) << read.toStdString();
        EXPECT_TRUE(std::any_of(lines.begin() + 1, lines.end(),
            [&](const QString& l) { return !l.isEmpty() && std::abs(vk::Val(l) - length) < 1e-5; }))
            << length << " in " << read.toStdString();
    }

    // The layers: the program's own first one, the two Greek ones and the hidden one, in their
    // order, with their colours; the file's layer "0", which held nothing, is gone.
    EXPECT_EQ(layerNames(back), layersSent);
    EXPECT_EQ(layersSent.first(), firstLayer);
    ASSERT_EQ(back.Tab_Layers.Count(), w.Tab_Layers.Count());
    for (int64_t i = 0; i <= w.Tab_Layers.LastIndex(); ++i) {
        EXPECT_EQ(back.Tab_Layers(i)->Couleur, w.Tab_Layers(i)->Couleur) << i;
        EXPECT_EQ(shown(back.Tab_Layers(i)->Couleur, back.Tab_Layers(i)->hexCouleur),
            shown(w.Tab_Layers(i)->Couleur, w.Tab_Layers(i)->hexCouleur))
            << i;
        EXPECT_EQ(back.Tab_Layers(i)->Fl_Visible, w.Tab_Layers(i)->Fl_Visible) << i;
    }

    // On a count that differs, both lists in full show where an object was added or lost.
    const auto listing = [&] {
        const auto place = [](const Objet_Dessin& o) {
            return o.LPointsX.Count() == 0
                ? std::string()
                : " at " + std::to_string(o.LPointsX(0)) + ", " + std::to_string(o.LPointsY(0));
        };
        std::string s;
        for (int64_t i = 1; i <= back.Dim_Liste; ++i)
            s += "back " + std::to_string(i) + ": kind " + std::to_string(back.Liste_Objet(i)->Return_type())
                + place(*back.Liste_Objet(i)) + "\n";
        for (size_t i = 0; i < expected.size(); ++i)
            s += "sent " + std::to_string(i + 1) + ": " + expected[i].name + place(*expected[i].sent) + "\n";
        return s;
    };
    ASSERT_EQ(back.Dim_Liste, static_cast<int64_t>(expected.size())) << listing();
    // The import moves the whole drawing alike: the first object's first point gives the shift.
    const double dx = back.Liste_Objet(1)->LPointsX(0) - expected[0].shape->LPointsX(0);
    const double dy = back.Liste_Objet(1)->LPointsY(0) - expected[0].shape->LPointsY(0);
    for (int64_t i = 1; i <= back.Dim_Liste; ++i) {
        const Expected& was = expected[size_t(i - 1)];
        SCOPED_TRACE(was.name);
        Objet_Dessin& now = *back.Liste_Objet(i);
        ASSERT_EQ(now.Return_type(), was.kind);
        EXPECT_EQ(now.Num_Layer, was.sent->Num_Layer);
        EXPECT_EQ(now.CLine, was.sent->CLine);
        EXPECT_EQ(shown(now.CLine, now.Rares().hexColorLine), shown(was.sent->CLine, was.sent->Rares().hexColorLine));
        expectSameArrows(now, *was.sent);
        if (was.kind == Code_Objet::String) {
            EXPECT_EQ(static_cast<Objet_String&>(now).Texte, static_cast<Objet_String&>(*was.sent).Texte);
            EXPECT_EQ(static_cast<Objet_String&>(now).Option2, static_cast<Objet_String&>(*was.sent).Option2);
            EXPECT_EQ(static_cast<Objet_String&>(now).Option1, static_cast<Objet_String&>(*was.sent).Option1);
            EXPECT_NEAR(
                static_cast<Objet_String&>(now).angle, static_cast<Objet_String&>(*was.sent).angle, 1e-9);
        }
        EXPECT_EQ(now.Ep_Trait, was.sent->Ep_Trait);
        EXPECT_EQ(now.isPointille, was.sent->isPointille);
        // One object, filled as it was: the fill is not an object of its own.
        EXPECT_EQ(now.isRempli, was.sent->isRempli);
        if (was.sent->isRempli) {
            EXPECT_EQ(now.CFond, was.sent->CFond);
            EXPECT_EQ(shown(now.CFond, now.Rares().hexColorBack), shown(was.sent->CFond, was.sent->Rares().hexColorBack));
        }
        if (was.sent->isPointille && now.SPointille) {
            ASSERT_EQ(now.SPointille->valeurs.Count(), was.sent->SPointille->valeurs.Count());
            for (int64_t k = 0; k < now.SPointille->valeurs.Count(); ++k)
                EXPECT_NEAR(now.SPointille->valeurs(k), was.sent->SPointille->valeurs(k), 1e-6);
        }
        if (was.kind == Code_Objet::Oval || was.kind == Code_Objet::Rect || was.kind == Code_Objet::RRect) {
            EXPECT_NEAR(static_cast<Objet_4Poignees&>(now).angle,
                static_cast<Objet_4Poignees&>(*was.shape).angle, 1e-6);
        }
        if (was.kind == Code_Objet::RRect) {
            EXPECT_NEAR(
                static_cast<Objet_RRect&>(now).Diam1, static_cast<Objet_RRect&>(*was.shape).Diam1, 1e-6);
            EXPECT_NEAR(
                static_cast<Objet_RRect&>(now).Diam2, static_cast<Objet_RRect&>(*was.shape).Diam2, 1e-6);
        }
        if (was.kind == Code_Objet::Bezier) {
            const auto& b = static_cast<Objet_Bezier&>(now);
            const auto& sent = static_cast<Objet_Bezier&>(*was.shape);
            ASSERT_EQ(b.mPtsX.Count(), sent.mPtsX.Count());
            for (int64_t k = 0; k < b.mPtsX.Count(); ++k) {
                EXPECT_NEAR(b.mPtsX(k) - dx, sent.mPtsX(k), 1e-6) << "control " << k;
                EXPECT_NEAR(b.mPtsY(k) - dy, sent.mPtsY(k), 1e-6) << "control " << k;
            }
        }
        expectSamePattern(now, *was.sent);
        if (was.kind == Code_Objet::Texture) {
            const auto& got = static_cast<Objet_Texture&>(now);
            const auto& sent = static_cast<const Objet_Texture&>(*was.shape);
            ASSERT_EQ(got.Tabx.Count(), sent.Tabx.Count());
            for (int64_t k = 0; k < got.Tabx.Count(); ++k) {
                EXPECT_NEAR(got.Tabx(k) - dx, sent.Tabx(k), 1e-6) << "end " << k;
                EXPECT_NEAR(got.Taby(k) - dy, sent.Taby(k), 1e-6) << "end " << k;
            }
            continue;
        }
        ASSERT_EQ(now.LPointsX.Count(), was.shape->LPointsX.Count());
        // An arc's points after its centre are its radii and angles, which no shift moves.
        for (int64_t k = 0; k < now.LPointsX.Count(); ++k) {
            const bool place = was.kind != Code_Objet::Arc || k == 0;
            EXPECT_NEAR(now.LPointsX(k) - (place ? dx : 0), was.shape->LPointsX(k), 1e-6) << "point " << k;
            EXPECT_NEAR(now.LPointsY(k) - (place ? dy : 0), was.shape->LPointsY(k), 1e-6) << "point " << k;
        }
    }
}

// A drawing with nothing in it: its own layer comes back, not the layer "0" that every file holds.
TEST_F(DxfRoundTrip, AnEmptyDrawingKeepsItsOwnLayer)
{
    WDessin& w = drawing();
    ASSERT_EQ(w.Tab_Layers.Count(), 1);
    ASSERT_NE(w.Tab_Layers(0)->NameLayer, QStringLiteral("0"));
    w.Tab_Layers(0)->Couleur = 3;
    WDessin& back = sentAndOpened(documents.filePath(QStringLiteral("empty.dxf")), false);
    ASSERT_EQ(drawings().size(), 2);
    EXPECT_EQ(back.Dim_Liste, 0);
    EXPECT_EQ(layerNames(back), layerNames(w));
    EXPECT_EQ(back.Tab_Layers(0)->Couleur, 3);
    EXPECT_TRUE(back.Tab_Layers(0)->Fl_Actif);
}

// The extents the file gives cover everything it draws, as an outside reader draws it: the lines
// of texts of any size and turn as the reader sets them, strokes as wide as their lineweight,
// arrow heads, arcs and textures. A text far larger than the fonts measure stays where it was,
// and nothing comes back as lying outside the page.
TEST_F(DxfRoundTrip, EveryObjectLiesWithinTheExtentsOfTheFile)
{
    if (!vktest::ezdxfAvailable())
        GTEST_SKIP() << "ezdxf is not installed";
    WDessin& w = drawing();
    w.w_Data_Prefs->echelle = 1;
    const auto text
        = [&](const QString& content, double x, double y, double size, int64_t alignment, double angle) {
              w.Add_String(content, x, y, size, alignment, false, false, false, 7, QString(), 0, QString(),
                  QStringLiteral("DejaVu Sans"), false, false, angle, 100, 100);
          };
    QString many;
    for (int i = 1; i <= 40; ++i)
        many += QStringLiteral("line %1\r\n").arg(i);
    const QString four = QStringLiteral("one\r\ntwo\r\nthree\r\nfour");
    text(four, 0, 20, 12, 0, 0);
    text(many + QStringLiteral("end"), 100, 0, 12, 2, 0);
    text(four, 300, 100, 12, 1, 30);
    text(QStringLiteral("\r\nempty lines\r\n\r\n"), 500, 0, 9, 0, -60);
    text(four, 2000, 0, 40000, 1, 0);
    text(four, 60000, 0, 137906, 0, 0);
    // A stroke of 20 points along the left edge, an arrow head sticking out at the top.
    w.Add_Line(-50, -100, -50, 300, 20, 7, QString(), false, false, false, 100);
    w.Add_Line(-40, -120, 60, -120, 1, 5, QString(), false, false, false, 100);
    auto& arrowed = static_cast<Objet_Line&>(*w.Liste_Objet(w.Dim_Liste));
    arrowed.FlecheF = vk::Ref<TArrow>::make();
    arrowed.FlecheF->Type = 2;
    arrowed.FlecheF->Longueur1 = 30;
    arrowed.FlecheF->Longueur2 = 40;
    arrowed.FlecheF->Angle = 60;
    arrowed.FlecheF->Nombre = 1;
    auto arc = dxftest::shapeOf<Objet_Arc>({ { 700, 300 }, { 40, 15 }, { 200, 30 } });
    arc->Ep_Trait = 6;
    arc->isRempli = true;
    arc->CFond = 3;
    arc->Min_Max();
    w.Liste_Objet.Append(arc);
    w.Dim_Liste = w.Liste_Objet.LastIndex();
    w.Add_Rect(800, 0, 860, 40, 1, 7, 7, false, 100, 100);
    w.Deselect_All(false);
    w.Selectionne_Objet(w.Dim_Liste, false);
    w.Hachure_Objets(0.5, 8, 0, 2, 12, 0, 0, 0);
    w.Deselect_All(false);
    w.Ordonne_Liste();
    w.show();
    w.grab();
    const int64_t sent = w.Dim_Liste;

    const QString path = documents.filePath(QStringLiteral("extents.dxf"));
    WDessin& back = sentAndOpened(path, false);
    // Each entity's box as the reader draws it, grown by half its lineweight (the file is in
    // millimetres), against the extents of the header.
    const QString outside = vktest::ezdxfRun(
        QStringLiteral(
            "import sys, ezdxf\n"
            "from ezdxf import bbox, recover\n"
            "doc, auditor = recover.readfile(sys.argv[1])\n"
            "lo, hi = doc.header['$EXTMIN'], doc.header['$EXTMAX']\n"
            "for e in doc.modelspace():\n"
            "    box = bbox.extents([e])\n"
            "    if not box.has_data:\n"
            "        continue\n"
            "    weight = e.dxf.get('lineweight', 0)\n"
            "    half = weight / 200 if weight > 0 else 0\n"
            "    if (box.extmin.x - half < lo[0] - 1e-6 or box.extmin.y - half < lo[1] - 1e-6\n"
            "            or box.extmax.x + half > hi[0] + 1e-6 or box.extmax.y + half > hi[1] + 1e-6):\n"
            "        print(e.dxftype(), e.dxf.handle, box.extmin, box.extmax, half, lo, hi)\n"
            "print('checked')\n"),
        { path });
    EXPECT_EQ(outside.toStdString(), "checked\n");
    // Every object comes back, the arrow head on its line.
    EXPECT_EQ(back.Dim_Liste, sent);
    // The text far larger than the fonts measure keeps its place against the first text.
    ASSERT_GE(back.Dim_Liste, 6);
    const auto placeOf = [](WDessin& d, const QString& content, double size) {
        for (int64_t i = 1; i <= d.Dim_Liste; ++i) {
            const auto* s = dynamic_cast<const Objet_String*>(d.Liste_Objet(i).get());
            if (s && s->Texte == content && s->Ep_Trait == size)
                return QPointF(s->LPointsX(0), s->LPointsY(0));
        }
        ADD_FAILURE() << "no text of size " << size;
        return QPointF();
    };
    const QPointF shift = placeOf(back, four, 12) - placeOf(w, four, 12);
    const QPointF large = placeOf(back, four, 137906) - placeOf(w, four, 137906);
    EXPECT_NEAR(large.x(), shift.x(), 1e-6);
    EXPECT_NEAR(large.y(), shift.y(), 1e-6);
}

// A pattern hatch in a true colour goes out as an insert of a block of lines by layer: on the
// layer that carries the true colour when it is the layer's, else in the insert's own. Either
// comes back in that very colour, as its shape beside it does, not in the palette colour nearest
// to it.
TEST_F(DxfRoundTrip, APatternHatchInATrueColourComesBackInThatColour)
{
    WDessin& w = drawing();
    const QString lawn = QStringLiteral("&h000AC81E"); // 10, 200, 30
    const QString plum = QStringLiteral("&h00B428A0"); // 180, 40, 160
    const int64_t layer = addLayer(QStringLiteral("Lawn"), -1, true);
    w.Tab_Layers(layer)->hexCouleur = lawn;
    // A rectangle and its hatch, both on the layer and in the colour.
    const auto hatched = [&](double x, int64_t on, const QString& colour) {
        w.Add_Rect(x, 0, x + 120, 80, 1, 7, 7, false, 100, 100);
        const int64_t rectangle = w.Dim_Liste;
        w.Deselect_All(false);
        w.Selectionne_Objet(rectangle, false);
        w.Hachure_Objets(0.5, 8, 0, 2, 12, 0, 0, 0);
        w.Deselect_All(false);
        for (int64_t i = rectangle; i <= w.Dim_Liste; ++i) {
            w.Liste_Objet(i)->Num_Layer = static_cast<int32_t>(on);
            tinted(w.Liste_Objet(i), colour);
        }
    };
    hatched(0, layer, lawn);
    hatched(200, 0, plum);
    w.Ordonne_Liste();
    w.show();
    w.grab();
    std::multiset<std::string> sent;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        Objet_Dessin& o = *w.Liste_Objet(i);
        sent.insert(std::to_string(int(o.Return_type())) + " " + shown(o.CLine, o.Rares().hexColorLine));
    }
    ASSERT_EQ(sent.size(), 4);

    WDessin& back = sentAndOpened(documents.filePath(QStringLiteral("hatches.dxf")), false);
    std::multiset<std::string> read;
    for (int64_t i = 1; i <= back.Dim_Liste; ++i) {
        Objet_Dessin& o = *back.Liste_Objet(i);
        read.insert(std::to_string(int(o.Return_type())) + " "
            + shown(o.CLine, o.A_Des_Rares() ? o.Rares().hexColorLine : QString()));
    }
    EXPECT_EQ(read, sent);
}
