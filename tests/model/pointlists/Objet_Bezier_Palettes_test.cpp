// The Bezier path in the edit palette: the anchor shown, its values, and the typed values read
// back into the anchor and its handles.

#include "model/ModelTestSupport.h"
#include "model/PaletteTestSupport.h"
#include "model/pointlists/Objet_Bezier_TestSupport.h"

#include "common/Module1_Globals.h"
#include "common/Module1_Units.h"
#include "drawing/WDessin.h"
#include "palettes/edit/Edit_Palette.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using palettetest::edit;

using beziertest::bezier;
using modeltest::valeurs;

// Anchor 1 at (10, 20) with handles 10 before and 20 after it along X; anchor 2 at (100, 60)
// with handles (100, 40) and (100, 90).
vk::Ref<Objet_Bezier> deuxAncres()
{
    auto b = bezier({ { 0, 20 }, { 10, 20 }, { 30, 20 }, { 100, 40 }, { 100, 60 }, { 100, 90 } });
    b->CalculCubicBezier();
    b->Min_Max();
    return b;
}

class BezierPalettes : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        palettetest::installe();
    }
    void TearDown() override
    {
        palettetest::retire();
        ObjetTest::TearDown();
    }

    // Shows the path in drawing units (pixels at scale 1), 2 decimals, angles in degrees.
    static double montre(const vk::Ref<Objet_Bezier>& b, bool invertedY = false, double unit = -1)
    {
        return b->Affiche_Donnees(unit, 2, 2, 0, 0, invertedY);
    }

    // Types the texts into EditField1 to EditField5 and applies them in drawing units.
    void tape(const vk::Ref<Objet_Bezier>& b, const QStringList& texts, bool invertedY = false)
    {
        palettetest::tape({ &edit().EditField1, &edit().EditField2, &edit().EditField3, &edit().EditField4,
                              &edit().EditField5 },
            texts, [&] { b->Lit_Data_EditPalet(1.0, 1.0, 0, 0, invertedY, -1); });
    }

    static void expectEntry(const Objet_Bezier& b, int64_t i, double x, double y)
    {
        EXPECT_NEAR(b.mPtsX(i), x, 1e-9) << i;
        EXPECT_NEAR(b.mPtsY(i), y, 1e-9) << i;
    }
};

// ---- Display

TEST_F(BezierPalettes, AFirstDisplayShowsAnchorOneWithTheRowsOfAPath)
{
    edit().SegmentEdit = 4;
    edit().EditField3.Visible = false;
    edit().EditField6.Visible = true;
    edit().BevelButton1.Visible = true;
    auto b = deuxAncres();
    b->Ech_Obj = 1;
    EXPECT_EQ(montre(b), 1.0);
    EXPECT_EQ(edit().SegmentEdit, 1);
    EXPECT_EQ(edit().PolyEdit.get(), b.get());
    EXPECT_EQ(edit().Type_LastObject, 5);
    EXPECT_EQ((QStringList { edit().Label1.Text, edit().Label2.Text, edit().Label3.Text, edit().Label4.Text,
                  edit().Label5.Text, edit().Label24.Text, edit().Label25.Text, edit().Label27.Text }),
        (QStringList { "x1 =", "y1 =", "l1 =", "l2 =", "A =", "L =", "S =", "P =" }));
    EXPECT_EQ(edit().Label15.Text, QString::fromUtf8("Bézier"));
    EXPECT_TRUE(edit().EditField3.Visible);
    EXPECT_FALSE(edit().EditField6.Visible);
    EXPECT_FALSE(edit().BevelButton1.Visible);
    EXPECT_TRUE(edit().UpDownArrows1.Visible);
    EXPECT_EQ((QStringList { edit().Label8.Text, edit().Label9.Text, edit().Label10.Text, edit().Label11.Text,
                  edit().Label12.Text }),
        (QStringList { "10.00", "20.00", "10.00", "20.00", "0.00" }));

    // A click on the incoming handle of anchor 2 shows anchor 2; the tangent points down the
    // screen (90 degrees), or up (270) with the Y axis inverted, where y shows negated.
    edit().SegmentEdit = 3;
    montre(b);
    EXPECT_EQ(edit().SegmentEdit, 3);
    EXPECT_EQ((QStringList { edit().Label1.Text, edit().Label2.Text }), (QStringList { "x2 =", "y2 =" }));
    EXPECT_EQ((QStringList { edit().Label8.Text, edit().Label9.Text, edit().Label10.Text, edit().Label11.Text,
                  edit().Label12.Text }),
        (QStringList { "100.00", "60.00", "20.00", "30.00", "90.00" }));
    montre(b, true);
    EXPECT_EQ(edit().Label9.Text, QStringLiteral("-60.00"));
    EXPECT_EQ(edit().Label12.Text, QStringLiteral("270.00"));

    // An index beyond the handles that can be grabbed shows anchor 1 again.
    for (int64_t index : { 0, 5, 42 }) {
        edit().SegmentEdit = index;
        montre(b);
        EXPECT_EQ(edit().Label1.Text, QStringLiteral("x1 =")) << index;
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

TEST_F(BezierPalettes, AreasInSquareInchesAndNoneForLongPaths)
{
    // A square of one inch side, its handles on its corners.
    auto square = bezier({});
    for (const QPointF& p :
        { QPointF(0, 0), QPointF(72, 0), QPointF(72, 72), QPointF(0, 72), QPointF(0, 0) }) {
        for (int k = 0; k < 3; ++k) {
            square->mPtsX.Append(p.x());
            square->mPtsY.Append(p.y());
        }
    }
    square->CalculCubicBezier();
    const double squareMetres = square->Surface_Objet(1 / palettetest::Metre);
    montre(square, false, -5);
    EXPECT_EQ(edit().Label18.Text, Module1::rtoa(1550.0031000062 * squareMetres, 2, false));
    EXPECT_EQ(edit().Label18.Text, QStringLiteral("1.00"));

    // 34 segments: 1021 samples.
    auto longPath = bezier({});
    for (int k = 0; k <= 34; ++k) {
        for (int j = 0; j < 3; ++j) {
            longPath->mPtsX.Append(10.0 * k);
            longPath->mPtsY.Append(k % 2 ? 10.0 : 0.0);
        }
    }
    longPath->CalculCubicBezier();
    montre(longPath);
    EXPECT_TRUE(edit().Label18.Text.isEmpty()) << "no area";
    EXPECT_FALSE(edit().Label17.Text.isEmpty());
    EXPECT_NE(edit().Label17.Text, edit().Label18.Text);
}

TEST_F(BezierPalettes, APathWithoutATripleIsReportedAfterItsCaptions)
{
    auto b = bezier({ { 1, 2 } });
    edit().Label8.Text = QStringLiteral("old");
    b->Ech_Obj = 3;
    EXPECT_EQ(montre(b), 3.0);
    EXPECT_EQ(edit().Label1.Text, QStringLiteral("x1 ="));
    EXPECT_EQ(edit().Label8.Text, QStringLiteral("old"));
    tape(b, { "5" });
    EXPECT_EQ(valeurs(b->mPtsX), std::vector<double> { 1 });
    EXPECT_EQ(tags, (QStringList { "Objet_Bezier:Affiche_Donnees", "Objet_Bezier:Lit_Data_EditPalet" }));
}

// ---- Typed values

TEST_F(BezierPalettes, APositionMovesTheAnchorWithItsHandles)
{
    auto b = deuxAncres();
    edit().SegmentEdit = 4;
    tape(b, { "110", "" });
    expectEntry(*b, 3, 110, 40);
    expectEntry(*b, 4, 110, 60);
    expectEntry(*b, 5, 110, 90);
    EXPECT_EQ(b->LPointsX(30), 110); // resampled

    // With the Y axis up, y is typed as shown: 10 keeps the anchor 10 above, +5 moves it up.
    auto up = bezier({ { 0, -10 }, { 10, -10 }, { 20, -10 }, { 30, 0 }, { 40, 0 }, { 50, 0 } });
    edit().SegmentEdit = 1;
    tape(up, { "", "10" }, true);
    expectEntry(*up, 1, 10, -10);
    tape(up, { "", "+5" }, true);
    expectEntry(*up, 0, 0, -15);
    expectEntry(*up, 1, 10, -15);
    expectEntry(*up, 2, 20, -15);

    // An entry that means nothing leaves the value alone.
    tape(up, { "abc", "" });
    expectEntry(*up, 1, 10, -15);
}

TEST_F(BezierPalettes, HandleLengthsAndTheDirection)
{
    // Handles not in line: the typed length lays each along the line from the incoming to the
    // outgoing handle, through the anchor.
    auto b = bezier({ { 0, 0 }, { 10, 10 }, { 10, 30 }, { 50, 50 }, { 60, 60 }, { 70, 70 } });
    edit().SegmentEdit = 1;
    const double a0 = std::atan2(30.0, 10.0);
    tape(b, { "", "", "5", "" });
    expectEntry(*b, 0, 10 - 5 * std::cos(a0), 10 - 5 * std::sin(a0));
    expectEntry(*b, 2, 10, 30);
    tape(b, { "", "", "", "0" });
    expectEntry(*b, 2, 10, 10);

    // Both handles on the anchor: the direction is 0.
    auto c = bezier({ { 10, 10 }, { 10, 10 }, { 10, 10 }, { 50, 50 }, { 60, 60 }, { 70, 70 } });
    tape(c, { "", "", "4", "6" });
    expectEntry(*c, 0, 6, 10);
    expectEntry(*c, 2, 16, 10);

    // A direction with a length in the same entry: the handles turn at their new lengths.
    tape(c, { "", "", "8", "", "90" });
    expectEntry(*c, 0, 10, 2);
    expectEntry(*c, 2, 10, 16);
    // Relative to the shown direction, in degrees.
    tape(c, { "", "", "", "", "+90" });
    expectEntry(*c, 0, 18, 10);
    expectEntry(*c, 2, 4, 10);
}

TEST_F(BezierPalettes, AScaleIsTakenOnlyWhenItIsAUsableNumber)
{
    auto b = deuxAncres();
    b->Ech_Obj = 2;
    edit().Fl_Echelle_Change = true;
    for (const char* text : { "0", "abc", "-3" }) {
        edit().EditField8.Text = QString::fromLatin1(text);
        tape(b, {});
        EXPECT_EQ(b->Ech_Obj, 2) << text;
    }
    edit().EditField8.Text = QStringLiteral("50");
    tape(b, {});
    EXPECT_EQ(b->Ech_Obj, 50);
}

} // namespace
