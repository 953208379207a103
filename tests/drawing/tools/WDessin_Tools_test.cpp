// The drawing tools driven by real mouse events on a drawing window's canvas: what a press
// creates, how the drag shapes it, and what the release files, removes and records in the undo
// stack.

#include "drawing/ToolsFixture.h"
#include "support/ManualClock.h"

#include "dialogs/transform/DialogMovePoints.h"
#include "model/arcs/Objet_Arc.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"

#include <QTextEdit>

#include <cmath>

// Makes the first object a 60 by 40 rectangle from (500, 500): wide enough that a press on a side
// lands between the corner handles and moves it, where on the small rectangles every press is
// within the sensitivity of a corner and grabs it to reshape.
void ToolsFixture::draggableRect()
{
    Objet_Dessin& rect = *w->Liste_Objet(1);
    rect.LPointsX(0) = 500;
    rect.LPointsY(0) = 500;
    rect.LPointsX(1) = 560;
    rect.LPointsY(1) = 540;
    rect.Min_Max();
}

namespace {

// The point list as "x,y x,y ...".
QString pointsTrait(const Objet_Dessin& o)
{
    QStringList list;
    for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i)
        list << QStringLiteral("%1,%2").arg(o.LPointsX(i)).arg(o.LPointsY(i));
    return list.join(u' ');
}

template <class T> bool is(const Objet_Dessin& o)
{
    return dynamic_cast<const T*>(&o) != nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Press
// ---------------------------------------------------------------------------------------

using ToolPress = ToolsFixture;

// Each creation tool makes its object at the press point, with zero size, as the whole selection
// and the dragged object.
TEST_F(ToolPress, EachCreationToolMakesItsObjectAtThePress)
{
    const struct {
        int64_t tool;
        const char* kind;
        int64_t lastPoint; // last index of the point lists
        bool selectedFlag;
        bool polygone, arc;
    } cases[] = {
        { 2, "line", 1, true, false, false },
        { 4, "line", 1, true, false, false },
        { 11, "line", 1, true, false, false },
        { 18, "line", 1, true, false, false },
        { 3, "rect", 1, true, false, false },
        { 19, "rect", 1, true, false, false },
        { 20, "rrect", 1, true, false, false },
        { 21, "rrect", 1, true, false, false },
        { 5, "oval", 1, true, false, false },
        { 22, "oval", 1, true, false, false },
        { 23, "oval", 1, true, false, false },
        { 24, "polygon", 1, false, true, false },
        { 6, "polygon", 1, false, false, false },
        { 25, "polygon", 1, false, true, false },
        { 26, "arc", 2, true, false, false },
        { 27, "arc", 2, true, false, false },
        { 7, "polygon", 1, true, true, false },
        { 39, "polygon", 1, true, true, false },
        { 29, "polygon", 1, true, false, true },
        { 30, "polygon", 0, false, false, false },
        { 28, "polygon", 6, true, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        w->Fl_Polygone = w->Fl_Arc = false;
        tool(c.tool);
        const int64_t before = w->Dim_Liste;
        press(QPoint(40, 50));
        ASSERT_EQ(w->Dim_Liste, before + 1);
        Objet_Dessin& o = last();
        const QString kind = is<Objet_Line>(o) ? "line"
            : is<Objet_RRect>(o)               ? "rrect"
            : is<Objet_Rect>(o)                ? "rect"
            : is<Objet_Oval>(o)                ? "oval"
            : is<Objet_Arc>(o)                 ? "arc"
            : is<Objet_Polygon>(o)             ? "polygon"
                                               : "other";
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(o.LPointsX.LastIndex(), c.lastPoint);
        if (!is<Objet_Arc>(o)) {
            for (int64_t i = 0; i <= o.LPointsX.LastIndex(); ++i) {
                EXPECT_EQ(o.LPointsX(i), 40);
                EXPECT_EQ(o.LPointsY(i), 50);
            }
        } else {
            EXPECT_EQ(o.LPointsX(0), 40);
            EXPECT_EQ(o.LPointsX(1), 0); // radius
            EXPECT_EQ(o.LPointsY(1), 0); // start
            EXPECT_EQ(o.LPointsX(2), 180); // sweep
        }
        EXPECT_EQ(o.isSelected, c.selectedFlag);
        EXPECT_TRUE(o.isModif);
        EXPECT_EQ(o.Num_Layer, w->Actif_Layer);
        EXPECT_EQ(w->NbSelected, 1);
        EXPECT_EQ(w->Liste_Selected(1), w->Dim_Liste);
        EXPECT_EQ(w->Objet_Drag, w->Dim_Liste);
        EXPECT_TRUE(w->Fl_Create);
        EXPECT_EQ(w->Fl_Polygone, c.polygone);
        EXPECT_EQ(w->Fl_Arc, c.arc);
        // The drag moves the second point; the regular polygon rebuilds itself.
        EXPECT_EQ(o.HandleX(), c.tool == 28 ? -2 : 1);
        // A release that ends every construction, then a clean list for the next case.
        w->Fl_Polygone = w->Fl_Arc = false;
        release(QPoint(40, 50));
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        w->Fl_Polygone = w->Fl_Arc = false;
        w->MMouseDown = 0;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// The palette's attributes reach the new object; typed opacities outside 0..100 are held to it.
TEST_F(ToolPress, TheNewObjectTakesThePalettesAttributes)
{
    Attribut_Palette& p = *Module1::Palette_Attributs;
    p.LColor = 12;
    p.FColor = 40;
    p.LSize = 2.5;
    p.CheckBox1.SetValue(true);
    const struct {
        const char* line;
        const char* fill;
        int64_t lineOpacity, fillOpacity;
    } cases[] = { { "50.9", "20", 50, 20 }, { "250", "-5", 100, 0 }, { "", "abc", 0, 0 } };
    for (const auto& c : cases) {
        p.Tr_L_TextField.SetText(QString::fromLatin1(c.line));
        p.Tr_F_TextField.SetText(QString::fromLatin1(c.fill));
        tool(3);
        press(QPoint(10, 10));
        const Objet_Dessin& rect = last();
        EXPECT_EQ(rect.CLine, 12);
        EXPECT_EQ(rect.CFond, 40);
        EXPECT_EQ(rect.Ep_Trait, 2.5);
        EXPECT_TRUE(rect.isRempli);
        EXPECT_EQ(rect.TrLine, c.lineOpacity) << c.line;
        EXPECT_EQ(rect.TrFond, c.fillOpacity) << c.fill;
        release(QPoint(10, 10));
    }
    // (A new object shows its own attributes in the palette: the heads are chosen afterwards.)
    p.ArrowEnd->Type = 3;
    tool(2);
    press(QPoint(10, 10));
    const auto& line = dynamic_cast<const Objet_Line&>(last());
    EXPECT_FALSE(line.FlecheD);
    ASSERT_TRUE(line.FlecheF);
    EXPECT_EQ(line.FlecheF->Type, 3);
}

// A dash pattern applies when its first length is above 0; otherwise the object stays solid.
TEST_F(ToolPress, TheDashPatternAppliesWhenItsFirstLengthIsPositive)
{
    const struct {
        vk::Array<double> lengths;
        bool dashed;
    } cases[] = { { { 5.0, 3.0 }, true }, { { 0.0, 3.0 }, false }, { {}, false } };
    for (const auto& c : cases) {
        Module1::Palette_Attributs->DottedLine->valeurs = c.lengths.Clone();
        tool(5);
        press(QPoint(10, 10));
        EXPECT_EQ(last().isPointille, c.dashed);
        release(QPoint(10, 10));
    }
}

// With the option key and a parallel distance, the press arms the parallel copies for the
// figures that have them only.
TEST_F(ToolPress, TheOptionKeyArmsParallelCopiesForSomeTools)
{
    const struct {
        int64_t tool;
        bool armed;
    } cases[] = { { 2, true }, { 3, true }, { 4, true }, { 5, true }, { 7, true }, { 18, true }, { 19, true },
        { 6, false }, { 11, false }, { 20, false }, { 22, false }, { 23, false }, { 29, false } };
    for (const auto& c : cases) {
        w->Fl_Polygone = w->Fl_Arc = false;
        tool(c.tool);
        press(QPoint(10, 10), Qt::AltModifier);
        EXPECT_EQ(w->Fl_DoObjPara, c.armed) << c.tool;
        w->Fl_DoObjPara = false;
        w->Fl_Polygone = w->Fl_Arc = false;
        release(QPoint(10, 10));
        w->Fl_Polygone = w->Fl_Arc = false;
    }
    Module1::Dist_Parallel1 = 0;
    Module1::Dist_Parallel2 = 0;
    tool(3);
    press(QPoint(10, 10), Qt::AltModifier);
    EXPECT_FALSE(w->Fl_DoObjPara);
}

// The input objects of the special states: a line for a script with heads at both ends, the
// dash-dotted symmetry axis that joins the selection, the script's rectangle.
TEST_F(ToolPress, SpecialStatesMakeTheirInputObjects)
{
    Module1::Palette_Attributs->ArrowBegin->Type = 1;
    Module1::Palette_Attributs->ArrowEnd->Type = 2;
    tool(-1000);
    press(QPoint(10, 10));
    {
        const auto& line = dynamic_cast<const Objet_Line&>(last());
        EXPECT_FALSE(line.isSelected);
        EXPECT_EQ(line.Ep_Trait, 0.1);
        EXPECT_EQ(line.CLine, 250);
        EXPECT_TRUE(line.FlecheD && line.FlecheF);
    }
    release(QPoint(10, 10));

    layers({ 2 }, 0);
    w->Selectionne_Objet(1, false);
    w->Selectionne_Objet(2, false);
    tool(-1001);
    press(QPoint(10, 10));
    const auto& axis = dynamic_cast<const Objet_Line&>(last());
    EXPECT_FALSE(axis.isSelected);
    EXPECT_FALSE(axis.FlecheD || axis.FlecheF);
    EXPECT_TRUE(axis.isPointille);
    EXPECT_EQ(axis.SPointille->valeurs.Count(), 4);
    EXPECT_EQ(w->NbSelected, 3);
    EXPECT_EQ(w->Liste_Selected(3), 3);
    EXPECT_TRUE(w->Liste_Objet(1)->isSelected);
}

// The regular polygon of fixed size is complete at the press, its first vertex towards +x.
TEST_F(ToolPress, AFixedSizeRegularPolygonIsCompleteAtThePress)
{
    w->regPoly_nbSides = 6;
    w->regPoly_modeDrawing = 2;
    w->regPoly_XType = 2;
    w->regPoly_XValue = 10;
    Module1::Palette_Attributs->ArrowBegin->Type = 2;
    tool(28);
    press(QPoint(100, 100));
    const auto& poly = dynamic_cast<const Objet_Polygon&>(last());
    ASSERT_EQ(poly.LPointsX.LastIndex(), 6);
    EXPECT_NEAR(poly.LPointsX(0), 110, 1e-9);
    EXPECT_NEAR(poly.LPointsY(0), 100, 1e-9);
    for (int64_t i = 0; i <= 5; ++i)
        EXPECT_NEAR(std::hypot(poly.LPointsX(i) - 100, poly.LPointsY(i) - 100), 10, 1e-9);
    EXPECT_EQ(poly.LPointsX(6), poly.LPointsX(0));
    EXPECT_FALSE(poly.FlecheD);
}

// The guide lines of the dimension and construction tools, the measuring line with the
// dimension style's heads, and the leaders of the text-with-line tools.
TEST_F(ToolPress, EditToolsDrawTheirGuideAndLeaderLines)
{
    for (const int64_t t : { 10, 31, 12, 33, 34 }) {
        tool(t);
        press(QPoint(30, 30));
        EXPECT_EQ(last().Ep_Trait, 0.0001) << t;
        EXPECT_FALSE(last().isSelected) << t;
        EXPECT_EQ(w->NbSelected, 1);
        release(QPoint(30, 30));
        EXPECT_EQ(w->Dim_Liste, 0) << t;
    }
    Module1::LineSizePTTA = 0.6;
    Module1::PTTA_Fleche = vk::Ref<TArrow>::make();
    Module1::PTTA_Fleche->Type = 4;
    tool(16);
    press(QPoint(30, 30));
    {
        const auto& leader = dynamic_cast<const Objet_Line&>(last());
        EXPECT_TRUE(leader.isSelected);
        EXPECT_EQ(leader.Ep_Trait, 0.6);
        ASSERT_TRUE(leader.FlecheD);
        EXPECT_EQ(leader.FlecheD->Type, 4);
        EXPECT_FALSE(leader.FlecheF);
        EXPECT_FALSE(w->Fl_Spline);
    }
    release(QPoint(30, 30));
    tool(40);
    press(QPoint(30, 30));
    const auto& spline = dynamic_cast<const Objet_Spline&>(last());
    EXPECT_EQ(spline.LPointsX.LastIndex(), 3);
    EXPECT_EQ(spline.HandleX(), 3);
    EXPECT_TRUE(w->Fl_Spline);
    // Tools that the canvas handles create nothing.
    for (const int64_t t : { 8, 13, 15, 17, 38 }) {
        const int64_t before = w->Dim_Liste;
        w->MMouseDown = 0;
        tool(t);
        EXPECT_TRUE(w->ClicWithDraw());
        EXPECT_EQ(w->Dim_Liste, before);
    }
}

// ---------------------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------------------

using ToolRelease = ToolsFixture;

// A rectangle drawn with the mouse is filed into the active layer with exactly one undo
// snapshot, and the tool stays current.
TEST_F(ToolRelease, ARectangleIsFiledWithOneSnapshot)
{
    layers({ 3, 2 }, 0);
    const int64_t undo = undoCount();
    tool(3);
    drag(QPoint(10, 20), { QPoint(30, 40), QPoint(60, 80) });
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 3);
    ASSERT_EQ(w->Dim_Liste, 6);
    const Objet_Dessin& rect = *w->Liste_Objet(4);
    EXPECT_TRUE(is<Objet_Rect>(rect));
    EXPECT_EQ(rect.Min_x, 10);
    EXPECT_EQ(rect.Min_y, 20);
    EXPECT_EQ(rect.Max_x, 60);
    EXPECT_EQ(rect.Max_y, 80);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 4);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 5);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_EQ(w->Liste_Selected(1), 4);
    EXPECT_FALSE(rect.isModif);
    EXPECT_FALSE(Module1::Fl_Action_En_Cours);
    EXPECT_EQ(w->MMouseDown, 0);
    EXPECT_FALSE(w->Fl_Create);
}

// "Use tools one time": the rectangle is filed without a snapshot and the arrow tool comes back.
TEST_F(ToolRelease, UseToolsOneTimeFilesWithoutSnapshotAndReturnsToTheArrow)
{
    Module1::Fl_BackToArrow = true;
    const int64_t undo = undoCount();
    tool(3);
    drag(QPoint(10, 20), { QPoint(60, 80) });
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
    EXPECT_EQ(w->Dim_Liste, 1);
}

// A click without a drag leaves nothing: no object, no selection, no snapshot, the arrow tool.
TEST_F(ToolRelease, AClickWithoutADragLeavesNothing)
{
    for (const int64_t t : { 2, 3, 5, 20, 26, 27, 12, 33, 34, 7, 24, 25, 29, 16, 40 }) {
        SCOPED_TRACE(t);
        const int64_t undo = undoCount();
        tool(t);
        click(QPoint(50, 50));
        EXPECT_EQ(w->Dim_Liste, 0);
        EXPECT_EQ(w->NbSelected, 0);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_EQ(currentTool(), 0);
        EXPECT_FALSE(w->Fl_Polygone || w->Fl_Arc);
    }
}

// Click and click: the first release leaves the object following the pointer, the second click
// finishes it.
TEST_F(ToolRelease, ClickAndClickFinishesOnTheSecondClick)
{
    Module1::Fl_ClicClic = true;
    const int64_t undo = undoCount();
    tool(3);
    Module1::Curseur_Courant = 256; // a drawing tool's cursor: the tools that draw click and click
    click(QPoint(10, 10));
    EXPECT_EQ(w->MMouseDown, 1);
    EXPECT_TRUE(w->Fl_Create);
    EXPECT_EQ(undoCount(), undo);
    move(QPoint(30, 30), Qt::NoModifier, false);
    move(QPoint(50, 40), Qt::NoModifier, false);
    EXPECT_EQ(last().Max_x, 50);
    EXPECT_EQ(last().Max_y, 40);
    click(QPoint(70, 60));
    EXPECT_EQ(w->MMouseDown, 0);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(last().Max_x, 50);
    EXPECT_EQ(undoCount(), undo + 1);
}

// The print area: the rectangle drawn sets the page layout, one undo step, and goes; a click
// keeps the layout and records nothing.
TEST_F(ToolRelease, ThePrintAreaSetsThePageLayout)
{
    w->Coef_Zoom = 2.0;
    w->fl_drawingPrintArea = true;
    const int64_t undo = undoCount();
    tool(3);
    drag(QPoint(21, 40), { QPoint(221, 140) });
    EXPECT_EQ(w->Print_dx, 10);
    EXPECT_EQ(w->Print_dy, 20);
    EXPECT_EQ(w->Largeur_Dessin_initiale, 99);
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 49);
    EXPECT_EQ(w->PageW, 100);
    EXPECT_EQ(w->PageH, 50);
    EXPECT_EQ(w->nb_pages_H, 1);
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_FALSE(w->fl_drawingPrintArea);

    w->fl_drawingPrintArea = true;
    tool(3);
    click(QPoint(300, 300));
    EXPECT_EQ(w->PageW, 100);
    EXPECT_EQ(w->PageH, 50);
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
}

// A figure drawn with parallel copies and released with Control keeps only its copies, which
// are selected; without Control the figure stays with them.
TEST_F(ToolRelease, ControlAtTheReleaseKeepsOnlyTheParallelCopies)
{
    for (const bool control : { true, false }) {
        SCOPED_TRACE(control);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        w->Tab_Layers(0)->nombre_object = 0;
        tool(3);
        press(QPoint(10, 10), Qt::AltModifier);
        ASSERT_TRUE(w->Fl_DoObjPara);
        move(QPoint(60, 60));
        // The canvas's paint keeps a copy right after the figure.
        auto copy = std::make_shared<Objet_Rect>();
        copy->LPointsX(0) = 0;
        copy->LPointsY(0) = 0;
        copy->LPointsX(1) = 70;
        copy->LPointsY(1) = 70;
        copy->Min_Max();
        w->Liste_Objet.Append(copy);
        w->Dim_Liste += 1;
        release(QPoint(60, 60), control ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(w->Dim_Liste, control ? 1 : 2);
        EXPECT_EQ(w->NbSelected, control ? 1 : 2);
        EXPECT_EQ(w->Liste_Objet(w->Liste_Selected(w->NbSelected)), copy);
        EXPECT_TRUE(copy->isSelected);
        EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
        EXPECT_FALSE(w->Fl_DoObjPara);
        neutral();
    }
}

// A polygon edited so that vertices 2, 3 and 4 coincide ends with two fewer vertices; equal
// vertices apart from each other stay; a polygon still being built keeps its duplicates.
TEST_F(ToolRelease, AnEditedPolygonLosesItsRepeatedVertices)
{
    layers({ 0 }, 0);
    auto poly = std::make_shared<Objet_Polygon>();
    poly->LPointsX = vk::Array<double> { 0, 10, 20, 20, 20, 30, 0 };
    poly->LPointsY = vk::Array<double> { 0, 0, 5, 5, 5, 9, 0 };
    poly->Min_Max();
    w->Liste_Objet.Append(poly);
    w->Dim_Liste = 1;
    w->Tab_Layers(0)->nombre_object = 1;
    w->Selectionne_Objet(1, false);
    tool(0);
    for (const bool building : { true, false }) {
        w->Fl_Polygone = building;
        w->MMouseDown = 1;
        w->Objet_Drag = 1;
        w->DoMouseUp(0, 0);
        EXPECT_EQ(poly->LPointsX.LastIndex(), building ? 6 : 4) << errors.join(' ').toStdString();
    }
    EXPECT_EQ(poly->LPointsX(2), 20);
    EXPECT_EQ(poly->LPointsX(3), 30);
    EXPECT_EQ(poly->LPointsX(4), 0);
}

// The arrow tool: a drag of the selection takes one snapshot; a click on empty canvas none; a
// frame with Alt asks for the distances and moves the points inside with one snapshot, Cancel
// leaving everything as it was.
TEST_F(ToolRelease, TheArrowToolRecordsMovesAndMovesPoints)
{
    layers({ 1 }, 0);
    draggableRect();
    w->Selectionne_Objet(1, false);
    // The object is looked up again after each gesture: filing it may replace its entry.
    const auto rect = [&]() -> const Objet_Dessin& { return *w->Liste_Objet(1); };
    tool(0);
    const int64_t undo = undoCount();
    // Pressed on its top side, between the corner handles.
    drag(QPoint(530, 500), { QPoint(540, 505), QPoint(550, 510) });
    EXPECT_EQ(rect().Min_x, 520);
    EXPECT_EQ(rect().Min_y, 510);
    EXPECT_EQ(undoCount(), undo + 1);

    click(QPoint(5, 5));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 0);

    ui->answerWindow(QStringLiteral("DialogMovePoints"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("10"))
        .fill(QStringLiteral("EditField2"), QString())
        .press(QStringLiteral("PushButton1"));
    drag(QPoint(5, 5), { QPoint(100, 100) }, Qt::AltModifier);
    EXPECT_EQ(undoCount(), undo + 2);
    EXPECT_EQ(DialogMovePoints::Instance().EditField1.text(), QStringLiteral("10"));
    neutral();

    ui->answerWindow(QStringLiteral("DialogMovePoints")).press(QStringLiteral("PushButton2"));
    drag(QPoint(5, 5), { QPoint(100, 100) }, Qt::AltModifier);
    EXPECT_EQ(undoCount(), undo + 2);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Symmetry: the axis goes, the selection is mirrored with one snapshot and the arrow tool comes
// back; an axis of no length mirrors nothing and records nothing.
TEST_F(ToolRelease, TheSymmetryAxisIsHandedOnAndRemoved)
{
    layers({ 2 }, 0);
    w->Selectionne_Objet(1, false);
    w->Selectionne_Objet(2, false);
    const int64_t undo = undoCount();
    tool(-1001);
    click(QPoint(30, 30));
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), -1001);

    drag(QPoint(30, 30), { QPoint(30, 130) });
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->Firstx, 30);
    EXPECT_EQ(w->Lasty, 130);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
}

// A script's rectangle leaves its corners for the script and goes before the script runs.
TEST_F(ToolRelease, AScriptRectangleLeavesItsCorners)
{
    const int64_t undo = undoCount();
    tool(-2000);
    drag(QPoint(10, 20), { QPoint(110, 220) });
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->Lastx, 110);
    EXPECT_EQ(w->Lasty, 220);
    EXPECT_EQ(undoCount(), undo + 1);
}

// A postponed periodic save runs at the end of a creation, once the user pauses.
TEST_F(ToolRelease, APostponedPeriodicSaveRunsAfterTheCreation)
{
    vktest::ManualClock clock;
    Module1::Dessin_Courant = w;
    WDessinToolsProbe::periodicSaveDue(*w) = true;
    tool(5);
    drag(QPoint(10, 20), { QPoint(60, 80) });
    EXPECT_TRUE(WDessinToolsProbe::periodicSaveDue(*w));
    ui->answerMessage(vk::MessageButton::Cancel);
    clock.advance(2000);
    EXPECT_FALSE(WDessinToolsProbe::periodicSaveDue(*w));
}

// ---------------------------------------------------------------------------------------
// Drag
// ---------------------------------------------------------------------------------------

using ToolDrag = ToolsFixture;

// Shift holds a free line to the constraint angles; the constrained line tool is held without
// keys and free with Shift.
TEST_F(ToolDrag, ShiftConstrainsTheLineAndTheConstrainedToolInvertsIt)
{
    const struct {
        int64_t tool;
        Qt::KeyboardModifiers keys;
        double x, y; // second end
    } cases[] = {
        { 2, Qt::NoModifier, 110, 103 },
        { 2, Qt::ShiftModifier, 110, 100 },
        { 11, Qt::NoModifier, 110, 100 },
        { 11, Qt::ShiftModifier, 110, 103 },
    };
    for (const auto& c : cases) {
        tool(c.tool);
        press(QPoint(100, 100));
        move(QPoint(105, 101), c.keys);
        move(QPoint(110, 103), c.keys);
        const Objet_Dessin& line = last();
        EXPECT_NEAR(line.LPointsX(1), c.x, 1e-9) << c.tool << " " << int(c.keys);
        EXPECT_NEAR(line.LPointsY(1), c.y, 1e-9) << c.tool << " " << int(c.keys);
        release(QPoint(110, 103));
        neutral();
    }
}

// The rubber band of the box tools: a corner follows the pointer; from the centre the box keeps
// its centre; the circle by diameter spans the press point and the pointer.
TEST_F(ToolDrag, TheBoxToolsShapeTheirObjectFromThePressPoint)
{
    const struct {
        int64_t tool;
        double minX, minY, maxX, maxY;
    } cases[] = {
        { 3, 100, 100, 140, 130 }, { 19, 60, 70, 140, 130 },
        { 22, 95, 90, 145, 140 }, // centre (120, 115), radius 25
    };
    for (const auto& c : cases) {
        tool(c.tool);
        drag(QPoint(100, 100), { QPoint(120, 110), QPoint(140, 130) });
        const Objet_Dessin& box = last();
        EXPECT_NEAR(box.Min_x, c.minX, 1e-9) << c.tool;
        EXPECT_NEAR(box.Min_y, c.minY, 1e-9) << c.tool;
        EXPECT_NEAR(box.Max_x, c.maxX, 1e-9) << c.tool;
        EXPECT_NEAR(box.Max_y, c.maxY, 1e-9) << c.tool;
    }
}

// The arrow tool moves the selection by the drag; with Shift along a constraint direction.
TEST_F(ToolDrag, TheSelectionFollowsTheDrag)
{
    layers({ 1 }, 0);
    draggableRect();
    w->Selectionne_Objet(1, false);
    // The object is looked up again after each gesture: filing it may replace its entry.
    const auto rect = [&]() -> const Objet_Dessin& { return *w->Liste_Objet(1); };
    tool(0);
    // Pressed on its top side, between the corner handles.
    press(QPoint(530, 500));
    move(QPoint(534, 501), Qt::ShiftModifier);
    move(QPoint(540, 503), Qt::ShiftModifier);
    release(QPoint(540, 503));
    EXPECT_NEAR(rect().Min_x, 510, 1e-9);
    EXPECT_NEAR(rect().Min_y, 500, 1e-9);
    EXPECT_NEAR(rect().Max_x, 570, 1e-9);
    EXPECT_NEAR(rect().Max_y, 540, 1e-9);
    neutral();
    // On the left diagonal no constraint direction carries the move: it stays as dragged.
    press(QPoint(540, 500));
    move(QPoint(539, 501), Qt::ShiftModifier);
    move(QPoint(530, 510), Qt::ShiftModifier);
    release(QPoint(530, 510));
    EXPECT_NEAR(rect().Min_x, 500, 1e-9);
    EXPECT_NEAR(rect().Min_y, 510, 1e-9);
    EXPECT_NEAR(rect().Max_x, 560, 1e-9);
    EXPECT_NEAR(rect().Max_y, 550, 1e-9);
    EXPECT_TRUE(errors.isEmpty());
}

// ---------------------------------------------------------------------------------------
// Arc tool finishing
// ---------------------------------------------------------------------------------------

using ArcTool = ToolsFixture;

// The first release turns the seed into an arc of sweep 0 whose start angle is the direction
// of the radius point (clockwise on the screen).
TEST_F(ArcTool, TheFirstReleaseMakesAnArcOfNoSweep)
{
    const struct {
        QPoint to;
        double start;
    } cases[] = { { QPoint(300, 200), 0 }, { QPoint(200, 300), 90 }, { QPoint(100, 200), 180 },
        { QPoint(200, 100), 270 } };
    for (const auto& c : cases) {
        w->Fl_Arc = false;
        const int64_t undo = undoCount();
        tool(6);
        drag(QPoint(200, 200), { c.to });
        const auto* arc = dynamic_cast<const Objet_Arc*>(&last());
        ASSERT_TRUE(arc);
        EXPECT_NEAR(arc->LPointsX(1), 100, 1e-9);
        EXPECT_NEAR(arc->LPointsY(2), 100, 1e-9);
        EXPECT_NEAR(arc->LPointsY(1), c.start, 1e-6);
        EXPECT_EQ(arc->LPointsX(2), 0);
        EXPECT_TRUE(arc->isSelected);
        EXPECT_EQ(arc->HandleX(), 2);
        EXPECT_TRUE(w->Fl_Arc);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_EQ(w->MMouseDown, 0);
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
    }
}

// The second release files the arc into the active layer with one snapshot.
TEST_F(ArcTool, TheFinalReleaseFilesTheArcWithOneSnapshot)
{
    layers({ 3, 2 }, 0);
    const int64_t undo = undoCount();
    tool(6);
    drag(QPoint(200, 200), { QPoint(300, 200) });
    ASSERT_EQ(w->Dim_Liste, 6);
    // The next press creates nothing; the drag turns the end point.
    drag(QPoint(300, 200), { QPoint(200, 300) });
    EXPECT_EQ(w->Dim_Liste, 6);
    EXPECT_FALSE(w->Fl_Arc);
    EXPECT_EQ(undoCount(), undo + 1);
    const auto* arc = dynamic_cast<const Objet_Arc*>(w->Liste_Objet(4).get());
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->LPointsX(2), 90, 1e-6);
    EXPECT_EQ(w->Liste_Selected(1), 4);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 4);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 5);
    EXPECT_EQ(currentTool(), 6);
}

// Alt at the release that fixes the radius arms the parallel copies; the final release selects
// the objects that follow the arc and files them with it, Control or not.
TEST_F(ArcTool, AltArmsParallelCopiesThatTheFinalReleaseKeeps)
{
    tool(6);
    press(QPoint(200, 200));
    move(QPoint(250, 200));
    move(QPoint(300, 200));
    release(QPoint(300, 200), Qt::AltModifier);
    neutral();
    EXPECT_TRUE(w->Fl_DoObjPara);
    // A copy as the parallels make it: a whole arc, which its undo record can hold.
    auto copy = std::make_shared<Objet_Arc>();
    copy->Constructor(nullptr);
    copy->LPointsX = vk::Array<double> { 200, 310, 200 };
    copy->LPointsY = vk::Array<double> { 200, 200, 310 };
    w->Liste_Objet.Append(copy);
    w->Dim_Liste += 1;
    const int64_t undo = undoCount();
    press(QPoint(300, 200));
    move(QPoint(290, 250));
    move(QPoint(200, 300));
    release(QPoint(200, 300), Qt::ControlModifier);
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(copy->isSelected);
    EXPECT_EQ(w->ObjetsHierarchises(), 2);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_FALSE(w->Fl_DoObjPara);
}

// A press and release at one point leaves no arc, records nothing and returns to the arrow.
TEST_F(ArcTool, ARadiusOfNothingEndsWithoutAnArc)
{
    const int64_t undo = undoCount();
    tool(6);
    click(QPoint(200, 200));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(w->Fl_Arc);
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(w->MMouseDown, 0);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_EQ(currentTool(), 0);
}

// A radius dragged out, then a press and release at its end: an arc of no sweep draws nothing,
// filled or not (a filled one's bounds reach its centre), and the release removes it, records
// nothing and returns to the arrow, as for the other tools' objects of no size.
TEST_F(ArcTool, AnArcOfNoSweepIsRemovedAtTheRelease)
{
    for (const bool filled : { false, true }) {
        SCOPED_TRACE(filled ? "filled" : "not filled");
        Module1::Palette_Attributs->CheckBox1.SetValue(filled);
        const int64_t undo = undoCount();
        tool(6);
        drag(QPoint(200, 200), { QPoint(240, 230) });
        ASSERT_TRUE(w->Fl_Arc);
        ASSERT_EQ(dynamic_cast<const Objet_Arc&>(last()).isRempli, filled);
        click(QPoint(240, 230));
        EXPECT_EQ(w->Dim_Liste, 0);
        EXPECT_EQ(w->NbSelected, 0);
        EXPECT_FALSE(w->Fl_Arc);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_EQ(currentTool(), 0);
    }
}

// The half circle by diameter is finished by its one release.
TEST_F(ArcTool, TheHalfCircleIsFinishedByItsRelease)
{
    const int64_t undo = undoCount();
    tool(26);
    drag(QPoint(100, 100), { QPoint(150, 100), QPoint(200, 100) });
    const auto* arc = dynamic_cast<const Objet_Arc*>(&last());
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->LPointsX(0), 150, 1e-9);
    EXPECT_NEAR(arc->LPointsX(1), 50, 1e-9);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
}

// ---------------------------------------------------------------------------------------
// Bezier tool finishing
// ---------------------------------------------------------------------------------------

using BezierTool = ToolsFixture;

// One anchor per click; Control ends the curve, which is filed with one snapshot.
TEST_F(BezierTool, TheCurveGrowsByClicksAndEndsWithControl)
{
    layers({ 2, 3, 4 }, 1);
    const int64_t undo = undoCount();
    tool(39);
    Module1::Time_Last_Clic = -1000; // not a double click
    drag(QPoint(100, 100), { QPoint(300, 100), QPoint(500, 100) });
    const auto* curve = dynamic_cast<const Objet_Bezier*>(w->Liste_Objet(10).get());
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->mPtsX.LastIndex(), 8);
    // Anchor 0 with its outgoing handle 100 along the direction (d / 4 = 100).
    EXPECT_EQ(curve->mPtsX(1), 100);
    EXPECT_EQ(curve->mPtsX(2), 200);
    EXPECT_EQ(curve->mPtsX(4), 500);
    EXPECT_TRUE(w->Fl_Polygone);

    Module1::Time_Last_Clic = -1000; // not a double click
    drag(QPoint(500, 200), { QPoint(550, 250) });
    EXPECT_EQ(curve->mPtsX.LastIndex(), 11);
    EXPECT_EQ(undoCount(), undo);

    Module1::Time_Last_Clic = -1000;
    press(QPoint(600, 300));
    move(QPoint(620, 320));
    release(QPoint(620, 320), Qt::ControlModifier);
    EXPECT_FALSE(w->Fl_Polygone);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->Liste_Objet(6).get(), curve);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 4);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 7);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
}

// A double click ends the curve; the anchor that its first press added on the last one goes.
// Without a pointer move after the last anchor was placed, the double click lands on that
// anchor: the anchor added on it goes too, so no two anchors of the curve coincide.
TEST_F(BezierTool, ADoubleClickEndsTheCurveWithoutItsRepeatedAnchor)
{
    const struct {
        bool movedAway;
        QPoint at; // of the double click
        int64_t lastIndex;
        double lastAnchorX;
    } cases[] = {
        { true, QPoint(500, 300), 11, 500 }, // four anchors
        { false, QPoint(400, 200), 8, 400 }, // three anchors
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movedAway);
        layers({ 0 }, 0);
        const int64_t undo = undoCount();
        tool(39);
        Module1::Time_Last_Clic = -1000;
        drag(QPoint(100, 100), { QPoint(200, 100), QPoint(300, 100) });
        Module1::Time_Last_Clic = -1000;
        drag(QPoint(300, 200), { QPoint(350, 200), QPoint(400, 200) });
        if (c.movedAway) {
            // The anchor the release added follows the pointer.
            move(QPoint(450, 250), Qt::NoModifier, false);
            move(c.at, Qt::NoModifier, false);
        }
        // Two quick presses at one spot.
        Module1::Time_Last_Clic = -1000;
        click(c.at);
        click(c.at);
        const auto* curve = dynamic_cast<const Objet_Bezier*>(&last());
        ASSERT_TRUE(curve);
        EXPECT_FALSE(w->Fl_Polygone);
        ASSERT_EQ(curve->mPtsX.LastIndex(), c.lastIndex);
        EXPECT_EQ(curve->mPtsX(c.lastIndex - 1), c.lastAnchorX);
        EXPECT_EQ(curve->mPtsY(c.lastIndex - 1), c.at.y());
        EXPECT_EQ(curve->mPtsX(4), 300);
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_EQ(currentTool(), 39);
        EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1);
    }
}

// Ending at the first release (a double click or Control): the polygon becomes a curve first
// and is filed as one; a click that never moved leaves nothing.
TEST_F(BezierTool, EndingAtTheFirstReleaseStillMakesACurve)
{
    const int64_t undo = undoCount();
    tool(39);
    press(QPoint(100, 100));
    move(QPoint(150, 100));
    move(QPoint(200, 100));
    release(QPoint(200, 100), Qt::ControlModifier);
    neutral();
    ASSERT_EQ(w->Dim_Liste, 1);
    const auto* curve = dynamic_cast<const Objet_Bezier*>(&last());
    ASSERT_TRUE(curve);
    for (int64_t i = 0; i <= curve->mPtsX.LastIndex(); ++i)
        EXPECT_TRUE(std::isfinite(curve->mPtsX(i)) && std::isfinite(curve->mPtsY(i)));
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_FALSE(w->Fl_Polygone);

    tool(39);
    press(QPoint(300, 300));
    release(QPoint(300, 300), Qt::ControlModifier);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

// ---------------------------------------------------------------------------------------
// Pencil and lasso finishing
// ---------------------------------------------------------------------------------------

using FreehandTool = ToolsFixture;

// A stroke is thinned, filed once into the active layer with one snapshot, also with "Use
// tools one time", which then returns to the arrow.
TEST_F(FreehandTool, AStrokeIsThinnedAndFiledOnce)
{
    for (const bool oneTime : { false, true }) {
        SCOPED_TRACE(oneTime);
        Module1::Fl_BackToArrow = oneTime;
        layers({ 1, 1 }, 0);
        const int64_t undo = undoCount();
        tool(30);
        press(QPoint(10, 10));
        for (const QPoint p :
            { QPoint(20, 10), QPoint(30, 10), QPoint(40, 10), QPoint(40, 30), QPoint(40, 50) })
            move(p);
        release(QPoint(40, 50));
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
        EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 2);
        const Objet_Dessin& stroke = *w->Liste_Objet(2);
        ASSERT_TRUE(is<Objet_Polygon>(stroke));
        EXPECT_EQ(pointsTrait(stroke), QStringLiteral("10,10 40,10 40,50"));
        EXPECT_EQ(stroke.Max_x, 40);
        EXPECT_EQ(currentTool(), oneTime ? 0 : 30);
    }
}

// With "Vectoriser" a round stroke becomes a circle, filed in its place.
TEST_F(FreehandTool, ARoundStrokeIsRecognised)
{
    Module1::Fl_Vectorize = true;
    tool(30);
    press(QPoint(300, 200));
    for (int i = 1; i <= 72; ++i)
        move(QPoint(200 + int(std::lround(100 * std::cos(i * M_PI / 36))),
            200 + int(std::lround(100 * std::sin(i * M_PI / 36)))));
    release(QPoint(300, 200));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_TRUE(is<Objet_Oval>(last()) || is<Objet_Arc>(last()));
    EXPECT_NEAR(last().Min_x, 100, 2);
    EXPECT_NEAR(last().Max_x, 300, 2);
    EXPECT_EQ(w->Liste_Selected(1), 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
}

// A pencil click leaves nothing and returns to the arrow; a Shift lasso click keeps the
// selection it started with.
TEST_F(FreehandTool, AClickLeavesNothing)
{
    tool(30);
    click(QPoint(10, 10));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(currentTool(), 0);

    layers({ 2 }, 0);
    w->Selectionne_Objet(1, false);
    tool(14);
    press(QPoint(10, 10), Qt::ShiftModifier);
    release(QPoint(10, 10), Qt::ShiftModifier);
    neutral();
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_TRUE(w->Liste_Objet(1)->isSelected);
    EXPECT_EQ(currentTool(), 0);
}

// A lasso released with Alt moves the points inside with one snapshot; cancelled, it only goes.
TEST_F(FreehandTool, ALassoWithAltMovesPoints)
{
    layers({ 1 }, 0);
    for (const bool ok : { false, true }) {
        ui->answerWindow(QStringLiteral("DialogMovePoints"))
            .press(ok ? QStringLiteral("PushButton1") : QStringLiteral("PushButton2"));
        const int64_t undo = undoCount();
        tool(14);
        press(QPoint(10, 10));
        move(QPoint(100, 10));
        move(QPoint(100, 100));
        release(QPoint(100, 100), Qt::AltModifier);
        neutral();
        EXPECT_EQ(w->Dim_Liste, 1);
        EXPECT_EQ(undoCount(), undo + (ok ? 1 : 0));
    }
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// ---------------------------------------------------------------------------------------
// Text tool
// ---------------------------------------------------------------------------------------

using TextTool = ToolsFixture;

// A click on empty canvas makes a text at the front of the active layer.
TEST_F(TextTool, ANewTextGoesToTheFrontOfTheActiveLayer)
{
    layers({ 2, 3, 4 }, 1);
    tool(1);
    press(QPoint(5, 5));
    EXPECT_EQ(w->NumStringEdit, 6);
    EXPECT_TRUE(is<Objet_String>(*w->Liste_Objet(6)));
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 4);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 7);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 6);
    EXPECT_EQ(w->Dim_Liste, 10);
    release(QPoint(5, 5));
    EXPECT_EQ(w->Dim_Liste, 10); // a text is kept at zero size
}

// The click that closes the editor of a new text left empty creates nothing and ends the text
// tool; where it lands on a text, it opens that text, locked or not.
TEST_F(TextTool, AClickAfterAnEmptyEditEndsTheTool)
{
    layers({ 0 }, 0);
    auto text = std::make_shared<Objet_String>();
    text->LPointsX(0) = 100;
    text->LPointsY(0) = 100;
    text->LPointsX(1) = 200;
    text->LPointsY(1) = 130;
    text->isLocked = true;
    text->Min_Max();
    w->Liste_Objet.Append(text);
    w->Dim_Liste = 1;
    w->Tab_Layers(0)->nombre_object = 1;

    // A new text, left empty in its editor.
    const auto startEmptyText = [this] {
        tool(1);
        press(QPoint(10, 10));
        release(QPoint(10, 10));
        ASSERT_EQ(w->Dim_Liste, 2);
        ASSERT_TRUE(w->EditField1->isVisible());
    };
    startEmptyText();
    press(QPoint(300, 300));
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_FALSE(Module1::Fl_Action_En_Cours);

    startEmptyText();
    press(QPoint(150, 110));
    release(QPoint(150, 110));
    EXPECT_EQ(w->NumStringEdit, 1);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_TRUE(text->isSelected);
    EXPECT_EQ(currentTool(), 1);
}

// ---------------------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------------------

using ToolFailure = ToolsFixture;

// A step that fails is reported under its own name and the gesture ends there; what was made
// before stays.
TEST_F(ToolFailure, AFailingStepIsReportedUnderItsName)
{
    const vk::Ref<Attribut_Palette> palette = Module1::Palette_Attributs;
    Module1::Palette_Attributs = nullptr;
    tool(3);
    press(QPoint(10, 10));
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(errors, QStringList { "WDessin:ClicWithDraw" });
    release(QPoint(10, 10));

    Module1::Palette_Attributs = palette;
    Module1::Time_Last_Clic = -1000; // not a double click
    press(QPoint(10, 10));
    move(QPoint(20, 20));
    move(QPoint(40, 30));
    const vk::Ref<Tools_Palette> tools = Module1::Palette_Outils;
    Module1::Palette_Outils = nullptr;
    release(QPoint(40, 30));
    Module1::Palette_Outils = tools;
    EXPECT_EQ(errors, (QStringList { "WDessin:ClicWithDraw", "WDessin:DoMouseUp" }));
    EXPECT_EQ(w->Dim_Liste, 1);
}
