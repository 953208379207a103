// The box index of a drawing's objects answers what a plain walk over the list answers, in list
// order, after every kind of change the list and its objects go through.

#include "drawing/selection/WDessin_BoxIndex.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

using Liste = Index_Boites::Liste;

class BoxIndex : public ::testing::Test {
protected:
    std::mt19937 random { 4117 };

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int64_t between(int64_t a, int64_t b) { return std::uniform_int_distribution<int64_t>(a, b)(random); }

    // An object of a random kind somewhere on a 1000 x 1000 sheet; now and then one that spans
    // most of it, or one whose bounds are not numbers.
    std::shared_ptr<Objet_Dessin> object()
    {
        const double x = uniform(0, 1000), y = uniform(0, 1000);
        const double w = between(0, 30) == 0 ? uniform(300, 900) : uniform(0, 40);
        const double h = uniform(0, 40);
        std::shared_ptr<Objet_Dessin> o;
        switch (between(0, 3)) {
        case 0:
            o = std::make_shared<Objet_Line>();
            break;
        case 1:
            o = std::make_shared<Objet_Rect>();
            break;
        case 2:
            o = std::make_shared<Objet_Arc>();
            break;
        default:
            o = std::make_shared<Objet_Polygon>();
            break;
        }
        o->Constructor(nullptr);
        place(*o, x, y, w, h);
        if (between(0, 60) == 0)
            o->LPointsX(0) = std::numeric_limits<double>::quiet_NaN();
        o->Min_Max();
        return o;
    }

    // The selection frame at position 0, then `count` objects.
    Liste framedList(int count)
    {
        Liste list;
        list.Append(std::make_shared<Objet_Rect>());
        list(0)->Constructor(nullptr);
        for (int i = 0; i < count; ++i)
            list.Append(object());
        return list;
    }
    // The selection frame, and a line across each box (x0, y0, x1, y1).
    Liste framedLines(const std::vector<std::array<double, 4>>& boxes)
    {
        Liste list = framedList(0);
        for (const auto& [x0, y0, x1, y1] : boxes) {
            auto line = std::make_shared<Objet_Line>();
            line->Constructor(nullptr);
            line->LPointsX = { x0, x1 };
            line->LPointsY = { y0, y1 };
            line->Min_Max();
            list.Append(line);
        }
        return list;
    }

    static void place(Objet_Dessin& o, double x, double y, double w, double h)
    {
        if (o.Return_type() == Code_Objet::Arc) {
            // Centre, radii and angles: the centre lies outside the bounds of the curve.
            o.LPointsX = { x, w + 1, 10 };
            o.LPointsY = { y, h + 1, 80 };
        } else if (o.Return_type() == Code_Objet::Polygon) {
            o.LPointsX = { x, x + w, x + w / 2 };
            o.LPointsY = { y, y, y + h };
        } else {
            o.LPointsX = { x, x + w };
            o.LPointsY = { y, y + h };
        }
    }

    // The pick box of a plain walk: the bounds, and an arc's centre.
    static bool underPick(Objet_Dessin& o, double x, double y, double t)
    {
        double x0 = o.Min_x, y0 = o.Min_y, x1 = o.Max_x, y1 = o.Max_y;
        if (o.Return_type() == Code_Objet::Arc) {
            x0 = std::min(x0, o.LPointsX(0));
            x1 = std::max(x1, o.LPointsX(0));
            y0 = std::min(y0, o.LPointsY(0));
            y1 = std::max(y1, o.LPointsY(0));
        }
        return x >= x0 - t && x <= x1 + t && y >= y0 - t && y <= y1 + t;
    }
    static bool nearBounds(const Objet_Dessin& o, double x, double y, double t)
    {
        return x >= o.Min_x - t && x <= o.Max_x + t && y >= o.Min_y - t && y <= o.Max_y + t;
    }

    // Every answer of the index for points near objects and anywhere, and for rectangles small
    // and large, against the walk over positions 0 to last; the index brought in step by
    // comparing each position, or with `follow` as the window's searches bring it.
    void expectSameAsWalk(const Liste& list, int64_t last, const char* change, bool follow = false)
    {
        if (follow)
            index.Suit(list, last);
        else
            index.Synchronise(list, last);
        ASSERT_EQ(index.Dernier(), list.Count() == 0 ? -1 : std::max<int64_t>(last, 0)) << change;
        // The kept boxes by position, when the index gives them so, are those of each position,
        // and each holds the bounds of its object.
        const Index_Boites::Boite_Englobante* enOrdre = index.Bornes_Englobantes_En_Ordre();
        for (int64_t i = 0; i <= index.Dernier(); ++i) {
            const Index_Boites::Boite kept = index.Bornes_Englobantes(i), own = index.Bornes(i);
            if (enOrdre != nullptr) {
                const Index_Boites::Boite byPosition = enOrdre[i].Large();
                ASSERT_EQ(std::memcmp(&byPosition, &kept, sizeof kept), 0) << change << " at " << i;
            }
            ASSERT_EQ(std::memcmp(&own.minX, &list(i)->Min_x, sizeof own.minX), 0) << change << " at " << i;
            ASSERT_EQ(std::memcmp(&own.maxY, &list(i)->Max_y, sizeof own.maxY), 0) << change << " at " << i;
            if (std::isfinite(own.minX) && std::isfinite(own.minY) && std::isfinite(own.maxX)
                && std::isfinite(own.maxY)) {
                ASSERT_TRUE(kept.minX <= own.minX && kept.minY <= own.minY && kept.maxX >= own.maxX
                    && kept.maxY >= own.maxY)
                    << change << " at " << i;
            }
        }
        if (last < 1)
            return;
        for (int k = 0; k < 12; ++k) {
            const Objet_Dessin& near = *list(between(1, last));
            const bool onObject = k % 3 != 0 && std::isfinite(near.Min_x);
            const double x = onObject ? near.Min_x + uniform(-2, 2) : uniform(-50, 1050);
            const double y = onObject ? near.Max_y + uniform(-2, 2) : uniform(-50, 1050);
            const double t = k % 4 == 0 ? uniform(0, 200) : uniform(0, 3);
            std::vector<int64_t> walkPick, indexPick, walkNear, indexNear;
            for (int64_t i = last; i >= 1; --i) {
                if (underPick(*list(i), x, y, t))
                    walkPick.push_back(i);
            }
            for (int64_t i = index.Prochain_Sous(last, 1, -1, x, y, t); i >= 1;
                 i = index.Prochain_Sous(i - 1, 1, -1, x, y, t))
                indexPick.push_back(i);
            const int64_t from = between(0, last), to = between(from, last);
            for (int64_t i = from; i <= to; ++i) {
                if (nearBounds(*list(i), x, y, t))
                    walkNear.push_back(i);
            }
            for (int64_t i = index.Prochain_Pres(from, to, 1, x, y, t); i <= to;
                 i = index.Prochain_Pres(i + 1, to, 1, x, y, t))
                indexNear.push_back(i);
            EXPECT_EQ(indexPick, walkPick) << change << " pick at " << x << ", " << y << " within " << t;
            EXPECT_EQ(indexNear, walkNear) << change << " near " << x << ", " << y << " from " << from;

            const double left = uniform(-100, 1000), top = uniform(-100, 1000);
            const double size = k % 4 == 0 ? uniform(500, 1200) : uniform(0, 80);
            std::vector<int64_t> walkRect, indexRect;
            for (int64_t i = from; i <= to; ++i) {
                const Objet_Dessin& o = *list(i);
                if (!(o.Max_x < left || o.Max_y < top || o.Min_x > left + size || o.Min_y > top + size))
                    walkRect.push_back(i);
            }
            index.Dans_Rectangle(left, top, left + size, top + size, from, to, indexRect);
            EXPECT_EQ(indexRect, walkRect) << change << " rectangle at " << left << ", " << top;
        }
    }

    Index_Boites index;
};

TEST_F(BoxIndex, AnswersAsTheWalkAfterEveryKindOfChange)
{
    Liste list = framedList(600);
    const auto last = [&] { return list.LastIndex(); };
    expectSameAsWalk(list, last(), "first look");

    for (int step = 0; step < 120; ++step) {
        const int64_t n = last();
        const char* change = "";
        switch (step % 13) {
        case 0:
            change = "objects moved";
            for (int k = 0; k < 5; ++k)
                list(between(1, n))->Deplace(uniform(-300, 300), uniform(-300, 300));
            break;
        case 1:
            change = "an object reshaped";
            {
                Objet_Dessin& o = *list(between(1, n));
                place(o, uniform(-200, 1200), uniform(-200, 1200), uniform(0, 600), uniform(0, 60));
                o.Min_Max();
            }
            break;
        case 2:
            change = "objects added at the end";
            for (int k = 0; k < 3; ++k)
                list.Append(object());
            break;
        case 3:
            change = "an object inserted in the middle";
            list.Insert(between(1, n), object());
            break;
        case 4:
            change = "objects deleted";
            for (int k = 0; k < 4; ++k)
                list.Remove(between(1, last()));
            break;
        case 5:
            change = "an object brought to the front and another sent to the back";
            {
                const int64_t a = between(1, n);
                const auto moved = list(a);
                list.Remove(a);
                list.Append(moved);
                const int64_t b = between(1, n);
                const auto back = list(b);
                list.Remove(b);
                list.Insert(1, back);
            }
            break;
        case 6:
            change = "an object replaced by a new one";
            list(between(1, n)) = object();
            break;
        case 7:
            change = "the list restored from copies, as an undo step does";
            {
                Liste restored;
                for (int64_t i = 0; i <= n; ++i) {
                    auto copy = std::make_shared<Objet_Line>();
                    copy->Constructor(nullptr);
                    copy->LPointsX = list(i)->LPointsX.Clone();
                    copy->LPointsY = list(i)->LPointsY.Clone();
                    copy->Min_Max();
                    restored.Append(copy);
                }
                list = restored;
            }
            break;
        case 8:
            change = "the same objects in another order";
            {
                std::vector<std::shared_ptr<Objet_Dessin>> objects(list.begin() + 1, list.end());
                std::shuffle(objects.begin(), objects.end(), random);
                for (size_t i = 0; i < objects.size(); ++i)
                    list(static_cast<int64_t>(i) + 1) = objects[i];
            }
            break;
        case 9:
            change = "a block deleted and the end dropped";
            {
                const int64_t from = between(1, n - 150);
                for (int k = 0; k < 100; ++k)
                    list.Remove(from);
                list.ResizeTo(last() - 3);
            }
            break;
        case 10:
            change = "many objects moved at once";
            for (int64_t i = 1; i <= last(); i += 2)
                list(i)->Deplace(uniform(-5, 5), 0);
            break;
        case 11:
            change = "a selection dragged by small steps, to and fro";
            // A fifth of the list, each step looked at: the dragged objects leave cells and
            // enter others by a few at a time.
            for (int k = 0; k < 8; ++k) {
                const double dx = (k % 2 == 0 ? 1 : -1) * uniform(0, 60);
                const double dy = (k / 2 % 2 == 0 ? 1 : -1) * uniform(0, 60);
                list(0)->Deplace(dx, dy);
                for (int64_t i = 1 + step % 5; i <= last(); i += 5)
                    list(i)->Deplace(dx, dy);
                expectSameAsWalk(list, last(), change);
            }
            // Then more moves before the next look than the journal of changes keeps.
            {
                const int64_t dragged = (last() - 1 - step % 5) / 5 + 1;
                for (int64_t k = 0; k <= Objet_Dessin::Taille_Journal / dragged; ++k) {
                    const double dx = (k % 2 == 0 ? 1 : -1) * uniform(0, 60);
                    for (int64_t i = 1 + step % 5; i <= last(); i += 5)
                        list(i)->Deplace(dx, dx / 2);
                }
            }
            break;
        default:
            change = "the frame dragged and objects grown beyond the sheet";
            list(0)->LPointsX = { uniform(0, 500), uniform(500, 1000) };
            list(0)->LPointsY = { uniform(0, 500), uniform(500, 1000) };
            list(0)->Min_Max();
            for (int k = 0; k < 150; ++k)
                list.Append(object());
            for (int k = 0; k < 3; ++k)
                list(between(1, last()))->Deplace(5000, -5000);
            break;
        }
        // Now and then the count stops short of the list, as it does while the lasso is drawn.
        expectSameAsWalk(list, step % 5 == 4 ? last() - 1 : last(), change);
        if (HasFailure())
            return;
    }
}

// Between two looks through Suit, the index reads only the noted objects when the list itself
// did not change: the changes that make it walk the list, and those that must not mislead it.
TEST_F(BoxIndex, FollowsTheChangesBetweenTwoLooks)
{
    Liste list = framedList(400);
    std::vector<std::shared_ptr<Objet_Dessin>> held; // objects that live on out of the list
    const auto last = [&] { return list.LastIndex(); };
    expectSameAsWalk(list, last(), "first look", true);
    for (int step = 0; step < 40; ++step) {
        const int64_t n = last();
        const char* change = "";
        switch (step % 6) {
        case 0:
            change = "objects moved";
            for (int k = 0; k < 3; ++k)
                list(between(1, n))->Deplace(uniform(-300, 300), uniform(-300, 300));
            break;
        case 1:
            change = "objects made and ended between the looks, and one moved";
            for (int k = 0; k < 50; ++k)
                (void)object();
            list(between(1, n))->Deplace(uniform(-300, 300), 0);
            break;
        case 2:
            change = "a new object written in place of one that lives on";
            {
                const int64_t i = between(1, n);
                held.push_back(list(i));
                list(i) = object();
            }
            break;
        case 3:
            change = "an object made before the last look written in place of one that ends";
            {
                const std::shared_ptr<Objet_Dessin> made = object();
                expectSameAsWalk(list, last(), "the object made", true);
                list(between(1, n)) = made;
            }
            break;
        case 4:
            change = "objects out of the list moved, and one of the list";
            for (const auto& o : held)
                o->Deplace(uniform(-300, 300), uniform(-300, 300));
            list(between(1, n))->Deplace(0, uniform(-300, 300));
            break;
        default:
            change = "the grid laid out again for many objects added, then objects moved";
            for (int k = 0; k < 700; ++k)
                list.Append(object());
            expectSameAsWalk(list, last(), "objects added", true);
            for (int k = 0; k < 5; ++k)
                list(between(1, last()))->Deplace(uniform(-300, 300), uniform(-300, 300));
            break;
        }
        expectSameAsWalk(list, last(), change, true);
        if (HasFailure())
            return;
    }
}

// Told that objects were added at the end of the list or removed from its end (the lasso's
// outline), the index compares only the positions from there on: the changes made beside the
// ones told that it must still see, each of which a look at the end alone would miss.
TEST_F(BoxIndex, FollowsObjectsAddedAndRemovedAtTheEndAsTold)
{
    Liste list = framedList(300);
    // Objects made before the first look, out of the list, each put in it once.
    std::vector<std::shared_ptr<Objet_Dessin>> spare;
    for (int k = 0; k < 100; ++k)
        spare.push_back(object());
    std::vector<std::shared_ptr<Objet_Dessin>> held;
    const auto last = [&] { return list.LastIndex(); };
    const auto next = [&] {
        std::shared_ptr<Objet_Dessin> o = spare.back();
        spare.pop_back();
        return o;
    };
    const auto append = [&](std::shared_ptr<Objet_Dessin> o) {
        list.Append(std::move(o));
        index.Fin_Changee(last());
    };
    const auto removeAt = [&](int64_t i) {
        list.Remove(i);
        index.Fin_Changee(i);
    };
    expectSameAsWalk(list, last(), "first look", true);
    for (int step = 0; step < 42; ++step) {
        const int64_t n = last();
        const char* change = "";
        switch (step % 7) {
        case 0:
            change = "an outline added at the end, looked at, taken away and another added";
            append(object());
            expectSameAsWalk(list, last(), "the outline added", true);
            removeAt(last());
            append(object());
            expectSameAsWalk(list, last(), change, true);
            // The entries the index frees at the end are taken again in another order.
            change = "two taken away from the end, looked at, and two added";
            removeAt(last());
            removeAt(last());
            expectSameAsWalk(list, last(), "two taken away", true);
            append(next());
            append(next());
            break;
        case 1:
            change = "a new object written in place of one that lives on, one added at the end";
            {
                const int64_t i = between(1, n);
                held.push_back(list(i));
                list(i) = object();
                append(object());
            }
            break;
        case 2:
            change = "an object made before the last look written in place of one that ends, one added";
            {
                const int64_t i = between(1, n);
                list(i) = next();
                append(next());
                expectSameAsWalk(list, last(), change, true);
                // The index must know it where it stands, to see it move.
                change = "that object then moved";
                list(i)->Deplace(uniform(-300, 300), uniform(-300, 300));
            }
            break;
        case 3:
            change = "an object removed from the middle, told, then one added at the end";
            {
                const int64_t i = between(1, n - 1);
                held.push_back(list(i)); // it lives on: no note tells where it stood
                removeAt(i);
                append(next());
            }
            break;
        case 4:
            change = "an object inserted at the front, not told, then the last one removed";
            list.Insert(1, next());
            removeAt(last());
            break;
        case 5:
            change = "two objects swapped in place and told, then one added at the end";
            {
                const int64_t a = between(1, n / 2), b = between(n / 2 + 1, n);
                std::swap(list(a), list(b));
                Index_Boites::Ordre_Change();
                append(next());
            }
            break;
        default:
            change = "one added at the end, then an object inserted in the middle, not told";
            append(next());
            list.Insert(between(1, n), next());
            break;
        }
        expectSameAsWalk(list, last(), change, true);
        if (HasFailure())
            return;
    }
}

// The widest stroke and width follow the objects' widths through every change: with widths
// shared by many objects, which the index numbers in a table, with as many widths as objects,
// which it keeps by object, and with widths that are not numbers.
TEST_F(BoxIndex, TheWidestStrokeAndWidthAreThoseOfAWalkWhateverTheWidths)
{
    Liste list = framedList(0);
    const auto line = [&](double width) {
        auto o = std::make_shared<Objet_Line>();
        o->Constructor(nullptr);
        place(*o, uniform(0, 1000), uniform(0, 1000), uniform(0, 40), uniform(0, 40));
        o->Ep_Trait = width;
        o->Min_Max();
        return o;
    };
    // Widths enough that the index stops numbering them, the widest read after that.
    for (int i = 0; i < 20000; ++i)
        list.Append(line(0.25 + i * 1e-4));
    const auto expectWalk = [&](const char* change) {
        index.Synchronise(list, list.LastIndex());
        double widest = 0;
        std::optional<double> largest = 0.0;
        for (int64_t i = 0; i <= list.LastIndex(); ++i) {
            const double t = list(i)->Ep_Trait;
            if (!std::isfinite(t)) {
                largest.reset();
                continue;
            }
            widest = std::max(widest, t);
            if (largest)
                largest = std::max(*largest, std::abs(t));
        }
        EXPECT_EQ(index.Trait_Max(), widest) << change;
        EXPECT_EQ(index.Epaisseur_Max(), largest) << change;
    };
    expectWalk("first look");
    const auto widestAt = [&] {
        int64_t at = 1;
        for (int64_t i = 1; i <= list.LastIndex(); ++i)
            if (list(i)->Ep_Trait > list(at)->Ep_Trait)
                at = i;
        return at;
    };
    // A few widths changed are read again alone, many make the index read every object.
    const auto width = [&](int64_t i, double t) {
        list(i)->Ep_Trait = t;
        list(i)->Boite_Changee();
    };
    for (int step = 0; step < 6; ++step) {
        const char* change = "";
        switch (step) {
        case 0:
            change = "the widest narrowed, and a few others";
            width(widestAt(), 0.1);
            for (int k = 0; k < 20; ++k)
                width(between(1, list.LastIndex()), uniform(0, 3));
            break;
        case 1:
            change = "widths that are not numbers";
            width(between(1, list.LastIndex()), std::numeric_limits<double>::quiet_NaN());
            width(between(1, list.LastIndex()), std::numeric_limits<double>::infinity());
            break;
        case 2:
            change = "the widths made numbers again, most of them alike";
            for (int64_t i = 1; i <= list.LastIndex(); ++i)
                width(i, i % 50 == 0 ? uniform(0, 2) : 1.0);
            break;
        case 3:
            change = "objects of new widths added";
            for (int k = 0; k < 2000; ++k)
                list.Append(line(uniform(0, 4)));
            break;
        case 4:
            change = "the widest deleted, and a block of others";
            list.Remove(widestAt());
            for (int k = 0; k < 3000; ++k)
                list.Remove(list.LastIndex());
            break;
        default:
            change = "distinct widths again, past the table";
            for (int64_t i = 1; i <= list.LastIndex(); ++i)
                width(i, 5 - static_cast<double>(i) * 1e-5);
            break;
        }
        expectWalk(change);
        if (HasFailure())
            return;
    }
}

// Bounds that single precision does not hold (the box index keeps its boxes so), some beyond its
// range, one that it holds on every side, and searches whose edges fall on them, a step of double
// precision inside and outside: every answer is the walk's over the objects' own bounds, the
// extent and the fold of a fit too.
TEST_F(BoxIndex, AnswersAsTheWalkAtTheEdgesOfSinglePrecision)
{
    const double big = 1e300;
    const std::vector<std::array<double, 4>> boxes { { 0.1, 0.2, 0.3, 0.7 },
        { 1000.3, 999.9, 1000.3, 1001.1 }, { 40000.0001, 29000.00003, 40133.7501, 29033.25 },
        { 1e7 + 0.3, -1e7 - 0.3, 1e7 + 0.7, -1e7 + 0.1 }, { -0.1, -1e-30, 1e-30, 0.1 },
        { 123456.789, 0.3, 123456.789, 0.3 }, { -big, -big, -0.3, -0.3 },
        { 16777217.0, 3.0, 16777219.0, 3.0000001 }, { 0.3, 0.3, big, big }, { 2.5, -4.0, 8.0, 16.25 } };
    Liste list = framedLines(boxes);
    const int64_t last = list.LastIndex();
    index.Synchronise(list, last);
    const auto walk = [&](auto&& test) {
        std::vector<int64_t> found;
        for (int64_t i = 0; i <= last; ++i)
            if (test(*list(i)))
                found.push_back(i);
        return found;
    };
    for (int64_t j = 1; j <= last; ++j) {
        const Objet_Dessin& o = *list(j);
        for (const double edge : { o.Min_x, o.Max_x, o.Min_y, o.Max_y }) {
            for (const double at :
                { edge, std::nextafter(edge, -INFINITY), std::nextafter(edge, INFINITY) }) {
                SCOPED_TRACE(testing::Message() << "object " << j << " at " << at);
                // Rectangles ending at `at` on each side, in x and in y.
                for (int side = 0; side < 4; ++side) {
                    const double lo = side % 2 == 0 ? at : -INFINITY, hi = side % 2 == 0 ? INFINITY : at;
                    const bool inX = side < 2;
                    const double left = inX ? lo : -INFINITY, right = inX ? hi : INFINITY;
                    const double top = inX ? -INFINITY : lo, bottom = inX ? INFINITY : hi;
                    std::vector<int64_t> found;
                    index.Dans_Rectangle(left, top, right, bottom, 0, last, found);
                    EXPECT_EQ(found, walk([&](const Objet_Dessin& b) {
                        return !(b.Max_x < left || b.Max_y < top || b.Min_x > right || b.Min_y > bottom);
                    })) << "rectangle side "
                        << side;
                }
                // Points on the edge, with no tolerance and with one.
                for (const double t : { 0.0, 0.25 }) {
                    const double x = edge == o.Min_x ? at - t : edge == o.Max_x ? at + t : o.Min_x;
                    const double y = edge == o.Min_y ? at - t : edge == o.Max_y ? at + t : o.Min_y;
                    std::vector<int64_t> found;
                    for (int64_t i = index.Prochain_Pres(0, last, 1, x, y, t); i <= last;
                         i = index.Prochain_Pres(i + 1, last, 1, x, y, t))
                        found.push_back(i);
                    EXPECT_EQ(found, walk([&](const Objet_Dessin& b) { return nearBounds(b, x, y, t); }))
                        << "point " << x << ", " << y << " within " << t;
                }
            }
        }
    }
    // The smallest box of every corner, and a fit's fold over the bounds.
    const double inf = INFINITY;
    Index_Boites::Boite extent { inf, inf, -inf, -inf };
    double minX = 1e9, minY = 1e9, maxX = 0, maxY = 0;
    for (int64_t i = 0; i <= last; ++i) {
        const Objet_Dessin& o = *list(i);
        extent = { std::min({ extent.minX, o.Min_x, o.Max_x }), std::min({ extent.minY, o.Min_y, o.Max_y }),
            std::max({ extent.maxX, o.Min_x, o.Max_x }), std::max({ extent.maxY, o.Min_y, o.Max_y }) };
        if (i >= 1) {
            minX = std::min(minX, o.Min_x);
            minY = std::min(minY, o.Min_y);
            maxX = std::max(maxX, o.Max_x);
            maxY = std::max(maxY, o.Max_y);
        }
    }
    const std::optional<Index_Boites::Boite> told = index.Etendue(true);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(std::memcmp(&*told, &extent, sizeof extent), 0);
    double foldMinX = 1e9, foldMinY = 1e9, foldMaxX = 0, foldMaxY = 0;
    index.Etend_Par_Les_Bornes(1, last, foldMinX, foldMinY, foldMaxX, foldMaxY);
    EXPECT_EQ(foldMinX, minX);
    EXPECT_EQ(foldMinY, minY);
    EXPECT_EQ(foldMaxX, maxX);
    EXPECT_EQ(foldMaxY, maxY);
}

// A point far out whose tolerance reaches back to the objects, its sum with the tolerance in
// double precision keeping none of the digits of their edges: the objects that the walk finds
// within reach answer, in x and in y, from either side. So do those of a point at 2^50 + 0.5,
// where a step of double precision is a quarter, with a tolerance of 2^26 + 0.375, on an edge at
// 2^50 - 2^26, where it is an eighth, which single precision keeps as it is: the edge plus the
// tolerance rounds up to the point, which the walk thus reaches, while the point less the
// tolerance is exact, an eighth past the edge, in the other of the grid's two cells. A line
// across the whole drawing makes them half its height; they meet an eighth past the edge, or on
// the negative side at the edge (a coordinate on the boundary lies in the cell above it).
TEST_F(BoxIndex, APointFarOutWhoseToleranceReachesBackAnswersAsTheWalk)
{
    // Each list on an index of its own, its grid laid out over that list.
    const auto expectAsWalk = [](const Liste& list, double x, double y, double t) {
        Index_Boites index;
        const int64_t last = list.LastIndex();
        index.Synchronise(list, last);
        std::vector<int64_t> found, walked;
        for (int64_t i = index.Prochain_Pres(0, last, 1, x, y, t); i <= last;
             i = index.Prochain_Pres(i + 1, last, 1, x, y, t))
            found.push_back(i);
        for (int64_t i = 0; i <= last; ++i)
            if (nearBounds(*list(i), x, y, t))
                walked.push_back(i);
        EXPECT_GE(walked.size(), 2U) << "the walk's reach from " << x << ", " << y;
        EXPECT_EQ(found, walked) << "point " << x << ", " << y;
    };
    const Liste list = framedLines(
        { { 2.5, -4.0, 8.0, 16.25 }, { -3000.5, 10, -2000, 12 }, { 5000, 5000, 6000.25, 7000 } });
    for (const double far : { -1e20, 1e20 }) {
        for (const bool inX : { true, false })
            expectAsWalk(list, inX ? far : 3, inX ? 3 : far, 1e20);
    }
    const double edge = 0x1p50 - 0x1p26;
    for (const double side : { 1.0, -1.0 }) {
        for (const bool inX : { true, false }) {
            SCOPED_TRACE(inX ? "in x" : "in y");
            // A line from a to b along the axis, from c to d across it, turned over on the
            // negative side.
            const auto line = [&](double a, double b, double c, double d) -> std::array<double, 4> {
                return inX ? std::array { side * a, c, side * b, d }
                           : std::array { c, side * a, d, side * b };
            };
            const double far = side * (0x1p50 + 0.5);
            expectAsWalk(
                framedLines({ line(edge - 0x1p26, edge, 0, 1), line(side > 0 ? 0.25 : 0, 2 * edge, 0, 0) }),
                inX ? far : 0.5, inX ? 0.5 : far, 0x1p26 + 0.375);
        }
    }
}

// A long strip of objects lays the grid out with its most columns, 1024, and objects a few dozen
// of them wide; rectangles beginning before, on and after their first columns, before and after
// those objects move along the strip, find what the walk finds.
TEST_F(BoxIndex, AnswersAsTheWalkOnAGridOfItsMostColumns)
{
    Liste list = framedList(0);
    const auto add = [&](double x, double w) {
        auto line = std::make_shared<Objet_Line>();
        line->Constructor(nullptr);
        line->LPointsX = { x, x + w };
        line->LPointsY = { 0, 10 };
        line->Min_Max();
        list.Append(line);
    };
    constexpr double length = 1e6;
    for (int i = 0; i < 4000; ++i)
        add(uniform(0, length), uniform(0, 50));
    for (int i = 0; i < 40; ++i)
        add(uniform(0, length - 70000), uniform(30000, 62000));
    const int64_t last = list.LastIndex();
    const auto compare = [&](const char* when) {
        index.Synchronise(list, last);
        for (int64_t j = last - 39; j <= last; ++j) {
            const Objet_Dessin& wide = *list(j);
            for (const double left : { wide.Min_x - 3000, wide.Min_x - 500, wide.Min_x, wide.Min_x + 800 }) {
                const double right = left + 1500;
                std::vector<int64_t> found, walked;
                index.Dans_Rectangle(left, -5, right, 15, 0, last, found);
                for (int64_t i = 0; i <= last; ++i) {
                    const Objet_Dessin& o = *list(i);
                    if (!(o.Max_x < left || o.Max_y < -5 || o.Min_x > right || o.Min_y > 15))
                        walked.push_back(i);
                }
                ASSERT_EQ(found, walked) << when << ": the rectangle from " << left << " by object " << j;
            }
        }
    };
    compare("laid out");
    for (int64_t j = last - 39; j <= last; ++j) {
        list(j)->Deplace(uniform(-4000, 4000), 0);
        list(j)->Min_Max();
    }
    compare("moved");
}

TEST_F(BoxIndex, AnswersAsTheWalkWithThousandsOfCopiesStackedInOneCell)
{
    // Copies of one line drawn one by one over a sheet of lines, each followed by a line of the
    // sheet, looked at after each: the copies fill one cell while the others take a line now and
    // then and grow (the packing of the cells' lists runs many times), then some copies are
    // taken away and the list is compared again.
    Liste list = framedList(200);
    const auto draw = [&](std::shared_ptr<Objet_Dessin> o) {
        list.Append(std::move(o));
        index.Fin_Changee(list.LastIndex());
        index.Suit(list, list.LastIndex());
    };
    expectSameAsWalk(list, list.LastIndex(), "the sheet", true);
    for (int k = 0; k < 3000; ++k) {
        draw(framedLines({ { 500, 500, 510, 510 } })(1));
        draw(object());
        if (k % 500 == 499)
            expectSameAsWalk(list, list.LastIndex(), "copies stacked", true);
    }
    for (int64_t i = list.LastIndex(); i > 200; i -= 7) {
        list.Remove(i);
        index.Fin_Changee(i);
    }
    expectSameAsWalk(list, list.LastIndex(), "some copies taken away", true);
    std::vector<int64_t> under;
    for (int64_t i = index.Prochain_Sous(list.LastIndex(), 1, -1, 505, 505, 0.5); i >= 1;
         i = index.Prochain_Sous(i - 1, 1, -1, 505, 505, 0.5))
        under.push_back(i);
    int64_t copies = 0;
    for (int64_t i = 1; i <= list.LastIndex(); ++i)
        copies += underPick(*list(i), 505, 505, 0.5);
    EXPECT_EQ(static_cast<int64_t>(under.size()), copies);
    EXPECT_GT(copies, 2500);
}

TEST_F(BoxIndex, AnEmptyListAndARangeBeyondTheIndex)
{
    Liste list;
    index.Synchronise(list, -1);
    EXPECT_EQ(index.Dernier(), -1);
    for (int k = 0; k < 3; ++k)
        list.Append(object());
    index.Synchronise(list, 1); // the last object is not counted yet
    EXPECT_EQ(index.Dernier(), 1);
    EXPECT_EQ(index.Prochain_Pres(0, 1, 1, -1e6, -1e6, 1), 2);
    EXPECT_THROW(index.Prochain_Pres(0, 2, 1, -1e6, -1e6, 1), vk::OutOfBoundsException);
    EXPECT_EQ(index.Prochain_Pres(1, 0, 1, 0, 0, 1), 1); // an empty range answers its start
}

} // namespace
