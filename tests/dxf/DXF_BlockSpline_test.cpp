// The SPLINE reader of block definitions, while its conversion cannot be made.

#include "DXF_EntityTestSupport.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

class DxfBlockSpline : public EntityReaderTest { };

} // namespace

TEST_F(DxfBlockSpline, ASplineThatCannotBeConvertedIsPassedOverWithOneProblemNoted)
{
    DXF_Stream stream { pairs(
        "8/0 370/25 70/8 71/3 10/0 20/0 10/5 20/5 0/SPLINE 8/0 10/1 20/1 0/LINE 10/0 20/0 "
        "11/1 21/1 0/ENDBLK") };
    nameCurrent("SPLINE");
    Read_DXF_Block_Spline(stream, 0);
    EXPECT_EQ(DXF_Code.toInt(), 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("SPLINE"));
    Read_DXF_Block_Spline(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("LINE"));
    Read_DXF_Block_Line(stream, 0);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("ENDBLK"));
    expectShapes(inBlock(), { { Kind::Line, { 0, 1 }, { 0, 1 } } }, 0, "block");
    const QStringList problems = DXF_Take_Problems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].endsWith(QStringLiteral("(2 times)"))) << problems[0].toStdString();
}
