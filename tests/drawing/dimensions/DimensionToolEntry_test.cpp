// The dimension tools as a user reaches them: the tools palette's button, a press, a drag and a
// release on the canvas, the preview painted while the tool waits, and the placing click. The
// angular dimension is followed to the saved and reopened file.

#include "drawing/dimensions/DimensionToolsFixture.h"

#include "drawing/file/Module1_FileOpen.h"
#include "geometry/core/Geometrie_State.h"
#include "model/arcs/Objet_Arc.h"
#include "model/texts/Objet_String.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

class DimensionToolEntry : public DimensionTools {
protected:
    DimensionToolEntry()
    {
        w->w_Data_Prefs->fl_Rulers = false;
        w->w_mode_display = 1;
    }
    // Presses the tool's button in the tools palette, as the user does.
    void choose(int64_t t)
    {
        QTest::mouseClick(&Module1::Palette_Outils->Tools(t), Qt::LeftButton, {}, QPoint(14, 12));
    }
    // A pointer move with no button held.
    void hover(QPoint p) { move(p, Qt::NoModifier, false); }
    QImage surface() const { return w->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether a pixel of the square of side 3 around p has that colour.
    static bool inkAround(const QImage& image, QPoint p, QRgb colour)
    {
        for (int y = p.y() - 1; y <= p.y() + 1; ++y)
            for (int x = p.x() - 1; x <= p.x() + 1; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    }
    bool anyFlag() const { return w->Fl_CoteS || w->Fl_CoteM || w->Fl_Cote_Angulaire; }
};

} // namespace

// A press and a release on the same point measure nothing: the guide line goes, nothing stays
// selected and the arrow tool comes back.
TEST_F(DimensionToolEntry, AClickWithoutADragFallsBackToTheArrow)
{
    fileLine(300, 300, 400, 300);
    for (const int64_t t : { 10, 31, 32 }) {
        choose(t);
        ASSERT_EQ(currentTool(), t);
        const int64_t count = w->Dim_Liste;
        click(QPoint(200, 200));
        EXPECT_EQ(w->Dim_Liste, count) << t;
        EXPECT_EQ(w->NbSelected, 0) << t;
        EXPECT_EQ(w->Liste_Selected.LastIndex(), 0) << t;
        EXPECT_EQ(currentTool(), 0) << t;
        EXPECT_FALSE(anyFlag()) << t;
    }
    EXPECT_EQ(ui->beepCount(), 0);
}

// A drag gives the two measured points and the waiting flags of the tool; the canvas then
// paints the preview at the pointer, black, or white in dark mode; the placing click ends the wait.
TEST_F(DimensionToolEntry, ADragWaitsForThePlacingClickWithAPreview)
{
    choose(10);
    drag(QPoint(50, 50), { QPoint(150, 100) });
    EXPECT_TRUE(w->Fl_CoteS);
    EXPECT_FALSE(w->Fl_CoteM);
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(50, 50, 150, 100));
    EXPECT_EQ(w->Dim_Liste, 0) << "the guide line is gone";
    EXPECT_EQ(currentTool(), 10);

    // Below the two points: a horizontal dimension line at the pointer's height, its extension
    // lines passing it by 5 and reaching 15 back (the default style).
    hover(QPoint(90, 130));
    QImage light = surface();
    EXPECT_TRUE(inkAround(light, QPoint(100, 130), qRgb(0, 0, 0)));
    EXPECT_TRUE(inkAround(light, QPoint(150, 120), qRgb(0, 0, 0)));
    EXPECT_FALSE(inkAround(light, QPoint(150, 108), qRgb(0, 0, 0)));
    w->w_mode_display = 2;
    QImage dark = surface();
    EXPECT_TRUE(inkAround(dark, QPoint(100, 130), qRgb(255, 255, 255)));
    w->w_mode_display = 1;

    click(QPoint(90, 130));
    EXPECT_FALSE(w->Fl_CoteS);
    EXPECT_EQ(w->Dim_Liste, 4) << "the dimension's text, line and two extension lines";

    // The multiple dimension waits for its first dimension as a single one, then for the chain.
    choose(31);
    drag(QPoint(50, 50), { QPoint(150, 50) });
    EXPECT_TRUE(w->Fl_CoteS);
    EXPECT_TRUE(w->Fl_CoteM);
    click(QPoint(100, 80));
    EXPECT_FALSE(w->Fl_CoteS);
    ASSERT_TRUE(w->Fl_CoteM);
    // The next link: the chain's line (the first dimension's, at the height of its placing
    // click) continued to the pointer, and its extension line there.
    hover(QPoint(200, 80));
    const QImage chain = surface();
    EXPECT_TRUE(inkAround(chain, QPoint(175, 80), qRgb(0, 0, 0)));
    EXPECT_TRUE(inkAround(chain, QPoint(200, 90), qRgb(0, 0, 0)));
    EXPECT_FALSE(inkAround(chain, QPoint(200, 60), qRgb(0, 0, 0)));
}

// Called while a linear dimension waits, the entry changes nothing; a drag of the angular tool
// that ends on nothing only takes the guide line away, silently, and the tool stays.
TEST_F(DimensionToolEntry, TheEntryLeavesAWaitingDimensionAndEmptyReleasesAlone)
{
    fileLine(300, 300, 400, 300);
    w->Add_Line(10, 10, 20, 20, 0.0001, 7, QString(), false, false, false, 100);
    w->Fl_CoteS = true;
    setClicks(1, 2, 3, 4);
    w->DoToolCotation();
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(1, 2, 3, 4));
    w->Fl_CoteS = false;
    w->Dim_Liste = 1;
    w->Liste_Objet.ResizeTo(1);

    // Without a guide line (its creation failed) the user's last object is not taken for one.
    tool(10);
    w->DoToolCotation();
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(WDessinDimensionsProbe::clicks(*w), QLineF(1, 2, 3, 4));

    choose(32);
    drag(QPoint(50, 50), { QPoint(120, 200) });
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(anyFlag());
    EXPECT_EQ(currentTool(), 32);
    EXPECT_EQ(ui->beepCount(), 0);

    // Along one side of a rectangle there is no angle: two beeps, no arc, the tool stays.
    w->Add_Rect(100, 100, 200, 160, 1, 7, 0, false, 100, 100);
    fileLast();
    drag(QPoint(130, 100), { QPoint(150, 100), QPoint(170, 100) });
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_FALSE(w->Fl_Cote_Angulaire);
    EXPECT_EQ(currentTool(), 32);
}

// The angular dimension from the tools palette: press on one line, release on the other, the arc
// follows the pointer, the placing click ends it, and the arc comes back from the saved file.
TEST_F(DimensionToolEntry, AnAngularDimensionIsDrawnSavedAndReopened)
{
    style().Angle_Nb_virgule = 0;
    style().Angle_AfficheU = true;
    fileLine(0, 50, 100, 50);
    fileLine(50, 0, 50, 100);
    choose(32);
    drag(QPoint(80, 50), { QPoint(60, 40), QPoint(50, 20) });
    ASSERT_TRUE(w->Fl_Cote_Angulaire) << errors.join(u' ').toStdString();
    ASSERT_EQ(w->Dim_Liste, 3);
    auto arc = std::dynamic_pointer_cast<Objet_Arc>(w->Liste_Objet(3));
    ASSERT_TRUE(arc);
    EXPECT_NEAR(Geometrie::Angle1_CoteAng, 0, 1e-9);
    EXPECT_NEAR(Geometrie::Angle2_CoteAng, 270, 1e-9);
    EXPECT_NEAR(arc->LPointsX(1), 30, 1e-9);

    hover(QPoint(70, 30));
    surface();
    EXPECT_NEAR(arc->LPointsX(2), -90, 1e-9);
    EXPECT_NEAR(arc->LPointsX(1), 28.2842712, 1e-6);

    const int64_t undo = undoCount();
    click(QPoint(70, 30));
    EXPECT_FALSE(w->Fl_Cote_Angulaire);
    // Both ends of the arc lie on the lines: the dimension is the arc and its text, grouped.
    ASSERT_EQ(w->Dim_Liste, 4);
    EXPECT_EQ(dynamic_cast<Objet_String&>(*w->Liste_Objet(4)).Texte, QStringLiteral("90°"));
    EXPECT_EQ(w->Liste_Objet(3)->LastGroupNumber(), w->Liste_Objet(4)->LastGroupNumber());
    EXPECT_EQ(undoCount(), undo + 1);

    vk::Ref<WDessin> back = saveAndReopen(QStringLiteral("angle.vrkd"));
    ASSERT_TRUE(back) << errors.join(u' ').toStdString();
    ASSERT_EQ(back->Dim_Liste, 4);
    EXPECT_EQ(dynamic_cast<Objet_String&>(*back->Liste_Objet(4)).Texte, QStringLiteral("90°"));
    EXPECT_EQ(back->Liste_Objet(3)->Num_Group.Count(), 1);
    auto reopened = std::dynamic_pointer_cast<Objet_Arc>(back->Liste_Objet(3));
    ASSERT_TRUE(reopened);
    EXPECT_DOUBLE_EQ(reopened->LPointsX(0), 50);
    EXPECT_DOUBLE_EQ(reopened->LPointsY(0), 50);
    EXPECT_NEAR(reopened->LPointsX(1), 28.2842712, 1e-6);
    EXPECT_NEAR(reopened->LPointsX(2), -90, 1e-9);
    ASSERT_TRUE(reopened->FlecheD());
    EXPECT_EQ(reopened->FlecheD()->Type, style().Cote_Fleche->Type);
    back->Fl_Fichiermodifie = false;
    back->close();
    Module1::Dernier_Dessin = nullptr;
    Module1::Dessin_Courant = w;
}

// A press on an arc sets the angular dimension up at once; the release places it.
TEST_F(DimensionToolEntry, APressOnAnArcMeasuresItAtOnce)
{
    w->Add_Arc(100, 100, 40, 40, 0, 90, 1, 7, QString(), 0, QString(), false, false, false, false, 100, 100);
    fileLast();
    Module1::Fl_Attir_Extremite = true;
    choose(32);
    press(QPoint(140, 100));
    EXPECT_TRUE(w->Fl_Cote_Angulaire) << errors.join(u' ').toStdString();
    EXPECT_EQ(w->Dim_Liste, 2);
    release(QPoint(140, 100));
    EXPECT_FALSE(w->Fl_Cote_Angulaire);
    Module1::Fl_Attir_Extremite = false;
}
