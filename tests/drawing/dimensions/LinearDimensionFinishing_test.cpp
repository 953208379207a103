// The linear dimension's placing click on a real drawing window: the dimension that the single,
// multiple and measure tools leave (its lines, extension lines, group, undo state and the ends
// that a chain goes on from), on the plain and the isometric grid; the user's arrow heads and
// the Edit palette's scale afterwards; the tools reached from the tools palette and the drawing
// saved and opened again; and the dimension style a drawing copies from the application's.

#include "drawing/LayerListCheck.h"
#include "drawing/dimensions/DimensionToolsFixture.h"
#include "drawing/dimensions/ReopenCheck.h"

#include "app/menus/Vorkanda_MenuBar.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "model/texts/Objet_String.h"
#include "palettes/edit/Edit_Palette.h"

#include <QAction>
#include <QtTest/QTest>

#include <cmath>

namespace {

class LinearDimensionFinishing : public DimensionTools {
protected:
    LinearDimensionFinishing()
    {
        style().Cote_Unite = -1;
        style().Cote_Flag_nozero = true;
        style().Cote_TextFont = QStringLiteral("DejaVu Sans");
        prefs().echelle = 1;
        Module1::Palette_Attributs->ArrowBegin->Affecte(2, 3, 3, 20, false, 1, 0);
        Module1::Palette_Attributs->ArrowEnd->Affecte(4, 5, 5, 20, false, 1, 0);
        w->Reset_UndoData();
        undoStart = undoCount();
    }

    // The placing click of a dimension of the tool given, measured from a to b, at p.
    void place(int64_t t, QPointF a, QPointF b, QPointF p)
    {
        tool(t);
        w->Deselect_All(false);
        setClicks(a.x(), a.y(), b.x(), b.y());
        Geometrie::X_Curseur = p.x();
        Geometrie::Y_Curseur = p.y();
        w->Fl_CoteS = true;
        w->Fl_CoteM = t == 31;
        w->Fl_Create = true;
        w->Fini_CoteSimple();
    }
    // The tool's button of the tools palette, pressed.
    void choose(int64_t t)
    {
        Tools_Palette& palette = *Module1::Palette_Outils;
        palette.resize(140, 265);
        palette.show();
        QTest::mouseClick(&palette.Tools(t), Qt::LeftButton);
        ASSERT_EQ(currentTool(), t);
    }
    // The objects the dimension made: the selection, in creation order.
    Objet_Dessin& made(int64_t k) { return *w->Liste_Objet(w->Liste_Selected(k)); }
    QLineF lineOf(int64_t k) { return QLineF(made(k).LPointsX(0), made(k).LPointsY(0), made(k).LPointsX(1), made(k).LPointsY(1)); }
    std::vector<QLineF> linesFrom(int64_t k)
    {
        std::vector<QLineF> out;
        for (; k <= w->NbSelected; ++k)
            out.push_back(lineOf(k));
        return out;
    }
    static QPointF anchor(const Objet_String& s)
    {
        const double x = s.Option2 == 0 ? s.LPointsX(0)
            : s.Option2 == 2            ? s.LPointsX(1)
                                        : (s.LPointsX(0) + s.LPointsX(1)) / 2;
        return { x, s.LPointsY(1) };
    }
    bool userArrowsBack() const
    {
        const Attribut_Palette& p = *Module1::Palette_Attributs;
        return p.ArrowBegin->Type == 2 && p.ArrowEnd->Type == 4;
    }
    vktest::DimensionUnits units;
    int64_t undoStart = 0;
};

// A = (0, 0), B = (100, 50) and three placing points, then the aligned figures of A = (0, 0),
// B = (30, 40): the extension lines from beyond the dimension line back towards their point,
// and the ends of the dimension line left for a chain.
TEST_F(LinearDimensionFinishing, ExtensionLinesAndDimensionLineEndsFollowThePlacingPoint)
{
    const struct {
        const char* what;
        QPointF b, p;
        bool fixed;
        std::vector<QLineF> extensions;
        QLineF ends;
    } cases[] = {
        { "horizontal above", { 100, 50 }, { 40, 80 }, false, { { 0, 85, 0, 3 }, { 100, 85, 100, 53 } },
            { 0, 80, 100, 80 } },
        { "horizontal fixed", { 100, 50 }, { 40, 80 }, true, { { 0, 85, 0, 76 }, { 100, 85, 100, 76 } },
            { 0, 80, 100, 80 } },
        { "horizontal inside the box", { 100, 50 }, { 40, 30 }, false,
            { { 0, 35, 0, 3 }, { 100, 25, 100, 47 } }, { 0, 30, 100, 30 } },
        { "vertical", { 100, 50 }, { 130, 20 }, false, { { 135, 0, 3, 0 }, { 135, 50, 103, 50 } },
            { 130, 0, 130, 50 } },
        { "aligned", { 30, 40 }, { 44, 42 }, false, { { 12, -9, 2.4, -1.8 }, { 42, 31, 32.4, 38.2 } },
            { 8, -6, 38, 34 } },
        { "aligned fixed", { 30, 40 }, { 44, 42 }, true, { { 12, -9, 4.8, -3.6 }, { 42, 31, 34.8, 36.4 } },
            { 8, -6, 38, 34 } },
        { "aligned on the other side", { 30, 40 }, { -14, -2 }, false,
            { { -12, 9, -2.4, 1.8 }, { 18, 49, 27.6, 41.8 } }, { -8, 6, 22, 46 } },
    };
    style().Cote_L1 = 5;
    style().Cote_L2 = 4;
    style().Cote_L3 = 3;
    style().Cote_Text_Pos = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        style().Cote_L2Fixed = c.fixed;
        const int64_t undo = undoCount();
        place(10, { 0, 0 }, c.b, c.p);
        // The value text and the whole dimension line come first.
        ASSERT_EQ(w->NbSelected, 2 + static_cast<int64_t>(c.extensions.size()));
        EXPECT_NE(dynamic_cast<Objet_String*>(&made(1)), nullptr);
        const auto& line = dynamic_cast<Objet_Line&>(made(2));
        EXPECT_TRUE(sameLines({ lineOf(2) }, { c.ends }));
        ASSERT_TRUE(line.FlecheD && line.FlecheF);
        EXPECT_EQ(line.FlecheD->Type, style().Cote_Fleche->Type);
        EXPECT_TRUE(sameLines(linesFrom(3), c.extensions));
        EXPECT_TRUE(sameLines({ WDessinDimensionsProbe::clicks(*w) }, { c.ends }));
        // One group, one undo state, filed in the active layer; the user's heads are back.
        const int64_t group = made(1).Num_Group(0);
        for (int64_t k = 1; k <= w->NbSelected; ++k)
            EXPECT_EQ(made(k).Num_Group(0), group);
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_FALSE(w->Fl_CoteS || w->Fl_Create);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
        EXPECT_TRUE(userArrowsBack());
    }

    // On one vertical with P outside both spans: an aligned line, no extension lines, and the
    // measured points stay.
    place(10, { 0, 0 }, { 0, 50 }, { 20, 80 });
    ASSERT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(sameLines({ lineOf(2) }, { { 20, 0, 20, 50 } }));
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(0, 0, 0, 50));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

TEST_F(LinearDimensionFinishing, FixedExtensionLinesOfNoLengthAreLeftOut)
{
    style().Cote_L2Fixed = true;
    style().Cote_L1 = 2;
    style().Cote_L2 = -2;
    place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(0, 80, 100, 80));
    place(10, { 0, 0 }, { 30, 40 }, { 44, 42 });
    EXPECT_EQ(w->NbSelected, 2);
    // Not fixed: always a line, here of no length.
    style().Cote_L2Fixed = false;
    style().Cote_L1 = 0;
    style().Cote_L3 = 0;
    place(10, { 0, 0 }, { 100, 50 }, { 40, 50 });
    ASSERT_EQ(w->NbSelected, 4);
    EXPECT_EQ(lineOf(4), QLineF(100, 50, 100, 50));
}

TEST_F(LinearDimensionFinishing, ExtensionLinesTakeTheStylesDashesWhenTheyHaveALength)
{
    style().mPointille->Affecte(vk::Array<double> { 4.0, 2.0 });
    place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_FALSE(made(2).isPointille);
    EXPECT_TRUE(made(3).isPointille);
    EXPECT_TRUE(made(4).isPointille);
    style().mPointille->Affecte(vk::Array<double> {});
    place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_FALSE(made(3).isPointille);
}

// The first dimension of a chain stays selected and ungrouped, without an undo state, and the
// tool waits for the chain's next press.
TEST_F(LinearDimensionFinishing, AChainsFirstDimensionWaitsUngrouped)
{
    place(31, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_EQ(w->NbSelected, 4);
    for (int64_t k = 1; k <= 4; ++k)
        EXPECT_FALSE(made(k).isGrouped);
    EXPECT_TRUE(w->Fl_CoteM);
    EXPECT_TRUE(w->Fl_Create);
    EXPECT_EQ(undoCount(), undoStart);
}

TEST_F(LinearDimensionFinishing, TheValueIsWrittenInTheStylesUnit)
{
    style().Cote_Unite = 1000;
    style().Cote_AfficheU = true;
    style().Cote_Nb_virgule = 4;
    style().Cote_Flag_nozero = false;
    place(10, { 0, 0 }, { 2834.6456692913384, 50 }, { 40, 80 });
    EXPECT_EQ(dynamic_cast<Objet_String&>(made(1)).Texte, QStringLiteral("1000.0000 mm"));
}

// An error part-way (here a style without its dash pattern, at the first extension line) is
// reported; what was made is filed in the active layer, and the user's arrow heads are back.
TEST_F(LinearDimensionFinishing, AnErrorPartWayLeavesNothingOutsideTheLayers)
{
    layers({ 1, 2 }, 0);
    style().mPointille = nullptr;
    place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:Fini_CoteSimple") });
    EXPECT_EQ(w->Dim_Liste, 3 + 3);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1 + 3);
    EXPECT_EQ(w->ObjetsHierarchises(), w->Dim_Liste);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_TRUE(userArrowsBack());
    style().mPointille = vk::Ref<TPointille>::make();
}

// Three layers, the dimension on the second: it ends right behind the second layer's objects.
TEST_F(LinearDimensionFinishing, TheDimensionIsFiledBehindTheActiveLayersObjects)
{
    layers({ 1, 2, 3 }, 1);
    place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 2 + 4);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 1 + 2 + 4 + 1);
    for (int64_t k = 1; k <= 4; ++k)
        EXPECT_EQ(w->Liste_Selected(k), 3 + k);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
}

// Defaults: fixed extension lines, 5 beyond and 15 before the line, the text turned.
TEST_F(LinearDimensionFinishing, AnIsometricVerticalDimensionRunsAlongTheGridsAxes)
{
    prefs().fl_Grid_Isometric = true;
    place(10, { 0, 0 }, { 0, 100 }, { 40, 20 });
    ASSERT_EQ(w->NbSelected, 4);
    const auto& text = dynamic_cast<Objet_String&>(made(1));
    EXPECT_NEAR(anchor(text).x(), 37, 1e-6);
    EXPECT_NEAR(anchor(text).y(), 26.9059892, 1e-6);
    EXPECT_EQ(text.Option2, 1);
    EXPECT_EQ(text.angle, 270);
    EXPECT_TRUE(sameLines({ lineOf(2) }, { { 40, -23.0940108, 40, 76.9059892 } }, 1e-6));
    EXPECT_TRUE(sameLines({ lineOf(3) }, { { 27.0096189, -15.5940108, 44.3301270, -25.5940108 } }, 1e-6));
    EXPECT_EQ(WDessinDimensionsProbe::sensx(*w), 1);
    EXPECT_EQ(WDessinDimensionsProbe::sensy(*w), -1);
    EXPECT_TRUE(sameLines({ WDessinDimensionsProbe::clicks(*w) }, { lineOf(2) }, 1e-9));
    EXPECT_TRUE(made(1).isGrouped);
}

// A segment along the 30° axis: the dimension line is its copy through P, its ends where the
// other axis through A and B meets it.
TEST_F(LinearDimensionFinishing, AnIsometricSlopedDimensionIsTheSegmentsCopyThroughThePlacingPoint)
{
    prefs().fl_Grid_Isometric = true;
    const double c = std::cos(0.5235987756);
    const double s = std::sin(0.5235987756);
    const double t = std::tan(0.5235987756);
    place(10, { 0, 0 }, { 50 / t, 50 }, { 0, 40 });
    ASSERT_EQ(w->NbSelected, 4);
    const auto& text = dynamic_cast<Objet_String&>(made(1));
    EXPECT_EQ(text.Texte, QStringLiteral("100"));
    const QPointF d1(-20 / t, 20);
    const QPointF d2(30 / t, 70);
    EXPECT_NEAR(anchor(text).x(), (d1.x() + d2.x()) / 2 + 3 * std::sin(std::atan(t)), 1e-6);
    EXPECT_NEAR(anchor(text).y(), 45 - 3 * std::cos(std::atan(t)), 1e-6);
    EXPECT_NEAR(text.angle, 30, 1e-6);
    EXPECT_TRUE(sameLines({ lineOf(2) }, { QLineF(d1, d2) }, 1e-6));
    // sensx = sensy = -1: the extension lines run along (-c, s).
    const QPointF u(-c, s);
    EXPECT_TRUE(sameLines(linesFrom(3), { QLineF(d1 - 15 * u, d1 + 5 * u), QLineF(d2 - 15 * u, d2 + 5 * u) }, 1e-6));
    EXPECT_EQ(WDessinDimensionsProbe::sensx(*w), -1);
    EXPECT_EQ(WDessinDimensionsProbe::sensy(*w), -1);
    EXPECT_TRUE(sameLines({ WDessinDimensionsProbe::clicks(*w) }, { QLineF(d1, d2) }, 1e-9));
}

// A horizontal segment lies on no isometric axis: two beeps, no object, the drawing unchanged;
// a chain that could not start waits for a new measure.
TEST_F(LinearDimensionFinishing, AnIsometricHorizontalSegmentIsRefused)
{
    prefs().fl_Grid_Isometric = true;
    for (const int64_t t : { 10, 31 }) {
        SCOPED_TRACE(t);
        const int64_t count = w->Dim_Liste;
        const int64_t beeps = ui->beepCount();
        place(t, { 0, 0 }, { 100, 0 }, { 40, 20 });
        EXPECT_EQ(ui->beepCount(), beeps + 2);
        EXPECT_EQ(w->Dim_Liste, count);
        EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(0, 0, 100, 0));
        EXPECT_FALSE(w->Fl_CoteM);
        EXPECT_EQ(undoCount(), undoStart);
    }
}

// The Edit palette, while its Window-menu entry is checked, shows the dimension's last object
// of the four, in the group that the four make; hidden, it only counts the group, showing none.
TEST_F(LinearDimensionFinishing, TheEditPaletteShowsTheDimensionOnlyWhenShown)
{
    for (const bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        app.Menus->WindowsEdit->setChecked(shown);
        place(10, { 0, 0 }, { 100, 50 }, { 40, 80 });
        EXPECT_EQ(w->NbSelected, 4);
        EXPECT_EQ(Module1::Palette_Edit->Label16.Text, shown ? QStringLiteral("1/1") : QStringLiteral("0/1"));
        if (shown) {
            EXPECT_EQ(Module1::Palette_Edit->Label15.Text, Translation::dc_AGroup());
        }
    }
    app.Menus->WindowsEdit->setChecked(false);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// The measure tool on an isometric grid makes nothing; with the Edit palette shown the drawing's
// scale stays as it was (no object was made whose scale it could take).
TEST_F(LinearDimensionFinishing, TheMeasureOnAnIsometricGridMakesNothing)
{
    prefs().fl_Grid_Isometric = true;
    prefs().echelle = 2.5;
    app.Menus->WindowsEdit->setChecked(true);
    const int64_t count = w->Dim_Liste;
    tool(35);
    drag(QPoint(100, 100), { QPoint(300, 200) });
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(prefs().echelle, 2.5);
    EXPECT_EQ(undoCount(), undoStart);
    app.Menus->WindowsEdit->setChecked(false);
}

// The measure tool from the tools palette: a drag measures 500 along the dragged line, with no
// extension lines, grouped; the dimension comes back from its file.
TEST_F(LinearDimensionFinishing, TheMeasureToolMeasuresAlongTheDraggedLine)
{
    choose(35);
    const int64_t count = w->Dim_Liste;
    drag(QPoint(100, 100), { QPoint(250, 300), QPoint(400, 500) });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    ASSERT_EQ(w->Dim_Liste, count + 2);
    EXPECT_EQ(dynamic_cast<Objet_String&>(made(1)).Texte, QStringLiteral("500"));
    EXPECT_TRUE(sameLines({ lineOf(2) }, { { 100, 100, 400, 500 } }));
    EXPECT_TRUE(made(1).isGrouped && made(2).isGrouped);
    EXPECT_EQ(undoCount(), undoStart + 1);
    vktest::ExpectSameAfterReopen(*w, *ui);
}

// A measure released where it began measures nothing: the measuring line goes and the arrow
// tool comes back.
TEST_F(LinearDimensionFinishing, AMeasureOfNoLengthIsAbandoned)
{
    const int64_t count = w->Dim_Liste;
    w->Add_Line(50, 50, 50.00005, 50, 1, 7, QString(), false, true, true, 100);
    place(35, { 0, 0 }, { 0, 0 }, { 50, 50 });
    EXPECT_EQ(w->Dim_Liste, count);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(undoCount(), undoStart);
    EXPECT_TRUE(userArrowsBack());
}

// The single dimension tool from the tools palette: the measured drag, then the placing click.
TEST_F(LinearDimensionFinishing, TheSingleDimensionToolDrawsADimensionThatComesBackFromItsFile)
{
    style().Cote_L2Fixed = false;
    style().Cote_L1 = 5;
    style().Cote_L3 = 3;
    choose(10);
    const int64_t count = w->Dim_Liste;
    drag(QPoint(100, 100), { QPoint(300, 150) });
    Module1::Time_Last_Clic = -1000;
    click(QPoint(140, 180));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    ASSERT_EQ(w->Dim_Liste, count + 4);
    EXPECT_EQ(dynamic_cast<Objet_String&>(made(1)).Texte, QStringLiteral("200"));
    EXPECT_TRUE(sameLines(linesFrom(2), { { 100, 180, 300, 180 }, { 100, 185, 100, 103 }, { 300, 185, 300, 153 } }));
    EXPECT_EQ(undoCount(), undoStart + 1);
    EXPECT_FALSE(w->Fl_CoteS);
    vktest::ExpectSameAfterReopen(*w, *ui);
}

// The drawing's style is its own copy of the application's: a later change of the default does
// not reach it, and the dash pattern's values come along while its name stays.
TEST_F(LinearDimensionFinishing, ADrawingsDimensionStyleIsItsOwnCopyOfTheDefault)
{
    Data_Cote& standard = *Module1::Gbl_Data_Cote;
    standard.Cote_L1 = 9;
    standard.Cote_Tolerance_String1 = QString();
    standard.Cote_AdText_R = QStringLiteral("r ");
    standard.Cote_Fleche->Type = 5;
    standard.mPointille->Affecte(vk::Array<double> { 6.0, 3.0 });
    style().mPointille->Name = QStringLiteral("own");
    style().Cote_Tolerance_String1 = QStringLiteral("+0.1");
    const TArrow* head = style().Cote_Fleche.get();
    const TPointille* pattern = style().mPointille.get();
    const auto dashes = [](const TPointille& p) {
        std::vector<double> out;
        for (int64_t i = 0; i < p.valeurs.Count(); ++i)
            out.push_back(p.valeurs(i));
        return out;
    };
    w->Init_Data_Cote();
    EXPECT_EQ(style().Cote_L1, 9);
    EXPECT_EQ(style().Cote_Tolerance_String1, QString());
    EXPECT_EQ(style().Cote_AdText_R, QStringLiteral("r "));
    EXPECT_EQ(style().Cote_Fleche->Type, 5);
    EXPECT_EQ(dashes(*style().mPointille), (std::vector<double> { 6.0, 3.0 }));
    EXPECT_EQ(style().mPointille->Name, QStringLiteral("own"));
    EXPECT_EQ(style().Cote_Fleche.get(), head);
    EXPECT_EQ(style().mPointille.get(), pattern);

    standard.Cote_Fleche->Type = 6;
    standard.mPointille->Affecte(vk::Array<double> { 1.0, 1.0 });
    EXPECT_EQ(style().Cote_Fleche->Type, 5);
    EXPECT_EQ(dashes(*style().mPointille), (std::vector<double> { 6.0, 3.0 }));

    // A new drawing takes the default's dash pattern too.
    vk::Ref<WDessin> other = Module1::New_Dessin(true, true);
    EXPECT_EQ(dashes(*other->w_Data_Cote->mPointille), (std::vector<double> { 1.0, 1.0 }));
    EXPECT_EQ(other->w_Data_Cote->Cote_Fleche->Type, 6);
    other->Fl_Fichiermodifie = false;
    other->close();
}

} // namespace
