// The grid that spares most objects the exact enclosure test of the lasso never answers
// otherwise than the exact test.

#include "drawing/SelectionTestSupport.h"

#include "drawing/selection/WDessin_LassoGrid.h"
#include "geometry/containment/Geometrie_Inside.h"
#include "geometry/containment/Geometrie_PolygonHits.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/boxes/Objet_RRect.h"
#include "model/pointlists/Objet_Spline_TestSupport.h"
#include "platform/graphics/Picture.h"

#include <array>
#include <cmath>
#include <optional>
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

// A box answers as the cells it covers do, each asked at its centre: inside when all are, outside
// when all are, uncertain otherwise. Boxes from one cell's centre to another's, within the grid of
// 255 cells a side over the outline's box.
TEST_F(LassoGrid, ABoxAnswersAsTheCellsItCovers)
{
    std::mt19937 random(41);
    constexpr int cells = 255;
    std::uniform_int_distribution<int> first(0, cells - 1);
    std::uniform_int_distribution<int> span(0, 14);
    int inside = 0, outside = 0;
    for (const auto& outline : outlines()) {
        const Lasso_Grille grid(outline->LPointsX, outline->LPointsY);
        const double x0 = outline->Min_x, y0 = outline->Min_y;
        const double w = (outline->Max_x - x0) / cells, h = (outline->Max_y - y0) / cells;
        const auto centre = [&](int c, int r) { return std::pair(x0 + (c + 0.5) * w, y0 + (r + 0.5) * h); };
        for (int i = 0; i < 1500; ++i) {
            const int c0 = first(random), r0 = first(random);
            const int c1 = std::min(c0 + span(random), cells - 1),
                      r1 = std::min(r0 + span(random), cells - 1);
            bool allIn = true, allOut = true;
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    const auto [x, y] = centre(c, r);
                    const auto cell = grid.Point(x, y);
                    allIn = allIn && cell == Lasso_Grille::Classe::Dedans;
                    allOut = allOut && cell == Lasso_Grille::Classe::Dehors;
                }
            }
            const auto expected = allIn ? Lasso_Grille::Classe::Dedans
                : allOut                ? Lasso_Grille::Classe::Dehors
                                        : Lasso_Grille::Classe::Incertain;
            const auto [ax, ay] = centre(c0, r0);
            const auto [bx, by] = centre(c1, r1);
            EXPECT_EQ(grid.Position(ax, ay, bx, by), expected) << c0 << " " << r0 << " " << c1 << " " << r1;
            inside += allIn;
            outside += allOut;
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_GT(outside, 300);
}

// The blocks of inside and of outside cells that the grid keeps take a box only where the cells
// tell it inside, or outside: boxes with corners on the cells' sides or a little either side, of
// every size, over a round outline as the lasso draws it and the star and comb. Most small boxes
// inside are taken so, and many outside.
TEST_F(LassoGrid, ABoxInABlockOfCellsIsWhereItsCellsTell)
{
    std::mt19937 random(53);
    constexpr int cells = 255;
    std::vector<std::shared_ptr<Objet_Polygon>> shapes = outlines();
    auto round = polygon({ 0 }, { 0 });
    round->LPointsX.RemoveAll();
    round->LPointsY.RemoveAll();
    for (int k = 0; k < 400; ++k) {
        round->LPointsX.Append(2000 + 1000 * std::cos(2 * M_PI * k / 400));
        round->LPointsY.Append(2000 + 1000 * std::sin(2 * M_PI * k / 400));
    }
    round->Min_Max();
    shapes.push_back(round);
    std::uniform_int_distribution<int> cell(-2, cells + 2);
    std::uniform_int_distribution<int> span(0, 12);
    std::uniform_real_distribution<double> near(-0.03, 0.03);
    for (const auto& outline : shapes) {
        const Lasso_Grille grid(outline->LPointsX, outline->LPointsY);
        const double x0 = outline->Min_x, y0 = outline->Min_y;
        const double w = (outline->Max_x - x0) / cells, h = (outline->Max_y - y0) / cells;
        // A side of a cell, on it or a little either side.
        const auto side = [&](int c, double origin, double size) {
            const double offset = random() % 3 == 0 ? 0.0 : near(random);
            return origin + (c + offset) * size;
        };
        int inside = 0, taken = 0, outside = 0, takenOutside = 0;
        for (int i = 0; i < 40000; ++i) {
            const int c0 = cell(random), r0 = cell(random);
            const int c1 = c0 + span(random), r1 = r0 + span(random) % 9;
            const double minX = side(c0, x0, w), minY = side(r0, y0, h);
            const double maxX = std::max(minX, side(c1, x0, w)), maxY = std::max(minY, side(r1, y0, h));
            const Lasso_Grille::Classe told = grid.Position(minX, minY, maxX, maxY);
            const bool block = grid.Dans_Un_Bloc(minX, minY, maxX, maxY);
            const bool blockOutside = grid.Dehors_Par_Un_Bloc(minX, minY, maxX, maxY);
            if (block) {
                EXPECT_EQ(told, Lasso_Grille::Classe::Dedans)
                    << minX << " " << minY << " " << maxX << " " << maxY;
            }
            if (blockOutside) {
                EXPECT_EQ(told, Lasso_Grille::Classe::Dehors)
                    << minX << " " << minY << " " << maxX << " " << maxY;
            }
            // The same box turned inside out is in no block.
            if (maxX > minX) {
                EXPECT_FALSE(grid.Dans_Un_Bloc(maxX, minY, minX, maxY));
                EXPECT_FALSE(grid.Dehors_Par_Un_Bloc(maxX, minY, minX, maxY));
            }
            inside += told == Lasso_Grille::Classe::Dedans;
            outside += told == Lasso_Grille::Classe::Dehors;
            taken += block;
            takenOutside += blockOutside;
        }
        EXPECT_GT(taken, inside / 3) << outline->LPointsX.Count() << " points";
        EXPECT_GT(takenOutside, outside / 4) << outline->LPointsX.Count() << " points";
        EXPECT_FALSE(grid.Dans_Un_Bloc(std::nan(""), y0, x0 + 100 * w, y0 + h));
        EXPECT_FALSE(grid.Dehors_Par_Un_Bloc(std::nan(""), y0, x0 + w, y0 + h));
    }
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

// The indexed outline makes each candidate's outline into lists of its own, without a polygon:
// every closed kind, turned or not, a text laid out or not, an arc with heads, filled or
// patterned into its sector, a spline, a picture, a texture, answers as the plain test does.
TEST_F(LassoGrid, TheIndexedOutlineAnswersAsTheExactTestForEveryKind)
{
    std::mt19937 random(31);
    std::uniform_real_distribution<double> place(0, 1000);
    std::uniform_real_distribution<double> size(5, 120);
    std::uniform_real_distribution<double> turn(0, 360);
    const auto box = [](auto made, double x, double y, double w, double h, double angle) {
        made->Constructor(nullptr);
        made->LPointsX = { x, x + w };
        made->LPointsY = { y, y + h };
        made->angle = angle;
        made->Min_Max();
        return made;
    };
    const auto someShape = [&](int i) -> std::shared_ptr<Objet_Dessin> {
        const double x = place(random), y = place(random), w = size(random), h = size(random);
        const double angle = i % 3 == 0 ? 0.0 : turn(random);
        switch (i % 9) {
        case 0:
            return box(std::make_shared<Objet_Rect>(), x, y, w, h, angle);
        case 1: {
            auto r = box(std::make_shared<Objet_RRect>(), x, y, w, h, angle);
            r->Diam1 = w / 3;
            r->Diam2 = h / 4;
            return r;
        }
        case 2:
            return box(std::make_shared<Objet_Oval>(), x, y, w, h, angle);
        case 3: {
            auto t = box(std::make_shared<Objet_String>(), x, y, w, h, angle);
            t->Texte = QStringLiteral("some words of a text");
            t->Ep_Trait = 10;
            t->mFont = QStringLiteral("DejaVu Sans");
            t->CreateST();
            if (i % 2 == 0) { // laid out first, then its box changed: the fit moves it back
                vk::Picture scratch(200, 200);
                t->Dessine(scratch.Graphics(), 0, 0, 1.0, false);
                t->LPointsX(1) = t->LPointsX(0) + 3;
                t->Min_Max();
            }
            return t;
        }
        case 4:
        case 5: {
            // Centre, radii, start and a sweep either way; filled, or with heads.
            vk::Ref<Objet_Arc> arc = arctest::arc(x, y, w, h, turn(random), turn(random) - 180);
            arc->isRempli = i % 2 == 0;
            arc->AArrow(modeltest::fleche(1, 6, 3, 0), true, true);
            return arc;
        }
        case 6: {
            auto s = splinetest::spline({ { x, y }, { x + w, y + h / 3 }, { x + w / 2, y + h }, { x, y } });
            return s;
        }
        case 7:
            return box(std::make_shared<Objet_Picture>(), x, y, w, h, angle);
        default:
            return modeltest::zoneTexture({ x, x + w, x, x + w / 2 }, { y, y + h, y + h / 2, y });
        }
    };
    int inside = 0;
    int across = 0;
    int arcsOutByTheirCurve = 0;
    for (const auto& outline : outlines()) {
        const Geometrie::Contour_Objets indexed { vk::Ref<Objet_Dessin>(outline) };
        const Lasso_Grille grid(outline->LPointsX, outline->LPointsY);
        Geometrie::Construc_TabEquaDroite(outline->LPointsX, outline->LPointsY);
        const Geometrie::Contour_Indexe edges(outline->LPointsX, outline->LPointsY);
        for (int i = 0; i < 1800; ++i) {
            const std::shared_ptr<Objet_Dessin> o = someShape(i);
            const bool exact
                = Geometrie::Objet_In_Polygon(vk::Ref<Objet_Dessin>(o), vk::Ref<Objet_Dessin>(outline));
            EXPECT_EQ(indexed.Contient(vk::Ref<Objet_Dessin>(o)), exact) << i;
            inside += exact ? 1 : 0;
            across
                += grid.Position(o->Min_x, o->Min_y, o->Max_x, o->Max_y) == Lasso_Grille::Classe::Incertain;
            // What the bounds tell agrees: the bounds made again first, which a fill set after
            // the shape was made leaves behind.
            o->Min_Max();
            const std::optional<bool> told = indexed.Par_Les_Bornes(*o);
            if (told) {
                EXPECT_EQ(*told, exact) << i;
            }
            // An arc told outside although both its ends lie inside: by the pieces of its curve.
            if (const auto* arc = dynamic_cast<const Objet_Arc*>(o.get()); arc && told == false) {
                const auto end = [&](double degrees) {
                    const QPointF p = arc->Point_Parametre(arc->Parametre_Angle(degrees));
                    return edges.Contient(p.x(), p.y());
                };
                arcsOutByTheirCurve += end(arc->Angle_Depart()) && end(arc->Angle_Depart() + arc->Balayage());
            }
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_GT(across, 300); // many near the outline, where the exact answer takes the whole test
    EXPECT_GT(arcsOutByTheirCurve, 0); // none without the pieces: their ends tell nothing
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}

// An unturned text with nothing to fit is told by the corners of its box, which are its outline's
// points, as a rectangle is: inside, outside, across an edge, and in a notch of the comb. A turned
// one, and one whose bounds lag behind its box (written directly), are left to the exact test
// where their box's corners would tell otherwise than their outline: a square turned a quarter
// of a right angle lies within a slanting edge that its box's corner crosses.
TEST_F(LassoGrid, AnUnturnedTextIsToldByTheCornersOfItsBox)
{
    const auto comb = outlines()[1];
    const auto slant = polygon({ 0, 1000, 0 }, { 0, 0, 1000 });
    struct Case {
        const char* name;
        double x0, y0, x1, y1, angle;
        std::optional<std::array<double, 4>> bounds; // written over the made ones
        std::optional<bool> told;
        bool slanting = false; // against the slanting edge rather than the comb
    };
    const Case cases[] = {
        { "inside, clear of the edges", 150, 150, 210, 162, 0, std::nullopt, true },
        { "outside the outline's box", 950, 150, 990, 162, 0, std::nullopt, false },
        { "across the outer edge", 870, 150, 930, 162, 0, std::nullopt, false },
        { "in the notch between two teeth", 550, 500, 650, 512, 0, std::nullopt, false },
        { "across a tooth's side", 680, 500, 720, 512, 0, std::nullopt, false },
        { "turned, inside", 150, 150, 210, 162, 30, std::nullopt, std::nullopt },
        { "turned within a slanting edge its box's corner crosses", 290, 290, 510, 510, 45, std::nullopt,
            std::nullopt, true },
        { "inside, its bounds lagging out of the outline", 150, 150, 210, 162, 0,
            std::array<double, 4> { 950, 150, 1010, 162 }, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Objet_Polygon>& outline = c.slanting ? slant : comb;
        const Geometrie::Contour_Objets indexed { vk::Ref<Objet_Dessin>(outline) };
        auto t = text(c.x0, c.y0, c.x1, c.y1, 10);
        t->angle = c.angle;
        t->Min_Max();
        if (c.bounds) {
            t->Min_x = (*c.bounds)[0];
            t->Min_y = (*c.bounds)[1];
            t->Max_x = (*c.bounds)[2];
            t->Max_y = (*c.bounds)[3];
        }
        const std::optional<bool> told = indexed.Par_Les_Bornes(*t);
        const bool exact
            = Geometrie::Objet_In_Polygon(vk::Ref<Objet_Dessin>(t), vk::Ref<Objet_Dessin>(outline));
        if (told) {
            EXPECT_EQ(*told, exact);
        }
        if (c.told) {
            EXPECT_EQ(told, c.told);
        }
        EXPECT_EQ(indexed.Contient(vk::Ref<Objet_Dessin>(t)), exact);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(" ").toStdString();
}
