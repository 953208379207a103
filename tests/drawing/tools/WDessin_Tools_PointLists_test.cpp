// The click-by-click tools driven by real mouse events: the polygon, the spline, the circle and
// arc through three points, and the text with a leader; what each click adds, how the figure
// ends, and what is filed and recorded for undo.

#include "drawing/ToolsFixture.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_BasePolygon_Record.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/records/Module1_RecordLines.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "platform/base/Ticks.h"

namespace {

std::string points(const Objet_Dessin& o)
{
    QStringList list;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        list << QStringLiteral("%1,%2").arg(o.LPointsX(i)).arg(o.LPointsY(i));
    return list.join(u' ').toStdString();
}

} // namespace

class PointListTools : public ToolsFixture {
protected:
    PointListTools()
    {
        layers({ 0 }, 0);
        w->Tab_Layers(0)->Fl_Visible = true;
        Module1::Dessin_Courant = w;
        Module1::TextSizePTTA = 12;
        Module1::TypePTTA = 1;
    }
    // The pointer moved to p with the button up; the first step after a press only records
    // where the pointer is, as a real pointer's first small move does.
    void hover(QPoint p)
    {
        move(p + QPoint(1, 1), Qt::NoModifier, false);
        move(p, Qt::NoModifier, false);
    }
    // A single click that is not the second of a double click.
    void single(QPoint p)
    {
        Module1::Time_Last_Clic = -1000;
        hover(p);
        click(p);
    }
    void doubleClick(QPoint p)
    {
        single(p);
        // The second press follows the first at once, however long a busy machine took over it.
        Module1::Time_Last_Clic = vk::Ticks();
        click(p);
    }
    // Press, drag to `to` and release: the first segment of a figure.
    void first(QPoint from, QPoint to)
    {
        Module1::Time_Last_Clic = -1000;
        drag(from, { to });
    }
    int64_t filed() { return w->ObjetsHierarchises(); }
};

// ---- Polygon

TEST_F(PointListTools, APolygonGrowsByClicksAndEndsOnADoubleClick)
{
    layers({ 1, 1, 1 }, 1);
    const int64_t undo = undoCount();
    tool(7);
    Module1::Palette_Edit->SegmentEdit = 0;
    first(QPoint(0, 0), QPoint(100, 0));
    single(QPoint(100, 100));
    EXPECT_TRUE(w->Fl_Polygone);
    EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 2);
    EXPECT_EQ(points(last()), "0,0 100,0 100,100 100,100") << "the last point follows the cursor";
    EXPECT_EQ(undoCount(), undo);
    doubleClick(QPoint(0, 100));

    const auto* poly = dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(3).get());
    ASSERT_TRUE(poly);
    EXPECT_EQ(points(*poly), "0,0 100,0 100,100 0,100") << "the double-clicked point is there once";
    auto& record = const_cast<Objet_Polygon&>(*poly);
    const QStringList lines
        = Lignes_Liste_Points(record, QStringLiteral("7"), poly->LPointsX, poly->LPointsY);
    EXPECT_EQ(lines.value(0), "7");
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("\n3\n0\n0\n100\n0\n100\n100\n0\n100\n")))
        << lines.join(u' ').toStdString();
    EXPECT_FALSE(w->Fl_Polygone || w->Fl_Create);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 2);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 4);
    EXPECT_EQ(filed(), w->Dim_Liste);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 3);
    EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 1);
    EXPECT_EQ(currentTool(), 7);
    EXPECT_TRUE(w->Attir_Point_Vide(2)) << "the alignment points are forgotten";
}

// The last point exactly on the first ends the polygon and stays; a Control-click ends it where
// it is; a figure that never grew leaves nothing.
TEST_F(PointListTools, APolygonEndsOnItsFirstPointOrWithControl)
{
    tool(7);
    first(QPoint(10, 10), QPoint(100, 10));
    single(QPoint(100, 100));
    single(QPoint(10, 10));
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(points(last()), "10,10 100,10 100,100 10,10");
    EXPECT_EQ(filed(), 1);

    Module1::Fl_BackToArrow = true;
    tool(7);
    first(QPoint(200, 10), QPoint(300, 10));
    Module1::Time_Last_Clic = -1000;
    hover(QPoint(300, 90));
    press(QPoint(300, 90));
    release(QPoint(300, 90), Qt::ControlModifier);
    neutral();
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(points(last()), "200,10 300,10 300,90");
    EXPECT_EQ(filed(), 2);
    EXPECT_EQ(currentTool(), 0);

    // Dragged back onto its first point: no extent, nothing kept, no snapshot.
    const int64_t undo = undoCount();
    tool(7);
    first(QPoint(400, 400), QPoint(400, 400));
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// Ending with Control in parallel drawing keeps only the copies, each cleaned by its own points.
TEST_F(PointListTools, AControlEndInParallelDrawingCleansTheCopies)
{
    tool(7);
    first(QPoint(0, 0), QPoint(100, 0));
    auto copy = std::make_shared<Objet_Polygon>();
    copy->LPointsX = vk::Array<double> { 0, 0, 100 };
    copy->LPointsY = vk::Array<double> { 50, 50, 50 };
    copy->Min_Max();
    w->Liste_Objet.Append(copy);
    w->Dim_Liste += 1;
    w->Fl_DoObjPara = true;
    Module1::Time_Last_Clic = -1000;
    hover(QPoint(100, 100));
    press(QPoint(100, 100));
    release(QPoint(100, 100), Qt::ControlModifier);
    neutral();
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1), copy);
    EXPECT_EQ(points(*copy), "0,50 100,50");
    EXPECT_EQ(filed(), 1);
    EXPECT_FALSE(w->Fl_DoObjPara);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// ---- Spline

TEST_F(PointListTools, ASplineStartsFromItsFirstSegmentAndEndsOnADoubleClick)
{
    Module1::Palette_Attributs->DottedLine = vk::Ref<TPointille>::make();
    Module1::Palette_Attributs->DottedLine->valeurs = vk::Array<double> { 0.0, 4.0 };
    const int64_t undo = undoCount();
    tool(29);
    Module1::Palette_Edit->SegmentEdit = 0;
    first(QPoint(0, 0), QPoint(50, 0));
    const auto* spline = dynamic_cast<const Objet_Spline*>(&last());
    ASSERT_TRUE(spline);
    EXPECT_EQ(points(*spline), "0,0 50,0 50,0");
    EXPECT_EQ(Module1::Palette_Edit->SegmentEdit, 1);
    EXPECT_TRUE(w->Fl_Polygone);
    single(QPoint(100, 50));
    doubleClick(QPoint(150, 0));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(&last(), spline);
    EXPECT_EQ(points(*spline), "0,0 50,0 100,50 150,0");
    EXPECT_FALSE(spline->isPointille) << "a dash whose first length is 0 draws solid";
    EXPECT_FALSE(w->Fl_Polygone || w->Fl_Arc || w->Fl_Create);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(filed(), 1);

    // A positive first length dashes it; a double click right after the first segment keeps
    // the segment's two ends.
    Module1::Palette_Attributs->DottedLine->valeurs = vk::Array<double> { 5.0, 4.0 };
    first(QPoint(300, 300), QPoint(350, 300));
    EXPECT_TRUE(last().isPointille);
    click(QPoint(350, 300));
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(points(last()), "300,300 350,300");
    EXPECT_EQ(undoCount(), undo + 2);

    // A Control-click ends it with its last point at the click.
    first(QPoint(400, 400), QPoint(450, 400));
    Module1::Time_Last_Clic = -1000;
    hover(QPoint(420, 430));
    press(QPoint(420, 430));
    release(QPoint(420, 430), Qt::ControlModifier);
    neutral();
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(points(last()), "400,400 450,400 420,430");
    EXPECT_EQ(undoCount(), undo + 3);
    EXPECT_EQ(filed(), 3);
}

// ---- Circle and arc through three points

TEST_F(PointListTools, ACircleAndAnArcPassThroughThreePoints)
{
    layers({ 1, 1, 1 }, 1);
    const int64_t undo = undoCount();
    tool(24);
    first(QPoint(0, 0), QPoint(10, 10));
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(points(*w->Liste_Objet(w->Liste_Selected(1))), "0,0 10,10 10,10");
    single(QPoint(20, 0));
    ASSERT_EQ(w->Dim_Liste, 4);
    const auto* oval = dynamic_cast<const Objet_Oval*>(w->Liste_Objet(3).get());
    ASSERT_TRUE(oval);
    EXPECT_NEAR(oval->LPointsX(0), 0, 1e-9);
    EXPECT_NEAR(oval->LPointsY(0), -10, 1e-9);
    EXPECT_NEAR(oval->LPointsX(1), 20, 1e-9);
    EXPECT_NEAR(oval->LPointsY(1), 10, 1e-9);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 3);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 4);
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(undoCount(), undo + 1);

    EXPECT_FALSE(oval->isPointille || oval->Rares().mType_Hatch) << "the palette has no dash and no hatch";

    // The arc takes the palette's start arrow, dash and hatch.
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    palette.ArrowBegin->Type = 2;
    palette.DottedLine = vk::Ref<TPointille>::make();
    palette.DottedLine->valeurs = vk::Array<double> { 6.0, 3.0 };
    palette.mType_Hatch = vk::Ref<THachure>::make();
    palette.mType_Hatch->Affecte(45, 5, 5, 0, 0, 0);
    tool(25);
    first(QPoint(0, 0), QPoint(10, 10));
    single(QPoint(20, 0));
    ASSERT_EQ(w->Dim_Liste, 5);
    const auto* arc = dynamic_cast<const Objet_Arc*>(w->Liste_Objet(4).get());
    ASSERT_TRUE(arc);
    EXPECT_TRUE(arc->FlecheD() && arc->FlecheD()->Type == 2);
    EXPECT_TRUE(arc->isPointille && arc->SPointille);
    EXPECT_NE(arc->SPointille.get(), palette.DottedLine.get()) << "a copy of the palette's pattern";
    ASSERT_TRUE(arc->Rares().mType_Hatch);
    EXPECT_EQ(arc->Rares().mType_Hatch->Angle1, 45);
    EXPECT_NEAR(arc->LPointsX(0), 10, 1e-9);
    EXPECT_NEAR(arc->LPointsY(0), 0, 1e-9);
    EXPECT_NEAR(arc->LPointsX(1), 10, 1e-9);
    EXPECT_NEAR(arc->LPointsY(2), 10, 1e-9);
    EXPECT_NEAR(arc->LPointsY(1), 180, 1e-9);
    EXPECT_NEAR(arc->LPointsX(2), -180, 1e-9);
    EXPECT_EQ(undoCount(), undo + 2);
    EXPECT_EQ(filed(), w->Dim_Liste);
}

// A first press released where it was made cancels the circle: nothing is kept or recorded,
// and the arrow tool comes back.
TEST_F(PointListTools, AFirstPressReleasedInPlaceCancelsTheCircle)
{
    const int64_t undo = undoCount();
    tool(24);
    press(QPoint(40, 40));
    release(QPoint(40, 40));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// Three points in a line admit no circle: nothing is kept and nothing recorded.
TEST_F(PointListTools, ThreePointsInALineLeaveNothing)
{
    const int64_t undo = undoCount();
    tool(24);
    first(QPoint(0, 0), QPoint(10, 0));
    single(QPoint(20, 0));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_FALSE(w->Fl_Polygone);
}

// ---- Text with leader

// The leader and its shoulder become one polyline; the text beside it comes first in the list,
// both share one new group and the text waits for typing.
TEST_F(PointListTools, ALeaderAndItsTextFormOneGroup)
{
    const int64_t groups = w->Nb_groupe;
    tool(16);
    first(QPoint(100, 200), QPoint(150, 150));
    EXPECT_TRUE(w->Fl_Arc);
    single(QPoint(190, 160)); // the shoulder stays level
    ASSERT_EQ(w->Dim_Liste, 2);
    const auto* text = dynamic_cast<const Objet_String*>(w->Liste_Objet(1).get());
    const auto* poly = dynamic_cast<const Objet_Polygon*>(w->Liste_Objet(2).get());
    ASSERT_TRUE(text && poly);
    EXPECT_EQ(points(*poly), "100,200 150,150 190,150");
    // The anchor is on the baseline, the lower edge of the text's box.
    EXPECT_EQ(text->LPointsX(0), 195);
    EXPECT_EQ(text->LPointsY(1), 154);
    EXPECT_EQ(text->Option2, 0) << "left-aligned after a shoulder to the right";
    EXPECT_EQ(w->Nb_groupe, groups + 1);
    for (const Objet_Dessin* o :
        { static_cast<const Objet_Dessin*>(text), static_cast<const Objet_Dessin*>(poly) }) {
        EXPECT_TRUE(o->isGrouped);
        EXPECT_EQ(o->Num_Group.Count(), 1);
        EXPECT_EQ(o->Num_Group(0), groups + 1);
    }
    const QStringList groupLines = Module1::Lignes_Groupe(text->isGrouped, text->Num_Group, text->isLocked);
    EXPECT_EQ(groupLines, (QStringList { QStringLiteral("1 0"), QString::number(groups + 1) }));
    EXPECT_EQ(Module1::Lignes_Groupe(poly->isGrouped, poly->Num_Group, poly->isLocked), groupLines);
    EXPECT_EQ(w->NumStringEdit, 1);
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_FALSE(w->Fl_Arc);
    EXPECT_EQ(filed(), 2);
}

// The spline leader stays apart from its shoulder; with an earlier layer active the group goes
// just after that layer's objects; a shoulder drawn to the left puts the text on its left.
TEST_F(PointListTools, ASplineLeaderKeepsThreePiecesInTheActiveLayer)
{
    layers({ 1, 1, 1 }, 1);
    Module1::TypePTTA = 1;
    tool(40);
    first(QPoint(300, 200), QPoint(250, 150));
    single(QPoint(200, 150));
    ASSERT_EQ(w->Dim_Liste, 6);
    EXPECT_TRUE(dynamic_cast<const Objet_String*>(w->Liste_Objet(3).get()));
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 4);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 6);
    EXPECT_EQ(w->NbSelected, 3);
    EXPECT_EQ(w->NumStringEdit, 3);
    const auto& text = dynamic_cast<const Objet_String&>(*w->Liste_Objet(3));
    EXPECT_EQ(text.LPointsX(0), 195);
    EXPECT_EQ(text.Option2, 2);
    for (int64_t i = 3; i <= 5; ++i)
        EXPECT_EQ(w->Liste_Objet(i)->Num_Group(0), w->Nb_groupe);

    // Both pieces without length: nothing is left and the tool stays. The press first closes
    // the leader's text editor, which drops the text still empty.
    tool(16);
    const int64_t before = w->Dim_Liste;
    first(QPoint(400, 400), QPoint(400, 400));
    EXPECT_EQ(w->Dim_Liste, before - 1) << "a click without a drag gives no leader";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// With the end snap on, a click near the first vertex puts the last one exactly on it (the
// polygon being drawn snaps to its own earlier vertices) and so ends the polygon.
TEST_F(PointListTools, TheEndSnapClosesAPolygonOnItsFirstVertex)
{
    Module1::Fl_Attir_Extremite = true;
    Module1::Fl_Attir_Centre = Module1::Fl_Attir_Intersection = false;
    Module1::Fl_Attir_Perpendiculaire = Module1::Fl_Attir_Tangente = false;
    w->sensitivity = 4;
    w->AccrocheCarre = 100;
    tool(7);
    first(QPoint(10, 10), QPoint(100, 10));
    single(QPoint(100, 100));
    EXPECT_TRUE(w->Fl_Polygone);
    hover(QPoint(50, 50));
    single(QPoint(13, 12));
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(points(last()), "10,10 100,10 100,100 10,10");
    EXPECT_EQ(filed(), 1);
    Module1::Fl_Attir_Extremite = false;
}

// With the program's own snap modes on (grid, ends, centres), every clicked point lands on its
// grid point, also when the pointer's first move after a click stays on the same grid point.
TEST_F(PointListTools, ClickedPointsLandWithTheDefaultSnapsOn)
{
    Module1::Fl_Attir_Grille = true;
    Module1::Fl_Attir_Extremite = true;
    Module1::Fl_Attir_Centre = true;
    w->w_Data_Prefs->pas_Grille = 10;
    w->w_Data_Prefs->fl_Grid_Isometric = false;
    w->dx_origine = 0;
    w->dy_origine = 0;
    w->sensitivity = 4;
    w->AccrocheCarre = 100;
    struct Case {
        int64_t tool;
        QPoint start, second, third, last;
        const char* expected; // the whole point list, or none for a curve through the points
    };
    const Case cases[] = {
        { 7, { 100, 100 }, { 200, 100 }, { 200, 180 }, { 100, 180 }, "100,100 200,100 200,180 100,180" },
        { 29, { 300, 300 }, { 350, 300 }, { 400, 350 }, { 450, 300 }, "300,300 350,300 400,350 450,300" },
        // The Bezier curve passes through its clicked points, with its samples between them.
        { 39, { 100, 400 }, { 200, 400 }, { 250, 470 }, { 330, 420 }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        tool(c.tool);
        first(c.start, c.second);
        single(c.third);
        doubleClick(c.last);
        EXPECT_FALSE(w->Fl_Polygone);
        if (c.expected) {
            EXPECT_EQ(points(last()), c.expected);
            continue;
        }
        const std::string curve = ' ' + points(last()) + ' ';
        size_t at = 0;
        for (const QPoint& p : { c.start, c.second, c.third, c.last }) {
            const std::string point = QStringLiteral(" %1,%2 ").arg(p.x()).arg(p.y()).toStdString();
            at = curve.find(point, at);
            ASSERT_NE(at, std::string::npos) << point << " not on " << curve;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}
