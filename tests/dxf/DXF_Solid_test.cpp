// The SOLID reader and its block twin.

#include "DXF_EntityTestSupport.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfSolid : public EntityReaderTest { };

} // namespace

// A SOLID gives its third and fourth corners crosswise, so joining them in file order would cross
// the outline like a bow tie. In the first case the file order (1,1) (5,1) (1,4) (5,4) becomes
// (1,1) (5,1) (5,4) (1,4).
TEST_F(DxfSolid, CornersGoRoundTheOutlineInTheOrderOneTwoFourThree)
{
    // Must come before the cases run: one of them names DASHED in its group 6.
    addLineType(QStringLiteral("DASHED"), { 4, 2 });
    // The first expected list is the drawing's, with y negated, the second the block's, with y as
    // in the file. For the normal (0.6, 0, 0.8), the plane's axes are (0, 1, 0) and (-0.8, 0,
    // 0.6), so corner (1, 1) at elevation 2 lands at x = -0.8 + 2 * 0.6 = 0.4, y = 1. Without a
    // group 13 the outline ends on its first corner again, while a fourth corner given as 0, 0 is
    // a real one.
    const std::vector<TwinCase> cases = {
        { "quadrilateral", "8/0 10/1 20/1 11/5 21/1 12/1 22/4 13/5 23/4",
            { { Kind::Polygon, { 1, 5, 5, 1 }, { -1, -1, -4, -4 }, 3, 0.01, 0 } },
            { { Kind::Polygon, { 1, 5, 5, 1 }, { 1, 1, 4, 4 }, 7, 0.01, 0 } } },
        { "mirrored", "10/1 20/1 11/5 21/1 12/1 22/4 13/5 23/4 230/-1",
            { { Kind::Polygon, { -1, -5, -5, -1 }, { -1, -1, -4, -4 } } },
            { { Kind::Polygon, { -1, -5, -5, -1 }, { 1, 1, 4, 4 }, 7, 0.01, -1 } } },
        // In a tilted plane, the corners at the entity's elevation seen from above.
        { "tilted, at its elevation", "10/1 20/1 11/5 21/1 12/1 22/4 13/5 23/4 30/2 210/0.6 220/0 230/0.8",
            { { Kind::Polygon, { 0.4, 0.4, -2, -2 }, { -1, -5, -5, -1 } } },
            { { Kind::Polygon, { 0.4, 0.4, -2, -2 }, { 1, 5, 5, 1 } } }, 1e-9 },
        { "three corners", "10/1 20/1 11/5 21/1 12/3 22/4",
            { { Kind::Polygon, { 1, 5, 3, 1 }, { -1, -1, -4, -1 } } },
            { { Kind::Polygon, { 1, 5, 3, 1 }, { 1, 1, 4, 1 } } } },
        // A block removes the repeated corner of a triangle written with four.
        { "fourth corner repeating the third", "10/1 20/1 11/5 21/1 12/3 22/4 13/3 23/4",
            { { Kind::Polygon, { 1, 5, 3, 3 }, { -1, -1, -4, -4 } } },
            { { Kind::Polygon, { 1, 5, 3 }, { 1, 1, 4 } } } },
        { "fourth corner at the origin", "10/1 20/1 11/5 21/1 12/5 22/4 13/0 23/0",
            { { Kind::Polygon, { 1, 5, 0, 5 }, { -1, -1, 0, -4 } } },
            { { Kind::Polygon, { 1, 5, 0, 5 }, { 1, 1, 0, 4 } } } },
        { "colour, weight and dashes", "62/1 370/50 6/DASHED 10/0 20/0 11/1 21/0 12/0 22/1 13/1 23/1",
            { { Kind::Polygon, {}, {}, 1, 1.42, -2, true } }, { { Kind::Polygon, {}, {}, 1, 1.42 } } },
        { "invisible", "60/1 10/0 20/0 11/1 21/0 12/0 22/1", {}, {} },
        { "paper space, kept in a block", "67/1 10/0 20/0 11/1 21/0 12/0 22/1", {}, { { Kind::Polygon } } },
    };
    expectTwins(cases, Read_DXF_Solide, Read_DXF_Block_Solide);
    // Filled in the entity's colour, line and fill alike.
    clearObjects();
    DXF_Stream stream { pairs("10/0 20/0 11/1 21/0 12/0 22/1 0/ENDSEC") };
    Read_DXF_Solide(stream);
    DXF_Stream block { pairs("62/5 10/0 20/0 11/1 21/0 12/0 22/1 0/ENDSEC") };
    Read_DXF_Block_Solide(block, 0);
    EXPECT_TRUE(drawn()[0]->isRempli);
    // No group 62 here, so the fill takes the same 3 the cases above expect for an uncoloured
    // solid in the drawing.
    EXPECT_EQ(drawn()[0]->CFond, 3);
    EXPECT_TRUE(inBlock()[0]->isRempli);
    // From the block solid's own 62/5, not the 7 an uncoloured one gets.
    EXPECT_EQ(inBlock()[0]->CFond, 5);
    EXPECT_EQ(inBlock()[0]->Ech_Obj, 1.0);
}
