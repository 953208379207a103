// The grid that spares most objects the exact enclosure test of the lasso never answers
// otherwise than the exact test.

#include "drawing/SelectionTestSupport.h"

#include "drawing/selection/WDessin_LassoGrid.h"
#include "geometry/containment/Geometrie_Inside.h"

#include <cmath>
#include <random>

using namespace seltest;

namespace {

class LassoGrid : public SelectionTest {
protected:
    // A self-crossing star and a concave comb.
    static std::vector<std::shared_ptr<Objet_Polygon>> outlines()
    {
        std::vector<std::shared_ptr<Objet_Polygon>> made;
        auto star = polygon({ 0 }, { 0 });
        star->LPointsX.RemoveAll();
        star->LPointsY.RemoveAll();
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * M_PI * (k * 2 % 5) / 5;
            star->LPointsX.Append(500 + 400 * std::cos(a));
            star->LPointsY.Append(500 + 400 * std::sin(a));
        }
        star->Min_Max();
        made.push_back(star);
        made.push_back(polygon({ 100, 900, 900, 700, 700, 500, 500, 300, 300, 100 },
            { 100, 100, 900, 900, 300, 300, 900, 900, 300, 300 }));
        return made;
    }

    // A rectangle, a line, a triangle or an arc in turn, somewhere over the outlines.
    static std::shared_ptr<Objet_Dessin> someObject(int i, std::mt19937& random, int kinds)
    {
        std::uniform_real_distribution<double> place(0, 1000);
        std::uniform_real_distribution<double> size(1, 80);
        const double x = place(random), y = place(random), w = size(random), h = size(random);
        switch (i % kinds) {
        case 0:
            return rect(x, y, x + w, y + h);
        case 1:
            return line(x, y + h, x + w, y);
        case 2:
            return polygon({ x, x + w, x + w / 2 }, { y, y, y + h });
        default: {
            auto arc = std::make_shared<Objet_Arc>();
            arc->Constructor(nullptr);
            arc->LPointsX = { x, w, 120 };
            arc->LPointsY = { y, 30, h };
            arc->Min_Max();
            return arc;
        }
        }
    }
};

} // namespace

TEST_F(LassoGrid, AgreesWithTheExactTestWheneverItAnswers)
{
    std::mt19937 random(17);
    int decided = 0;
    for (const auto& outline : outlines()) {
        const Lasso_Grille grid(outline->LPointsX, outline->LPointsY);
        for (int i = 0; i < 3000; ++i) {
            const std::shared_ptr<Objet_Dessin> o = someObject(i, random, 3);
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

// The lasso asks the exact test of an outline indexed once, and before it the bounds of the
// objects that no edge comes near: their answers are the exact test's, for objects across the
// outline's edges as well as inside and outside it.
TEST_F(LassoGrid, TheIndexedOutlineAnswersAsTheExactTest)
{
    std::mt19937 random(23);
    int inside = 0;
    int byBounds = 0;
    for (const auto& outline : outlines()) {
        const Geometrie::Contour_Objets indexed { vk::Ref<Objet_Dessin>(outline) };
        for (int i = 0; i < 2000; ++i) {
            const std::shared_ptr<Objet_Dessin> o = someObject(i, random, 4);
            const bool exact
                = Geometrie::Objet_In_Polygon(vk::Ref<Objet_Dessin>(o), vk::Ref<Objet_Dessin>(outline));
            EXPECT_EQ(indexed.Contient(vk::Ref<Objet_Dessin>(o)), exact) << i;
            if (const std::optional<bool> told = indexed.Par_Les_Bornes(*o)) {
                EXPECT_EQ(*told, exact) << i;
                ++byBounds;
            }
            inside += exact ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_LT(inside, 3800);
    EXPECT_GT(byBounds, 2000); // most are told by their bounds alone
}
