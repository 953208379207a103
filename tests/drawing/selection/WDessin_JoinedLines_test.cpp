// Selection of joined lines: from one selected line, the lines that continue it end to end on
// the visible layers.

#include "drawing/SelectionTestSupport.h"

#include <random>
#include <utility>
#include <vector>

using namespace seltest;

namespace {

class JoinedLines : public SelectionTest { };

} // namespace

TEST_F(JoinedLines, OnlyFromASingleSelectedLine)
{
    add(line(0, 0, 10, 0));
    add(line(10, 0, 20, 0));
    add(rect(0, 0, 10, 10));
    for (const std::vector<int64_t>& start :
        { std::vector<int64_t> {}, std::vector<int64_t> { 1, 2 }, std::vector<int64_t> { 3 } }) {
        w->Deselect_All(true);
        for (int64_t i : start)
            select({ i });
        const qsizetype shown = ui->requests().size();
        w->DoSelect_Joined_Lines();
        EXPECT_EQ(selection(), start);
        ASSERT_EQ(ui->requests().size(), shown + 1);
        EXPECT_EQ(ui->requests().back().message.Message, "Only with a line.");
    }
}

TEST_F(JoinedLines, ASquareOfSegmentsAndChainsInEitherDirection)
{
    add(line(0, 0, 10, 0));
    add(line(10, 10, 10, 0));
    add(line(10, 10, 0, 10));
    add(line(0, 0, 0, 10));
    add(line(50, 50, 60, 60)); // apart
    select({ 3 });
    w->DoSelect_Joined_Lines();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 3, 2, 1, 4 }));
    EXPECT_EQ(Module1::Palette_Edit->Label16.Text, "4/4");
    EXPECT_EQ(WDessinSelectionProbe::Displayed(*w), 4);
    // A to B, C to B, C to D: any one brings the other two.
    for (int64_t start : { 1, 2, 3 }) {
        w->Deselect_All(true);
        while (w->Dim_Liste > 0)
            w->Delete_Objet(w->Dim_Liste, true);
        add(line(0, 0, 10, 0));
        add(line(20, 5, 10, 0));
        add(line(20, 5, 30, 0));
        select({ start });
        w->DoSelect_Joined_Lines();
        EXPECT_EQ(w->NbSelected, 3) << start;
    }
}

TEST_F(JoinedLines, WhatBreaksTheChainAndWhatDoesNot)
{
    layer(false, false); // hidden
    layer(true, false); // visible, not active
    auto start = add(line(0, 0, 10, 0), 0);
    add(line(0, 0, -10, 0), 0); // first in scan order at the junction
    add(line(0, 0, 0, 10), 0);
    auto arc = std::make_shared<Objet_Arc>();
    arc->Constructor(nullptr);
    arc->LPointsX = vk::Array<double> { 20, 10, 180 };
    arc->LPointsY = vk::Array<double> { 0, 0, 10 };
    add(arc, 0); // an arc touching the chain's end carries nothing on
    add(line(10, 1e-9, 30, 30), 0); // off by a hair
    add(line(-10, 0, -20, 0), 1); // on a hidden layer
    auto g = add(line(-10, 0, -10, -10), 2); // visible, not active, grouped, locked
    group(*g, { 1 });
    g->isLocked = true;
    add(line(-10, -10, -10, -20), 2); // another member of the group, reached only through g
    auto other = add(line(50, 50, 60, 60), 2);
    group(*other, { 1 });
    Q_UNUSED(start);
    select({ 1 });
    w->DoSelect_Joined_Lines();
    EXPECT_EQ(selection(), (std::vector<int64_t> { 1, 2, 7, 8 }));
    EXPECT_FALSE(other->isSelected);
    EXPECT_TRUE(reported.isEmpty());
}

// Drawings of lines on a small grid over two visible layers and a hidden one (ends at -0 and 0
// among them), each chain followed as a walk over the layers from the first would follow it,
// from every line in turn.
TEST_F(JoinedLines, EveryChainAsAWalkOverTheLayersFindsIt)
{
    std::mt19937 random(91);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        while (w->Dim_Liste > 0)
            w->Delete_Objet(w->Dim_Liste, true);
        while (w->Tab_Layers.Count() > 1)
            w->Tab_Layers.Remove(w->Tab_Layers.LastIndex());
        layer(true);
        layer(false);
        const double coordinates[] = { -0.0, 0.0, 1, 2 };
        auto at = [&] { return coordinates[random() % 4]; };
        struct Plain {
            double x[2], y[2];
            int64_t layer;
        };
        std::vector<Plain> lines;
        for (int64_t l = 0; l < 3; ++l)
            for (int k = 0; k < 12; ++k) {
                Plain p { { at(), at() }, { at(), at() }, l };
                lines.push_back(p);
                add(line(p.x[0], p.y[0], p.x[1], p.y[1]), l);
            }
        for (int64_t start = 1; start <= 24; ++start) {
            w->Deselect_All(true);
            select({ start });
            w->DoSelect_Joined_Lines();
            // The walk: the first unselected line of a visible layer with an end at the end.
            std::vector<int64_t> expected { start };
            std::vector<bool> taken(lines.size() + 1, false);
            taken[static_cast<size_t>(start)] = true;
            auto follow = [&](double x, double y) {
                for (bool found = true; found;) {
                    found = false;
                    for (int64_t i = 1; i <= static_cast<int64_t>(lines.size()) && !found; ++i) {
                        const Plain& p = lines[static_cast<size_t>(i - 1)];
                        if (taken[static_cast<size_t>(i)] || p.layer == 2)
                            continue;
                        const int other = p.x[0] == x && p.y[0] == y ? 1
                            : p.x[1] == x && p.y[1] == y             ? 0
                                                                     : -1;
                        if (other < 0)
                            continue;
                        taken[static_cast<size_t>(i)] = found = true;
                        expected.push_back(i);
                        x = p.x[other];
                        y = p.y[other];
                    }
                }
                return std::make_pair(x, y);
            };
            const Plain& s = lines[static_cast<size_t>(start - 1)];
            const auto [x, y] = follow(s.x[0], s.y[0]);
            if (!(x == s.x[1] && y == s.y[1]))
                follow(s.x[1], s.y[1]);
            EXPECT_EQ(selection(), expected) << start;
        }
    }
    EXPECT_TRUE(reported.isEmpty());
}
