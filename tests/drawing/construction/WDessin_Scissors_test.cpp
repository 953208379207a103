// The scissors tool: as a user reaches it (the tools palette's button or Action > Construct,
// then a press on the canvas), and the cut of each kind of object at an exact press point.

#include "drawing/LayerListCheck.h"
#include "drawing/construction/ConstructionToolsFixture.h"

#include "app/menus/Menu.h"
#include "geometry/core/Geometrie_Conversions.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/styles/TArrow.h"
#include "support/TestBoxes.h"

#include <QCoreApplication>

#include <vector>

namespace {

using Points = std::vector<QPointF>;

class ScissorsTool : public ConstructionTools {
protected:
    ScissorsTool()
    {
        Module1::Fl_Scissor_Cut2 = true;
        // The drawing as it starts, for undo to come back to.
        w->Empile_Undo();
    }

    // Files the object on the active layer, unselected; its index.
    int64_t file(const std::shared_ptr<Objet_Dessin>& o)
    {
        o->Num_Layer = w->Actif_Layer;
        o->isSelected = false;
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste = w->Liste_Objet.LastIndex();
        w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
        return w->Dim_Liste;
    }
    template <class T> std::shared_ptr<T> chain(const Points& points)
    {
        auto o = std::make_shared<T>();
        o->Constructor(nullptr);
        o->LPointsX.ResizeTo(-1);
        o->LPointsY.ResizeTo(-1);
        for (const QPointF& p : points) {
            o->LPointsX.Append(p.x());
            o->LPointsY.Append(p.y());
        }
        return o;
    }
    // A press of the scissors at exactly (x, y), the snapping having found object `snapped`.
    bool cutAt(double x, double y, int64_t snapped)
    {
        tool(38);
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
        w->Last_Attirant = snapped;
        return WDessinToolsProbe::scissors(*w);
    }

    static Points points(const Objet_Dessin& o)
    {
        Points p;
        for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
            p.emplace_back(o.LPointsX(i), o.LPointsY(i));
        return p;
    }
    // The objects' saved form, one record each.
    QStringList saved() const
    {
        QStringList records;
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            records << w->Liste_Objet(i)->Return_As_String();
        return records;
    }
    void undoLast()
    {
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("EditUndo"))->trigger();
        QCoreApplication::processEvents();
    }
    static bool hasHead(const vk::Ref<TArrow>& head) { return head && head->Type != 0; }
};

::testing::AssertionResult samePoints(const Points& actual, const Points& expected, double tolerance = 1e-9)
{
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i)
        same = std::abs(actual[i].x() - expected[i].x()) <= tolerance
            && std::abs(actual[i].y() - expected[i].y()) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const QPointF& p : actual)
        failure << "(" << p.x() << ", " << p.y() << ") ";
    return failure << "instead of " << expected.size() << " points";
}

} // namespace

// Two crossing lines with a head at each end, the tools palette's scissors, a press on their
// crossing: both are cut there, every piece keeps both heads, nothing is selected, the pieces
// are filed and one undo state is added, which Edit > Undo takes back to the saved form.
TEST_F(ScissorsTool, APressOnACrossingCutsBothLinesThere)
{
    const int64_t a = fileLine(100, 100, 200, 200);
    fileLine(100, 200, 200, 100);
    auto head = vk::Ref<TArrow>::make();
    head->Type = 1;
    for (const int64_t i : { 1, 2 })
        dynamic_cast<Objet_Line&>(*w->Liste_Objet(i)).AArrow(head, true, true);
    w->Empile_Undo();
    const QStringList before = saved();
    const int64_t undo = undoCount();
    choose(38);
    ASSERT_EQ(currentTool(), 38);
    click(QPoint(150, 150));

    ASSERT_EQ(w->Dim_Liste, 4) << errors.join(u' ').toStdString();
    std::vector<QLineF> lines;
    for (int64_t i = 1; i <= 4; ++i) {
        lines.push_back(segment(i));
        const auto& l = dynamic_cast<const Objet_Line&>(*w->Liste_Objet(i));
        EXPECT_TRUE(hasHead(l.FlecheD) && hasHead(l.FlecheF)) << i;
    }
    for (const QLineF& expected : { QLineF(100, 100, 150, 150), QLineF(150, 150, 200, 200),
             QLineF(100, 200, 150, 150), QLineF(150, 150, 200, 100) })
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [&](QLineF l) { return sameSegment(l, expected); }), 1)
            << expected.x1() << ", " << expected.y1();
    EXPECT_TRUE(sameSegment(segment(a), QLineF(100, 100, 150, 150)));
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 38);

    undoLast();
    EXPECT_EQ(saved(), before);

    // Used once, the tool gives way to the arrow after its press.
    Module1::Fl_BackToArrow = true;
    choose(38);
    click(QPoint(150, 150));
    EXPECT_EQ(w->Dim_Liste, 4);
    EXPECT_EQ(currentTool(), 0);
}

// Which of the two lines under the press are cut: both at their crossing; the one the cursor
// snapped to with the option off; only that one when they cross near the press but not at it.
TEST_F(ScissorsTool, TheOptionAndTheCrossingDecideWhatIsCut)
{
    const struct {
        const char* what;
        bool option;
        QPointF at;
        int64_t lines;
        QPointF cut; // the first line's new end
    } cases[] = {
        { "on the crossing", true, { 50, 50 }, 4, { 50, 50 } },
        { "option off", false, { 50, 50 }, 3, { 50, 50 } },
        { "near the crossing", true, { 50.5, 50 }, 3, { 50.25, 50.25 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyDrawing();
        const int64_t first = fileLine(0, 0, 100, 100);
        fileLine(0, 100, 100, 0);
        Module1::Fl_Scissor_Cut2 = c.option;
        const int64_t undo = undoCount();
        EXPECT_TRUE(cutAt(c.at.x(), c.at.y(), first));
        ASSERT_EQ(w->Dim_Liste, c.lines);
        EXPECT_EQ(segment(first).p2(), c.cut);
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    }
}

// A press snapped onto a line's end cuts nothing, on a lone line as at the corner where two
// lines meet: no piece of no length is made, and no undo state is taken.
TEST_F(ScissorsTool, APressAtALinesEndCutsNothing)
{
    const struct {
        const char* what;
        QPointF at;
        bool corner; // a second line starts where the first ends
    } cases[] = {
        { "first end", { 0, 0 }, false },
        { "second end", { 100, 50 }, false },
        { "the corner of two lines", { 100, 50 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        emptyDrawing();
        const int64_t first = fileLine(0, 0, 100, 50);
        if (c.corner)
            fileLine(100, 50, 100, 200);
        const QStringList before = saved();
        const int64_t undo = undoCount();
        EXPECT_TRUE(cutAt(c.at.x(), c.at.y(), first));
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(undoCount(), undo);
    }
}

// A press on a text is refused with two beeps and a message, and the tool stays. When the
// first object picked was cut before the text came, that cut is filed and has its undo state.
// A press on nothing brings the arrow back and changes nothing.
TEST_F(ScissorsTool, ATextIsRefusedAndACutBeforeItIsKept)
{
    w->Add_String(QStringLiteral("Note"), 40, 40, 24, 0, false, false, false, 7, 0,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    noSelection();
    const int64_t text = w->Dim_Liste;
    w->Hierarchise_Objets(1);
    const Objet_Dessin& note = *w->Liste_Objet(text);
    const QPointF inside((note.Min_x + note.Max_x) / 2, (note.Min_y + note.Max_y) / 2);
    const int64_t undo = undoCount();
    const int64_t beeps = ui->beepCount();
    EXPECT_FALSE(cutAt(inside.x(), inside.y(), text));
    EXPECT_EQ(ui->beepCount(), beeps + 2);
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("Not with this kind of object!"));
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), 38);
    EXPECT_EQ(w->MMouseDown, 0);

    // A line over the text, cut first, then the text refused.
    const int64_t line = fileLine(inside.x() - 50, inside.y(), inside.x() + 50, inside.y());
    EXPECT_FALSE(cutAt(inside.x(), inside.y(), line));
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->ObjetsHierarchises(), 3);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 0);

    EXPECT_TRUE(cutAt(700, 500, 0));
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
}

// Action > Construct > Scissors, a press on a rectangle's side: the rectangle becomes the
// polygon of its outline opened there, in its place, with its fill; the file saved and opened
// again holds that polygon.
TEST_F(ScissorsTool, TheMenuItemOpensARectangleAndTheFileKeepsIt)
{
    auto rect = vktest::boite<Objet_Rect>(100, 100, 300, 200);
    rect->isRempli = true;
    const int64_t i = file(rect);
    app.Menus->Bar->Refresh();
    app.Menus->Bar->Item(QStringLiteral("Construct_Scissors"))->trigger();
    ASSERT_EQ(currentTool(), 38);
    click(QPoint(300, 140));
    ASSERT_EQ(w->Dim_Liste, 1) << errors.join(u' ').toStdString();
    const auto* polygon = dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(i).get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->isRempli);
    EXPECT_TRUE(samePoints(points(*polygon),
        { { 300, 140 }, { 300, 200 }, { 100, 200 }, { 100, 100 }, { 300, 100 }, { 300, 140 } }));

    vk::Ref<WDessin> back = saveAndReopen(QStringLiteral("opened.vrkd"));
    ASSERT_TRUE(back) << errors.join(u' ').toStdString();
    ASSERT_EQ(back->Dim_Liste, 1);
    EXPECT_EQ(back->Liste_Objet(1)->Return_As_String(), w->Liste_Objet(1)->Return_As_String());
    back->Fl_Fichiermodifie = false;
    back->close();
    Module1::Dessin_Courant = w;
}

// Point lists: the clicked object keeps its chain up to the cut, a copy of the same class the
// rest; a press on a vertex cuts on the lower-numbered edge. A locked polygon gives two locked
// pieces. Closed shapes are opened on their outline, which the press must lie on.
TEST_F(ScissorsTool, PointListsAreCutAndClosedShapesOpenedAtThePress)
{
    const QPointF P0(0, 0), P1(100, 0), P2(100, 100), P3(0, 100);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Objet_Dessin>()> make;
        QPointF at;
        Points kept, piece; // piece empty: nothing appended
        bool cut = true;
    };
    const Case cases[] = {
        { "open chain on edge 2",
            [&] {
                return chain<Objet_Polygon>({ P0, P1, P2, P3 });
            },
            { 100, 40 }, { P0, P1, { 100, 40 } }, { { 100, 40 }, P2, P3 } },
        { "closed square on edge 3",
            [&] {
                return chain<Objet_Polygon>({ P0, P1, P2, P3, P0 });
            },
            { 30, 100 }, { P0, P1, P2, { 30, 100 } }, { { 30, 100 }, P3, P0 } },
        { "on vertex 1",
            [&] {
                return chain<Objet_Polygon>({ P0, P1, P2 });
            },
            P1, { P0, P1 }, { P1, P2 } },
        // At either end of a chain, a closed one's seam included, nothing is cut: a piece there
        // would have no length.
        { "open chain at its first point", [&] { return chain<Objet_Polygon>({ P0, P1, P2 }); }, P0, {}, {}, false },
        { "open chain at its last point", [&] { return chain<Objet_Polygon>({ P0, P1, P2 }); }, P2, {}, {}, false },
        { "closed square at its seam", [&] { return chain<Objet_Polygon>({ P0, P1, P2, P3, P0 }); }, P0, {}, {},
            false },
        { "spline at its first point", [&] { return chain<Objet_Spline>({ P0, P1, P2 }); }, P0, {}, {}, false },
        { "inside the polygon",
            [&] {
                return chain<Objet_Polygon>({ P0, P1, P2, P3, P0 });
            },
            { 50, 50 }, {}, {}, false },
        { "rectangle at a side", [&] { return vktest::boite<Objet_Rect>(0, 0, 100, 50); }, { 100, 20 },
            { { 100, 20 }, { 100, 50 }, { 0, 50 }, { 0, 0 }, { 100, 0 }, { 100, 20 } }, {} },
        { "rectangle at its first corner", [&] { return vktest::boite<Objet_Rect>(0, 0, 100, 50); }, P0,
            { P0, { 100, 0 }, { 100, 50 }, { 0, 50 }, P0 }, {} },
        { "rectangle turned by 90 degrees", [&] { return vktest::boite<Objet_Rect>(0, 0, 100, 50, 90); }, { 75, 0 },
            { { 75, 0 }, { 75, 75 }, { 25, 75 }, { 25, -25 }, { 75, -25 }, { 75, 0 } }, {} },
        { "rectangle, inside", [&] { return vktest::boite<Objet_Rect>(0, 0, 100, 50); }, { 50, 20 }, {}, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyDrawing();
        const std::shared_ptr<Objet_Dessin> o = c.make();
        o->isLocked = true;
        const int64_t i = file(o);
        const QString kind = QString::fromLatin1(typeid(*o).name());
        const int64_t undo = undoCount();
        EXPECT_TRUE(cutAt(c.at.x(), c.at.y(), i));
        EXPECT_EQ(undoCount(), undo + (c.cut ? 1 : 0));
        if (!c.cut) {
            EXPECT_EQ(w->Liste_Objet(i), o);
            EXPECT_EQ(w->Dim_Liste, 1);
            continue;
        }
        const Objet_Dessin& kept = *w->Liste_Objet(i);
        EXPECT_TRUE(dynamic_cast<const Objet_Polygon*>(&kept));
        EXPECT_TRUE(kept.isLocked);
        EXPECT_TRUE(samePoints(points(kept), c.kept));
        ASSERT_EQ(w->Dim_Liste, c.piece.empty() ? 1 : 2);
        if (!c.piece.empty()) {
            const Objet_Dessin& piece = *w->Liste_Objet(2);
            EXPECT_EQ(QString::fromLatin1(typeid(piece).name()), kind);
            EXPECT_TRUE(samePoints(points(piece), c.piece));
            EXPECT_TRUE(piece.isLocked);
        }
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    }
}

// A rounded rectangle opens into the polygon of its whole flattened outline; a spline is cut as
// the polygon of its curve, but stays a spline when the press is off that curve.
TEST_F(ScissorsTool, RoundedRectanglesAndSplinesBecomePolygonsOnlyWhenCut)
{
    auto rrect = vktest::boite<Objet_RRect>(0, 0, 200, 100);
    rrect->Diam1 = 40;
    rrect->Diam2 = 40;
    const int64_t r = file(rrect);
    const int64_t outlinePoints = Geometrie::DoConvertRRectToPolygon(rrect)->LPointsX.Count();
    EXPECT_TRUE(cutAt(100, 0, r));
    ASSERT_TRUE(dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(r).get()));
    const Points opened = points(*w->Liste_Objet(r));
    EXPECT_EQ(static_cast<int64_t>(opened.size()), outlinePoints + 1);
    EXPECT_EQ(opened.front(), QPointF(100, 0));
    EXPECT_EQ(opened.back(), QPointF(100, 0));

    w->Add_Spline(300, 100, 400, 150, 1, 7, 0, false, false, 100, 100);
    w->Add_PointToPolygon(500, 100);
    noSelection();
    const int64_t s = w->Dim_Liste;
    w->Liste_Objet(s)->isSelected = false;
    w->Hierarchise_Objets(w->ObjetsHierarchises() + 1);
    const std::shared_ptr<Objet_Dessin> spline = w->Liste_Objet(s);
    const int64_t undo = undoCount();
    EXPECT_TRUE(cutAt(400, 152, s)); // near the curve, not on it
    EXPECT_EQ(w->Liste_Objet(s), spline);
    EXPECT_EQ(undoCount(), undo);

    auto& curve = dynamic_cast<Objet_Spline&>(*spline);
    curve.CalculSpline();
    const int64_t middle = curve.LocalPointsX.LastIndex() / 2;
    const QPointF on(curve.LocalPointsX(middle), curve.LocalPointsY(middle));
    EXPECT_TRUE(cutAt(on.x(), on.y(), s));
    ASSERT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(typeid(*w->Liste_Objet(s)), typeid(Objet_Polygon));
    EXPECT_EQ(typeid(*w->Liste_Objet(3)), typeid(Objet_Polygon));
    EXPECT_EQ(points(*w->Liste_Objet(s)).back(), on);
    EXPECT_EQ(points(*w->Liste_Objet(3)).front(), on);
    EXPECT_EQ(undoCount(), undo + 1);
}

// A Bezier curve is cut on its curve: each piece's control points describe its own part, so
// that sampling them again (as saving and undo do) gives the same pieces.
TEST_F(ScissorsTool, ABezierCurveIsCutInItsControlPoints)
{
    const QPointF c0(0, 0), c1(0, 150), c2(300, 150), c3(300, 0);
    const auto at = [&](double t) {
        const double u = 1 - t;
        return c0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + c3 * (t * t * t);
    };
    auto curve = std::make_shared<Objet_Bezier>();
    curve->Constructor(nullptr);
    curve->Affecte_mPtsXY(vk::Array<QPointF> { c0, c0, c1, c2, c3, c3 });
    curve->CalculCubicBezier();
    const int64_t i = file(curve);
    const Points whole = points(*curve);
    ASSERT_EQ(whole.size(), 31u);
    // Halfway along the chord from sample 9 to sample 10: the curve is cut at its parameter 9.5 / 30.
    const QPointF press = (whole[9] + whole[10]) / 2;
    EXPECT_TRUE(cutAt(press.x(), press.y(), i));
    ASSERT_EQ(w->Dim_Liste, 2);
    auto& kept = dynamic_cast<Objet_Bezier&>(*w->Liste_Objet(i));
    auto& piece = dynamic_cast<Objet_Bezier&>(*w->Liste_Objet(2));
    for (Objet_Bezier* b : { &kept, &piece })
        b->CalculCubicBezier();
    const double t = 9.5 / 30;
    EXPECT_TRUE(samePoints(
        { points(kept).front(), points(kept)[15], points(kept).back() }, { c0, at(t / 2), at(t) }));
    EXPECT_TRUE(samePoints(
        { points(piece).front(), points(piece)[15], points(piece).back() }, { at(t), at((1 + t) / 2), c3 }));
    EXPECT_EQ(kept.mPtsX.Count(), 6);
    EXPECT_EQ(piece.mPtsX.Count(), 6);
}

// Cut at its inner anchor, a curve of two segments gives each piece one whole segment: neither
// starts or ends with a segment of no length.
TEST_F(ScissorsTool, ABezierCurveCutAtAnInnerAnchorLeavesNoSegmentOfNoLength)
{
    const QPointF a0(0, 0), h0(0, 150), h1(100, 150), a1(100, 0), h2(100, -150), h3(200, -150), a2(200, 0);
    auto curve = std::make_shared<Objet_Bezier>();
    curve->Constructor(nullptr);
    curve->Affecte_mPtsXY(vk::Array<QPointF> { a0, a0, h0, h1, a1, h2, h3, a2, a2 });
    curve->CalculCubicBezier();
    const int64_t i = file(curve);
    EXPECT_TRUE(cutAt(a1.x(), a1.y(), i));
    ASSERT_EQ(w->Dim_Liste, 2);
    auto& kept = dynamic_cast<Objet_Bezier&>(*w->Liste_Objet(i));
    auto& piece = dynamic_cast<Objet_Bezier&>(*w->Liste_Objet(2));
    for (Objet_Bezier* b : { &kept, &piece }) {
        b->CalculCubicBezier();
        EXPECT_EQ(b->mPtsX.Count(), 6) << "one segment";
        const Points p = points(*b);
        EXPECT_NE(p[0], p[1]);
        EXPECT_NE(p[p.size() - 2], p.back());
    }
    EXPECT_TRUE(samePoints({ points(kept).front(), points(kept).back() }, { a0, a1 }));
    EXPECT_TRUE(samePoints({ points(piece).front(), points(piece).back() }, { a1, a2 }));
}

// An arc of radius 100 about (0, 0) pressed in the direction A: the arc keeps its start up to A,
// a copy runs on from A to its end. (An angle past 360.01 is kept one turn less by the arc.) An
// arc of no sweep is not cut, nor is an arc pressed at an end or just beyond it, which would
// leave a piece of no sweep.
TEST_F(ScissorsTool, AnArcIsCutAtTheDirectionOfThePress)
{
    const struct {
        double s, w, a;
        double keptS, keptW, pieceS, pieceW;
        bool cut = true;
    } cases[] = {
        { 10, 90, 40, 10, 30, 40, 60 },
        { 300, 100, 20, 300, 80, 20, 20 },
        { 200, -100, 150, 200, -50, 150, -50 },
        { 30, -100, 330, 30, -60, -30, -40 },
        { 0, 360, 90, 0, 90, 90, 270 },
        { -30, 60, 350, -30, 20, -10, 40 },
        { 10, 90, 101, 0, 0, 0, 0, false },
        { 10, 90, 9, 0, 0, 0, 0, false },
        { 10, 90, 100, 0, 0, 0, 0, false },
        { 10, 90, 10, 0, 0, 0, 0, false },
        { 200, -100, 100, 0, 0, 0, 0, false },
        { 0, 360, 0, 0, 0, 0, 0, false },
        { 10, 0, 10, 10, 0, 0, 0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << ", " << c.w << " at " << c.a);
        emptyDrawing();
        const int64_t i = fileArc(c.s, c.w);
        const double rad = c.a / 57.29577951308232;
        const int64_t undo = undoCount();
        EXPECT_TRUE(cutAt(100 * std::cos(rad), 100 * std::sin(rad), i));
        ASSERT_EQ(w->Dim_Liste, c.cut ? 2 : 1);
        EXPECT_EQ(undoCount(), undo + (c.cut ? 1 : 0));
        if (!c.cut)
            continue;
        const Objet_Dessin& kept = *w->Liste_Objet(i);
        const Objet_Dessin& piece = *w->Liste_Objet(2);
        EXPECT_NEAR(kept.LPointsY(1), c.keptS, 1e-9);
        EXPECT_NEAR(kept.LPointsX(2), c.keptW, 1e-9);
        EXPECT_NEAR(piece.LPointsY(1), c.pieceS, 1e-9);
        EXPECT_NEAR(piece.LPointsX(2), c.pieceW, 1e-9);
        EXPECT_EQ(piece.LPointsX(0), 0);
        EXPECT_EQ(piece.LPointsX(1), 100);
        EXPECT_EQ(piece.LPointsY(2), 100);
    }
}

// A circle or an unturned oval becomes, in its place, one arc of a full turn from the press's
// direction; a circle keeps its lock. An oval turned otherwise than a circle (by 45 degrees
// included) becomes the polygon of its outline, which keeps its turn: opened at a point of
// its flattening, not at a point of the true curve between two of them.
TEST_F(ScissorsTool, OvalsBecomeArcsOrOpenOutlines)
{
    auto circle = vktest::boite<Objet_Oval>(-10, -10, 10, 10);
    circle->isLocked = true;
    const int64_t c = file(circle);
    auto flat = vktest::boite<Objet_Oval>(0, 100, 40, 120);
    const int64_t f = file(flat);
    EXPECT_TRUE(cutAt(0, 10, c));
    EXPECT_TRUE(cutAt(40, 110, f));
    ASSERT_EQ(w->Dim_Liste, 2);
    for (const auto& [i, expected] :
        { std::pair<int64_t, std::array<double, 6>> { c, { 0, 0, 10, 10, 90.0000000000002, 360 } },
            { f, { 20, 110, 20, 10, 0, 360 } } }) {
        const auto* arc = dynamic_cast<const Objet_Arc*>(w->Liste_Objet(i).get());
        ASSERT_NE(arc, nullptr) << i;
        EXPECT_EQ(arc->LPointsX(0), expected[0]);
        EXPECT_EQ(arc->LPointsY(0), expected[1]);
        EXPECT_EQ(arc->LPointsX(1), expected[2]);
        EXPECT_EQ(arc->LPointsY(2), expected[3]);
        EXPECT_NEAR(arc->LPointsY(1), expected[4], 1e-12);
        EXPECT_EQ(arc->LPointsX(2), expected[5]);
    }
    EXPECT_TRUE(w->Liste_Objet(c)->isLocked);

    for (const double turn : { 30.0, 45.0 }) {
        SCOPED_TRACE(turn);
        auto oval = vktest::boite<Objet_Oval>(300, 300, 700, 500, turn);
        const int64_t o = file(oval);
        oval->Min_Max();
        const vk::Ref<Objet_Polygon> outline
            = Geometrie::DoConvertOvalToPolygon(oval, 0, 6.2831853071796, 0.06);
        ASSERT_EQ(outline->LPointsX.Count(), 106);
        const Points p = points(*outline);
        // The true curve halfway between points 9 and 10 of the flattening lies off its chord.
        const double t = 9.5 * 0.06, r = turn / 57.29577951308232;
        const QPointF u(200 * std::cos(t), 100 * std::sin(t));
        const QPointF curve(
            500 + u.x() * std::cos(r) - u.y() * std::sin(r), 400 + u.x() * std::sin(r) + u.y() * std::cos(r));
        const int64_t undo = undoCount();
        EXPECT_TRUE(cutAt(curve.x(), curve.y(), o));
        EXPECT_EQ(w->Liste_Objet(o), oval);
        EXPECT_EQ(undoCount(), undo);

        const QPointF q = (p[9] + p[10]) / 2;
        EXPECT_TRUE(cutAt(q.x(), q.y(), o));
        const auto* opened = dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(o).get());
        ASSERT_NE(opened, nullptr);
        const Points got = points(*opened);
        ASSERT_EQ(got.size(), 107u);
        EXPECT_TRUE(samePoints(
            { got.front(), got[1], got[96], got[97], got.back() }, { q, p[10], p[105], p[1], q }, 1e-7));
        EXPECT_EQ(undoCount(), undo + 1);
    }
}
