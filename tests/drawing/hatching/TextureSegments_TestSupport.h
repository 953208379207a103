/*
 * Fixture whose helpers read and write two global arrays holding segments as consecutive points, X
 * in one and Y in the other at the same index. A test either lets the drawing's hatch code append
 * to them or loads them through segments(), then takes the result out with pieces() and compares
 * it through near(). Taking the result empties the arrays, so a second call returns only what was
 * added in between.
 */
#pragma once

// Pattern segment lists of the drawing window (Module1::Tab_Texture_X / Tab_Texture_Y) for the
// texture clipping tests: the lists emptied around each test, read back as pieces, compared
// within 1e-6; and the closed shapes the segments are cut against.

#include "drawing/DrawingFixture.h"

#include "common/Module1_Globals.h"
#include "model/arcs/Objet_Arc.h"
#include "support/TestBoxes.h"

#include <QPointF>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace texturetest {

using Piece = std::array<double, 4>;
using Pieces = std::vector<Piece>;

class Decoupe : public vktest::DrawingFixture {
protected:
    // The arrays are global and outlive a test, so they are emptied on both sides: leftovers from
    // elsewhere can't enter this test, nor its own reach the next.
    Decoupe()
    {
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
    }
    ~Decoupe() override
    {
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
    }

    // The pieces appended since the last call, and the lists emptied.
    static Pieces pieces()
    {
        Pieces result;
        EXPECT_EQ(Module1::Tab_Texture_X.Count(), Module1::Tab_Texture_Y.Count());
        EXPECT_EQ(Module1::Tab_Texture_X.Count() % 2, 0);
        // Two points make one piece. With 5 points the last index is 4, so the loop takes i = 0
        // and 2 and drops the unpaired point.
        for (int64_t i = 0; i + 1 <= Module1::Tab_Texture_X.LastIndex(); i += 2)
            result.push_back({ Module1::Tab_Texture_X(i), Module1::Tab_Texture_Y(i),
                Module1::Tab_Texture_X(i + 1), Module1::Tab_Texture_Y(i + 1) });
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
        return result;
    }

    // Order and direction count: the same segment with its ends swapped does not match, so callers
    // normalise or sort first where either may vary.
    static ::testing::AssertionResult near(const Pieces& actual, const Pieces& expected)
    {
        auto show = [](const Pieces& p) {
            std::string text;
            for (const Piece& q : p)
                text += "(" + std::to_string(q[0]) + "," + std::to_string(q[1]) + ")-(" + std::to_string(q[2])
                    + "," + std::to_string(q[3]) + ") ";
            return text;
        };
        // The size test comes first and stops the loop, which keeps expected[i] in range.
        bool same = actual.size() == expected.size();
        for (size_t i = 0; same && i < actual.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                same = same && std::abs(actual[i][k] - expected[i][k]) < 1e-6;
        if (same)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << show(actual) << "expected " << show(expected);
    }

    // Points are kept as given; no closing point is added.
    template <class Kind> static std::shared_ptr<Kind> outline(std::initializer_list<QPointF> points)
    {
        auto shape = std::make_shared<Kind>();
        shape->Constructor(nullptr);
        shape->LPointsX.RemoveAll();
        shape->LPointsY.RemoveAll();
        for (const QPointF& p : points) {
            shape->LPointsX.Append(p.x());
            shape->LPointsY.Append(p.y());
        }
        shape->Min_Max();
        return shape;
    }

    // Angles are in degrees. Slot 1 holds the X radius and the start, slot 2 the sweep and the Y
    // radius, so arc(10, 0, 90) is a quarter circle.
    static std::shared_ptr<Objet_Arc> arc(double r, double start, double sweep)
    {
        auto shape = std::make_shared<Objet_Arc>();
        shape->Constructor(nullptr);
        shape->LPointsX.ResizeTo(2);
        shape->LPointsY.ResizeTo(2);
        shape->LPointsX(1) = r;
        shape->LPointsY(2) = r;
        shape->LPointsY(1) = start;
        shape->LPointsX(2) = sweep;
        shape->Min_Max();
        return shape;
    }

    // Puts the segments into the lists, each as its start then its end.
    static void segments(const Pieces& list)
    {
        Module1::Tab_Texture_X.RemoveAll();
        Module1::Tab_Texture_Y.RemoveAll();
        for (const Piece& q : list) {
            Module1::Tab_Texture_X.Append(q[0]);
            Module1::Tab_Texture_Y.Append(q[1]);
            Module1::Tab_Texture_X.Append(q[2]);
            Module1::Tab_Texture_Y.Append(q[3]);
        }
    }
};

} // namespace texturetest
