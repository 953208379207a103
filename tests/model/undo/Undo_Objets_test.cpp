// The marks by which a snapshot takes an unchanged object's record without writing it again:
// every way an object changes must reach the next snapshot.

#include "model/ModelTestSupport.h"

#include "model/arcs/Objet_Arc.h"
#include "model/boxes/Objet_Rect.h"
#include "model/segments/Objet_Line.h"
#include "model/undo/Undo_Objets.h"

#include <functional>
#include <new>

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
// was let go) writes again the objects that the last one recorded anew.
TEST_F(UndoObjets, ASnapshotLetGoLeavesNoRecordTakenUnwritten)
{
    vk::Array<std::shared_ptr<Objet_Dessin>> objects { ligne(), ligne(), ligne() };
    const Undo_Objets base = Undo_Objets::Releve(objects, objects.LastIndex(), nullptr);
    objects(1)->Deplace(5, 0);
    {
        const Undo_Objets letGo = Undo_Objets::Releve(objects, objects.LastIndex(), &base);
        ASSERT_NE(letGo(1).get(), base(1).get());
    }
    const Undo_Objets next = Undo_Objets::Releve(objects, objects.LastIndex(), &base);
    auto columns = std::make_shared<Undo_Data>();
    objects(1)->WriteUndo(columns);
    EXPECT_TRUE(next(1)->Egal(*columns));
    EXPECT_EQ(next(2).get(), base(2).get());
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

} // namespace
