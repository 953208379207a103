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

// A record made like one of other values: a model differing in its double and its first text.
Undo_Record::Ref semblable(const Undo_Data& columns, Undo_Record::Ref& model)
{
    model = Undo_Record::Depuis(*colonnes([](Undo_Data& d) {
        d.UD_TabDouble(0) = 7.5;
        d.UD_TabString(0) = QStringLiteral("&h0000FF");
    }));
    return Undo_Record::Depuis(columns, model.get());
}

// A whole record, and one made like a model of other values, answer alike.
TEST(Undo_Record, EqualOnlyToTheSameValuesBitForBit)
{
    Undo_Record::Ref model;
    const Undo_Record::Ref whole = Undo_Record::Depuis(*colonnes());
    const Undo_Record::Ref like = semblable(*colonnes(), model);
    ASSERT_EQ(whole->Modele(), nullptr);
    ASSERT_EQ(like->Modele(), model.get());
    EXPECT_LT(like->Octets(), whole->Octets());
    const struct {
        const char* what;
        std::function<void(Undo_Data&)> change;
        bool equal;
    } cases[] = {
        { "the same values", {}, true },
        { "another integer", [](Undo_Data& d) { d.UD_TabInteger(0) = 6; }, false },
        { "negative zero", [](Undo_Data& d) { d.UD_TabDouble(0) = -0.0; }, false },
        { "the model's double", [](Undo_Data& d) { d.UD_TabDouble(0) = 7.5; }, false },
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
    for (const auto& c : cases) {
        EXPECT_EQ(whole->Egal(*colonnes(c.change)), c.equal) << c.what;
        EXPECT_EQ(like->Egal(*colonnes(c.change)), c.equal) << c.what << ", made like a model";
    }

    // Integers beyond 32 bits, a record of texts all null or all kept, and not-a-number values
    // (the same when their bits are), whole and made like the model.
    const std::function<void(Undo_Data&)> changes[] = {
        [](Undo_Data& d) { d.UD_TabInteger(0) = int64_t { 1 } << 40; },
        [](Undo_Data& d) { d.UD_TabString(0) = QString(); },
        [](Undo_Data& d) { d.UD_TabString(1) = QStringLiteral("x"); },
        [](Undo_Data& d) { d.UD_TabDouble(0) = std::numeric_limits<double>::quiet_NaN(); },
    };
    for (const auto& change : changes) {
        for (const Undo_Record::Ref& record :
            { Undo_Record::Depuis(*colonnes(change)), semblable(*colonnes(change), model) }) {
            EXPECT_TRUE(record->Egal(*colonnes(change)));
            EXPECT_FALSE(record->Egal(*colonnes()));
            EXPECT_FALSE(whole->Egal(*colonnes(change)));
        }
    }
}

// A record is made like its model only where that takes less memory, like the model of a record
// itself made like one, and keeps its model for as long as it lives.
TEST(Undo_Record, IsMadeLikeAWholeRecordOfTheSameCountsWhereThatTakesLess)
{
    Undo_Record::Ref model;
    Undo_Record::Ref like = semblable(*colonnes([](Undo_Data& d) { d.UD_TabInteger(0) = 9; }), model);
    ASSERT_EQ(like->Modele(), model.get());
    const auto again = Undo_Record::Depuis(*colonnes(), like.get());
    EXPECT_EQ(again->Modele(), model.get());
    EXPECT_TRUE(again->Egal(*colonnes()));

    // Other counts make a whole record.
    EXPECT_EQ(Undo_Record::Depuis(*colonnes([](Undo_Data& d) { d.Ajoute_Double(1); }), model.get())->Modele(),
        nullptr);

    // The model outlives the reference it was made with.
    model = Undo_Record::Ref();
    auto back = std::make_shared<Undo_Data>();
    like->Charge(*back);
    EXPECT_EQ(back->UD_TabInteger(0), 9);
    EXPECT_EQ(back->UD_TabString(0), QStringLiteral("&h00FF00"));
    EXPECT_TRUE(like->Egal(*colonnes([](Undo_Data& d) { d.UD_TabInteger(0) = 9; })));
}

// Models come and go while records made like them live on: each record reads its own model's
// values, whichever models went before it or came after.
TEST(Undo_Record, ReadsItsOwnModelWhileOtherModelsComeAndGo)
{
    struct Kept {
        Undo_Record::Ref record;
        std::shared_ptr<Undo_Data> columns;
    };
    std::vector<Kept> kept;
    for (int round = 0; round < 300; ++round) {
        const QString text = QString::number(round);
        Undo_Record::Ref model = Undo_Record::Depuis(*colonnes([&](Undo_Data& d) {
            d.UD_TabDouble(0) = round;
            d.UD_TabString(0) = text;
        }));
        // The text is the model's, read from it.
        auto columns = colonnes([&](Undo_Data& d) {
            d.UD_TabDouble(0) = round + 0.5;
            d.UD_TabString(0) = text;
        });
        Undo_Record::Ref record = Undo_Record::Depuis(*columns, model.get());
        ASSERT_EQ(record->Modele(), model.get()) << round;
        // The others go, and their models with them.
        if (round % 3 == 0)
            kept.push_back({ std::move(record), std::move(columns) });
    }
    for (const Kept& k : kept) {
        EXPECT_TRUE(k.record->Egal(*k.columns)) << k.columns->UD_TabString(0).toStdString();
        auto back = std::make_shared<Undo_Data>();
        k.record->Charge(*back);
        EXPECT_EQ(back->UD_TabString(0), k.columns->UD_TabString(0));
        EXPECT_EQ(back->UD_TabDouble(0), k.columns->UD_TabDouble(0));
    }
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
        // A model holding 1, a null text and "c" in their places.
        const Undo_Record::Ref model = Undo_Record::Depuis(*colonnes([](Undo_Data& d) {
            d.Ajoute_Integer(1);
            d.Ajoute_String(QString());
            d.Ajoute_String(QStringLiteral("c"));
        }));
        ASSERT_EQ(Undo_Record::Depuis(*columns, model.get())->Modele(), model.get());
        for (const Undo_Record::Ref& record :
            { Undo_Record::Depuis(*columns), Undo_Record::Depuis(*columns, model.get()) }) {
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
}

// A record made like its model holds the integers it differs in at 32 bits each where every one
// of them fits and its mark has a bit to spare past the values, else at 64: the same values come
// back either way, and a value differing from a narrow one beyond its low 32 bits is another.
TEST(Undo_Record, HoldsTheIntegersItDiffersInAsNarrowAsTheyFit)
{
    const auto integers = [](int count, int64_t first, int64_t last) {
        auto d = std::make_shared<Undo_Data>();
        for (int i = 0; i < count; ++i)
            d->Ajoute_Integer(i == 0 ? first : i == count - 1 ? last : i);
        d->Ajoute_Double(2.5);
        return d;
    };
    const int64_t big = int64_t { 1 } << 40;
    const int64_t low = std::numeric_limits<int32_t>::min();
    const int64_t high = std::numeric_limits<int32_t>::max();
    // Counts of values (the double among them) with a bit to spare in the mark's last word, and
    // without one.
    for (const int count : { 2, 3, 30, 31, 62, 63, 64, 127 }) {
        const bool spare = (count + 1) % 32 != 0;
        const Undo_Record::Ref model = Undo_Record::Depuis(*integers(count, 0, 0));
        const struct {
            int64_t first;
            int64_t last;
            bool narrow;
        } cases[] = {
            { 7, -9, true },
            { low, high, true },
            { 7, big, false },
            { -big, 5, false },
            { std::numeric_limits<int64_t>::min(), 1, false },
        };
        for (const auto& c : cases) {
            const auto columns = integers(count, c.first, c.last);
            const Undo_Record::Ref record = Undo_Record::Depuis(*columns, model.get());
            ASSERT_EQ(record->Modele(), model.get()) << count << " " << c.first;
            auto back = std::make_shared<Undo_Data>();
            record->Charge(*back);
            ASSERT_EQ(back->UD_TabInteger.Count(), count);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(back->UD_TabInteger(i), columns->UD_TabInteger(i)) << count << " at " << i;
            EXPECT_EQ(back->UD_TabDouble(0), 2.5);
            EXPECT_TRUE(record->Egal(*columns));
            EXPECT_FALSE(record->Egal(*integers(count, c.first + (int64_t { 1 } << 32), c.last)));
            EXPECT_FALSE(record->Egal(*integers(count, c.first, c.last ^ (int64_t { 1 } << 33))));
            // Two integers of 32 bits take eight bytes, of 64 sixteen.
            const Undo_Record::Ref wide = Undo_Record::Depuis(*integers(count, c.first, big), model.get());
            EXPECT_EQ(record->Octets() + (c.narrow && spare ? 8 : 0), wide->Octets()) << count << " " << c.first;
        }
    }
}

// A snapshot of unchanged objects shares every record and block of the one before; a changed
// object gets a record of its own, and only its block is new, holding that record alone.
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
    // The changed block holds the one record beside the block it differs from.
    EXPECT_LT(added, Undo_Objets::Taille_Bloc * static_cast<int64_t>(sizeof(Undo_Record::Ref)));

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

    // A second change in the same block: the next snapshot's block too holds only the records
    // that differ beside the block they differ from.
    objects(301)->Deplace(1, 0);
    const Undo_Objets next = Undo_Objets::Releve(objects, objects.LastIndex(), &second);
    for (int64_t i = 0; i < next.Count(); ++i)
        EXPECT_EQ(next(i).get(), i == 301 ? next(i).get() : second(i).get()) << i;
    EXPECT_NE(next(301).get(), first(301).get());
    EXPECT_LT(next.Octets(seen), Undo_Objets::Taille_Bloc * static_cast<int64_t>(sizeof(Undo_Record::Ref)));
}

} // namespace
