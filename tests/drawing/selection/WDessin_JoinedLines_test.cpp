// Selection of joined lines: from one selected line, the lines that continue it end to end on
// the visible layers.

#include "drawing/SelectionTestSupport.h"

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
