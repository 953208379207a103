#include "fileio/Carte_Groupes.h"

#include "model/segments/Objet_Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

// The numbers a reading gives, by the rule itself: each (layer, old number) met takes the
// counter's next number the first time, in list order and from the innermost level out.
struct Modele {
    int64_t compteur;
    std::map<std::pair<int64_t, int64_t>, int64_t> nouveaux;
    int64_t numero(int64_t layer, int64_t old)
    {
        const auto [it, added] = nouveaux.try_emplace({ layer, old }, compteur + 1);
        if (added)
            compteur += 1;
        return it->second;
    }
};

// Grouped objects in runs, as files hold them, and scattered ones: up to seven levels (beyond
// the levels that remember their last group), old numbers from a small range and from the
// extremes, layers that repeat a number on another layer; thousands of groups, so that the
// table grows many times.
TEST(RenumerotationGroupes, NumbersAreGivenInTheOrderFirstMetAndTakenBack)
{
    const int64_t extremes[]
        = { 0, -1, 1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max() };
    for (const unsigned seed : { 1u, 2u, 3u }) {
        SCOPED_TRACE(seed);
        std::mt19937_64 random(seed);
        const int64_t base = seed == 3 ? -5 : 40 * seed;
        std::vector<std::shared_ptr<Objet_Dessin>> list(1);
        std::vector<std::vector<int64_t>> anciens(1);
        for (int i = 1; i <= 30000; ++i) {
            auto o = std::make_shared<Objet_Line>();
            o->Num_Layer = static_cast<int64_t>(random() % 4) - (i % 97 == 0 ? 70000 : 0);
            o->isGrouped = random() % 4 != 0;
            const int levels = static_cast<int>(random() % 8);
            for (int k = 0; k < levels; ++k) {
                int64_t old = 0;
                if (i % 50 == 0)
                    old = extremes[random() % std::size(extremes)];
                else if (random() % 3 != 0 && !anciens.back().empty())
                    old = anciens.back()[std::min<size_t>(size_t(k), anciens.back().size() - 1)];
                else
                    old = static_cast<int64_t>(random() % (seed == 1 ? 50 : 100000));
                o->Num_Group.Append(old);
            }
            anciens.emplace_back();
            for (int64_t k = 0; k < o->Num_Group.Count(); ++k)
                anciens.back().push_back(o->Num_Group(k));
            list.push_back(o);
        }

        int64_t counter = base;
        Modele modele { base, {} };
        Renumerotation_Groupes groupes(counter);
        vk::Array<std::shared_ptr<Objet_Dessin>> objects;
        for (const auto& o : list)
            objects.Append(o);
        for (size_t i = 1; i < list.size(); ++i) {
            Objet_Dessin& o = *list[i];
            groupes.Renumerote(o);
            ASSERT_EQ(o.Num_Group.Count(), static_cast<int64_t>(anciens[i].size()));
            for (int64_t k = 0; k < o.Num_Group.Count(); ++k) {
                const int64_t expected
                    = o.isGrouped ? modele.numero(o.Num_Layer, anciens[i][size_t(k)]) : anciens[i][size_t(k)];
                ASSERT_EQ(o.Num_Group(k), expected) << "object " << i << " level " << k;
            }
            ASSERT_EQ(counter, modele.compteur);
        }
        // A small range of old numbers repeats them across layers and levels; a large one makes
        // thousands of groups.
        EXPECT_GT(counter - base, seed == 1 ? 200 : 10000);

        groupes.Annule(objects, static_cast<int64_t>(list.size()) - 1);
        EXPECT_EQ(counter, base);
        for (size_t i = 1; i < list.size(); ++i) {
            for (int64_t k = 0; k < list[i]->Num_Group.Count(); ++k)
                ASSERT_EQ(list[i]->Num_Group(k), anciens[i][size_t(k)]) << "object " << i << " level " << k;
        }
        // Given again after being taken back, the numbers start afresh from the same counter.
        Modele again { base, {} };
        for (size_t i = 1; i < list.size(); ++i) {
            groupes.Renumerote(*list[i]);
            for (int64_t k = 0; k < list[i]->Num_Group.Count(); ++k) {
                if (list[i]->isGrouped) {
                    ASSERT_EQ(list[i]->Num_Group(k), again.numero(list[i]->Num_Layer, anciens[i][size_t(k)]));
                }
            }
        }
        EXPECT_EQ(counter, again.compteur);
    }
}

} // namespace
