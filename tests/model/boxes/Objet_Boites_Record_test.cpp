// The records of the three box shapes: drawing-file record, text form, undo values, and the
// rebuilding from an undo state and the copy by kind.

#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "platform/base/Exceptions.h"

#include "common/Module1_Colors.h"
#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/undo/Undo_Data.h"

#include <vector>

namespace {

using vktest::boite;
using modeltest::lines;
using modeltest::record;

// A 100 x 50 box turned by 30 degrees, filled, hatched, width 2.
template <class Kind> vk::Ref<Kind> boiteHachuree()
{
    auto b = boite<Kind>(0, 0, 100, 50, 30);
    b->Ep_Trait = 2;
    // This flag becomes the leading 1 of the pattern line; an unfilled box with a pattern starts
    // that line with 0.
    b->isRempli = true;
    b->Rares_Ecrits().mType_Hatch = modeltest::hachure(45, 10, 0, 0, 0, 0);
    // Width 0.5 and scale 1.5 differ so that a swap of their two columns in the pattern line would
    // show. The scale is written for a hatch too, although there is no texture.
    b->Rares_Ecrits().ep_Hatch = 0.5;
    b->Rares_Ecrits().textureScale = 1.5;
    return b;
}

// Every value the records carry, none of them a default.
template <class Kind> vk::Ref<Kind> boiteComplete()
{
    auto b = boite<Kind>(-12.125, 7.5, 88.3, 1e-7 + 60, 33.3);
    b->Ep_Trait = 0.35;
    b->Ech_Obj = 50;
    // A line colour of -1 means the custom colour in the hex string applies. The file record then
    // writes the nearest palette index, the opacity and the hex string together.
    b->CLine = -1;
    b->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    b->TrLine = 65;
    b->CFond = 12;
    b->TrFond = 30;
    b->Rares_Ecrits().hexColorBack = QStringLiteral("&h20FF8000");
    b->isRempli = true;
    b->APointille(true, vk::Array<double> { 6, 2, 1, 2 });
    b->isGrouped = true;
    b->Num_Group = vk::Array<int64_t> { 4, 9, 11 };
    b->isLocked = true;
    b->Num_Layer = 2;
    b->Affecte_Hatch(30.5, 4.25, 1.5, 120.0, 6.0, 0.75, 0.005);
    b->Rares_Ecrits().textureScale = 0.05;
    // The two diameters exist only on the rounded rectangle, so the branch must be dropped at
    // compile time for the other kinds.
    if constexpr (std::is_same_v<Kind, Objet_RRect>) {
        b->Diam1 = 17.25;
        b->Diam2 = 120.5; // beyond the side: stored as it is
    }
    return b;
}

// The inherited list of tags collects the errors that the shapes report and swallow, so an empty
// list at the end of a test shows that none was hidden.
class BoitesRecord : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        // A custom colour is written with the nearest palette colour.
        Module1::SetPalStandart();
    }
};

// ---- Drawing-file record

TEST_F(BoitesRecord, RecordsOfTheThreeKinds)
{
    const QStringList rect = lines(record(*boiteHachuree<Objet_Rect>()));
    EXPECT_EQ(rect,
        (QStringList { "2", "2 30", "1", "7 100", "0", "0", "100", "50", "7 100",
            "1\t0.5\t1.5\t1\t45\t10\t0\t0\t0\t0", "0", "0 0", "0", "0" }));
    EXPECT_EQ(rect[9].split(u'\t').size(), 10);

    // Past the kind code, an oval's record is the same as a rectangle's.
    QStringList oval = lines(record(*boiteHachuree<Objet_Oval>()));
    EXPECT_EQ(oval.takeFirst(), QStringLiteral("3"));
    EXPECT_EQ(oval, rect.mid(1));

    auto rr = boiteHachuree<Objet_RRect>();
    rr->Diam1 = 12.5;
    rr->Diam2 = 8;
    QStringList rrect = lines(record(*rr));
    EXPECT_EQ(rrect.takeFirst(), QStringLiteral("4"));
    // With the kind removed the pattern line is at index 8, so the diameters come straight after
    // it. Taking them out must leave the rectangle's lines.
    EXPECT_EQ(rrect.mid(9, 2), (QStringList { "12.5", "8" }));
    rrect.remove(9, 2);
    EXPECT_EQ(rrect, rect.mid(1));
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoitesRecord, FillGroupAndColourLines)
{
    auto r = boite<Objet_Rect>(0, 0, 10, 4);
    EXPECT_EQ(lines(record(*r))[9], QStringLiteral("0"));

    // A hatch wins over a texture.
    r->Rares_Ecrits().mType_Texture = modeltest::texture();
    // The fourth column tells the pattern's kind: 2 for a texture, 1 for a hatch. Both are set on
    // the shape from the next step on, and only the hatch is written.
    EXPECT_TRUE(lines(record(*r))[9].startsWith(QStringLiteral("0\t0.25\t1\t2\t")));
    r->Rares_Ecrits().mType_Hatch = modeltest::hachure(45, 10, 0, 0, 0, 0);
    EXPECT_EQ(lines(record(*r))[9].split(u'\t').size(), 10);
    EXPECT_EQ(lines(record(*r))[9].split(u'\t')[3], QStringLiteral("1"));

    r->isGrouped = true;
    r->Num_Group = vk::Array<int64_t> { 3, 7 };
    r->isLocked = true;
    r->CLine = -1;
    r->Rares_Ecrits().hexColorLine = QStringLiteral("&h00FF8800");
    r->TrLine = 40;
    const QStringList l = lines(record(*r));
    EXPECT_EQ(l[3], QStringLiteral("30 40 &h00FF8800"));
    EXPECT_EQ(l.mid(11, 2), (QStringList { "1 1", "3 7" }));
    // The hatched box above gives 14 lines; the list of group numbers is written only for a
    // grouped shape and makes the fifteenth.
    EXPECT_EQ(l.size(), 15);
}

TEST_F(BoitesRecord, TextFormIsTheFileRecordByteForByte)
{
    const std::vector<vk::Ref<Objet_Dessin>> shapes
        = { boiteComplete<Objet_Rect>(), boiteComplete<Objet_Oval>(), boiteComplete<Objet_RRect>() };
    for (const auto& shape : shapes) {
        const QByteArray file = record(*shape);
        EXPECT_EQ(shape->Return_As_String().toUtf8(), file);
        EXPECT_TRUE(file.endsWith("\r\n"));
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(BoitesRecord, ADamagedShapeFailsTheSaveAndGivesNoText)
{
    auto o = boite<Objet_Oval>(0, 0, 10, 4);
    // One ordinate is left where the record needs two, so reading the second corner throws.
    o->LPointsY = vk::Array<double> { 0 };
    EXPECT_THROW(record(*o), vk::OutOfBoundsException);
    EXPECT_EQ(o->Return_As_String(), QString());
    // The single tag comes from the text form, which catches the error and returns an empty
    // string. The file record lets the exception through and reports nothing itself, so a save
    // can't go on with half a shape.
    EXPECT_EQ(tags, (QStringList { QStringLiteral("Objet_Oval:Return_As_String") }));
}

// ---- Undo record

struct Colonnes {
    int64_t integers, doubles, booleans, strings;
    bool operator==(const Colonnes&) const = default;
};

// Counts the values one shape adds to each typed column, starting from a fresh state.
Colonnes colonnes(Objet_Dessin& shape)
{
    auto state = std::make_shared<Undo_Data>();
    shape.WriteUndo(state);
    return { state->UD_TabInteger.Count(), state->UD_TabDouble.Count(), state->UD_TabBoolean.Count(),
        state->UD_TabString.Count() };
}

TEST_F(BoitesRecord, UndoColumnsOfPlainAndDashedShapes)
{
    auto rect = boite<Objet_Rect>(1, 2, 3, 4, 5);
    EXPECT_EQ(colonnes(*rect), (Colonnes { 7, 7, 4, 2 }));
    // The two extra doubles are the diameters.
    EXPECT_EQ(colonnes(*boite<Objet_RRect>(1, 2, 3, 4, 5)), (Colonnes { 7, 9, 4, 2 }));
    rect->APointille(true, vk::Array<double> { 6, 2 });
    // A dash pattern costs one more string, however many lengths it has; the other columns don't
    // grow.
    EXPECT_EQ(colonnes(*rect), (Colonnes { 7, 7, 4, 3 }));

    auto state = std::make_shared<Undo_Data>();
    auto oval = boite<Objet_Oval>(1, 2, 3, 4, 5);
    oval->CFond = 9;
    oval->TrFond = 20;
    oval->WriteUndo(state);
    // The kind code leads, then line colour and opacity, then fill colour and opacity.
    EXPECT_EQ(modeltest::valeurs(state->UD_TabInteger), (std::vector<int64_t> { 3, 7, 100, 9, 20, 0, 0 }));
    // The last five are the corners, point by point, then the angle.
    EXPECT_EQ(modeltest::valeurs(state->UD_TabDouble), (std::vector<double> { 1, 1, 1, 2, 3, 4, 5 }));
}

// The rebuilt shape writes exactly the values of the original; two records in a row stay in step.
TEST_F(BoitesRecord, UndoRoundTripRebuildsEachKind)
{
    const std::vector<vk::Ref<Objet_4Poignees>> shapes
        = { boiteComplete<Objet_Rect>(), boiteComplete<Objet_Oval>(), boiteComplete<Objet_RRect>() };
    auto state = std::make_shared<Undo_Data>();
    for (const auto& shape : shapes) {
        // The modified mark and the active handle are passing state: they are set here so that the
        // checks below can show they don't come back.
        shape->isModif = true;
        shape->SetHandleX(1);
        shape->WriteUndo(state);
    }
    // Reading starts from the first value of each column, so the counters must be reset after
    // writing and before the first extraction.
    state->Init_Compteurs();
    for (const auto& shape : shapes) {
        const vk::Ref<Objet_Dessin> back = state->Extract_Object();
        EXPECT_EQ(typeid(*back), typeid(*shape));
        EXPECT_EQ(back->Return_As_String(), shape->Return_As_String());
        EXPECT_FALSE(back->isModif);
        EXPECT_EQ(back->HandleX(), -1);
        EXPECT_EQ(back->HandleY(), -1);
        // The extent is not among the recorded values, so it has to be worked out again from the
        // corners and the angle.
        EXPECT_EQ(back->Max_x, shape->Max_x);
        if (const auto oval = std::dynamic_pointer_cast<Objet_Oval>(back.shared())) {
            EXPECT_TRUE(oval->Polygone_Contour());
        }
    }
    // Each counter must end exactly at its column's size. A kind that read one value too few or
    // too many would make the next shape start at the wrong place.
    EXPECT_EQ(state->i_int, state->UD_TabInteger.Count());
    EXPECT_EQ(state->i_doub, state->UD_TabDouble.Count());
    EXPECT_EQ(state->i_bool, state->UD_TabBoolean.Count());
    EXPECT_EQ(state->i_str, state->UD_TabString.Count());
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Copy by kind

TEST_F(BoitesRecord, CopyByKindKeepsTheKindAndItsValues)
{
    const std::vector<vk::Ref<Objet_4Poignees>> shapes
        = { boiteComplete<Objet_Rect>(), boiteComplete<Objet_Oval>(), boiteComplete<Objet_RRect>() };
    for (const auto& shape : shapes) {
        shape->isLocked = false; // the copy starts unlocked
        shape->Rares_Ecrits().textureScale = 1; // which the copy gives a hatch without a texture
        const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(shape);
        EXPECT_EQ(typeid(*copy), typeid(*shape));
        EXPECT_NE(copy.get(), shape.get());
        EXPECT_EQ(copy->Return_As_String(), shape->Return_As_String());
    }
    auto rr = vk::cast<Objet_RRect>(Module1::Copie_Objet(shapes[2]));
    // Without this check a copy that lost its outline would pass the next line, since null also
    // differs from the original's pointer.
    ASSERT_TRUE(rr->mPolygon);
    // The copy needs an outline of its own; a shared one would let a change to one shape reach the
    // other.
    EXPECT_NE(rr->mPolygon.get(), vk::cast<Objet_RRect>(shapes[2])->mPolygon.get());
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
