// The group index's grouped entries: the groups a stretch of them opens and whether one of them
// steps down, as a walk over the entries tells, after the index was made whole and after only
// the positions from a change on were read again.

#include "drawing/selection/WDessin_GroupIndex.h"
#include "model/segments/Objet_Line.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::shared_ptr<Objet_Dessin> grouped(std::vector<int64_t> groups)
{
    auto o = std::make_shared<Objet_Line>();
    o->Constructor(nullptr);
    o->Num_Group = vk::Array<int64_t>(groups.begin(), groups.end());
    o->isGrouped = !groups.empty();
    return o;
}

// Every stretch of the entries against a walk over it.
void expectStretchesAsWalked(const Index_Groupes::GroupedRun& suite)
{
    const std::vector<Index_Groupes::Groupee>& e = suite.Entrees();
    for (size_t first = 0; first < e.size(); ++first) {
        for (size_t end = first; end <= e.size(); ++end) {
            int64_t opened = 0;
            bool down = false;
            for (size_t i = first + 1; i < end; ++i) {
                opened += e[i].second != e[i - 1].second ? 1 : 0;
                down = down || e[i].second < e[i - 1].second;
            }
            ASSERT_EQ(suite.Ouvertures(first, end), opened) << first << ".." << end;
            ASSERT_EQ(suite.Descend(first, end), down) << first << ".." << end;
        }
    }
}

TEST(GroupIndex, AStretchOfGroupedEntriesCountsTheGroupsItOpensAsAWalkDoes)
{
    std::mt19937 random(7);
    Index_Groupes::Liste list;
    // Runs of members of a group, objects of none between, outermost groups mostly rising and
    // sometimes falling back.
    int64_t group = 1;
    const auto fill = [&](int64_t from, int64_t count) {
        for (int64_t i = from; i < from + count; ++i) {
            const unsigned r = random() % 10;
            if (r < 3)
                group += r == 0 ? -2 : 1;
            std::vector<int64_t> groups;
            if (r != 9)
                groups = { group + 100, group }; // the outermost last
            if (i <= list.LastIndex())
                list(i) = grouped(groups);
            else
                list.Append(grouped(groups));
        }
    };
    fill(0, 80);
    Index_Groupes index;
    const Index_Groupes::GroupedRun& whole = index.Groupees(list, list.LastIndex(), 1, 0);
    ASSERT_GT(whole.Entrees().size(), 40u);
    expectStretchesAsWalked(whole);
    // The objects from 30 on replaced and 20 more added: the entries before 30 are kept.
    fill(30, 70);
    const Index_Groupes::GroupedRun& again = index.Groupees(list, list.LastIndex(), 2, 30);
    expectStretchesAsWalked(again);
    // Read again whole, the entries are the same.
    Index_Groupes fresh;
    EXPECT_EQ(fresh.Groupees(list, list.LastIndex(), 1, 0).Entrees(), again.Entrees());
}

} // namespace
