// The snap search of the drawing tools, the hover search of the pick tools and Fly_On, on a real
// drawing window: which object answers, where the cursor point ends, the kind of snap recorded,
// the cursor shown, the alignment guides, and the early end when the mouse moves.

#include "drawing/ToolsFixture.h"

#include "common/Module1_Cursor.h"
#include "geometry/intersections/Ellipse_Solvers.h"
#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"
#include "support/TestBoxes.h"

#include <QCursor>
#include <QTextEdit>

struct WDessinSnappingProbe {
    static int64_t& attirant2(WDessin& w) { return w.Last_Attirant2; }
    static vk::Array<double>& tableX(WDessin& w) { return w.Tab_Attir_PointX; }
    static vk::Array<double>& tableY(WDessin& w) { return w.Tab_Attir_PointY; }
    static bool aligned(WDessin& w) { return w.Fl_Tab_Attir_Point; }
    static void store(WDessin& w, double x, double y) { w.Stocke_Attir_Point(x, y); }
};
using Probe = WDessinSnappingProbe;

namespace {

// A line under the cursor whose hit test misses and moves the live mouse by 10 points, as a
// mouse moving during the search.
class Ligne_Souris : public Objet_Line {
public:
    bool Clic_On(double, double, double) override
    {
        ++calls;
        QCursor::setPos(QCursor::pos() + QPoint(10, 0));
        return false;
    }
    int calls = 0;
};

std::shared_ptr<Objet_Line> ligne(double x1, double y1, double x2, double y2)
{
    auto o = std::make_shared<Objet_Line>();
    o->LPointsX = vk::Array<double> { x1, x2 };
    o->LPointsY = vk::Array<double> { y1, y2 };
    o->Min_Max();
    return o;
}

using vktest::boite;

QString table(WDessin& w)
{
    QStringList list;
    for (int64_t i = 0; i <= 2; ++i)
        list << QStringLiteral("%1,%2").arg(Probe::tableX(w)(i)).arg(Probe::tableY(w)(i));
    return list.join(u' ');
}

} // namespace

class Snapping : public ToolsFixture {
protected:
    Snapping()
    {
        Module1::Dessin_Courant = w;
        layers({ 0 }, 0);
        w->Tab_Layers(0)->Fl_Visible = true;
        w->w_Data_Prefs->dim_handles = 8;
        w->sensitivity = 4; // dim_handles / 2 at zoom 1
        w->AccrocheCarre = 100; // (8 + 2)²
        w->Vide_Attir_Points();
        w->Last_Attirant = 0;
        w->Objet_Drag = 0;
        toggles(false, false, false, false, false);
        tool(2);
        Module1::Curseur_Courant = 256;
        Module1::Curseur_Affiche = -1;
    }
    ~Snapping() override
    {
        toggles(false, false, false, false, false);
        Module1::Curseur_Affiche = -1;
    }

    static void toggles(bool ends, bool centres, bool crossings, bool perp, bool tang)
    {
        Module1::Fl_Attir_Extremite = ends;
        Module1::Fl_Attir_Centre = centres;
        Module1::Fl_Attir_Intersection = crossings;
        Module1::Fl_Attir_Perpendiculaire = perp;
        Module1::Fl_Attir_Tangente = tang;
    }

    // Appends the object to layer `layer` (the last layer's range ends the list).
    int64_t add(const std::shared_ptr<Objet_Dessin>& o, int64_t layer = 0)
    {
        o->Num_Layer = layer;
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
        w->Tab_Layers(layer)->nombre_object += 1;
        return w->Dim_Liste;
    }

    // The snap search with the cursor at (x, y) in drawing units, scrolled by the window's offset.
    bool search(double x, double y, bool interact = true)
    {
        Geometrie::X_Curseur = x + w->deltax;
        Geometrie::Y_Curseur = y + w->deltay;
        return w->Find_Ancrage(0, 0, interact);
    }
    bool hover(double x, double y, bool keep = true)
    {
        Geometrie::X_Curseur = x + w->deltax;
        Geometrie::Y_Curseur = y + w->deltay;
        return w->Find_Objet(0, 0, keep);
    }
    QPointF cursor() const { return { Geometrie::X_Curseur - w->deltax, Geometrie::Y_Curseur - w->deltay }; }
};

// ---- The snap search

// Snapped points fill the alignment table first in, first out; a point already there is not
// stored again; a crossing with the dragged object and a reference store nothing.
TEST_F(Snapping, SnappedPointsFeedTheAlignmentTable)
{
    toggles(true, false, false, false, false);
    for (const QPointF& p : { QPointF(100, 100), QPointF(200, 150), QPointF(300, 50), QPointF(400, 250) })
        add(ligne(p.x(), p.y(), p.x() + 40, p.y() + 400));
    EXPECT_EQ(table(*w), "-1,-1 -1,-1 -1,-1") << "a new window has no alignment point";

    for (const QPointF& p : { QPointF(101, 102), QPointF(199, 151), QPointF(302, 48) }) {
        EXPECT_TRUE(search(p.x(), p.y()));
        EXPECT_EQ(w->type_Attirance, 1);
        EXPECT_EQ(Module1::Curseur_Affiche, 400);
    }
    EXPECT_EQ(table(*w), "100,100 200,150 300,50");
    EXPECT_TRUE(search(403, 251));
    EXPECT_EQ(table(*w), "200,150 300,50 400,250");
    EXPECT_TRUE(search(201, 149));
    EXPECT_EQ(cursor(), QPointF(200, 150));
    EXPECT_EQ(table(*w), "200,150 300,50 400,250") << "an exact duplicate is not stored again";
    EXPECT_EQ(w->Last_Attirant, 2);
}

// With no object answering, the cursor lines up with the stored points, each axis on its own;
// the code names the entries, the cursor tells which axes aligned, and the search reports no
// point found.
TEST_F(Snapping, AlignmentGuidesLineTheCursorUp)
{
    Probe::store(*w, 10, 20);
    Probe::store(*w, 300, 400);
    Probe::store(*w, 600, 700);
    struct Case {
        QPointF at, to;
        int64_t code, shown;
    };
    for (const Case& c : {
             Case { { 14, 695 }, { 10, 700 }, 602, 4003 },
             Case { { 1000, 404 }, { 1000, 400 }, 631, 4001 },
             Case { { 597, 1000 }, { 600, 1000 }, 623, 4002 },
             Case { { 1000, 1000 }, { 1000, 1000 }, 0, 256 },
         }) {
        w->deltax = 35; // the offset is out during the search and back at its end
        Module1::Curseur_Affiche = 256;
        EXPECT_FALSE(search(c.at.x(), c.at.y()));
        EXPECT_EQ(cursor(), c.to);
        EXPECT_EQ(w->type_Attirance, c.code);
        EXPECT_EQ(w->FlTrouvePoint, c.code != 0);
        EXPECT_EQ(Probe::aligned(*w), c.code != 0);
        EXPECT_EQ(Module1::Curseur_Affiche, c.shown);
    }
    w->deltax = 0;
}

// An end wins over a centre; a middle within reach of the snapped centre wins over the centre;
// the dragged line offers no point of its own; the top-most object is asked first.
TEST_F(Snapping, EndsWinOverCentresAndMiddlesOverCentres)
{
    toggles(true, true, false, false, false);
    add(ligne(0, 0, 6, 0));
    EXPECT_TRUE(search(2, 1));
    EXPECT_EQ(w->type_Attirance, 1);
    EXPECT_EQ(cursor(), QPointF(0, 0));
    EXPECT_EQ(Module1::Curseur_Affiche, 400);

    layers({ 0 }, 0);
    w->Vide_Attir_Points();
    w->Last_Attirant = 0;
    // The bottom side's middle (50, 8) lies 4 from the centre (50, 4), which the cursor reaches.
    const int64_t rect = add(boite<Objet_Rect>(0, 0, 100, 8));
    EXPECT_TRUE(search(50, 5.5));
    EXPECT_EQ(w->type_Attirance, 3);
    EXPECT_EQ(cursor().x(), 50);
    EXPECT_TRUE(cursor().y() == 0 || cursor().y() == 8) << cursor().y();
    EXPECT_EQ(Module1::Curseur_Affiche, 401);
    EXPECT_EQ(w->Last_Attirant, rect);

    // Two lines through one point: the later one is on top and answers.
    layers({ 0 }, 0);
    w->Last_Attirant = 0;
    add(ligne(0, 100, 40, 100));
    const int64_t top = add(ligne(0, 100, 0, 140));
    EXPECT_TRUE(search(1, 101));
    EXPECT_EQ(w->Last_Attirant, top);

    // The object being drawn, a line, gives no end of its own.
    w->Vide_Attir_Points();
    w->Last_Attirant = 0;
    w->Objet_Drag = top;
    w->Liste_Objet(1)->isSelected = true; // out of the layer pass
    EXPECT_FALSE(search(1, 141));
    EXPECT_EQ(w->type_Attirance, 0);
}

// A crossing with another object under the cursor; with the object being drawn it is kind 5 and
// result 2, not stored; under circular copies it counts as an ordinary crossing.
TEST_F(Snapping, CrossingsGiveTheirKindAndCursor)
{
    toggles(false, false, true, false, false);
    const int64_t a = add(ligne(0, 50, 100, 50));
    const int64_t b = add(ligne(50, 0, 50, 100));
    struct Case {
        int64_t drag;
        bool circular;
        int64_t tool, kind, shown;
    };
    for (const Case& c : { Case { 0, false, 2, 4, 402 }, Case { 0, false, 0, 4, 412 },
             Case { b, false, 2, 5, 405 }, Case { b, false, 0, 5, 419 }, Case { b, true, 2, 4, 418 } }) {
        w->Vide_Attir_Points();
        w->Last_Attirant = 0;
        w->Objet_Drag = c.drag;
        w->Fl_DuplicCircular = c.circular;
        tool(c.tool);
        EXPECT_TRUE(search(52, 51));
        EXPECT_EQ(cursor(), QPointF(50, 50));
        EXPECT_EQ(w->type_Attirance, c.kind);
        EXPECT_EQ(Module1::Curseur_Affiche, c.shown);
        EXPECT_EQ(w->Last_Attirant, b);
        EXPECT_EQ(Probe::attirant2(*w), a);
        EXPECT_EQ(table(*w) == "-1,-1 -1,-1 50,50", c.kind == 4) << table(*w).toStdString();
    }
    w->Fl_DuplicCircular = false;
}

// Layers: the active one always, a visible one only when snapping reaches all visible layers,
// a hidden one never; the same for crossing partners.
TEST_F(Snapping, OnlyTheLayersInReachAreSearched)
{
    toggles(true, false, false, false, false);
    layers({ 0, 0, 0 }, 1);
    w->Tab_Layers(0)->Fl_Visible = true;
    add(ligne(0, 0, 100, 0), 0);
    add(ligne(200, 0, 300, 0), 2); // hidden
    for (const bool all : { false, true }) {
        w->Fl_AttirWALayers = all;
        w->Last_Attirant = 0;
        EXPECT_EQ(search(1, 1), all);
        w->Last_Attirant = 0;
        EXPECT_FALSE(search(201, 1));
    }
    w->Fl_AttirWALayers = false;
}

// With no click sequence under way the search gives up once the mouse has moved more than 3
// points; inside a sequence it runs to the end.
TEST_F(Snapping, AMovingMouseEndsTheSearchOutsideAClickSequence)
{
    toggles(true, false, false, false, false);
    add(ligne(0, 0, 100, 0)); // below: the one that answers
    auto mover = std::make_shared<Ligne_Souris>();
    mover->LPointsX = vk::Array<double> { 0, 100 };
    mover->LPointsY = vk::Array<double> { 0, 0 };
    mover->Min_Max();
    add(mover);
    QCursor::setPos(QPoint(100, 100));
    ASSERT_EQ(QCursor::pos(), QPoint(100, 100)) << "the platform places the mouse";
    w->MMouseDown = 0;
    EXPECT_FALSE(search(1, 1));
    EXPECT_EQ(mover->calls, 1);
    w->MMouseDown = 1;
    w->Last_Attirant = 0;
    EXPECT_TRUE(search(1, 1));
    w->MMouseDown = 0;
    // The platform reports the moves as events: they are delivered here, not in a later test.
    QCursor::setPos(QPoint(-5000, -5000));
    QCoreApplication::processEvents();
}

// The line tools take the object under the cursor as the perpendicular reference (the parallels
// tool whatever the toggle, keeping its cursor) and an oval or arc as the tangent reference.
TEST_F(Snapping, TheLineToolsTakePerpendicularAndTangentReferences)
{
    const int64_t line = add(ligne(0, 0, 100, 0));
    const int64_t oval = add(boite<Objet_Oval>(200, 0, 240, 40));
    const int64_t circle = add(boite<Objet_Oval>(300, 0, 340, 40));

    toggles(false, false, false, true, false);
    EXPECT_FALSE(search(50, 2));
    EXPECT_TRUE(w->Fl_Perpendiculaire && w->FlTrouvePoint);
    EXPECT_EQ(w->Ref_Perp, line);
    EXPECT_EQ(Module1::Curseur_Affiche, 403);
    EXPECT_EQ(cursor(), QPointF(50, 2)) << "the cursor does not move";

    w->Last_Attirant = 0;
    EXPECT_FALSE(search(239, 20));
    EXPECT_EQ(w->Ref_Perp, oval);
    EXPECT_EQ(Perp_Oval::PO_A, 20);
    EXPECT_EQ(Perp_Oval::PO_XC, 220);
    EXPECT_EQ(Perp_Oval::PO_X, 239);

    // No reference while a fixed one is held, nor without the tool flag.
    w->Ref_Perp = 0;
    w->Ref_Perp_Abs = 7;
    w->Last_Attirant = 0;
    EXPECT_FALSE(search(50, 2));
    EXPECT_EQ(w->Ref_Perp, 0);
    w->Ref_Perp_Abs = 0;
    w->Last_Attirant = 0;
    EXPECT_FALSE(search(50, 2, false));
    EXPECT_EQ(w->Ref_Perp, 0);

    toggles(false, false, false, false, false);
    tool(13);
    Module1::Curseur_Affiche = 259;
    w->Last_Attirant = 0;
    EXPECT_FALSE(search(50, 2));
    EXPECT_EQ(w->Ref_Perp, line);
    EXPECT_EQ(Module1::Curseur_Affiche, 259);

    tool(2);
    toggles(false, false, false, false, true);
    w->Fl_Tangente = false;
    w->Fl_Perpendiculaire = false;
    w->Ref_Perp = 0;
    w->Last_Attirant = 0;
    EXPECT_FALSE(search(50, 2));
    EXPECT_FALSE(w->Fl_Tangente) << "a line is no tangent reference";
    EXPECT_FALSE(search(239, 20));
    EXPECT_TRUE(w->Fl_Tangente && w->FlTrouvePoint);
    EXPECT_EQ(w->Ref_Perp, oval);
    EXPECT_EQ(Module1::Curseur_Affiche, 404);
    Module1::Curseur_Affiche = 256;
    w->Last_Attirant = 0;
    EXPECT_FALSE(search(339, 20));
    EXPECT_EQ(w->Last_Attirant, circle);
    EXPECT_EQ(w->Ref_Perp, oval);
    EXPECT_FALSE(w->FlTrouvePoint);
    EXPECT_EQ(Module1::Curseur_Affiche, 404) << "both are circles";
    w->Fl_Tangente = false;
}

// The text tool over an unturned text shows it in a read-only editor; a search that then finds
// nothing closes it again.
TEST_F(Snapping, TheTextToolPreviewsTheTextUnderTheCursor)
{
    auto text = boite<Objet_String>(0, 0, 100, 20);
    text->isRempli = true;
    const int64_t n = add(text);
    auto turned = boite<Objet_String>(200, 0, 300, 20);
    turned->angle = 30;
    add(turned);
    tool(1);
    w->NumStringEdit = 0;
    EXPECT_FALSE(search(50, 10));
    EXPECT_EQ(w->NumStringEdit, n);
    EXPECT_TRUE(w->EditField1->isReadOnly());
    EXPECT_EQ(w->FlTrouvePoint, false);

    EXPECT_FALSE(search(1000, 1000));
    EXPECT_EQ(w->NumStringEdit, 0);
    EXPECT_FALSE(w->EditField1->isReadOnly());

    w->Last_Attirant = 0;
    EXPECT_FALSE(search(250, 10));
    EXPECT_EQ(w->NumStringEdit, 0) << "a turned text is not previewed";
}

// A dragged object out of the list ends the search at once; an error ends it with the offset
// back in the cursor point.
TEST_F(Snapping, BadStateEndsTheSearchWithTheCursorInPlace)
{
    Probe::store(*w, 10, 10);
    w->Objet_Drag = 5;
    w->deltax = 20;
    EXPECT_FALSE(search(12, 12));
    EXPECT_EQ(cursor(), QPointF(12, 12));
    EXPECT_FALSE(w->FlTrouvePoint);
    EXPECT_TRUE(errors.isEmpty());

    w->Objet_Drag = 0;
    w->Tab_Layers(0)->nombre_object = 3; // more than the list holds
    add(ligne(500, 500, 600, 600));
    EXPECT_FALSE(search(12, 12));
    EXPECT_EQ(cursor(), QPointF(12, 12));
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:Find_AncrageUp") });
    // The hover search names the object and the pass it was at.
    EXPECT_FALSE(hover(12, 12));
    EXPECT_EQ(cursor(), QPointF(12, 12));
    EXPECT_EQ(errors.value(1), QStringLiteral("WDessin:Find_Objet 4 : 2"));
    w->deltax = 0;
}

// ---- The hover search of the pick tools

// The first object hit is picked; its end, else its centre or middle, else the hit alone, with
// the cursor of the tool state's kind.
TEST_F(Snapping, TheHoverSearchPicksTheFirstObjectHit)
{
    const int64_t line = add(ligne(0, 0, 100, 0));
    struct Case {
        bool ends, centres;
        QPointF at, to;
        int64_t kind, cursorKind, shown;
    };
    for (const Case& c : {
             Case { false, true, { 52, 1 }, { 50, 0 }, 3, 0, 411 },
             Case { true, true, { 2, 1 }, { 0, 0 }, 1, 0, 410 },
             Case { false, false, { 52, 1 }, { 52, 1 }, 0, 0, 265 },
             Case { true, true, { 2, 1 }, { 0, 0 }, 1, 1260, 260 },
             Case { false, true, { 52, 1 }, { 50, 0 }, 3, 1260, 260 },
             Case { false, false, { 52, 1 }, { 52, 1 }, 0, 258, 413 },
             Case { true, false, { 2, 1 }, { 0, 0 }, 1, 415, 416 },
         }) {
        toggles(c.ends, c.centres, false, false, false);
        Module1::Curseur_Courant = c.cursorKind;
        Module1::XClic = -7;
        w->deltax = 15;
        EXPECT_FALSE(hover(c.at.x(), c.at.y()));
        EXPECT_EQ(w->Last_Attirant, line);
        EXPECT_EQ(w->type_Attirance, c.kind);
        EXPECT_EQ(w->FlTrouvePoint, c.kind > 0);
        EXPECT_EQ(cursor(), c.to);
        EXPECT_EQ(Module1::XClic, c.kind > 0 ? c.to.x() : -7) << "a point found is kept as the click";
        EXPECT_EQ(Module1::Curseur_Affiche, c.shown);
    }
    w->deltax = 0;

    w->Ref_Perp = 9;
    EXPECT_FALSE(hover(500, 500));
    EXPECT_EQ(w->Last_Attirant, 0);
    EXPECT_EQ(w->Ref_Perp, 0) << "a reference past the list is forgotten";

    // A selected object is found first, unless it is the one being dragged.
    const int64_t selected = add(ligne(0, 0, 100, 0));
    w->Liste_Objet(selected)->isSelected = true;
    w->Liste_Selected.ResizeTo(0);
    w->Liste_Selected.Append(selected);
    w->NbSelected = 1;
    EXPECT_FALSE(hover(50, 1));
    EXPECT_EQ(w->Last_Attirant, selected);
    w->Objet_Drag = selected;
    EXPECT_FALSE(hover(50, 1));
    EXPECT_EQ(w->Last_Attirant, line);
}

TEST_F(Snapping, FlyOnTellsWhetherASegmentPassesOverAnObjectsBox)
{
    const int64_t n = add(boite<Objet_Rect>(0, 0, 10, 10));
    struct Case {
        double xMin, xMax, yMin, yMax, slope, intercept;
        bool over;
    };
    for (const Case& c : {
             Case { -20, 30, 5, 5, 0, 5, true }, // across, through the diagonal test
             Case { -20, -3, 5, 5, 0, 5, true }, // touching the widened box's edge
             Case { -20, -3.5, 5, 5, 0, 5, false },
             Case { 0, 5, 0, 5, 1, 0, true }, // a corner inside
             Case { 20, 30, 20, 30, 1, 0, false },
         })
        EXPECT_EQ(w->Fly_On(0, n, c.xMin, c.xMax, c.yMin, c.yMax, c.slope, c.intercept), c.over) << c.xMax;
    EXPECT_FALSE(w->Fly_On(n, n, -20, 30, 5, 5, 0, 5));
    EXPECT_FALSE(w->Fly_On(0, 99, -20, 30, 5, 5, 0, 5));
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:Fly_on") });
}
