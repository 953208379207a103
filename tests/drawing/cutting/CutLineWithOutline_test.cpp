// One line cut against a polygon's outline and a spline's computed curve: the pieces kept at
// the end of the list, the source line marked, the ends moved out with prolongation, and a
// spline without a curve refused before anything changes.

#include "drawing/cutting/CuttingFixture.h"

#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "model/pointlists/Objet_Spline.h"

#include <vector>

namespace {

struct Case {
    const char* name;
    QLineF line;
    bool inGoes;
    bool extend;
    QLineF source; // the source line afterwards
    bool marked;
    std::vector<QLineF> kept; // the pieces appended and kept
};

// The open square (0, 0), (100, 0), (100, 100), (0, 100), cut as a closed ring.
const Case squareCases[] = {
    { "half out, out", { 50, 50, 150, 50 }, false, false, { 50, 50, 150, 50 }, true,
        { { 50, 50, 100, 50 } } },
    { "half out, out, extended from inside", { 50, 50, 150, 50 }, false, true, { 0, 50, 150, 50 }, true,
        { { 0, 50, 100, 50 } } },
    { "half out, in", { 50, 50, 150, 50 }, true, false, { 50, 50, 150, 50 }, true, { { 100, 50, 150, 50 } } },
    { "inside, in", { 20, 20, 80, 20 }, true, false, { 20, 20, 80, 20 }, true, {} },
    { "inside, out", { 20, 20, 80, 20 }, false, false, { 20, 20, 80, 20 }, false, {} },
    { "inside, out, extended: moved out both ways", { 20, 20, 80, 20 }, false, true, { 0, 20, 100, 20 },
        false, {} },
    { "outside, out", { -50, 50, -10, 50 }, false, false, { -50, 50, -10, 50 }, true, {} },
    { "outside, in, extended: the end nearer to the outline", { -50, 50, -10, 50 }, true, true,
        { -50, 50, 0, 50 }, false, {} },
    { "across, out", { 50, -20, 50, 120 }, false, false, { 50, -20, 50, 120 }, true, { { 50, 0, 50, 100 } } },
    { "across, in", { 50, -20, 50, 120 }, true, false, { 50, -20, 50, 120 }, true,
        { { 50, -20, 50, 0 }, { 50, 100, 50, 120 } } },
};

class CutLineWithOutline : public CuttingFixture {
protected:
    void check(const Case& c, int64_t l, int64_t before)
    {
        EXPECT_TRUE(sameSegment(segment(l), c.source));
        EXPECT_EQ(w->Liste_Objet(l)->isSelected, c.marked);
        std::vector<QLineF> kept;
        for (int64_t i = before + 1; i <= w->Dim_Liste; ++i)
            kept.push_back(segment(i));
        EXPECT_TRUE(sameSegments(kept, c.kept));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        clear();
    }
};

TEST_F(CutLineWithOutline, CasesOfTheSquarePolygon)
{
    for (const Case& c : squareCases) {
        SCOPED_TRACE(c.name);
        const int64_t s = square();
        const int64_t l = line(c.line);
        const int64_t before = w->Dim_Liste;
        Geometrie::Construc_TabEquaDroite(w->Liste_Objet(s)->LPointsX, w->Liste_Objet(s)->LPointsY);
        w->CutLinesWithPolygon(l, w->Liste_Objet(s), c.inGoes, !c.inGoes, c.extend);
        check(c, l, before);
    }
}

// Pieces of no length are kept like any other: a line along an edge meets the square's corner
// twice, once from each edge.
TEST_F(CutLineWithOutline, CutPointsAreNeverMerged)
{
    const int64_t s = square();
    const int64_t l = line(-50, -50, 150, 150);
    Geometrie::Construc_TabEquaDroite(w->Liste_Objet(s)->LPointsX, w->Liste_Objet(s)->LPointsY);
    const int64_t before = w->Dim_Liste;
    w->CutLinesWithPolygon(l, w->Liste_Objet(s), true, false, false);
    std::vector<QLineF> kept;
    for (int64_t i = before + 1; i <= w->Dim_Liste; ++i)
        kept.push_back(segment(i));
    ASSERT_GE(kept.size(), 2u);
    EXPECT_TRUE(sameSegment(kept.front(), { -50, -50, 0, 0 }));
    EXPECT_TRUE(sameSegment(kept.back(), { 100, 100, 150, 150 }));
    EXPECT_TRUE(w->Liste_Objet(l)->isSelected);
}

// A spline is cut along its computed curve, never along its defining points.
TEST_F(CutLineWithOutline, ASplineIsCutAlongItsComputedCurve)
{
    for (const Case& c : squareCases) {
        SCOPED_TRACE(c.name);
        w->Add_Spline(-500, -500, -400, -400, 1, 7, 0, false, false, 100, 100);
        const int64_t s = file();
        auto spline = std::dynamic_pointer_cast<Objet_Spline>(w->Liste_Objet(s));
        spline->LocalPointsX = vk::Array<double> { 0, 100, 100, 0 };
        spline->LocalPointsY = vk::Array<double> { 0, 0, 100, 100 };
        spline->Min_x = 0;
        spline->Min_y = 0;
        spline->Max_x = 100;
        spline->Max_y = 100;
        const int64_t l = line(c.line);
        const int64_t before = w->Dim_Liste;
        Geometrie::Construc_TabEquaDroite(spline->LocalPointsX, spline->LocalPointsY);
        w->CutLinesWithSpline(l, spline, c.inGoes, !c.inGoes, c.extend);
        check(c, l, before);
    }
}

TEST_F(CutLineWithOutline, ASplineWithoutACurveChangesNothing)
{
    w->Add_Spline(0, 0, 100, 100, 1, 7, 0, false, false, 100, 100);
    const int64_t s = file();
    auto spline = std::dynamic_pointer_cast<Objet_Spline>(w->Liste_Objet(s));
    spline->LocalPointsX.ResizeTo(-1);
    spline->LocalPointsY.ResizeTo(-1);
    const int64_t l = line(-50, 50, 150, 50);
    const int64_t before = w->Dim_Liste;
    w->CutLinesWithSpline(l, spline, true, false, true);
    EXPECT_EQ(errors, QStringList { QStringLiteral("WDessin:CutLinesWithSpline") });
    EXPECT_EQ(w->Dim_Liste, before);
    EXPECT_TRUE(sameSegment(segment(l), { -50, 50, 150, 50 }));
    EXPECT_FALSE(w->Liste_Objet(l)->isSelected);
}

} // namespace
