// The marks by which a snapshot takes an unchanged object's record without writing it again:
// every way an object changes must reach the next snapshot.

#include "model/ModelTestSupport.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/undo/Undo_Objets.h"
#include "platform/base/Exceptions.h"

#include "TestInChild.h"

#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <unordered_map>

namespace {

using modeltest::ObjetTest;

class UndoObjets : public ObjetTest {
protected:
    static std::shared_ptr<Objet_Dessin> ligne()
    {
        return modeltest::listePoints<Objet_Line>({ { 0, 0 }, { 40, 30 } }).shared();
    }
    static std::shared_ptr<Objet_Dessin> rectangle()
    {
        return modeltest::listePoints<Objet_Rect>({ { 0, 0 }, { 40, 30 } }).shared();
    }
    static std::shared_ptr<Objet_Dessin> arc()
    {
        return modeltest::listePoints<Objet_Arc>({ { 10, 10 }, { 20, 15 }, { 90, 30 } }).shared();
    }
};

// After each change, the snapshot taken with the one before holds the object's new values. The
// object sits at 1: the selection frame at 0 is always written.
TEST_F(UndoObjets, EveryChangeOfAnObjectReachesTheNextSnapshot)
{
    struct Cas {
        const char* name;
        std::function<std::shared_ptr<Objet_Dessin>()> make;
        std::function<void(Objet_Dessin&)> change;
    };
    const Cas cases[] = {
        { "move", ligne, [](Objet_Dessin& o) { o.Deplace(3, 0); } },
        { "rotation", rectangle, [](Objet_Dessin& o) { o.Rotate(20, 15, 3.141592653589793); } },
        { "mirror", arc, [](Objet_Dessin& o) { o.MirrorH(100); } },
        { "scale", ligne, [](Objet_Dessin& o) { o.Scale(2, 1, false, false); } },
        { "alignment", rectangle, [](Objet_Dessin& o) { o.AlignLeft(7); } },
        { "point written, then its bounds", ligne,
            [](Objet_Dessin& o) {
                o.LPointsX(1) = 55;
                o.Min_Max();
            } },
        { "a point of an arc, then its bounds", arc,
            [](Objet_Dessin& o) {
                o.LPointsY(2) = 31;
                o.Min_Max();
            } },
        { "custom colour text", ligne, [](Objet_Dessin& o) { o.Rares_Ecrits().hexColorLine = "&c112233"; } },
        { "hatch", rectangle, [](Objet_Dessin& o) { o.Affecte_Hatch(45, 3, 0, 0, 0, 0, 0.5); } },
        { "texture", rectangle, [](Objet_Dessin& o) { o.Affecte_Texture(modeltest::texture(), 2, 0.5); } },
        { "dash", ligne,
            [](Objet_Dessin& o) {
                o.APointille(true, vk::Array<double> { 4, 2 });
            } },
        { "arrow head", ligne,
            [](Objet_Dessin& o) { o.AArrow(modeltest::fleche(1, 8, 4, 0), false, true); } },
        { "copy of another object", ligne,
            [](Objet_Dessin& o) {
                o.Constructor(modeltest::listePoints<Objet_Line>({ { 1, 3 }, { 2, 4 } }));
            } },
        { "stroke width noted by its bounds", ligne,
            [](Objet_Dessin& o) {
                o.Ep_Trait = 3;
                o.Boite_Changee();
            } },
        // A selected object is written whatever its marks: the commands write the fields of
        // the selection.
        { "field of a selected object", ligne,
            [](Objet_Dessin& o) {
                o.isSelected = true;
                o.CLine = 3;
            } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        vk::Array<std::shared_ptr<Objet_Dessin>> objects { ligne(), c.make(), ligne() };
        const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
        ASSERT_EQ(objects(1)->Etat_Undo, Objet_Dessin::Tel_Que_Releve);
        c.change(*objects(1));
        const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);
        auto columns = std::make_shared<Undo_Data>();
        objects(1)->WriteUndo(columns);
        EXPECT_TRUE(second(1)->Egal(*columns));
        EXPECT_FALSE(first(1)->Egal(*columns));
        // The unchanged object after it keeps its record.
        EXPECT_EQ(second(2).get(), first(2).get());
    }
}

// A snapshot made with a state that an earlier snapshot than the last one made (the last one
// was let go) writes again the objects that the last one recorded anew: in a list of one block,
// and in one of several, whose other blocks the links still hold.
TEST_F(UndoObjets, ASnapshotLetGoLeavesNoRecordTakenUnwritten)
{
    const std::vector<int64_t> others { 2, 2 * Undo_Objets::Taille_Bloc };
    for (const int64_t count : { int64_t { 3 }, 3 * Undo_Objets::Taille_Bloc }) {
        SCOPED_TRACE(count);
        const int64_t place = count > 3 ? Undo_Objets::Taille_Bloc + 5 : 1;
        vk::Array<std::shared_ptr<Objet_Dessin>> objects;
        for (int64_t i = 0; i < count; ++i)
            objects.Append(ligne());
        const Undo_Objets base = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
        objects(place)->Deplace(5, 0);
        {
            const Undo_Objets letGo = Undo_Objets::Releve(objects, objects.LastIndex(), &base);
            ASSERT_NE(letGo(place).get(), base(place).get());
        }
        const Undo_Objets next = Undo_Objets::Releve(objects, objects.LastIndex(), &base);
        auto columns = std::make_shared<Undo_Data>();
        objects(place)->WriteUndo(columns);
        EXPECT_TRUE(next(place)->Egal(*columns));
        for (const int64_t other : others) {
            if (other < count) {
                EXPECT_EQ(next(other).get(), base(other).get()) << other;
            }
        }
        EXPECT_EQ(next(place + 1).get(), base(place + 1).get());
    }
}

// The links of the last pass go once no snapshot holds their records any more (their drawing has
// gone), and only then: while one does, the next pass over the list still finds them.
TEST_F(UndoObjets, TheLinksGoOnlyOnceNoSnapshotHoldsTheirRecords)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects { ligne(), ligne(), ligne() };
    std::optional<Undo_Objets> state = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    const uint64_t linked = Undo_Objets::Generation_Liens();
    Undo_Objets::Oublie_Liens_Perdus();
    EXPECT_EQ(Undo_Objets::Generation_Liens(), linked) << "the snapshot still holds the linked records";
    state.reset();
    Undo_Objets::Oublie_Liens_Perdus();
    EXPECT_NE(Undo_Objets::Generation_Liens(), linked);
}

// The objects of a drawing past the first block, each line at its own place.
vk::Array<std::shared_ptr<Objet_Dessin>> lignes(int64_t count)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects;
    for (int64_t i = 0; i < count; ++i)
        objects.Append(modeltest::listePoints<Objet_Line>({ { double(i), 0 }, { double(i), 10 } }).shared());
    return objects;
}

// Whether the record holds the object's values as they are now.
bool tient(const Undo_Record::Ref& record, Objet_Dessin& object)
{
    auto columns = std::make_shared<Undo_Data>();
    object.WriteUndo(columns);
    return record->Egal(*columns);
}

// The record of each object past the selection frame, by object.
using RecordsByObject = std::unordered_map<const Objet_Dessin*, const Undo_Record*>;
RecordsByObject RecordsByObjectOf(
    const vk::Array<std::shared_ptr<Objet_Dessin>>& objects, const Undo_Objets& state)
{
    RecordsByObject records;
    for (int64_t i = 1; i < state.Count(); ++i)
        records[objects(i).get()] = state(i).get();
    return records;
}

// Whether some object held the record.
bool HeldBefore(const RecordsByObject& records, const Undo_Record* record)
{
    return std::any_of(
        records.begin(), records.end(), [&](const auto& entry) { return entry.second == record; });
}

// An object ended and another made at the same address and place is written by the next snapshot
// and rebuilt by a step, never taken for the one that stood there: the end of an object notes its
// address among the changes.
TEST_F(UndoObjets, AnObjectMadeWhereAnEndedOneStoodIsNeverTakenForIt)
{
    constexpr int64_t place = 2 * Undo_Objets::Taille_Bloc + 5;
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(3 * Undo_Objets::Taille_Bloc);
    alignas(Objet_Line) unsigned char storage[sizeof(Objet_Line)];
    const auto enPlace = [&](double x) {
        auto* line = ::new (static_cast<void*>(storage)) Objet_Line();
        line->Constructor(modeltest::listePoints<Objet_Line>({ { x, 0 }, { x, 10 } }));
        return std::shared_ptr<Objet_Dessin>(line, [](Objet_Dessin* o) { o->~Objet_Dessin(); });
    };
    objects(place) = enPlace(1000);
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    objects(place).reset();
    objects(place) = enPlace(2000);
    ASSERT_EQ(static_cast<void*>(objects(place).get()), static_cast<void*>(storage));

    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);
    EXPECT_TRUE(tient(second(place), *objects(place)));
    EXPECT_FALSE(tient(first(place), *objects(place)));
    EXPECT_EQ(second(place + 1).get(), first(place + 1).get());

    objects(place).reset();
    objects(place) = enPlace(3000);
    vk::Array<std::shared_ptr<Objet_Dessin>> live = objects.Clone();
    std::vector<int64_t> taken;
    const auto rebuilt = second.Objets(&live, taken);
    EXPECT_NE(rebuilt(place), objects(place));
    EXPECT_EQ(rebuilt(place)->LPointsX(0), 2000);
    EXPECT_EQ(rebuilt(place + 1), objects(place + 1));
    live.RemoveAll();
    objects(place).reset();
}

// More changes than the journal keeps still reach the next snapshot (each object's mark tells
// then), and the objects left unchanged keep their records.
TEST_F(UndoObjets, MoreChangesThanTheJournalKeepsAllReachTheNextSnapshot)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(Objet_Dessin::Taille_Journal + 600);
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    const int64_t changed = Objet_Dessin::Taille_Journal + 1;
    for (int64_t i = 1; i <= changed; ++i)
        objects(i)->Deplace(1, 0);
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);
    for (int64_t i = 1; i < second.Count(); ++i) {
        ASSERT_TRUE(tient(second(i), *objects(i))) << i;
        ASSERT_EQ(second(i).get() == first(i).get(), i > changed) << i;
    }
}

// A list turned round, with new objects among its own (what a command that divides or reorders
// the whole drawing leaves): past the first few, which are written again before the search turns
// from the expected places to its table of addresses, each object far from its old place is found
// by its address, so an unchanged object keeps its record, a selected one written with the same
// values keeps its record too, and only the new objects and the changed one get records of their
// own.
TEST_F(UndoObjets, AnObjectFarFromItsPlaceKeepsItsRecordAndANewOneGetsItsOwn)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    const RecordsByObject before = RecordsByObjectOf(objects, first);

    vk::Array<std::shared_ptr<Objet_Dessin>> turned { objects(0) };
    std::vector<const Objet_Dessin*> made;
    for (int64_t i = objects.LastIndex(); i >= 1; --i) {
        turned.Append(objects(i));
        if (i % 3 == 0) {
            turned.Append(modeltest::listePoints<Objet_Line>({ { -double(i), 0 }, { 5, 5 } }).shared());
            made.push_back(turned(turned.LastIndex()).get());
        }
    }
    const Objet_Dessin* moved = objects(40).get();
    objects(40)->Deplace(2, 0);
    std::vector<int64_t> selection;
    for (int64_t i = 1; i <= turned.LastIndex(); i += 7)
        selection.push_back(i);
    const Undo_Objets second = Undo_Objets::Releve(turned, turned.LastIndex(), &first, &selection);

    ASSERT_EQ(second.Count(), turned.Count());
    for (int64_t i = 1; i < second.Count(); ++i) {
        SCOPED_TRACE(i);
        const Objet_Dessin* o = turned(i).get();
        ASSERT_TRUE(tient(second(i), *turned(i)));
        const bool isNew = std::find(made.begin(), made.end(), o) != made.end();
        if (isNew || o == moved) {
            EXPECT_FALSE(HeldBefore(before, second(i).get()));
        } else if (i > Undo_Objets::Taille_Bloc) {
            EXPECT_EQ(second(i).get(), before.at(o));
        }
    }
}

// A pass over a list that the links know nothing of (another drawing's pass was the last) writes
// every object and still shares with the reference each record of the same values: at the
// object's place, and past many objects removed before it and a new one put there, once the
// first few after them, written anew, have turned the search from the expected places to its
// table; a changed object and the new one get records of their own.
TEST_F(UndoObjets, AListTheLinksKnowNothingOfSharesTheRecordsOfTheSameValues)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    const RecordsByObject before = RecordsByObjectOf(objects, first);
    vk::Array<std::shared_ptr<Objet_Dessin>> other = lignes(Undo_Objets::Taille_Bloc + 10);
    const Undo_Objets elsewhere = Undo_Objets::Releve(other, other.LastIndex(), nullptr);

    constexpr int64_t removed = 40;
    for (int64_t k = 0; k < removed; ++k)
        objects.Remove(20);
    const std::shared_ptr<Objet_Dessin> made
        = modeltest::listePoints<Objet_Line>({ { -1, 0 }, { 5, 5 } }).shared();
    objects.Insert(20, made);
    const Objet_Dessin* changed = objects(400).get();
    objects(400)->Deplace(0.5, 0);
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);

    ASSERT_EQ(second.Count(), objects.Count());
    for (int64_t i = 1; i < second.Count(); ++i) {
        SCOPED_TRACE(i);
        const Objet_Dessin* o = objects(i).get();
        ASSERT_TRUE(tient(second(i), *objects(i)));
        if (o == made.get() || o == changed) {
            EXPECT_FALSE(HeldBefore(before, second(i).get()));
        } else if (i < 20 || i > Undo_Objets::Taille_Bloc) {
            EXPECT_EQ(second(i).get(), before.at(o));
        }
    }
}

// Over such a list, past the objects removed that turn the search to its table, two lines of the
// same points but other colours: the second, whose colour changed, gets a record of its own
// colour, never the first one's record of the same points, and a step back to that snapshot gives
// each line its colour.
TEST_F(UndoObjets, AnObjectOfAnothersPointsButItsOwnColourKeepsItsColour)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const auto twin = [](int32_t colour) {
        auto line = modeltest::listePoints<Objet_Line>({ { -5, 0 }, { -5, 10 } }).shared();
        line->CLine = colour;
        return line;
    };
    constexpr int64_t first = Undo_Objets::Taille_Bloc + 100;
    constexpr int64_t second = Undo_Objets::Taille_Bloc + 200;
    objects(first) = twin(1);
    objects(second) = twin(2);
    const Undo_Objets before = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    vk::Array<std::shared_ptr<Objet_Dessin>> other = lignes(Undo_Objets::Taille_Bloc + 10);
    const Undo_Objets elsewhere = Undo_Objets::Releve(other, other.LastIndex(), nullptr);

    constexpr int64_t removed = 40;
    for (int64_t k = 0; k < removed; ++k)
        objects.Remove(20);
    const std::shared_ptr<Objet_Dessin> changed = objects(second - removed);
    changed->CLine = 3;
    const Undo_Objets after = Undo_Objets::Releve(objects, objects.LastIndex(), &before);
    ASSERT_EQ(after.Count(), objects.Count());
    for (int64_t i = 1; i < after.Count(); ++i)
        ASSERT_TRUE(tient(after(i), *objects(i))) << i;

    std::vector<int64_t> taken;
    const vk::Array<std::shared_ptr<Objet_Dessin>> rebuilt = after.Objets(nullptr, taken);
    EXPECT_EQ(rebuilt(first - removed)->CLine, 1);
    EXPECT_EQ(rebuilt(second - removed)->CLine, 3);
}

// An object the window names as selected is written whatever its marks, the commands writing the
// fields of the selection; its neighbours keep their records.
TEST_F(UndoObjets, TheSelectedPlacesAreWrittenWhateverTheirMarks)
{
    constexpr int64_t place = Undo_Objets::Taille_Bloc + 7;
    vk::Array<std::shared_ptr<Objet_Dessin>> objects = lignes(2 * Undo_Objets::Taille_Bloc);
    const std::vector<int64_t> selection { place };
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr, &selection);
    objects(place)->isSelected = true;
    objects(place)->CLine = 3;
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first, &selection);
    EXPECT_TRUE(tient(second(place), *objects(place)));
    EXPECT_FALSE(tient(first(place), *objects(place)));
    EXPECT_EQ(second(place - 1).get(), first(place - 1).get());
}

// A step over a list that holds the objects the links name patches the places that differ from
// the state it goes to and keeps every other live object where it stands: an object changed is
// rebuilt, the objects added since are cut, an object moved in the order is taken from its
// place, and going forward again rebuilds the objects cut.
class UndoObjetsEnPlace : public UndoObjets {
protected:
    using Liste = vk::Array<std::shared_ptr<Objet_Dessin>>;
    // Patches `live` into the state's objects, and checks that every place holds its record
    // and that the places not patched keep their objects.
    Undo_Objets::Retouche patche(const Undo_Objets& state, Liste& live, bool justRecorded)
    {
        std::vector<int64_t> taken;
        std::optional<Undo_Objets::Retouche> patch = state.Retouche_Vivants(live, taken, justRecorded);
        EXPECT_TRUE(patch.has_value());
        if (!patch)
            return {};
        const Undo_Objets::Retouche made = *patch;
        const Liste before = live.Clone();
        patch->Applique(live);
        EXPECT_EQ(live.Count(), state.Count());
        for (int64_t i = 1; i < live.Count(); ++i) {
            EXPECT_TRUE(tient(state(i), *live(i))) << i;
            const bool patched = std::any_of(made.objets.begin(), made.objets.end(),
                [&](const auto& placed) { return placed.first == i; });
            if (!patched && i < before.Count()) {
                EXPECT_EQ(live(i), before(i)) << i;
            }
        }
        return made;
    }
    static std::vector<int64_t> places(const Undo_Objets::Retouche& patch)
    {
        std::vector<int64_t> result;
        for (const auto& placed : patch.objets)
            result.push_back(placed.first);
        return result;
    }
};

TEST_F(UndoObjetsEnPlace, AStepPatchesOnlyThePlacesThatDiffer)
{
    constexpr int64_t changed = Undo_Objets::Taille_Bloc + 44;
    Liste objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const int64_t count = objects.Count();
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    // One object changed and two added: the list grew, so the pass is not vouched for.
    objects(changed)->Deplace(5, 0);
    objects.Append(ligne());
    objects.Append(ligne());
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);
    EXPECT_EQ(second(5).get(), first(5).get());

    // Back: the changed object rebuilt, the added ones cut, nothing moved.
    Undo_Objets::Retouche back = patche(first, objects, true);
    EXPECT_EQ(places(back), std::vector<int64_t> { changed });
    EXPECT_FALSE(back.deplace);
    EXPECT_EQ(objects.Count(), count);

    // Forward again, the links now naming the patched list: the changed object and the two cut.
    Undo_Objets::Retouche forward = patche(second, objects, false);
    EXPECT_EQ(places(forward), (std::vector<int64_t> { changed, count, count + 1 }));

    // Two near objects swapped in place, then recorded by a pass not vouched for, which finds
    // their records at their new places: going back takes each from the other's place.
    const int64_t far = 5;
    const Undo_Objets third = Undo_Objets::Releve(objects, objects.LastIndex(), &second);
    std::swap(objects(3), objects(far));
    const Undo_Objets swapped = Undo_Objets::Releve(objects, objects.LastIndex(), &third);
    const Objet_Dessin* atFar = objects(far).get();
    Undo_Objets::Retouche unswap = patche(third, objects, true);
    EXPECT_TRUE(unswap.deplace);
    EXPECT_EQ(places(unswap), (std::vector<int64_t> { 3, far }));
    EXPECT_EQ(objects(3).get(), atFar);
    EXPECT_EQ(swapped.Count(), third.Count());
}

// A step back over a few objects deleted near the start of a long list (Edit > Clear, then Undo):
// every object after them moves up to its old place as the same live object, keeping its mark,
// the deleted ones are rebuilt, and an object made since that the step cuts loses its mark.
TEST_F(UndoObjetsEnPlace, AStepBackOverAFewDeletedKeepsEveryObjectItMoves)
{
    Liste objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    const Liste before = objects.Clone();
    objects.Remove(Undo_Objets::Taille_Bloc + 1);
    objects.Remove(2);
    const std::shared_ptr<Objet_Dessin> made = ligne();
    objects.Append(made);
    const Undo_Objets second = Undo_Objets::Releve(objects, objects.LastIndex(), &first);

    Undo_Objets::Retouche back = patche(first, objects, true);
    EXPECT_TRUE(back.deplace);
    ASSERT_EQ(objects.Count(), before.Count());
    for (int64_t i = 1; i < objects.Count(); ++i) {
        SCOPED_TRACE(i);
        if (i == 2 || i == Undo_Objets::Taille_Bloc + 1) {
            EXPECT_NE(objects(i), before(i));
        } else {
            EXPECT_EQ(objects(i), before(i));
            EXPECT_EQ(objects(i)->Etat_Undo, Objet_Dessin::Tel_Que_Releve);
        }
    }
    EXPECT_EQ(made->Etat_Undo, Objet_Dessin::Change_Depuis_Releve);
    EXPECT_EQ(second.Count(), first.Count() - 1);
}

// A pass vouched for takes the blocks the journal names none of whole, writes the object changed
// and the selected one, and gives the same records as a pass that reads every object.
TEST_F(UndoObjetsEnPlace, APassVouchedForGivesTheRecordsOfAWholePass)
{
    constexpr int64_t changed = 2 * Undo_Objets::Taille_Bloc + 9;
    Liste objects = lignes(3 * Undo_Objets::Taille_Bloc);
    const std::vector<int64_t> selection { 17 };
    const Undo_Objets first = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr, &selection);
    objects(changed)->Deplace(0, 2);
    objects(17)->CLine = 4;
    const Undo_Objets vouched = Undo_Objets::Releve(objects, objects.LastIndex(), &first, &selection, true);
    for (int64_t i = 1; i < objects.Count(); ++i) {
        ASSERT_TRUE(tient(vouched(i), *objects(i))) << i;
        ASSERT_EQ(vouched(i).get() == first(i).get(), i != changed && i != 17) << i;
    }
    // The links it left serve the next pass as a whole pass's would.
    objects(changed + 1)->Deplace(1, 1);
    const Undo_Objets next = Undo_Objets::Releve(objects, objects.LastIndex(), &vouched, &selection, true);
    EXPECT_TRUE(tient(next(changed + 1), *objects(changed + 1)));
    EXPECT_NE(next(changed + 1).get(), vouched(changed + 1).get());
    EXPECT_EQ(next(changed).get(), vouched(changed).get());
}

} // namespace

namespace {

// A count past the list's end (a step that a script called alone leaves the two apart) is refused
// before any place is read, and the next snapshot of the list goes as ever. In a child process,
// so that a read past the end fails this test only.
TEST_F(UndoObjets, ACountPastTheListsEndIsRefused)
{
    if (!vktest::inOwnProcess())
        return;
    vk::Array<std::shared_ptr<Objet_Dessin>> objects { ligne(), ligne(), ligne() };
    EXPECT_THROW(Undo_Objets::Releve(objects, objects.LastIndex() + 1, nullptr), vk::OutOfBoundsException);
    const Undo_Objets state = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    auto columns = std::make_shared<Undo_Data>();
    objects(2)->WriteUndo(columns);
    EXPECT_TRUE(state(2)->Egal(*columns));
}

} // namespace
