// The copy constructor of drawing objects and the copy by kind (Module1::Copie_Objet).

#include "model/object/Objet_Dessin.h"

#include "common/Module1_Globals.h"
#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/BlockPool.h"
#include "platform/base/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using modeltest::fleche;
using modeltest::hachure;
using modeltest::Objet_Essai;
using modeltest::objetEssai;
using modeltest::texture;
using modeltest::valeurs;

// Runs the copy constructor directly on a fresh test object, without Copie_Objet. The result is
// therefore what the common part of the copy gives, with nothing added by a particular kind.
vk::Ref<Objet_Essai> copieDe(const vk::Ref<Objet_Dessin>& source)
{
    auto copy = objetEssai();
    copy->Constructor(source);
    return copy;
}

// Sets a known global hatch width around each test and puts the earlier one back afterwards. The
// base fixture is set up first and torn down last. Its tags list collects the reports of errors
// that a constructor catches, so an empty list means that a copy went through without one.
class CopieObjet : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        savedHatchWidth = Module1::Ep_Hatch_Texture;
        // The value 0.4 is chosen apart from 0.25, the width a copy gets when its source has no
        // hatch or texture. A test can then tell which of the two defaults was used.
        Module1::Ep_Hatch_Texture = 0.4;
    }
    void TearDown() override
    {
        Module1::Ep_Hatch_Texture = savedHatchWidth;
        ObjetTest::TearDown();
    }

    double savedHatchWidth = 0.0;
};

TEST_F(CopieObjet, CopiesTheCommonStyleAndStartsUnselectedUnlockedAndIdle)
{
    auto source = objetEssai();
    source->CFond = 12;
    source->CLine = -1;
    source->Ech_Obj = 50.0;
    source->Ep_Trait = 0.35;
    source->Rares_Ecrits().hexColorBack = QStringLiteral("&h00FF8000");
    source->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    source->isGrouped = true;
    source->Num_Group = vk::Array<int64_t> { 7, 2, 9 };
    source->isLocked = true;
    // Selection, lock, the modified flag and the current handle belong to the source as it is
    // being edited. They are set here so that the copy has something to leave behind.
    source->isSelected = true;
    source->isModif = true;
    source->SetHandle(1, 1);
    source->isRempli = true;
    source->LPointsX = vk::Array<double> { 1.5, 8.25 };
    source->LPointsY = vk::Array<double> { -2.0, 4.75 };
    source->Min_x = 1.5;
    source->Min_y = -2.0;
    source->Max_x = 8.25;
    source->Max_y = 4.75;
    source->Num_Layer = 3;
    source->TrFond = 40;
    source->TrLine = 60;
    // baseX0 sits in the same rare fields as the two hex colours. Those are carried over and this
    // is not, so the rare fields cannot simply be copied as a whole.
    source->Rares_Ecrits().baseX0 = 99.0;

    auto copy = copieDe(source);

    EXPECT_EQ(copy->CFond, 12);
    EXPECT_EQ(copy->CLine, -1);
    EXPECT_EQ(copy->Ech_Obj, 50.0);
    EXPECT_EQ(copy->Ep_Trait, 0.35);
    EXPECT_EQ(copy->Rares().hexColorBack, QStringLiteral("&h00FF8000"));
    EXPECT_EQ(copy->Rares().hexColorLine, QStringLiteral("&h00102030"));
    EXPECT_TRUE(copy->isGrouped);
    EXPECT_EQ(valeurs(copy->Num_Group), (std::vector<int64_t> { 7, 2, 9 }));
    // Equal values are not enough: an array can share its storage with another, and then moving a
    // point or changing a group of one object would change the other.
    EXPECT_FALSE(copy->Num_Group.sharesStorageWith(source->Num_Group));
    EXPECT_TRUE(copy->isRempli);
    EXPECT_EQ(valeurs(copy->LPointsX), (std::vector<double> { 1.5, 8.25 }));
    EXPECT_EQ(valeurs(copy->LPointsY), (std::vector<double> { -2.0, 4.75 }));
    EXPECT_FALSE(copy->LPointsX.sharesStorageWith(source->LPointsX));
    EXPECT_EQ(copy->Min_x, 1.5);
    EXPECT_EQ(copy->Min_y, -2.0);
    EXPECT_EQ(copy->Max_x, 8.25);
    EXPECT_EQ(copy->Max_y, 4.75);
    EXPECT_EQ(copy->Num_Layer, 3);
    EXPECT_EQ(copy->TrFond, 40);
    EXPECT_EQ(copy->TrLine, 60);

    EXPECT_FALSE(copy->isSelected);
    EXPECT_FALSE(copy->isLocked);
    EXPECT_FALSE(copy->isModif);
    // A handle of -1, -1 means that none is held; the source had 1, 1.
    EXPECT_EQ(copy->HandleX(), -1);
    EXPECT_EQ(copy->HandleY(), -1);
    EXPECT_EQ(copy->Rares().baseX0, 0.0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(CopieObjet, UngroupedSourceGivesNoGroupNumbers)
{
    auto source = objetEssai();
    source->isGrouped = false;
    // The numbers are left in place while the flag is off, to show that isGrouped decides and not
    // the content of the list.
    source->Num_Group = vk::Array<int64_t> { 4, 5 };

    auto copy = copieDe(source);

    EXPECT_FALSE(copy->isGrouped);
    EXPECT_TRUE(copy->Num_Group.empty());
}

TEST_F(CopieObjet, DashPatternIsCopiedThroughThePatternFilter)
{
    // Each case pairs the lengths of the source with those expected in the copy. The filter rounds
    // to whole numbers, so 3.4 and 2.6 both become 3, while 6, 2, 1, 2 passes unchanged.
    struct Cas {
        std::vector<double> source;
        std::vector<double> copy;
    };
    const Cas cases[] = {
        { { 3.4, 2.6 }, { 3.0, 3.0 } }, { { 6.0, 2.0, 1.0, 2.0 }, { 6.0, 2.0, 1.0, 2.0 } },
        { { 0.0, 5.0 }, {} }, // first pair not positive: dashed, with an empty pattern
    };
    for (const Cas& c : cases) {
        auto source = objetEssai();
        source->isPointille = true;
        source->SPointille = vk::Ref<TPointille>::make();
        // The name is set so that its loss can be checked: the copy's pattern carries the lengths
        // without it.
        source->SPointille->Name = QStringLiteral("Tirets");
        source->SPointille->valeurs = vk::Array<double>(c.source.begin(), c.source.end());

        auto copy = copieDe(source);

        EXPECT_TRUE(copy->isPointille);
        ASSERT_TRUE(copy->SPointille);
        EXPECT_NE(copy->SPointille.get(), source->SPointille.get());
        EXPECT_EQ(valeurs(copy->SPointille->valeurs), c.copy);
        EXPECT_TRUE(copy->SPointille->Name.isEmpty());
    }
}

TEST_F(CopieObjet, DashedSourceWithoutPatternIsReportedAndStopsAtTheDash)
{
    auto source = objetEssai();
    source->CLine = 4;
    // SPointille stays null here, so the constructor fails when it comes to the pattern.
    source->isPointille = true;
    source->isRempli = true;

    auto copy = copieDe(source);

    // The constructor catches the error itself and reports it under this tag. The caller gets no
    // exception but a copy filled only as far as the dash, so the order of the assignments in the
    // constructor decides what such a copy holds.
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Dessin:Constructor") });
    EXPECT_EQ(copy->CLine, 4); // copied before the dash
    EXPECT_FALSE(copy->isRempli); // never reached
}

TEST_F(CopieObjet, HatchBecomesTheCopysOwnWithTheSameValues)
{
    auto source = objetEssai();
    source->Rares_Ecrits().mType_Hatch = hachure(30.0, 4.0, 1.5, 120.0, 6.0, 0.5);
    source->Rares_Ecrits().ep_Hatch = 0.7;
    // The scale and the texture object mean nothing to a hatched object. They are set to show that
    // the copy goes back to a scale of 1 and takes no mObj_Texture.
    source->Rares_Ecrits().textureScale = 3.0;
    source->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();

    auto copy = copieDe(source);

    ASSERT_TRUE(copy->Rares().mType_Hatch);
    EXPECT_NE(copy->Rares().mType_Hatch.get(), source->Rares().mType_Hatch.get());
    const THachure& h = *copy->Rares().mType_Hatch;
    EXPECT_EQ(std::vector<double>({ h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4 }),
        std::vector<double>({ 30.0, 4.0, 1.5, 120.0, 6.0, 0.5 }));
    EXPECT_FALSE(copy->Rares().mType_Texture);
    EXPECT_EQ(copy->Rares().ep_Hatch, 0.7);
    EXPECT_EQ(copy->Rares().textureScale, 1.0);
    EXPECT_FALSE(copy->Rares().mObj_Texture);

    // Changing the copy's angle and reading the source's again proves that the two hatches are
    // separate objects, beyond their handles being different.
    copy->Rares().mType_Hatch->Angle1 = 45.0;
    EXPECT_EQ(source->Rares().mType_Hatch->Angle1, 30.0);
}

TEST_F(CopieObjet, TextureIsSharedWithTheSource)
{
    auto source = objetEssai();
    source->Rares_Ecrits().mType_Texture = texture();
    source->Rares_Ecrits().textureScale = 2.5;
    source->Rares_Ecrits().ep_Hatch = 0.3;
    source->Rares_Ecrits().mObj_Texture = vk::Ref<Objet_Texture>::make();

    auto copy = copieDe(source);

    // Unlike a hatch, a texture is held by both objects through the same pointer. Code that
    // changes a texture in place would therefore change it for each object that shows it.
    EXPECT_EQ(copy->Rares().mType_Texture.get(), source->Rares().mType_Texture.get());
    EXPECT_FALSE(copy->Rares().mType_Hatch);
    EXPECT_EQ(copy->Rares().textureScale, 2.5);
    EXPECT_EQ(copy->Rares().ep_Hatch, 0.3);
    EXPECT_FALSE(copy->Rares().mObj_Texture);
}

TEST_F(CopieObjet, HatchAndTextureNumbersPassTheirLimits)
{
    auto hatched = objetEssai();
    hatched->Rares_Ecrits().mType_Hatch = hachure(45.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    // A width of 0.005 is below the accepted range, so the copy takes the global width, 0.4 here,
    // instead of the source's value.
    hatched->Rares_Ecrits().ep_Hatch = 0.005;
    EXPECT_EQ(copieDe(hatched)->Rares().ep_Hatch, 0.4); // the default hatch line width

    auto textured = objetEssai();
    textured->Rares_Ecrits().mType_Texture = texture();
    // A scale of 0.05 is likewise too small and is replaced by 1, not raised to the nearest
    // accepted value.
    textured->Rares_Ecrits().textureScale = 0.05;
    EXPECT_EQ(copieDe(textured)->Rares().textureScale, 1.0);

    // Both (which no command makes): the texture wins.
    auto both = objetEssai();
    // The hatch is set first and the texture second, but the result comes from the constructor's
    // choice: the copy drops the hatch and shares the texture.
    both->Rares_Ecrits().mType_Hatch = hachure(45.0, 5.0, 0.0, 0.0, 0.0, 0.0);
    both->Rares_Ecrits().mType_Texture = texture();
    auto copy = copieDe(both);
    EXPECT_FALSE(copy->Rares().mType_Hatch);
    EXPECT_EQ(copy->Rares().mType_Texture.get(), both->Rares().mType_Texture.get());
}

TEST_F(CopieObjet, SourceWithoutHatchOrTextureGivesTheDefaultWidthAndScale)
{
    auto source = objetEssai();
    // With neither a hatch nor a texture, the source's 2 and 3 are ignored. The width becomes the
    // fixed 0.25 and not the global 0.4, in contrast to a hatched source with a width out of
    // range.
    source->Rares_Ecrits().ep_Hatch = 2.0;
    source->Rares_Ecrits().textureScale = 3.0;

    auto copy = copieDe(source);

    EXPECT_EQ(copy->Rares().ep_Hatch, 0.25);
    EXPECT_EQ(copy->Rares().textureScale, 1.0);
    EXPECT_FALSE(copy->Rares().mType_Hatch);
    EXPECT_FALSE(copy->Rares().mType_Texture);
}

// ---- The copy by kind

// The copy by kind shares a pattern that the filter leaves as it is, with no name: a later dash
// of either object gives that object a pattern of its own, the other keeps its values.
TEST_F(CopieObjet, AnUnchangedDashPatternIsSharedUntilEitherObjectChangesItsDash)
{
    const vk::Ref<Objet_Dessin> source = arctest::arc(100.0, 50.0, 20.0, 10.0, 30.0, -120.5);
    // The lengths 6 and 3 are already whole and positive, so the filter would give the same
    // pattern again; this is what lets the copies share it.
    source->APointille(true, vk::Array<double> { 6, 3 });
    const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);
    // Three objects now hold one pattern, which tests that a change by one holder leaves both
    // others alone.
    const vk::Ref<Objet_Dessin> second = Module1::Copie_Objet(copy);
    EXPECT_EQ(copy->SPointille.get(), source->SPointille.get());
    EXPECT_EQ(second->SPointille.get(), source->SPointille.get());

    // APointille has to give this object a new pattern here. Writing the new lengths into the
    // shared one would also turn the dashes of the source and the second copy into 2, 2.
    copy->APointille(true, vk::Array<double> { 2, 2 });
    EXPECT_EQ(valeurs(copy->SPointille->valeurs), (std::vector<double> { 2, 2 }));
    EXPECT_EQ(valeurs(source->SPointille->valeurs), (std::vector<double> { 6, 3 }));
    EXPECT_EQ(valeurs(second->SPointille->valeurs), (std::vector<double> { 6, 3 }));

    // The source's own change leaves the second copy alone too.
    source->APointille(true, vk::Array<double> { 8, 1 });
    EXPECT_EQ(valeurs(source->SPointille->valeurs), (std::vector<double> { 8, 1 }));
    EXPECT_EQ(valeurs(second->SPointille->valeurs), (std::vector<double> { 6, 3 }));
}

// However the source got its pattern, a copy shares it only where a pattern made from its values
// would be the same: no name, values that the filter keeps. A copy's own pattern is such a one,
// so the copy of a copy shares it.
TEST_F(CopieObjet, ACopySharesThePatternOnlyWhenTheFilterWouldMakeTheSameOne)
{
    using Pose = std::function<void(Objet_Dessin&)>;
    // Builds a setter that writes the fields directly and so goes around the filter in APointille.
    // This is how a source comes to hold a name or lengths such as 3.4 and 2.6.
    const auto parMain = [](QString name, std::vector<double> lengths) {
        return [name, lengths](Objet_Dessin& o) {
            o.isPointille = true;
            o.SPointille = vk::Ref<TPointille>::make();
            o.SPointille->Name = name;
            o.SPointille->valeurs = vk::Array<double>(lengths.begin(), lengths.end());
        };
    };
    const Pose parAPointille = [](Objet_Dessin& o) { o.APointille(true, vk::Array<double> { 6, 3 }); };
    // A dash given over a named pattern that another object shares keeps that name.
    const Pose nommeParAPointille = [&](Objet_Dessin& o) {
        parMain(QStringLiteral("Axe"), { 6, 3 })(o);
        const vk::Ref<Objet_Dessin> other = arctest::arc(0.0, 0.0, 5.0, 0.0, 5.0, 90.0);
        // The second holder must exist before APointille runs, since it is the sharing that makes
        // the call replace the pattern. The replacement takes over the name, which later prevents
        // a copy from sharing it.
        other->SPointille = o.SPointille;
        o.APointille(true, vk::Array<double> { 6, 3 });
        ASSERT_EQ(o.SPointille->Name, QStringLiteral("Axe"));
    };
    const struct {
        const char* how;
        Pose pose;
        bool shared;
        std::vector<double> copied;
    } cases[] = {
        { "APointille", parAPointille, true, { 6, 3 } },
        { "by hand, no name", parMain(QString(), { 6, 3 }), true, { 6, 3 } },
        { "by hand, named", parMain(QStringLiteral("Axe"), { 6, 3 }), false, { 6, 3 } },
        { "by hand, unfiltered", parMain(QString(), { 3.4, 2.6 }), false, { 3, 3 } },
        { "APointille over a shared named pattern", nommeParAPointille, false, { 6, 3 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const vk::Ref<Objet_Dessin> source = arctest::arc(100.0, 50.0, 20.0, 10.0, 30.0, -120.5);
        c.pose(*source);
        // This is a copy by value, not a handle, so it still holds the old content if copying the
        // object were to alter the source's pattern.
        const TPointille before = *source->SPointille;

        const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);
        const vk::Ref<Objet_Dessin> second = Module1::Copie_Objet(copy);

        EXPECT_EQ(copy->SPointille.get() == source->SPointille.get(), c.shared);
        // The second copy shares the first one's pattern in each case, even where the first could
        // not share with the source. By then the name is gone and the lengths are filtered.
        EXPECT_EQ(second->SPointille.get(), copy->SPointille.get());
        for (const auto& made : { copy, second }) {
            EXPECT_TRUE(made->isPointille);
            EXPECT_TRUE(made->SPointille->Name.isEmpty());
            EXPECT_EQ(valeurs(made->SPointille->valeurs), c.copied);
        }
        EXPECT_TRUE(source->SPointille->Meme_Motif(before));
    }
}

TEST_F(CopieObjet, CopieObjetOfAnArcIsAnIndependentArcWithBoundsRecomputed)
{
    auto source = arctest::arc(100.0, 50.0, 20.0, 10.0, 30.0, -120.5);
    source->Option1 = -1;
    source->Pose_Fleches(fleche(2, 4.7, 9.2, -2.5), fleche(6, 3.0, 3.0, 0.0));
    source->Rares_Ecrits().mType_Hatch = hachure(30.0, 4.0, 1.5, 120.0, 6.0, 0.5);
    source->Rares_Ecrits().ep_Hatch = 0.5;
    source->isSelected = true;
    source->isLocked = true;
    // The right bounds are kept aside before they are spoiled, as the reference for those of the
    // copy.
    const double minX = source->Min_x, minY = source->Min_y, maxX = source->Max_x, maxY = source->Max_y;
    // A copy that merely took over the four fields would show -777; the right values prove that
    // they were worked out again from the points.
    source->Min_x = source->Min_y = source->Max_x = source->Max_y = -777.0; // stale bounds

    vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);

    ASSERT_TRUE(vk::isa<Objet_Arc>(copy));
    auto copie = vk::cast<Objet_Arc>(copy);
    EXPECT_NE(copie.get(), source.get());
    // The arc keeps the six arguments given to arctest::arc in three slots. The x list takes the
    // first, third and sixth (100, 20, -120.5) and the y list the second, fifth and fourth (50,
    // 30, 10).
    EXPECT_EQ(valeurs(copie->LPointsX), (std::vector<double> { 100.0, 20.0, -120.5 }));
    EXPECT_EQ(valeurs(copie->LPointsY), (std::vector<double> { 50.0, 30.0, 10.0 }));
    EXPECT_EQ(copie->Option1, -1);
    EXPECT_DOUBLE_EQ(copie->Min_x, minX);
    EXPECT_DOUBLE_EQ(copie->Min_y, minY);
    EXPECT_DOUBLE_EQ(copie->Max_x, maxX);
    EXPECT_DOUBLE_EQ(copie->Max_y, maxY);
    EXPECT_FALSE(copie->isSelected);
    EXPECT_FALSE(copie->isLocked);

    ASSERT_TRUE(copie->FlecheD());
    // The heads are objects of their own in the copy, as the hatch is, so editing an arrow on one
    // arc leaves the other as it was.
    EXPECT_NE(copie->FlecheD().get(), source->FlecheD().get());
    EXPECT_EQ(copie->FlecheD()->Longueur1, 4.7);
    EXPECT_EQ(copie->FlecheD()->Delta, -2.5);
    ASSERT_TRUE(copie->FlecheF());
    EXPECT_EQ(copie->FlecheF()->Type, 6);

    ASSERT_TRUE(copie->Rares().mType_Hatch);
    EXPECT_NE(copie->Rares().mType_Hatch.get(), source->Rares().mType_Hatch.get());
    EXPECT_EQ(copie->Rares().mType_Hatch->Angle2, 120.0);
    EXPECT_EQ(copie->Rares().mType_Hatch->Space4, 0.5);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(CopieObjet, CopieObjetOfATextureAreaIsATextureArea)
{
    auto area = vk::Ref<Objet_Texture>::make();
    area->Constructor(nullptr);

    vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(area);

    // The kind is checked as well as the identity, because a copy made through a base class would
    // still be a distinct object and pass the second check.
    EXPECT_TRUE(vk::isa<Objet_Texture>(copy));
    EXPECT_NE(copy.get(), area.get());
}

// A composed line is copied as a composed line, never as the plain line it derives from: the
// copy has its base length, drawn width, options and a model of its own.
TEST_F(CopieObjet, CopieObjetOfAComposedLineKeepsItsModel)
{
    auto source = vk::Ref<Objet_ComposedLine>::make();
    source->Constructor(nullptr);
    source->baseLength = 12.5;
    source->largDrawnCL = 2;
    auto model = vk::Ref<Objet_Line>::make();
    model->Constructor(nullptr);
    source->listObjects.Append(model);
    // Each model object has an option in the parallel list optionObjects, so both lists must be
    // carried over together.
    source->optionObjects.Append(2);
    EXPECT_EQ(Classe_De_Type(Code_Objet::ComposedLine), QStringLiteral("Objet_ComposedLine"));

    // The cast gives null if the copy was made as a plain line, and the assertion then ends the
    // test before the fields below are read.
    auto copy = std::dynamic_pointer_cast<Objet_ComposedLine>(Module1::Copie_Objet(source).shared());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->baseLength, 12.5);
    EXPECT_EQ(copy->largDrawnCL, 2);
    EXPECT_EQ(valeurs(copy->optionObjects), (std::vector<int64_t> { 2 }));
    ASSERT_EQ(copy->listObjects.Count(), 1);
    EXPECT_TRUE(vk::isa<Objet_Line>(copy->listObjects(0)));
    // The model line inside is copied too. A shared one would let a change to the copy's model
    // alter the source.
    EXPECT_NE(copy->listObjects(0).get(), model.get());
}

// A kind copied from an object of a class derived from it (or from a sibling sharing a class
// between) still takes the fields of each class the two have in common: the copy by kind meets
// only sources of its own class, but the constructors serve any source.
TEST_F(CopieObjet, AKindCopiedFromAnotherClassTakesTheFieldsOfTheClassesTheyShare)
{
    auto composed = vk::Ref<Objet_ComposedLine>::make();
    composed->Constructor(nullptr);
    // The two flags choose the start and the end. With true and false there is a start head and no
    // end head, and the plain line must show the same.
    composed->AArrow(fleche(2, 10, 4, 1), true, false);
    auto line = vk::Ref<Objet_Line>::make();
    line->Constructor(composed);
    ASSERT_TRUE(line->FlecheD);
    EXPECT_EQ(line->FlecheD->Longueur1, 10);
    EXPECT_FALSE(line->FlecheF);

    auto bezier = vk::Ref<Objet_Bezier>::make();
    bezier->Constructor(nullptr);
    bezier->LPointsX = vk::Array<double> { 1, 2, 3, 4 };
    bezier->LPointsY = vk::Array<double> { 5, 6, 7, 8 };
    // Bezier and polygon are not derived from one another, but both keep their points in a class
    // they share, so the two lists come across.
    auto polygon = vk::Ref<Objet_Polygon>::make();
    polygon->Constructor(bezier);
    EXPECT_EQ(valeurs(polygon->LPointsX), (std::vector<double> { 1, 2, 3, 4 }));
    EXPECT_EQ(valeurs(polygon->LPointsY), (std::vector<double> { 5, 6, 7, 8 }));

    auto rounded = vk::Ref<Objet_RRect>::make();
    rounded->Constructor(nullptr);
    rounded->angle = 30;
    rounded->Diam1 = 3;
    auto box = vk::Ref<Objet_Rect>::make();
    box->Constructor(rounded);
    EXPECT_EQ(box->angle, 30.0);
    auto back = vk::Ref<Objet_RRect>::make();
    // Going back from the plain box, the angle is still there, but the diameter is 0 and not 3:
    // the plain box has no such field, so it was lost on the first step.
    back->Constructor(box);
    EXPECT_EQ(back->angle, 30.0);
    EXPECT_EQ(back->Diam1, 0.0);
}

// The heads follow the source onto an object that held heads already: the ones the source lacks
// go, the one it has is taken. For each kind with heads.
TEST_F(CopieObjet, HeadsFollowTheSourceOntoAnObjectThatHadSome)
{
    // The table gives each kind a way to be made and a way to have its heads read, because line
    // and polygon hold FlecheD and FlecheF as fields while the arc returns them from methods.
    struct Kind {
        const char* name;
        vk::Ref<Objet_Dessin> (*make)();
        std::pair<bool, bool> (*heads)(const Objet_Dessin&);
    };
    const Kind kinds[] = {
        { "line",
            [] {
                auto line = vk::Ref<Objet_Line>::make();
                line->Constructor(nullptr);
                return vk::Ref<Objet_Dessin>(line);
            },
            [](const Objet_Dessin& o) {
                // The static cast has no check at run time. It is valid because this function is
                // called just with objects built as lines: those of its own row, or copies of
                // them.
                const auto& line = static_cast<const Objet_Line&>(o);
                return std::pair { static_cast<bool>(line.FlecheD), static_cast<bool>(line.FlecheF) };
            } },
        { "polygon",
            [] {
                auto polygon = vk::Ref<Objet_Polygon>::make();
                polygon->Constructor(nullptr);
                polygon->LPointsX = vk::Array<double> { 1, 2, 3 };
                polygon->LPointsY = vk::Array<double> { 4, 5, 6 };
                return vk::Ref<Objet_Dessin>(polygon);
            },
            [](const Objet_Dessin& o) {
                const auto& polygon = static_cast<const Objet_Polygon&>(o);
                return std::pair { static_cast<bool>(polygon.FlecheD), static_cast<bool>(polygon.FlecheF) };
            } },
        { "arc", [] { return vk::Ref<Objet_Dessin>(arctest::arc(100.0, 50.0, 20.0, 10.0, 30.0, 90.0)); },
            [](const Objet_Dessin& o) {
                const auto& arc = static_cast<const Objet_Arc&>(o);
                return std::pair { static_cast<bool>(arc.FlecheD()), static_cast<bool>(arc.FlecheF()) };
            } },
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const vk::Ref<Objet_Dessin> headless = kind.make();
        const vk::Ref<Objet_Dessin> endOnly = kind.make();
        endOnly->AArrow(fleche(2, 10, 4, 1), false, true);
        const vk::Ref<Objet_Dessin> target = kind.make();
        target->AArrow(fleche(3, 8, 2, 0), true, true);
        // The target must really hold both heads beforehand, or the checks for removed heads below
        // would pass without proving anything.
        ASSERT_EQ(kind.heads(*target), std::pair(true, true));

        // Constructor is called on an object already in use, so it has to clear the heads the
        // source lacks and not rely on the fields being null at the start.
        target->Constructor(headless);
        EXPECT_EQ(kind.heads(*target), std::pair(false, false));
        target->Constructor(endOnly);
        // The same target goes from no heads to an end head alone, which covers taking a head as
        // well as losing one.
        EXPECT_EQ(kind.heads(*target), std::pair(false, true));
        EXPECT_EQ(kind.heads(*Module1::Copie_Objet(endOnly)), std::pair(false, true));
        EXPECT_EQ(kind.heads(*Module1::Copie_Objet(headless)), std::pair(false, false));
    }
}

// A copy holds its points in its own block: one block of the pool for both, whose points may
// still outgrow their room, and which goes with the last holder of the copy or of a handle on its
// points, whichever goes last.
TEST_F(CopieObjet, ACopyAndItsPointsAreOneBlockThatGoesWithTheirLastHolder)
{
    std::vector<vk::Ref<Objet_Dessin>> sources { arctest::arc(100.0, 50.0, 20.0, 10.0, 30.0, -120.5) };
    for (int64_t code : { Code_Objet::Line, Code_Objet::Rect, Code_Objet::Polygon }) {
        sources.push_back(Nouvel_Objet_De_Type(code));
        sources.back()->LPointsX(1) = 3;
        sources.back()->LPointsY(1) = 4;
        // The points were written straight into the lists, which does not update the bounds, so
        // Min_Max must follow.
        sources.back()->Min_Max();
    }
    for (const vk::Ref<Objet_Dessin>& source : sources) {
        SCOPED_TRACE(source->Return_type());
        // The count is taken while the sources are already in place, so the differences below come
        // from the copy alone.
        const int64_t blocks = vk::BlockPool::usage().blocks;
        vk::Array<double> xs;
        {
            const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);
            EXPECT_EQ(vk::BlockPool::usage().blocks, blocks + 1);
            // This second handle on the x list is kept past the inner scope, where the copy itself
            // goes away.
            xs = copy->LPointsX;
            // The argument is the last index, so the list now runs from 0 to 20. It outgrows the
            // room it had in the block, and the earlier values must survive that.
            copy->LPointsY.ResizeTo(20);
            copy->LPointsY(20) = 5;
            EXPECT_EQ(copy->LPointsY(1), source->LPointsY(1));
        }
        EXPECT_EQ(xs(1), source->LPointsX(1));
        // The copy is gone by now, but the x handle still leads to its partner, the y list,
        // including the value written at index 20.
        EXPECT_EQ(xs.Partner()(20), 5);
        // Appending to a list whose object no longer exists must work as well, before the last
        // handle is given up on the next line.
        xs.Append(6);
        xs = vk::Array<double>();
        // Back at the starting count, the block was returned with its last handle. A higher number
        // would mean that a copy or its points were left behind.
        EXPECT_EQ(vk::BlockPool::usage().blocks, blocks);
    }
}

// A list of points is copied whole, for every kind of list and any number of points; a source
// whose y list is shorter than its x list (which no reader makes) gives the copy its points up
// to the first one it lacks, with the error reported.
TEST_F(CopieObjet, AListOfPointsIsCopiedWholeAndAShortSourceStopsAtItsFirstMissingPoint)
{
    for (int64_t code : { Code_Objet::Polygon, Code_Objet::Bezier, Code_Objet::Spline }) {
        for (int64_t count : { 2, 3, 4, 5, 7, 40 }) {
            SCOPED_TRACE(testing::Message() << code << " with " << count << " points");
            vk::Ref<Objet_Dessin> source = Nouvel_Objet_De_Type(code);
            // ResizeTo takes the last index and not the number of elements, hence count - 1: two
            // points use the indexes 0 and 1.
            source->LPointsX.ResizeTo(count - 1);
            source->LPointsY.ResizeTo(count - 1);
            for (int64_t i = 0; i < count; ++i) {
                // The values are uneven and mostly not exact in binary, so the comparison would
                // show a lost digit or a swapped point. For the first point x is -3.7 and y is 100
                // / 3.
                source->LPointsX(i) = 0.1 * static_cast<double>(i * i) - 3.7;
                source->LPointsY(i) = 100.0 / static_cast<double>(i + 3);
            }
            source->Min_Max();
            const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(source);
            EXPECT_EQ(valeurs(copy->LPointsX), valeurs(source->LPointsX));
            EXPECT_EQ(valeurs(copy->LPointsY), valeurs(source->LPointsY));
            // The text form is compared too, which covers what the object writes about itself
            // beyond its two lists.
            EXPECT_EQ(copy->Return_As_String(), source->Return_As_String());
            EXPECT_EQ(std::vector<double>({ copy->Min_x, copy->Min_y, copy->Max_x, copy->Max_y }),
                std::vector<double>({ source->Min_x, source->Min_y, source->Max_x, source->Max_y }));
        }
        SCOPED_TRACE(testing::Message() << code << " with a short y list");
        vk::Ref<Objet_Dessin> shortY = Nouvel_Objet_De_Type(code);
        shortY->LPointsX = vk::Array<double> { 1, 2, 3, 4, 5, 6 };
        shortY->LPointsY = vk::Array<double> { 7, 8, 9, 10 };
        // Reports from earlier rounds are dropped, so a tag found below comes from this call to
        // Constructor.
        tags.clear();
        const vk::Ref<Objet_Dessin> copy = Nouvel_Objet_De_Type(code);
        copy->Constructor(shortY);
        // There are six x values but four y values. The first four points are copied whole; for
        // the fifth, x is stored before the read of y fails, so the copy ends with five x values
        // and four y values.
        EXPECT_EQ(valeurs(copy->LPointsX), (std::vector<double> { 1, 2, 3, 4, 5 }));
        EXPECT_EQ(valeurs(copy->LPointsY), (std::vector<double> { 7, 8, 9, 10 }));
        EXPECT_TRUE(tags.contains(QStringLiteral("Objet_BasePolygon:Constructor")))
            << tags.join(u' ').toStdString();
    }
}

// The drawing's creation members and the DXF readers take a new object of the pool as it comes,
// without running its Constructor: with no source, that Constructor must leave a new object of
// each of those kinds as it was.
TEST_F(CopieObjet, TheConstructorWithoutASourceLeavesANewObjectAsItWas)
{
    const std::vector<std::pair<const char*, std::function<vk::Ref<Objet_Dessin>()>>> kinds {
        { "line", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Line>()); } },
        { "rectangle", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Rect>()); } },
        { "oval", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Oval>()); } },
        { "rounded rectangle", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_RRect>()); } },
        { "arc", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Arc>()); } },
        { "polygon", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Polygon, 5>()); } },
        { "spline", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Spline>()); } },
        { "text", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_String>()); } },
        { "picture", [] { return vk::Ref<Objet_Dessin>(Objet_Du_Pool<Objet_Picture>()); } },
    };
    // Gathers into one comparable value the text form, the points, the bounds, the style and the
    // flags. It also takes in whether the object has its rare fields, so a constructor that
    // created them needlessly would show up as a difference.
    const auto state = [](const vk::Ref<Objet_Dessin>& o) {
        return std::tuple(o->Return_As_String().toStdString(), valeurs(o->LPointsX), valeurs(o->LPointsY),
            std::vector<double> { o->Min_x, o->Min_y, o->Max_x, o->Max_y, o->Ep_Trait, o->Ech_Obj },
            std::vector<int64_t> { o->CLine, o->CFond, o->TrLine, o->TrFond, o->Num_Layer,
                o->Num_Group.Count(), o->isPointille, o->isRempli, o->isGrouped, o->A_Des_Rares() });
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        const vk::Ref<Objet_Dessin> fresh = make();
        // Two objects are made in the same way and just this one is run through Constructor, so a
        // difference between them can come from that call alone.
        const vk::Ref<Objet_Dessin> constructed = make();
        constructed->Constructor(nullptr);
        EXPECT_EQ(state(constructed), state(fresh));
    }
}

TEST_F(CopieObjet, CopieObjetOfNoDrawingKindFailsWithANilObjectError)
{
    // A kind that stands for no drawing object gives nothing to construct, and a null source has
    // no kind to read. Both end in the same catchable error and not in a null result that the
    // caller would have to check.
    EXPECT_THROW(Module1::Copie_Objet(objetEssai(Code_Objet::Aucun)), vk::NilObjectException);
    EXPECT_THROW(Module1::Copie_Objet(nullptr), vk::NilObjectException);
}

} // namespace
