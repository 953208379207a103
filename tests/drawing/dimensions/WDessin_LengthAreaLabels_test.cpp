// The "Length, area and center" command: the labels of each kind in each unit, the centroid mark
// of polygons and their closed line, the filing of the new objects and the one undo state, and
// the menu item that runs it on a real window.

#include "drawing/ToolsFixture.h"

#include "drawing/SceneTestSupport.h"

#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>
#include <vector>

namespace {

class LengthAreaLabels : public ToolsFixture {
protected:
    const double savedPointsPerMetre = Module1::Points_Par_Metre;
    ~LengthAreaLabels() override { Module1::Points_Par_Metre = savedPointsPerMetre; }
    LengthAreaLabels()
    {
        // What the start-up sets: 72 drawing units an inch, counted per metre.
        Module1::Points_Par_Metre = 2834.6456692913384;
        layers({ 0 }, 0);
        Data_Prefs& p = *w->w_Data_Prefs;
        p.unite = -1;
        p.echelle = 1;
        p.nb_virgule = 2;
        p.fl_Affiche_Unite = true;
        p.s_DFSize = 12;
    }

    // Files the object on the active layer and adds it to the selection.
    void measure(const std::shared_ptr<Objet_Dessin>& o)
    {
        o->Num_Layer = w->Actif_Layer;
        o->Min_Max();
        w->Liste_Objet.Append(o);
        w->Dim_Liste += 1;
        w->Hierarchise_Objets(w->Dim_Liste);
        o->isSelected = true;
        w->NbSelected += 1;
        w->Liste_Selected.ResizeTo(w->NbSelected);
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            if (w->Liste_Objet(i) == o)
                w->Liste_Selected(w->NbSelected) = i;
    }
    // An object given by its two defining points: a line's ends, a box's corners.
    template <class Kind>
    static std::shared_ptr<Objet_Dessin> twoPoints(double x1, double y1, double x2, double y2)
    {
        auto o = std::make_shared<Kind>();
        o->LPointsX(0) = x1;
        o->LPointsY(0) = y1;
        o->LPointsX(1) = x2;
        o->LPointsY(1) = y2;
        return o;
    }
    static std::shared_ptr<Objet_Dessin> line(double x1, double y1, double x2, double y2)
    {
        return twoPoints<Objet_Line>(x1, y1, x2, y2);
    }
    static std::shared_ptr<Objet_Dessin> rect(double x1, double y1, double x2, double y2)
    {
        return twoPoints<Objet_Rect>(x1, y1, x2, y2);
    }
    static std::shared_ptr<Objet_Dessin> polygon(std::vector<QPointF> points)
    {
        auto o = std::make_shared<Objet_Polygon>();
        o->LPointsX.ResizeTo(-1);
        o->LPointsY.ResizeTo(-1);
        for (const QPointF& p : points) {
            o->LPointsX.Append(p.x());
            o->LPointsY.Append(p.y());
        }
        return o;
    }

    // The labels made, in the order made, with their anchor: the centre of the text and the
    // baseline.
    struct Label {
        std::string text;
        double x, y;
        int64_t alignment, trLine, trFond;
    };
    std::vector<Label> labels(int64_t from = 1) const
    {
        std::vector<Label> list;
        for (int64_t i = from; i <= w->Dim_Liste; ++i)
            if (auto* s = dynamic_cast<Objet_String*>(w->Liste_Objet(i).get()))
                list.push_back({ s->Texte.toStdString(), (s->LPointsX(0) + s->LPointsX(1)) / 2,
                    s->LPointsY(1), s->Option2, s->TrLine, s->TrFond });
        return list;
    }
    void clearSelection()
    {
        w->NbSelected = 0;
        w->Liste_Selected.ResizeTo(0);
    }
    void holdAlt(bool held) { move(QPoint(700, 550), held ? Qt::AltModifier : Qt::NoModifier, false); }
};

// Each kind gets the lines its measures give, in the drawing's unit, from the middle of its box
// down one line (text size + 3) after a length or perimeter line.
TEST_F(LengthAreaLabels, LinesOfEachKindInTheDrawingsUnit)
{
    const struct {
        const char* name;
        std::shared_ptr<Objet_Dessin> object;
        double unit, scale;
        bool showUnit;
        std::vector<std::pair<std::string, double>> lines; // text and baseline
        double x;
    } cases[] = {
        // 100 units at 72 a inch are 35.277... mm.
        { "line in mm", line(0, 0, 100, 0), 1000, 1, true, { { "L = 35.28 mm", 0 } }, 50 },
        { "units hidden", line(0, 0, 100, 0), 1000, 1, false, { { "L = 35.28", 0 } }, 50 },
        { "rectangle in pixels at scale 2", rect(0, 0, 100, 50), -1, 2, true,
            { { "P = 600.00 pixel", 25 }, { "S = 20000.00 pixel2", 40 } }, 50 },
        // 2 x 1 inches: the area through square inches per square metre, or through inches.
        { "rectangle in fractional inches", rect(0, 0, 144, 72), -5, 1, true,
            { { "P = 6\" in", 36 }, { "S = 2.00 sq in", 51 } }, 72 },
        { "rectangle in decimal inches", rect(0, 0, 144, 72), -3, 1, true,
            { { "P = 6.00 in", 36 }, { "S = 2.00 sq in", 51 } }, 72 },
        // 3 feet long: feet and inches, the area in square feet.
        { "line in feet and inches", line(0, 0, 2592, 0), -4, 1, true, { { "L = 3'  ft", 0 } }, 1296 },
        { "rectangle in cm", rect(0, 0, 72, 72), 100, 1, true,
            { { "P = 10.16 cm", 36 }, { "S = 6.45 cm2", 51 } }, 36 },
        { "zero-length line", line(5, 5, 5, 5), -1, 1, true, {}, 5 },
        { "oval",
            [] {
                auto o = std::make_shared<Objet_Oval>();
                o->LPointsX(1) = 20;
                o->LPointsY(1) = 20;
                return std::shared_ptr<Objet_Dessin>(o);
            }(),
            -1, 1, true, { { "P = 62.83 pixel", 10 }, { "S = 314.16 pixel2", 25 } }, 10 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layers({ 0 }, 0);
        clearSelection();
        w->w_Data_Prefs->unite = c.unit;
        w->w_Data_Prefs->echelle = c.scale;
        w->w_Data_Prefs->fl_Affiche_Unite = c.showUnit;
        measure(c.object);
        w->DoLengthArea();
        const std::vector<Label> made = labels(2);
        ASSERT_EQ(made.size(), c.lines.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].text, c.lines[i].first);
            EXPECT_DOUBLE_EQ(made[i].x, c.x);
            EXPECT_DOUBLE_EQ(made[i].y, c.lines[i].second);
            EXPECT_EQ(made[i].alignment, 1);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// A closed square with Alt held: four lines, the closed line three lines down, and the centroid
// mark made one new group; a polygon whose sides cross has no area and no mark, but its closed
// line keeps its place.
TEST_F(LengthAreaLabels, PolygonsGetTheirCentroidMarkAndClosedLine)
{
    w->w_Data_Prefs->nb_virgule = 4;
    measure(polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } }));
    measure(polygon({ { 200, 0 }, { 300, 100 }, { 300, 0 }, { 200, 100 } }));
    const int64_t groups = w->Nb_groupe;
    holdAlt(true);
    w->DoLengthArea();
    holdAlt(false);

    const std::vector<Label> made = labels(3);
    ASSERT_EQ(made.size(), 7u);
    const std::vector<std::pair<std::string, double>> expected = {
        { "L = 400.0000 pixel", 50 },
        { "P = 400.0000 pixel", 65 },
        { "S = 10000.0000 pixel2", 80 },
        { "Closed", 95 },
        // The bow-tie: 2 × 100 + 2 × 141.42 long, its closing side added to the perimeter.
        { "L = 382.8427 pixel", 50 },
        { "P = 482.8427 pixel", 65 },
        { "Not closed", 95 },
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(made[i].text, expected[i].first);
        EXPECT_DOUBLE_EQ(made[i].y, expected[i].second);
    }

    // The mark: a cross 52 long and a circle 26 across at (50, 50), black, grouped together.
    EXPECT_EQ(w->Nb_groupe, groups + 1);
    std::vector<Objet_Dessin*> mark;
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        if (w->Liste_Objet(i)->isGrouped)
            mark.push_back(w->Liste_Objet(i).get());
    ASSERT_EQ(mark.size(), 3u);
    EXPECT_NE(dynamic_cast<Objet_Line*>(mark[0]), nullptr);
    EXPECT_EQ(mark[0]->LPointsX(0), 24);
    EXPECT_EQ(mark[0]->LPointsX(1), 76);
    EXPECT_EQ(mark[0]->LPointsY(0), 50);
    EXPECT_EQ(mark[1]->LPointsY(0), 24);
    EXPECT_EQ(mark[1]->LPointsY(1), 76);
    ASSERT_NE(dynamic_cast<Objet_Oval*>(mark[2]), nullptr);
    EXPECT_EQ(mark[2]->LPointsX(0), 37);
    EXPECT_EQ(mark[2]->LPointsY(1), 63);
    for (Objet_Dessin* o : mark) {
        EXPECT_EQ(o->CLine, 7);
        EXPECT_EQ(o->Num_Group.LastIndex(), 0);
        EXPECT_EQ(o->Num_Group(0), w->Nb_groupe);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// Without Alt no closed line; the polygon's points are left as they were, and an open polygon of
// three points gets no mark.
TEST_F(LengthAreaLabels, NoClosedLineWithoutAltAndNoMarkForThreePoints)
{
    measure(polygon({ { 0, 0 }, { 100, 0 }, { 0, 100 } }));
    const vk::Array<double> xs = w->Liste_Objet(1)->LPointsX.Clone();
    w->DoLengthArea();
    const std::vector<Label> made = labels(2);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2].text, "S = 5000.00 pixel2");
    EXPECT_EQ(w->Dim_Liste, 4); // no mark
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX.Count(), xs.Count());
}

// A spline is measured, but it is no polygon: no centroid mark and no closed line even with Alt
// held. A text has no measure and gets nothing.
TEST_F(LengthAreaLabels, ASplineGetsNoMarkNorClosedLineAndATextNothing)
{
    auto spline = std::make_shared<Objet_Spline>();
    spline->Constructor(nullptr);
    spline->LPointsX = vk::Array<double> { 0.0, 100.0, 100.0, 0.0, 0.0 };
    spline->LPointsY = vk::Array<double> { 0.0, 0.0, 100.0, 100.0, 0.0 };
    measure(spline);
    auto note = std::make_shared<Objet_String>();
    note->Constructor(nullptr);
    note->Texte = QStringLiteral("note");
    note->LPointsX(0) = 300;
    note->LPointsY(0) = 290;
    note->LPointsX(1) = 340;
    note->LPointsY(1) = 300;
    measure(note);
    const int64_t groups = w->Nb_groupe;
    holdAlt(true);
    w->DoLengthArea();
    holdAlt(false);

    const std::vector<Label> made = labels(3);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].text.substr(0, 4), "L = ");
    EXPECT_EQ(made[1].text.substr(0, 4), "P = ");
    EXPECT_EQ(made[2].text.substr(0, 4), "S = ");
    EXPECT_EQ(w->Dim_Liste, 5);
    EXPECT_EQ(w->Nb_groupe, groups);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

// The labels take the palette's colours and its opacities cut to whole numbers; afterwards they
// stand in the active layer's range, nothing is selected and one undo state was pushed.
TEST_F(LengthAreaLabels, OpacitiesLayerFilingSelectionAndOneUndoState)
{
    layers({ 2, 1 }, 0);
    clearSelection();
    Module1::Palette_Attributs->Tr_L_TextField.SetText(QStringLiteral("75.9"));
    Module1::Palette_Attributs->Tr_F_TextField.SetText(QStringLiteral("40"));
    measure(rect(0, 0, 100, 50));
    measure(line(0, 0, 30, 40));
    const int64_t undo = undoCount();
    w->DoLengthArea();

    EXPECT_EQ(undoCount(), undo + 1);
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= w->Dim_Liste; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    // The two objects and their three labels on the first layer, the second layer's rectangle last.
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 7);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 8);
    EXPECT_EQ(w->Liste_Objet(8)->Num_Layer, 1);
    const std::vector<Label> made = labels();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2].text, "L = 50.00 pixel");
    for (const Label& l : made) {
        EXPECT_EQ(l.trLine, 75);
        EXPECT_EQ(l.trFond, 40);
    }
}

// An error in the middle of the selection stops the command, but the labels already made are
// filed in their layer, the selection is cleared, the wait cursor goes and the step can be undone;
// the error is reported under the command's name.
TEST_F(LengthAreaLabels, AnErrorLeavesTheLabelsMadeFiledInTheirLayer)
{
    layers({ 1, 1 }, 0);
    clearSelection();
    measure(line(0, 0, 30, 40));
    // A selection entry that names no object.
    w->NbSelected = 2;
    w->Liste_Selected.ResizeTo(2);
    w->Liste_Selected(2) = 99;
    const int64_t undo = undoCount();
    WDessinSceneProbe::setActive(*w, true); // the front window, where the menu command runs
    w->DoLengthArea();

    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:DoLengthArea") });
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0].text, "L = 50.00 pixel");
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 3);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 4);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(undoCount(), undo + 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

// The user selects a polygon and chooses Action > Length, area and center: the item is offered
// while something is selected, and the labels appear as one undoable step.
TEST_F(LengthAreaLabels, TheMenuItemLabelsTheSelection)
{
    // The application's one menu bar, which the window bound when it opened.
    Menu& bar = *app.Menus->Bar;
    measure(polygon({ { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 }, { 0, 0 } }));
    w->Empile_Undo();
    QAction* item = Menu_Item(QStringLiteral("ActionLengthArea"));
    ASSERT_NE(item, nullptr);
    bar.Refresh();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QCoreApplication::processEvents();

    const std::vector<Label> made = labels();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].text, "L = 400.00 pixel");
    EXPECT_EQ(w->Dim_Liste, 7);

    // Undo takes the labels and the mark away together.
    Menu_Item(QStringLiteral("EditUndo"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Dim_Liste, 1);

    // With nothing selected the item is not offered.
    w->Deselect_All(false);
    bar.Refresh();
    EXPECT_FALSE(item->isEnabled());
}

} // namespace
