// The command forms' shared rules: captions and open fields per shape and entry mode, the
// entry-mode keys, and the folding of typed angles.

#include "common/Module1_Globals.h"
#include "scripting/CommandForm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a shape's name, with the entry mode held for it in Module1::Tab_Form_Command, decides
// the captions, the open fields and what the mode keys do. The fixture puts a zeroed table in
// place of that global one and gives the old one back at the end, so a test sets a mode by writing
// a slot. The angle test reads no mode and does without the fixture.
class CommandFormRules : public ::testing::Test {
protected:
    CommandFormRules()
        : saved(Module1::Tab_Form_Command.Clone())
    {
        // The 7 is the last index, not the size: slots 0 to 7 are all used.
        Module1::Tab_Form_Command = vk::Array<int64_t>(7);
        for (int64_t i = 0; i <= 7; ++i)
            Module1::Tab_Form_Command(i) = 0;
    }
    ~CommandFormRules() override { Module1::Tab_Form_Command = saved; }
    static QString captions(const char* shape)
    {
        const auto c = CommandForm::Captions(QString::fromLatin1(shape));
        QStringList list(c.begin(), c.end());
        // Only the empty captions at the end go; one in the middle stays and shows as two commas
        // in a row.
        while (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list.join(u',');
    }
    vk::Array<int64_t> saved;
};

TEST_F(CommandFormRules, EachShapeHasItsCaptionsAndOpenFields)
{
    const struct {
        const char* shape;
        // The shape's slot in Tab_Form_Command, or -1 for a shape without an entry mode.
        int64_t index;
        const char* captions;
        // Counted from 0, so Line's six captions end at field 5; -1 opens none. It does not follow
        // from the captions: Polygon has two and still opens fields up to 5.
        int64_t lastOpen;
    } cases[] = {
        { "Line", 0, "x1,y1,x2,y2,WL,CL", 5 },
        { "rect by center", 3, "xc,yc,x2,y2,WL,CL,CB", 6 },
        { "Oval by center", 5, "xc,yc,x2,y2,WL,CL,CB", 6 },
        { "RdRect", 6, "x1,y1,x2,y2,rx,ry,WL,CL,CB", 8 },
        { "Arc", -1, "xc,yc,r,ad,aa,WL,CL,CB", 7 },
        { "Circle by diameter", -1, "x1,y1,D,A,WL,CL,CB", 6 },
        { "Circle by center", -1, "xc,yc,R,WL,CL,CB", 5 },
        { "Polygon", -1, "x1,y1", 5 },
        { "Polygon by center", -1, "xc,yc", 5 },
        { "", -1, "", -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(CommandForm::Option_Command(QString::fromLatin1(c.shape)), c.index);
        EXPECT_EQ(captions(c.shape), QString::fromLatin1(c.captions));
        EXPECT_EQ(CommandForm::Dernier_Champ_Ouvert(QString::fromLatin1(c.shape)), c.lastOpen);
    }
    // A mode a box does not have leaves the second point's captions empty.
    Module1::Tab_Form_Command(2) = 2;
    EXPECT_EQ(captions("Rect"), QStringLiteral("x1,y1,,,WL,CL,CB"));
    Module1::Tab_Form_Command(0) = 2;
    EXPECT_EQ(captions("Line"), QStringLiteral("x1,y1,L,A,WL,CL"));
}

TEST_F(CommandFormRules, TheModeKeysStepALineThroughThreeModesAndABoxThroughTwo)
{
    const QString left(QChar(28)), right(QChar(29));
    int relabelled = 0;
    // Counts the calls, so the test can tell a key that was merely accepted from one that had the
    // form relabelled.
    const auto relabel = [&relabelled] { ++relabelled; };
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Line"), left, relabel));
    // Stepping left from mode 0 wraps round to the last mode, 2 for a line and 1 for a box.
    EXPECT_EQ(Module1::Tab_Form_Command(0), 2);
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Line"), left, relabel));
    EXPECT_EQ(Module1::Tab_Form_Command(0), 1);
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Rect"), left, relabel));
    EXPECT_EQ(Module1::Tab_Form_Command(2), 1);
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Rect"), right, relabel));
    EXPECT_EQ(Module1::Tab_Form_Command(2), 0);
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Rect"), QStringLiteral("l"), relabel));
    EXPECT_EQ(Module1::Tab_Form_Command(2), 0) << "a box has no length and angle";
    EXPECT_TRUE(CommandForm::Touche_De_Mode(QStringLiteral("Command"), QStringLiteral("D"), relabel));
    EXPECT_FALSE(CommandForm::Touche_De_Mode(QStringLiteral("Line"), QStringLiteral("5"), relabel));
    // Two presses for Line and three for Rect, the "l" that changed nothing included; "D" at the
    // "Command" prompt is accepted without relabelling, and "5" is refused.
    EXPECT_EQ(relabelled, 5) << "only the shapes with a mode are relabelled";
}

// Folding in one step gives what adding or taking whole turns one at a time gave, and ends for
// any typed number.
TEST(TypedAngles, FoldLikeRepeatedTurnsAndEndForHugeValues)
{
    // A start is only raised when negative: -90 becomes 270, while 400 stays. A sweep keeps its
    // sign and folds to at most one turn, and whole turns stay a full 360 instead of becoming 0.
    // At -1e20 adding 360 changes nothing in a double, so a loop of single turns would never end;
    // the remainder -280 gives start 80.
    const struct {
        double typed, start, sweep;
    } cases[] = {
        { -90, 270, -90 },
        { 400, 400, 40 },
        { 720, 720, 360 },
        { -720, 0, -360 },
        { -1e20, std::fmod(-1e20, 360.0) + 360, std::fmod(-1e20, 360.0) },
        { 360, 360, 360 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_DOUBLE_EQ(CommandForm::Angle_Depart(c.typed), c.start);
        EXPECT_DOUBLE_EQ(CommandForm::Angle_Balayage(c.typed), c.sweep);
    }
    EXPECT_DOUBLE_EQ(CommandForm::Direction_Positive(-1), CommandForm::Tour - 1);
    EXPECT_GE(CommandForm::Direction_Positive(-1e300), 0);
    EXPECT_DOUBLE_EQ(CommandForm::Arc_En_Degres(200, 3), 180);
    EXPECT_DOUBLE_EQ(CommandForm::Direction_En_Radians(180, 2), 180 / 57.29577951308232);
}

} // namespace
