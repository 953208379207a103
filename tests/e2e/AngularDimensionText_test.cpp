// The text of an angular dimension in the running program: drawn with the angular tool between two
// lines after the user set the dimension style's accuracy in a dimension tool's window (a double
// click on the tool's button), it shows the angle with the decimals that the style was given.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/text/Numbers.h"

#include <QTest>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using T = Tools_Palette;

// An accuracy chosen in the window of a dimension tool, and OK.
struct Choice {
    int64_t tool;
    const char* popup;
    const char* row;
};

struct Case {
    const char* name;
    std::vector<Choice> choices;
    int decimals; // of the angle's text
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class AngularDimensionText : public vktest::RunningProgram, public ::testing::WithParamInterface<Case> {
protected:
    // Two lines from one corner, about 38.6 degrees apart, and the angle between them dimensioned
    // with the angular tool: a stroke from the first line to the second, then a click inside the
    // angle. Gives the angle between the lines, in degrees.
    double dimensionTwoLines()
    {
        const QPoint corner(200, 400);
        const QPoint along(450, 400);
        const QPoint slanting(395, 244);
        for (const QPoint end : { along, slanting }) {
            user.chooseTool(T::Outil_Ligne);
            user.drag(corner, end);
        }
        user.chooseTool(T::Outil_Cote_Angulaire);
        user.drag(QPoint(330, 400), QPoint(317, 306));
        // The dimension's arc follows the pointer into the angle before the click places it.
        const QPoint inside(360, 340);
        user.pause();
        user.hover(inside);
        QTest::qWait(100);
        user.quickClick(inside);

        const WDessin& w = user.drawing();
        const auto direction = [&w](int64_t line) {
            const Objet_Dessin& o = *w.Liste_Objet(line);
            return std::atan2(o.LPointsY(1) - o.LPointsY(0), o.LPointsX(1) - o.LPointsX(0));
        };
        return std::abs(direction(2) - direction(1)) * 180 / 3.141592653589793;
    }
    // The texts of the drawing's objects after the two lines.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        const WDessin& w = user.drawing();
        for (int64_t i = 3; i <= w.Dim_Liste; ++i)
            if (const auto* text = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get()))
                all.push_back(text->Texte.toStdString());
        return all;
    }

    road::User user;
};

TEST_P(AngularDimensionText, ShowsTheDecimalsTheStyleWasGiven)
{
    for (const Choice& c : GetParam().choices) {
        ui->answerWindow(QStringLiteral("DialogPrefCotes"))
            .fill(QString::fromLatin1(c.popup), QString::fromLatin1(c.row))
            .press(QStringLiteral("PushButton1"));
        user.doubleClickTool(c.tool);
        ASSERT_EQ(ui->unansweredCount(), 0) << c.popup << " in the window of tool " << c.tool;
    }
    const double angle = dimensionTwoLines();
    ASSERT_NEAR(angle, 38.6, 0.5);

    const std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 1u);
    const QString text = QString::fromStdString(shown.front());
    ASSERT_TRUE(text.endsWith(u'°')) << shown.front();
    const QString number = text.chopped(1);
    const int decimals
        = number.contains(u'.') ? static_cast<int>(number.size() - number.indexOf(u'.') - 1) : 0;
    EXPECT_EQ(decimals, GetParam().decimals) << shown.front();
    EXPECT_NEAR(vk::Val(number), angle, 0.5 * std::pow(10.0, -GetParam().decimals) + 1e-9) << shown.front();
}

INSTANTIATE_TEST_SUITE_P(AccuracySetIn, AngularDimensionText,
    ::testing::Values(Case { "NoWindow", {}, 4 },
        // The single dimension's window shows one accuracy: the style's, for angles too.
        Case { "TheSingleDimensionsWindow", { { T::Outil_Cote, "PopupMenu2", "X.X" } }, 1 },
        Case { "TheChainedDimensionsWindow", { { T::Outil_Cote_Multiple, "PopupMenu2", "X.XX" } }, 2 },
        Case { "TheAngularToolsWindow", { { T::Outil_Cote_Angulaire, "PopupAccurAngle", "X.XX" } }, 2 },
        // Angles given their own accuracy keep it when the lengths get another.
        Case { "TheAngularToolsWindowThenTheSingleDimensions",
            { { T::Outil_Cote_Angulaire, "PopupAccurAngle", "X.XX" },
                { T::Outil_Cote, "PopupMenu2", "X.X" } },
            2 }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
