// The SPLINE reader of block definitions, while its conversion cannot be made.

#include "DXF_EntityTestSupport.h"

#include "dxf/import/entities/DXF_Conversion.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

// The conversion's state as a file's reading begins.
class DxfBlockSpline : public EntityReaderTest {
protected:
    // The gathered entities outlive a test object, so they are cleared on both sides: leftovers
    // would add to the count expected below, or to a later test's.
    DxfBlockSpline() { DXF_Forget_Gathered(); }
    ~DxfBlockSpline() override { DXF_Forget_Gathered(); }
};

} // namespace

TEST_F(DxfBlockSpline, ASplineThatCannotBeConvertedIsPassedOverAndCounted)
{
    // The text begins after the first spline's own 0/SPLINE pair, whose name is set apart below;
    // the second spline's pair is in the text and ends the first.
    DXF_Stream stream { pairs(
        "8/0 370/25 70/8 71/3 10/0 20/0 10/5 20/5 0/SPLINE 8/0 10/1 20/1 0/LINE 10/0 20/0 "
        "11/1 21/1 0/ENDBLK") };
    nameCurrent("SPLINE");
    Read_DXF_Block_Spline(stream, 0);
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("SPLINE"));
    // The second spline is read from where the first read stopped, on its 0 pair.
    Read_DXF_Block_Spline(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("LINE"));
    Read_DXF_Block_Line(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("ENDBLK"));
    expectShapes(inBlock(), { { Kind::Line, { 0, 1 }, { 0, 1 } } }, 0, "block");
    // Both are counted by the reading alone, with no call of DXF_Convert_Gathered, and the reason
    // comes once for the two.
    EXPECT_EQ(DXF_Take_Problems(),
        (QStringList { QStringLiteral("Not read: 2 SPLINE"),
            QStringLiteral("The converter program VRKDtoDWG is not installed beside Vorkanda.") }));
}
