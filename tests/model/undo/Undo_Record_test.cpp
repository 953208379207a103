// An object's undo record: which values count as the same (so that states share it), giving its
// values back for rebuilding, and the blocks of records that states share.

#include "model/undo/Undo_Record.h"

#include "model/segments/Objet_Line.h"
#include "model/undo/Undo_Data.h"
#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

std::shared_ptr<vk::Picture> image()
{
    static const auto picture = std::make_shared<vk::Picture>(2, 2);
    return picture;
}

// Columns holding one value of each kind.
std::shared_ptr<Undo_Data> colonnes(const std::function<void(Undo_Data&)>& change = {})
{
    auto d = std::make_shared<Undo_Data>();
    d->Ajoute_Integer(5);
    d->Ajoute_Double(0.0);
    d->Ajoute_Boolean(true);
    d->Ajoute_String(QStringLiteral("&h00FF00"));
    d->Ajoute_String(QString());
    d->Ajoute_Picture(image());
    if (change)
        change(*d);
    return d;
}

TEST(Undo_Record, EqualOnlyToTheSameValuesBitForBit)
{
    const Undo_Record::Ref record = Undo_Record::Depuis(*colonnes());
    const struct {
        const char* what;
        std::function<void(Undo_Data&)> change;
        bool equal;
    } cases[] = {
        { "the same values", {}, true },
        { "another integer", [](Undo_Data& d) { d.UD_TabInteger(0) = 6; }, false },
        { "negative zero", [](Undo_Data& d) { d.UD_TabDouble(0) = -0.0; }, false },
        { "another Boolean", [](Undo_Data& d) { d.UD_TabBoolean(0) = false; }, false },
        { "a text differing in case", [](Undo_Data& d) { d.UD_TabString(0) = QStringLiteral("&h00ff00"); },
            false },
        { "an empty text for a null one", [](Undo_Data& d) { d.UD_TabString(1) = QStringLiteral(""); },
            false },
        { "another picture", [](Undo_Data& d) { d.UD_TabPicture(0) = std::make_shared<vk::Picture>(2, 2); },
            false },
        { "one value more", [](Undo_Data& d) { d.Ajoute_Integer(0); }, false },
        { "one value fewer", [](Undo_Data& d) { d.UD_TabBoolean.RemoveAll(); }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(record->Egal(*colonnes(c.change)), c.equal) << c.what;

    // Integers beyond 32 bits, and a record of texts all null or all kept.
    const auto wide = [](Undo_Data& d) { d.UD_TabInteger(0) = int64_t { 1 } << 40; };
    EXPECT_TRUE(Undo_Record::Depuis(*colonnes(wide))->Egal(*colonnes(wide)));
    EXPECT_FALSE(Undo_Record::Depuis(*colonnes(wide))->Egal(*colonnes()));
    EXPECT_FALSE(record->Egal(*colonnes(wide)));
    const auto nulls = [](Undo_Data& d) { d.UD_TabString(0) = QString(); };
    EXPECT_TRUE(Undo_Record::Depuis(*colonnes(nulls))->Egal(*colonnes(nulls)));
    EXPECT_FALSE(Undo_Record::Depuis(*colonnes(nulls))->Egal(*colonnes()));
    const auto kept = [](Undo_Data& d) { d.UD_TabString(1) = QStringLiteral("x"); };
    EXPECT_TRUE(Undo_Record::Depuis(*colonnes(kept))->Egal(*colonnes(kept)));

    // Not-a-number values are the same when their bits are.
    const auto nan = [](Undo_Data& d) { d.UD_TabDouble(0) = std::numeric_limits<double>::quiet_NaN(); };
    EXPECT_TRUE(Undo_Record::Depuis(*colonnes(nan))->Egal(*colonnes(nan)));
}

// A record gives back the values it was made of; an object rebuilt from them reads it whole.
TEST(Undo_Record, GivesBackItsValuesForRebuilding)
{
    Objet_Line line;
    line.Constructor(nullptr);
    line.LPointsX = { 1, 2 };
    line.LPointsY = { 3, 4 };
    line.Rares_Ecrits().hexColorLine = QStringLiteral("&c102030");
    auto written = std::make_shared<Undo_Data>();
    line.WriteUndo(written);
    const Undo_Record::Ref record = Undo_Record::Depuis(*written);

    auto columns = colonnes();
    columns->i_int = 3;
    record->Charge(*columns);
    EXPECT_TRUE(record->Egal(*columns));
    EXPECT_FALSE(record->Lu_En_Entier(*columns));
    const vk::Ref<Objet_Dessin> rebuilt = columns->Extract_Object();
    EXPECT_TRUE(record->Lu_En_Entier(*columns));
    EXPECT_EQ(rebuilt->Return_As_String(), line.Return_As_String());
}

// The values come back as they went in: integers of any width, null texts null, empty ones empty.
TEST(Undo_Record, GivesBackIntegersOfAnyWidthAndTellsNullTextsFromEmptyOnes)
{
    for (const int64_t big : { int64_t { -7 }, int64_t { 1 } << 40, std::numeric_limits<int64_t>::min() }) {
        const auto columns = colonnes([big](Undo_Data& d) {
            d.Ajoute_Integer(big);
            d.Ajoute_String(QStringLiteral(""));
            d.Ajoute_String(QStringLiteral("b"));
        });
        const Undo_Record::Ref record = Undo_Record::Depuis(*columns);
        auto back = std::make_shared<Undo_Data>();
        record->Charge(*back);
        ASSERT_EQ(back->UD_TabInteger.Count(), 2) << big;
        EXPECT_EQ(back->UD_TabInteger(0), 5);
        EXPECT_EQ(back->UD_TabInteger(1), big);
        ASSERT_EQ(back->UD_TabString.Count(), 4);
        EXPECT_EQ(back->UD_TabString(0), QStringLiteral("&h00FF00"));
        EXPECT_TRUE(back->UD_TabString(1).isNull());
        EXPECT_FALSE(back->UD_TabString(2).isNull());
        EXPECT_TRUE(back->UD_TabString(2).isEmpty());
        EXPECT_EQ(back->UD_TabString(3), QStringLiteral("b"));
        EXPECT_EQ(back->UD_TabPicture(0), image());
        EXPECT_TRUE(record->Egal(*back));
    }
}

// A snapshot of unchanged objects shares every record and block of the one before; a changed
// object gets a record of its own, and only its block is new.
TEST(Undo_Objets, UnchangedObjectsShareRecordsAndBlocks)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects;
    for (int i = 0; i < 3 * Undo_Objets::Taille_Bloc; ++i) {
        auto line = std::make_shared<Objet_Line>();
        line->Constructor(nullptr);
        line->LPointsX = { double(i), double(i) };
        objects.Append(line);
    }
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    objects(300)->Deplace(1, 0);
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);
    ASSERT_EQ(second.Count(), objects.Count());
    for (int64_t i = 0; i < second.Count(); ++i)
        EXPECT_EQ(second(i).get() == first(i).get(), i != 300) << i;

    std::unordered_set<const void*> seen;
    const int64_t whole = first.Octets(seen);
    const int64_t added = second.Octets(seen);
    EXPECT_LT(added, whole / 2);

    // Rebuilding takes, out of the live list, the objects the snapshot recorded unchanged, and
    // rebuilds the others.
    vk::Array<std::shared_ptr<Objet_Dessin>> live = objects.Clone();
    std::vector<int64_t> taken;
    const auto rebuilt = first.Objets(&live, taken);
    for (int64_t i = 0; i < rebuilt.Count(); ++i)
        EXPECT_EQ(rebuilt(i) == objects(i), i != 300) << i;
    EXPECT_EQ(static_cast<int64_t>(taken.size()), objects.Count() - 1);
    EXPECT_EQ(rebuilt(300)->LPointsX(0), 300);
    EXPECT_EQ(live(300), objects(300));
    EXPECT_FALSE(live(0));

    // A damaged record fails the rebuilding and gives the live list back whole.
    auto columns = std::make_shared<Undo_Data>();
    second(2)->Charge(*columns);
    columns->UD_TabDouble.ResizeTo(0);
    Undo_Objets::Constructeur damaged(&second);
    for (int64_t i = 0; i < second.Count(); ++i)
        damaged.Ajoute(i == 2 ? Undo_Record::Depuis(*columns) : second(i));
    const Undo_Objets third = damaged.Fin();
    live = objects.Clone();
    EXPECT_THROW(third.Objets(&live, taken), vk::OutOfBoundsException);
    for (int64_t i = 0; i < live.Count(); ++i)
        ASSERT_EQ(live(i), objects(i)) << i;
    EXPECT_TRUE(taken.empty());
}

} // namespace
