// The click that finishes an angular dimension: the angle's text in each unit and format, the
// extension lines toward segments the arc does not reach, the filing, the group and the undo
// state, and an error part-way that leaves no object outside the layers.

#include "drawing/LayerListCheck.h"
#include "drawing/dimensions/DimensionToolsFixture.h"

#include "geometry/core/Geometrie_State.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"

#include <cmath>

namespace {

constexpr double Radian = 57.29577951308232;

class AngularDimensionFinish : public DimensionTools {
protected:
    AngularDimensionFinish()
    {
        style().Cote_L1 = 5;
        style().Cote_L2 = 8;
        style().Cote_L3 = 3;
        style().Cote_L2Fixed = false;
        style().Cote_Flag_nozero = false;
        tool(32);
    }
    // The measured segments as the angular tool leaves them, and its pending arc about (50, 50).
    void pending(double radius, double start, double sweep, QLineF first, QLineF second)
    {
        Geometrie::X_Sommet_CoteAng = 50;
        Geometrie::Y_Sommet_CoteAng = 50;
        Geometrie::X1_CoteAng = first.x1();
        Geometrie::Y1_CoteAng = first.y1();
        Geometrie::X2_CoteAng = first.x2();
        Geometrie::Y2_CoteAng = first.y2();
        Geometrie::X3_CoteAng = second.x1();
        Geometrie::Y3_CoteAng = second.y1();
        Geometrie::X4_CoteAng = second.x2();
        Geometrie::Y4_CoteAng = second.y2();
        w->Add_Arc(50, 50, radius, radius, start, sweep, 1, 7, QString(), 0, QString(), false, false, true, true,
            100, 100);
        w->Fl_Cote_Angulaire = true;
    }
    // A dimension whose arc ends lie on the segments (rays from the vertex through them): the
    // group is the arc and the text; the text.
    QString angleText(double sweep)
    {
        const auto ray = [](double degrees) {
            return QLineF(50, 50, 50 + 100 * std::cos(degrees / Radian), 50 + 100 * std::sin(degrees / Radian));
        };
        const int64_t before = w->Dim_Liste;
        pending(30, 10, sweep, ray(10), ray(10 + sweep));
        w->Fini_Cote_Angulaire();
        EXPECT_EQ(w->Dim_Liste, before + 2);
        return text(w->Dim_Liste).Texte;
    }
    Objet_String& text(int64_t i) { return dynamic_cast<Objet_String&>(*w->Liste_Objet(i)); }
    Objet_Line& line(int64_t i) { return dynamic_cast<Objet_Line&>(*w->Liste_Objet(i)); }
    vktest::DimensionUnits units;
};

} // namespace

TEST_F(AngularDimensionFinish, TheAngleIsWrittenInTheStylesUnitAndFormat)
{
    const struct {
        int64_t unit, decimals;
        bool mark, noZero;
        double sweep;
        const char* text;
    } cases[] = {
        { 2, 2, true, false, 90, "90.00°" },
        { 2, 2, true, false, -90, "90.00°" }, // clockwise reads the same
        { 2, 2, true, true, 45, "45°" },
        { 3, 0, true, false, 90, "100g" },
        { 1, 4, true, false, 180, "3.1416r" },
        { 1, 4, false, false, 180, "3.1416" },
        { 4, 1, true, false, 45, "45.0" }, // no unit known: degrees, no mark
        { 2, 7, false, false, 29.9999, "30° 0'" }, // the minutes carry
        { 2, 7, false, false, 30.5, "30° 30'" },
        { 2, 8, false, false, 10 + 59.0 / 60 + 59.9999 / 3600, "11° 0' 0\"" }, // both carry
        { 2, 8, true, false, 12.5125, "12° 30' 45\"" },
        { 3, 7, false, false, 45, "50° 0'" }, // the minute form works on the unit's value
        // An angle that is no number (a damaged object) shows no text, and no mark.
        { 2, 2, true, false, std::nan(""), "" },
        { 1, 4, true, false, INFINITY, "" },
        { 2, 7, false, false, std::nan(""), "" },
        { 2, 8, true, false, -INFINITY, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        style().Angle_Unite = c.unit;
        style().Angle_Nb_virgule = c.decimals;
        style().Angle_AfficheU = c.mark;
        style().Cote_Flag_nozero = c.noZero;
        EXPECT_EQ(angleText(c.sweep), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// An arc that ends beside its segments gets an extension line toward each: from L1 beyond the
// arc to L3 short of the nearer end, or L2 long when that length is fixed. The whole is filed in
// the active layer, selected, grouped, with one undo state, and the text stands on a white box
// at the middle of the arc.
TEST_F(AngularDimensionFinish, ExtensionLinesReachTowardSegmentsTheArcMisses)
{
    for (const bool fixed : { false, true }) {
        SCOPED_TRACE(fixed);
        style().Cote_L2Fixed = fixed;
        w->Deselect_All(false);
        const int64_t before = w->Dim_Liste;
        const int64_t undo = undoCount();
        pending(40, 0, -90, { 50, 50, 70, 50 }, { 50, 50, 50, 30 });
        w->Fini_Cote_Angulaire();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        ASSERT_EQ(w->Dim_Liste, before + 4);
        EXPECT_FALSE(w->Fl_Cote_Angulaire);
        const double reach = fixed ? 8 : 17;
        const QLineF first(line(before + 2).LPointsX(0), line(before + 2).LPointsY(0), line(before + 2).LPointsX(1),
            line(before + 2).LPointsY(1));
        const QLineF second(line(before + 3).LPointsX(0), line(before + 3).LPointsY(0),
            line(before + 3).LPointsX(1), line(before + 3).LPointsY(1));
        EXPECT_TRUE(sameLines({ first, second }, { { 95, 50, 90 - reach, 50 }, { 50, 5, 50, 10 + reach } }, 1e-9));
        EXPECT_EQ(line(before + 2).Ep_Trait, style().Cote_LineSize);
        EXPECT_FALSE(line(before + 2).FlecheD);

        const Objet_String& value = text(before + 4);
        EXPECT_TRUE(value.isRempli);
        EXPECT_EQ(value.Texte, QStringLiteral("90.0000°"));
        // The middle of the arc, at -45 degrees.
        EXPECT_NEAR((value.Min_x + value.Max_x) / 2, 50 + 40 * std::cos(-45 / Radian), 0.5);

        EXPECT_EQ(w->NbSelected, 4);
        const int64_t group = w->Liste_Objet(before + 1)->LastGroupNumber();
        for (int64_t i = before + 1; i <= before + 4; ++i) {
            EXPECT_TRUE(w->Liste_Objet(i)->isSelected) << i;
            EXPECT_EQ(w->Liste_Objet(i)->LastGroupNumber(), group) << i;
        }
        EXPECT_EQ(undoCount(), undo + 1);
        EXPECT_TRUE(vktest::ListeEnOrdre(*w));
        EXPECT_EQ(Geometrie::X_Inter1, 50);
        EXPECT_EQ(currentTool(), 32);
    }
}

TEST_F(AngularDimensionFinish, TheArrowToolComesBackWhenThePreferencesAskForIt)
{
    Module1::Fl_BackToArrow = true;
    Module1::Fl_Action_En_Cours = true;
    angleText(90);
    EXPECT_EQ(currentTool(), 0);
    EXPECT_FALSE(Module1::Fl_Action_En_Cours);
    Module1::Fl_BackToArrow = false;
}

// An error part-way is reported under the step's name, and what was made is filed all the same.
TEST_F(AngularDimensionFinish, AnErrorLeavesNoObjectOutsideTheLayers)
{
    pending(40, 0, -90, { 50, 50, 70, 50 }, { 50, 50, 50, 30 });
    const vk::Ref<Attribut_Palette> palette = Module1::Palette_Attributs;
    Module1::Palette_Attributs = nullptr;
    w->Fini_Cote_Angulaire();
    Module1::Palette_Attributs = palette;
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:Fini_Cote_Angulaire") });
    EXPECT_FALSE(w->Fl_Cote_Angulaire);
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_TRUE(vktest::ListeEnOrdre(*w));
}
