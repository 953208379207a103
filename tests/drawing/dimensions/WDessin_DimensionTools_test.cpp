// The dimension tools as a user reaches them: the tools palette's button, presses on the canvas
// of a real window (a double click ends a chain); the dimension is one group behind the active
// layer's objects and one undo state, and comes back the same when the drawing is saved and
// opened again.

#include "drawing/LayerListCheck.h"
#include "drawing/ToolsFixture.h"
#include "drawing/dimensions/DimensionsTestSupport.h"
#include "drawing/dimensions/ReopenCheck.h"

#include "model/layers/Layer.h"
#include "model/segments/Objet_Line.h"
#include "model/settings/Data_Cote.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"

#include <QLineF>
#include <QtTest/QTest>

namespace {

class DimensionTools : public ToolsFixture {
protected:
    // The user waits before the next press, which is then no double click.
    static void pause() { Module1::Time_Last_Clic = -1000; }

    // The multiple dimension tool from its button, the measured stroke, then the placing click
    // of the chain's first dimension: a horizontal dimension of 200 whose line from (100, 150)
    // to (300, 150) the chain goes on from.
    void startChain()
    {
        Data_Cote& style = *w->w_Data_Cote;
        style.Cote_Unite = -1;
        style.Cote_Flag_nozero = true;
        style.Cote_L2Fixed = true;
        style.Cote_TextFont = QStringLiteral("DejaVu Sans");
        // The drawing's scale, which a deselection takes again from the active layer.
        w->w_Data_Prefs->echelle = 1;
        w->Tab_Layers(w->Actif_Layer)->Scale = 1;
        w->Reset_UndoData();

        Tools_Palette& palette = *Module1::Palette_Outils;
        palette.resize(140, 265);
        palette.show();
        QTest::mouseClick(&palette.Tools(31), Qt::LeftButton);
        ASSERT_EQ(currentTool(), 31);

        drag(QPoint(100, 100), { QPoint(300, 100) });
        pause();
        click(QPoint(200, 150));
        ASSERT_TRUE(w->Fl_CoteM);
        ASSERT_EQ(WDessinDimensionsProbe::farEnd(*w), QPointF(100, 150));
        ASSERT_EQ(WDessinDimensionsProbe::attachEnd(*w), QPointF(300, 150));
    }
    QString texte(int64_t i) { return dynamic_cast<Objet_String&>(*w->Liste_Objet(i)).Texte; }
    // The value texts after the object `from`, in the list's order.
    QStringList values(int64_t from)
    {
        QStringList found;
        for (int64_t i = from + 1; i <= w->Dim_Liste; ++i)
            if (const auto* text = dynamic_cast<const Objet_String*>(w->Liste_Objet(i).get()))
                found << text->Texte;
        return found;
    }

    vktest::DimensionUnits units;
};

TEST_F(DimensionTools, AChainOfDimensionsIsDrawnGroupedAndComesBackFromItsFile)
{
    ASSERT_NO_FATAL_FAILURE(startChain());
    const Data_Cote& style = *w->w_Data_Cote;
    const int64_t first = w->Dim_Liste - 3;
    const int64_t undo = undoCount();
    const int64_t before = w->Dim_Liste;

    pause();
    click(QPoint(400, 180));
    pause();
    // A double click on the last point: its first press adds the last dimension, its second
    // ends the chain.
    click(QPoint(450, 120));
    click(QPoint(450, 120));
    EXPECT_FALSE(w->Fl_CoteM);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();

    ASSERT_EQ(w->Dim_Liste, before + 6);
    EXPECT_EQ(texte(before + 1), QStringLiteral("100"));
    EXPECT_EQ(texte(before + 4), QStringLiteral("50"));
    const auto& second = dynamic_cast<Objet_Line&>(*w->Liste_Objet(before + 5));
    EXPECT_EQ(second.LPointsX(0), 400);
    EXPECT_EQ(second.LPointsX(1), 450);
    EXPECT_EQ(second.LPointsY(0), 150);
    EXPECT_EQ(second.FlecheF->Type, style.Cote_Fleche->Type);
    // One group, filed in the active layer, one undo state.
    // The first dimension's text, line and two extension lines belong to the chain's group.
    EXPECT_EQ(texte(before - 3), QStringLiteral("200"));
    const vk::Array<int64_t> group = w->Liste_Objet(first)->Num_Group;
    ASSERT_GE(group.Count(), 1);
    for (int64_t i = first; i <= w->Dim_Liste; ++i)
        EXPECT_EQ(w->Liste_Objet(i)->Num_Group(0), group(0)) << "object " << i;
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    EXPECT_EQ(undoCount(), undo + 1);

    vktest::ExpectSameAfterReopen(*w, *ui);
}

// A press on exactly the point of the press before ends the chain as a double click does,
// however long the user waited: the chain is grouped and gets no dimension of length 0. The
// press before is the last link's, or the one that placed the first dimension.
TEST_F(DimensionTools, APressOnThePointOfThePressBeforeEndsTheChain)
{
    struct Case {
        const char* name;
        std::vector<QPoint> links;
        QStringList values;
    };
    const Case cases[] = {
        { "after the first dimension", {}, { QStringLiteral("200") } },
        { "after a link", { QPoint(400, 180) }, { QStringLiteral("200"), QStringLiteral("100") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t start = w->Dim_Liste;
        ASSERT_NO_FATAL_FAILURE(startChain());
        QPoint previous(200, 150);
        for (const QPoint& p : c.links) {
            pause();
            click(p);
            previous = p;
        }
        const int64_t count = w->Dim_Liste;
        pause();
        click(previous);
        EXPECT_FALSE(w->Fl_CoteM);
        EXPECT_EQ(w->Dim_Liste, count);
        EXPECT_EQ(values(start), c.values);
        ASSERT_GE(w->Liste_Objet(start + 1)->Num_Group.Count(), 1);
        const int64_t group = w->Liste_Objet(start + 1)->Num_Group(0);
        for (int64_t i = start + 1; i <= w->Dim_Liste; ++i)
            EXPECT_EQ(w->Liste_Objet(i)->Num_Group(0), group) << "object " << i;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    }
}

// The diameter tool, with the active layer below another: the press on the circle's outline and
// the release outside it make the diameter with its two heads, the leader, the shoulder and the
// text, filed after the active layer's own objects and before the next layer's.
TEST_F(DimensionTools, ALeaderDiameterGoesBehindTheActiveLayerAndComesBackFromItsFile)
{
    layers({ 1, 1 }, 0);
    w->w_mode_display = 1;
    Data_Cote& style = *w->w_Data_Cote;
    style.Cote_Unite = -1;
    style.Cote_Flag_nozero = true;
    style.Cote_L4 = 10;
    style.Cote_TextFont = QStringLiteral("DejaVu Sans");
    w->w_Data_Prefs->echelle = 1;
    w->Add_Oval(0, 0, 100, 100, 1, 7, 0, false, 100, 100);
    w->Hierarchise_Objets(w->Dim_Liste);
    const std::shared_ptr<Objet_Dessin> upper = w->Liste_Objet(3);
    ASSERT_EQ(upper->Num_Layer, 1);
    w->Reset_UndoData();
    const int64_t undo = undoCount();

    QTest::mouseClick(&Module1::Palette_Outils->Tools(37), Qt::LeftButton, {}, QPoint(14, 12));
    ASSERT_EQ(currentTool(), 37);
    drag(QPoint(100, 50), { QPoint(150, 50), QPoint(200, 50) });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();

    // The circle's layer holds its rectangle, the circle and the four new objects.
    ASSERT_EQ(w->Dim_Liste, 7);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 6);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 7);
    EXPECT_EQ(w->Liste_Objet(7), upper);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
    const auto& diameter = dynamic_cast<Objet_Line&>(*w->Liste_Objet(3));
    EXPECT_EQ(QLineF(diameter.LPointsX(0), diameter.LPointsY(0), diameter.LPointsX(1), diameter.LPointsY(1)),
        QLineF(0, 50, 100, 50));
    ASSERT_TRUE(diameter.FlecheD);
    ASSERT_TRUE(diameter.FlecheF);
    EXPECT_EQ(diameter.FlecheD->Type, style.Cote_Fleche->Type);
    EXPECT_EQ(diameter.FlecheF->Type, style.Cote_Fleche->Type);
    EXPECT_EQ(dynamic_cast<Objet_String&>(*w->Liste_Objet(6)).Texte, QStringLiteral("D = 100"));
    for (int64_t i = 3; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->Liste_Objet(i)->Num_Layer, 0);
        ASSERT_EQ(w->Liste_Objet(i)->Num_Group.Count(), 1);
        EXPECT_EQ(w->Liste_Objet(i)->Num_Group(0), w->Nb_groupe);
    }
    EXPECT_EQ(undoCount(), undo + 1);

    vktest::ExpectSameAfterReopen(*w, *ui);
}

} // namespace
