// The internal object clipboard kept by the tools palette.

#include "palettes/ToolsPaletteFixture.h"

#include "model/segments/Objet_Line.h"

namespace {

// ResizeTo takes the last index, not the count, so ResizeTo(1) makes room for the two ends at
// indices 0 and 1.
std::shared_ptr<Objet_Dessin> line(double x1, double y1, double x2, double y2)
{
    auto o = std::make_shared<Objet_Line>();
    o->LPointsX.ResizeTo(1);
    o->LPointsY.ResizeTo(1);
    o->LPointsX(0) = x1;
    o->LPointsY(0) = y1;
    o->LPointsX(1) = x2;
    o->LPointsY(1) = y2;
    return o;
}

// The frame is kept as the two points of the object in slot 0: left and top first, then right and
// bottom. A line from (10, 20) to (30, 5) gives 10, 5, 30, 20.
std::array<double, 4> frame(const Tools_Palette& p)
{
    const Objet_Dessin& f = *p.Liste_Copie(0);
    return { f.LPointsX(0), f.LPointsY(0), f.LPointsX(1), f.LPointsY(1) };
}

TEST_F(ToolsPaletteTest, TheStoreOpensEmptyWithItsFrameHolder)
{
    EXPECT_EQ(palette().Dim_Copie, 0);
    ASSERT_EQ(palette().Liste_Copie.LastIndex(), 0);
    ASSERT_TRUE(palette().Liste_Copie(0));
    EXPECT_EQ(palette().Liste_Copie(0)->LPointsX.LastIndex(), 1);
    palette().Calcul_RectBounds_Liste();
    // With no object to measure, the starting values remain: a left and top of 1000000 beyond a
    // right and bottom of 0, an inverted frame.
    EXPECT_EQ(frame(palette()), (std::array<double, 4> { 1000000, 1000000, 0, 0 }));
}

// The frame is that of the stored objects wherever they lie, negative coordinates and far
// coordinates included.
TEST_F(ToolsPaletteTest, TheFrameHoldsTheStoredObjectsWhereverTheyLie)
{
    const auto holder = palette().Liste_Copie(0);
    const struct {
        const char* what;
        std::initializer_list<std::shared_ptr<Objet_Dessin>> objects;
        std::array<double, 4> expected;
    } cases[] = {
        { "one line", { line(10, 20, 30, 5) }, { 10, 5, 30, 20 } },
        { "two lines", { line(10, 20, 30, 5), line(-4, 8, 2, 40) }, { -4, 5, 30, 40 } },
        { "wholly negative", { line(-50, -20, -10, -30) }, { -50, -30, -10, -20 } },
        { "beyond a million", { line(2e6, 3e6, 2.5e6, 3.5e6) }, { 2e6, 3e6, 2.5e6, 3.5e6 } },
    };
    for (const auto& c : cases) {
        std::initializer_list<std::shared_ptr<Objet_Dessin>> all = c.objects;
        // Resizing to last index 0 drops the objects of the previous case but keeps slot 0, which
        // the next line fills with the holder again.
        palette().Liste_Copie.ResizeTo(0);
        palette().Liste_Copie(0) = holder;
        for (const auto& o : all)
            palette().Liste_Copie.Append(o);
        // Slot 0 is the holder and the objects start at 1, so the last index is also their number:
        // 2 for the two lines.
        palette().Dim_Copie = palette().Liste_Copie.LastIndex();
        palette().Calcul_RectBounds_Liste();
        EXPECT_EQ(frame(palette()), c.expected) << c.what;
    }
    // The calculation must write into the holder it finds, not put another object in slot 0.
    EXPECT_EQ(palette().Liste_Copie(0), holder);
}

TEST_F(ToolsPaletteTest, AFailingObjectLeavesTheFrameAsItWas)
{
    const auto holder = palette().Liste_Copie(0);
    palette().Liste_Copie.Append(line(1, 2, 3, 4));
    palette().Dim_Copie = 2; // one object missing
    palette().Calcul_RectBounds_Liste();
    // Object 1 exists and could be measured, but the missing object 2 stops the calculation. The
    // zeros show that no partial frame reaches the holder.
    EXPECT_EQ(frame(palette()), (std::array<double, 4> { 0, 0, 0, 0 }));
    // The failure does not reach the caller as an exception; it is reported once, under the name
    // of the method.
    EXPECT_EQ(reported, QStringList { "Tools_Palette:Calcul_RectBounds_Liste" });
}

} // namespace
