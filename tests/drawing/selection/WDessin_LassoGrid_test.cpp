// The grid that spares most objects the exact enclosure test of the lasso never answers
// otherwise than the exact test.

#include "drawing/SelectionTestSupport.h"

#include "drawing/selection/WDessin_LassoGrid.h"
#include "geometry/containment/Geometrie_Inside.h"

#include <cmath>
#include <random>

using namespace seltest;

namespace {

class LassoGrid : public SelectionTest { };

} // namespace

TEST_F(LassoGrid, AgreesWithTheExactTestWheneverItAnswers)
{
    // A self-crossing star and a concave comb.
    std::vector<std::shared_ptr<Objet_Polygon>> outlines;
    {
        auto star = polygon({ 0 }, { 0 });
        star->LPointsX.RemoveAll();
        star->LPointsY.RemoveAll();
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * M_PI * (k * 2 % 5) / 5;
            star->LPointsX.Append(500 + 400 * std::cos(a));
            star->LPointsY.Append(500 + 400 * std::sin(a));
        }
        star->Min_Max();
        outlines.push_back(star);
        outlines.push_back(polygon({ 100, 900, 900, 700, 700, 500, 500, 300, 300, 100 },
            { 100, 100, 900, 900, 300, 300, 900, 900, 300, 300 }));
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<double> place(0, 1000);
    std::uniform_real_distribution<double> size(1, 80);
    int decided = 0;
    for (const auto& outline : outlines) {
        const Lasso_Grille grid(outline->LPointsX, outline->LPointsY);
        for (int i = 0; i < 3000; ++i) {
            const double x = place(random), y = place(random), w = size(random), h = size(random);
            std::shared_ptr<Objet_Dessin> o;
            switch (i % 3) {
            case 0:
                o = rect(x, y, x + w, y + h);
                break;
            case 1:
                o = line(x, y + h, x + w, y);
                break;
            default:
                o = polygon({ x, x + w, x + w / 2 }, { y, y, y + h });
                break;
            }
            const auto answer = grid.Position(o->Min_x, o->Min_y, o->Max_x, o->Max_y);
            if (answer == Lasso_Grille::Classe::Incertain)
                continue;
            ++decided;
            const bool exact
                = Geometrie::Objet_In_Polygon(vk::Ref<Objet_Dessin>(o), vk::Ref<Objet_Dessin>(outline));
            EXPECT_EQ(exact, answer == Lasso_Grille::Classe::Dedans) << i;
        }
    }
    EXPECT_GT(decided, 2000); // most objects are answered without the exact test
}
