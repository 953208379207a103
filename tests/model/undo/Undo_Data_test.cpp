// The undo state: the record layout of the shared entries, rebuilding objects from it, the
// window's layer and layout sections, and damaged states.

#include "model/undo/Undo_Data.h"

#include "model/ModelTestSupport.h"
#include "model/arcs/Objet_Arc.h"
#include "model/arcs/Objet_Arc_TestSupport.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/styles/TArrow.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "platform/base/ErrorGuard.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

using modeltest::fleche;
using modeltest::hachure;
using modeltest::Objet_Essai;
using modeltest::objetEssai;
using modeltest::pointille;
using modeltest::texture;
using modeltest::valeurs;
using modeltest::zoneTexture;

// An arc with every style feature the record carries.
vk::Ref<Objet_Arc> arcComplet()
{
    auto a = arctest::arc(120.125, -48.375, 35.5, 20.0625, 33.3, -247.75);
    a->Ep_Trait = 0.35;
    a->Ech_Obj = 50.0;
    a->CLine = -1;
    a->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    a->TrLine = 65;
    a->CFond = 12;
    a->Rares_Ecrits().hexColorBack = QStringLiteral("&h20FF8000");
    a->TrFond = 35;
    a->isRempli = true;
    a->isPointille = true;
    a->SPointille = pointille({ 6.0, 2.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0 });
    a->Pose_Fleches(fleche(2, 4.7, 9.2, -2.5), fleche(7, 12.25, 0.5, 3.75));
    a->isGrouped = true;
    a->Num_Group = vk::Array<int64_t> { 4, 9 };
    a->isLocked = true;
    a->Num_Layer = 2;
    a->Rares_Ecrits().mType_Hatch = hachure(30.5, 4.25, 1.5, 120.0, 6.0, 0.75);
    a->Rares_Ecrits().ep_Hatch = 0.005;
    a->Rares_Ecrits().textureScale = 0.05;
    a->Min_Max();
    return a;
}

// A second arc: textured, plain, ungrouped, with an end head only.
vk::Ref<Objet_Arc> arcTexture()
{
    auto a = arctest::arc(10.0, 20.0, 5.0, 5.0, 0.0, 360.0);
    a->Pose_Fleches(nullptr, fleche(5, 8.0, 4.0, 0.0));
    a->Rares_Ecrits().mType_Texture = texture();
    a->Rares_Ecrits().textureScale = 1.75;
    a->Rares_Ecrits().ep_Hatch = 0.3;
    a->Num_Group = vk::Array<int64_t> { 3 }; // not grouped: not recorded
    a->Min_Max();
    return a;
}

void expectMemesFleches(const vk::Ref<TArrow>& a, const vk::Ref<TArrow>& b)
{
    ASSERT_EQ(bool(a), bool(b));
    if (!a)
        return;
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Type, b->Type);
    EXPECT_EQ(a->Angle, b->Angle);
    EXPECT_EQ(a->Longueur1, b->Longueur1);
    EXPECT_EQ(a->Longueur2, b->Longueur2);
    EXPECT_EQ(a->Nombre, b->Nombre);
    EXPECT_EQ(a->Delta, b->Delta);
    EXPECT_EQ(a->fl_rempli, b->fl_rempli);
}

// Every value of the line style, the dash and the common part is the same; the style objects
// are the rebuilt object's own. The fields no record carries (selection, handle state) are not
// compared.
void expectMemeStyleEtPartieCommune(const Objet_Dessin& rebuilt, const Objet_Dessin& original)
{
    EXPECT_EQ(valeurs(rebuilt.LPointsX), valeurs(original.LPointsX));
    EXPECT_EQ(valeurs(rebuilt.LPointsY), valeurs(original.LPointsY));
    EXPECT_EQ(rebuilt.Ep_Trait, original.Ep_Trait);
    EXPECT_EQ(rebuilt.Ech_Obj, original.Ech_Obj);
    EXPECT_EQ(rebuilt.CLine, original.CLine);
    EXPECT_EQ(rebuilt.TrLine, original.TrLine);
    EXPECT_EQ(rebuilt.Rares().hexColorLine, original.Rares().hexColorLine);
    EXPECT_EQ(rebuilt.Rares().hexColorBack, original.Rares().hexColorBack);
    EXPECT_EQ(rebuilt.isPointille, original.isPointille);
    if (original.isPointille) {
        ASSERT_TRUE(rebuilt.SPointille);
        EXPECT_NE(rebuilt.SPointille.get(), original.SPointille.get());
        EXPECT_EQ(valeurs(rebuilt.SPointille->valeurs), valeurs(original.SPointille->valeurs));
    }
    EXPECT_EQ(rebuilt.isGrouped, original.isGrouped);
    EXPECT_EQ(valeurs(rebuilt.Num_Group),
        original.isGrouped ? valeurs(original.Num_Group) : std::vector<int64_t>());
    EXPECT_EQ(rebuilt.isLocked, original.isLocked);
    EXPECT_EQ(rebuilt.Num_Layer, original.Num_Layer);
    EXPECT_EQ(rebuilt.Rares().ep_Hatch, original.Rares().ep_Hatch);
    EXPECT_EQ(rebuilt.Rares().textureScale, original.Rares().textureScale);
    EXPECT_EQ(rebuilt.Min_x, original.Min_x);
    EXPECT_EQ(rebuilt.Min_y, original.Min_y);
    EXPECT_EQ(rebuilt.Max_x, original.Max_x);
    EXPECT_EQ(rebuilt.Max_y, original.Max_y);

    ASSERT_EQ(bool(rebuilt.Rares().mType_Hatch), bool(original.Rares().mType_Hatch));
    if (original.Rares().mType_Hatch) {
        const THachure& r = *rebuilt.Rares().mType_Hatch;
        const THachure& o = *original.Rares().mType_Hatch;
        EXPECT_NE(&r, &o);
        EXPECT_EQ(std::vector<double>({ r.Angle1, r.Space1, r.Space2, r.Angle2, r.Space3, r.Space4 }),
            std::vector<double>({ o.Angle1, o.Space1, o.Space2, o.Angle2, o.Space3, o.Space4 }));
    }
    ASSERT_EQ(bool(rebuilt.Rares().mType_Texture), bool(original.Rares().mType_Texture));
    if (original.Rares().mType_Texture) {
        const TTexture& r = *rebuilt.Rares().mType_Texture;
        const TTexture& o = *original.Rares().mType_Texture;
        EXPECT_NE(&r, &o); // never the table's entry
        EXPECT_EQ(r.PasdeduplicationX, o.PasdeduplicationX);
        EXPECT_EQ(r.PasdeduplicationY, o.PasdeduplicationY);
        ASSERT_EQ(r.TabLines.Count(), o.TabLines.Count());
        for (int64_t i = 0; i < r.TabLines.Count(); ++i) {
            const TLine& rl = r.TabLines(i);
            const TLine& ol = o.TabLines(i);
            EXPECT_EQ(std::vector<double>({ rl.Pt1X, rl.Pt1Y, rl.Pt2X, rl.Pt2Y }),
                std::vector<double>({ ol.Pt1X, ol.Pt1Y, ol.Pt2X, ol.Pt2Y }));
        }
    }
    EXPECT_FALSE(rebuilt.Rares().mObj_Texture);
}

// The same, with the arc's own values (not Option1, which the record leaves out).
void expectMemeArc(const Objet_Arc& rebuilt, const Objet_Arc& original)
{
    expectMemeStyleEtPartieCommune(rebuilt, original);
    EXPECT_EQ(rebuilt.CFond, original.CFond);
    EXPECT_EQ(rebuilt.TrFond, original.TrFond);
    EXPECT_EQ(rebuilt.isRempli, original.isRempli);
    expectMemesFleches(rebuilt.FlecheD(), original.FlecheD());
    expectMemesFleches(rebuilt.FlecheF(), original.FlecheF());
}

class UndoData : public modeltest::ObjetTest {
protected:
    // Every cursor stands just after the last value of its column.
    void expectCurseursAuBout(const Undo_Data& d)
    {
        EXPECT_EQ(d.i_int, d.UD_TabInteger.Count());
        EXPECT_EQ(d.i_doub, d.UD_TabDouble.Count());
        EXPECT_EQ(d.i_bool, d.UD_TabBoolean.Count());
        EXPECT_EQ(d.i_str, d.UD_TabString.Count());
        EXPECT_EQ(d.i_pict, d.UD_TabPicture.Count());
    }

    std::shared_ptr<Undo_Data> state = std::make_shared<Undo_Data>();
};

TEST_F(UndoData, NewStateIsEmptyWithItsCursorsAtZero)
{
    EXPECT_EQ(state->UD_Dim_Liste, 0);
    EXPECT_EQ(state->UD_ScaleFactor, 0.0);
    EXPECT_TRUE(state->UD_TabInteger.empty());
    EXPECT_TRUE(state->UD_TabString.empty());
    state->i_int = state->i_doub = state->i_bool = state->i_str = state->i_pict = 3;
    state->Init_Compteurs();
    expectCurseursAuBout(*state);
}

// The common part is written in one fixed order that every kind's reader relies on.
TEST_F(UndoData, CommonPartFollowsTheRecordLayout)
{
    struct Cas {
        const char* name;
        std::function<void(Objet_Dessin&)> setUp;
        std::vector<int64_t> integers;
        std::vector<double> doubles;
        std::vector<bool> booleans;
    };
    const Cas cases[] = {
        { "grouped, locked, hatched",
            [](Objet_Dessin& o) {
                o.isGrouped = true;
                o.Num_Group = vk::Array<int64_t> { 5, 6 };
                o.isLocked = true;
                o.Num_Layer = 3;
                o.Rares_Ecrits().mType_Hatch = hachure(30.0, 4.0, 1.5, 120.0, 6.0, 0.5);
                o.Rares_Ecrits().ep_Hatch = 0.7;
                o.Rares_Ecrits().textureScale = 2.0;
            },
            { 1, 5, 6, 3, 1 }, { 0.7, 2.0, 30.0, 4.0, 1.5, 120.0, 6.0, 0.5 }, { true, true } },
        { "ungrouped with group numbers, textured",
            [](Objet_Dessin& o) {
                o.Num_Group = vk::Array<int64_t> { 4 };
                o.Num_Layer = 2;
                o.Rares_Ecrits().mType_Texture = texture();
                o.Rares_Ecrits().ep_Hatch = 0.3;
                o.Rares_Ecrits().textureScale = 1.5;
            },
            { 2, 2, 1 }, { 0.3, 1.5, 10.5, 12.25, 0.0, 0.5, 10.5, 12.25, -1.0, 3.0, 4.0, -2.75 },
            { false, false } },
        { "grouped without numbers, hatch and texture",
            [](Objet_Dessin& o) {
                o.isGrouped = true;
                o.Rares_Ecrits().mType_Hatch = hachure(45.0, 5.0, 0.0, 0.0, 0.0, 0.0);
                o.Rares_Ecrits().mType_Texture = texture();
            },
            { -1, 0, 1 }, { 0.25, 1.0, 45.0, 5.0, 0.0, 0.0, 0.0, 0.0 }, { true, false } },
        { "texture without pattern lines",
            [](Objet_Dessin& o) { o.Rares_Ecrits().mType_Texture = vk::Ref<TTexture>::make(); }, { 0, 2, -1 },
            { 0.25, 1.0, 0.0, 0.0 }, { false, false } },
        { "no fill", [](Objet_Dessin& o) { o.Num_Layer = 1; }, { 1, 0 }, {}, { false, false } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = objetEssai();
        object->Rares_Ecrits().hexColorBack = QStringLiteral("&h00FFFFFF");
        c.setUp(*object);
        auto d = std::make_shared<Undo_Data>();

        object->WriteUndo(d);

        EXPECT_EQ(valeurs(d->UD_TabInteger), c.integers);
        EXPECT_EQ(valeurs(d->UD_TabDouble), c.doubles);
        EXPECT_EQ(valeurs(d->UD_TabBoolean), c.booleans);
        EXPECT_EQ(
            valeurs(d->UD_TabString), (std::vector<QString> { QStringLiteral("&h00FFFFFF"), QString() }));
        EXPECT_TRUE(d->UD_TabPicture.empty());

        // And it reads back into a fresh object, to the end of every column.
        auto rebuilt = objetEssai();
        d->Lit_Partie_Commune(*rebuilt);
        expectCurseursAuBout(*d);
        EXPECT_EQ(rebuilt->isGrouped, object->isGrouped);
        EXPECT_EQ(rebuilt->Num_Group.Count(), object->isGrouped ? object->Num_Group.Count() : 0);
        EXPECT_EQ(rebuilt->Num_Layer, object->Num_Layer);
        EXPECT_EQ(rebuilt->isLocked, object->isLocked);
        EXPECT_EQ(rebuilt->Rares().hexColorBack, object->Rares().hexColorBack);
        EXPECT_EQ(bool(rebuilt->Rares().mType_Hatch), bool(object->Rares().mType_Hatch));
        EXPECT_EQ(bool(rebuilt->Rares().mType_Texture),
            !object->Rares().mType_Hatch && object->Rares().mType_Texture);
    }
}

TEST_F(UndoData, DashAndArrowEntries)
{
    state->Ajoute_Pointille(false, pointille({ 4.0, 4.0 })); // not dashed: the pattern is not written
    state->Ajoute_Fleche(nullptr);
    // Heads of type 0 or below draw nothing, but the object's record writes their values: they
    // come back as they were, behind a mark that keeps every later record in step.
    state->Ajoute_Fleche(vk::Ref<TArrow>::make());
    state->Ajoute_Fleche(fleche(-3, 4.0, 4.0, 1.0));
    EXPECT_TRUE(state->UD_TabString.empty());

    auto object = objetEssai();
    EXPECT_THROW(state->Ajoute_Pointille(true, nullptr), vk::NilObjectException);

    state->Lit_Pointille(*object);
    EXPECT_FALSE(object->isPointille);
    EXPECT_FALSE(object->SPointille);
    EXPECT_FALSE(state->Lit_Fleche());
    const vk::Ref<TArrow> none = state->Lit_Fleche();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Type, 0);
    const vk::Ref<TArrow> negative = state->Lit_Fleche();
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->Type, -3);
    EXPECT_EQ(negative->Longueur1, 4.0);
    EXPECT_EQ(negative->Delta, 1.0);
    expectCurseursAuBout(*state);
}

// An object rebuilt from its record writes that record again, whatever its dash pattern: one
// without lengths (the solid choice of a dash list), a named one, the usual pairs. The undo keeps
// such an object unwritten at its next state, taking its record as what it holds.
TEST_F(UndoData, ADashedObjectRebuiltWritesItsRecordAgain)
{
    const struct {
        const char* what;
        std::vector<double> lengths;
        QString name;
    } cases[] = {
        { "no lengths", {}, QString() },
        { "no lengths, named", {}, QStringLiteral("Solid") },
        { "pairs, named", { 4, 2, 1, 2 }, QStringLiteral("Dash dot") },
        { "pairs", { 6, 3 }, QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto arc = arcComplet();
        vk::Array<double> lengths;
        for (const double length : c.lengths)
            lengths.Append(length);
        arc->APointille(true, lengths);
        arc->SPointille->Name = c.name;
        auto recorded = std::make_shared<Undo_Data>();
        arc->WriteUndo(recorded);
        const vk::Ref<Objet_Dessin> rebuilt = recorded->Extract_Object();
        ASSERT_TRUE(rebuilt->isPointille);
        EXPECT_EQ(valeurs(rebuilt->SPointille->valeurs), c.lengths);
        EXPECT_EQ(rebuilt->SPointille->Name, c.name);
        auto again = std::make_shared<Undo_Data>();
        rebuilt->WriteUndo(again);
        EXPECT_EQ(valeurs(again->UD_TabString), valeurs(recorded->UD_TabString));
        EXPECT_EQ(valeurs(again->UD_TabDouble), valeurs(recorded->UD_TabDouble));
    }
}

// An arc with every style feature comes back identical, at full precision (arrow lengths and
// Delta with their fractions, a hatch width below the assignment limit, a ten-value dash), and
// reading the state a second time gives the same objects again.
TEST_F(UndoData, ArcsComeBackIdenticalAndTheStateCanBeReadTwice)
{
    const vk::Ref<Objet_Arc> originals[] = { arcComplet(), arcTexture() };
    for (const auto& arc : originals)
        arc->WriteUndo(state);

    for (int reading = 0; reading < 2; ++reading) {
        SCOPED_TRACE(reading);
        state->Init_Compteurs();
        for (const auto& original : originals) {
            vk::Ref<Objet_Dessin> rebuilt = state->Extract_Object();
            ASSERT_TRUE(vk::isa<Objet_Arc>(rebuilt));
            const auto arc = vk::cast<Objet_Arc>(rebuilt);
            expectMemeArc(*arc, *original);
            EXPECT_FALSE(arc->isSelected);
            EXPECT_FALSE(arc->isModif);
            EXPECT_EQ(arc->HandleX(), -1);
            EXPECT_EQ(arc->HandleY(), -1);
        }
        expectCurseursAuBout(*state);
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// A head of type 0 or below draws nothing: the arc writes it as no head, so that the record
// after the arc is read in step and comes back intact.
TEST_F(UndoData, AnArcWithAHeadOfNegativeTypeKeepsTheNextRecordInStep)
{
    const vk::Ref<Objet_Arc> arc = arcComplet();
    arc->Pose_Fleches(fleche(-3, 4.0, 6.0, 1.5), arc->FlecheF());
    const vk::Ref<Objet_Arc> next = arcTexture();
    arc->WriteUndo(state);
    next->WriteUndo(state);

    state->Init_Compteurs();
    const vk::Ref<Objet_Dessin> first = state->Extract_Object();
    const vk::Ref<Objet_Dessin> second = state->Extract_Object();
    expectCurseursAuBout(*state);
    ASSERT_TRUE(vk::isa<Objet_Arc>(first));
    ASSERT_TRUE(vk::isa<Objet_Arc>(second));
    ASSERT_TRUE(vk::cast<Objet_Arc>(first)->FlecheD());
    EXPECT_EQ(vk::cast<Objet_Arc>(first)->FlecheD()->Type, -3);
    expectMemeArc(*vk::cast<Objet_Arc>(first), *arc);
    expectMemeArc(*vk::cast<Objet_Arc>(second), *next);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// A texture area comes back with its segment ends at full precision, its dash and its style,
// and its record ends where the next one starts: an area without segments after it comes back
// without segments.
TEST_F(UndoData, TextureAreasComeBackIdentical)
{
    const vk::Ref<Objet_Texture> full
        = zoneTexture({ 0.125, 20.5, -3.3, 7.0 }, { 5.0, -3.75, 1.0 / 3.0, 9.5 });
    full->Ep_Trait = 0.35;
    full->Ech_Obj = 20.0;
    full->CLine = -1;
    full->Rares_Ecrits().hexColorLine = QStringLiteral("&h00102030");
    full->TrLine = 65;
    full->isPointille = true;
    full->SPointille = pointille({ 6.0, 2.0, 1.0, 2.0 });
    full->isGrouped = true;
    full->Num_Group = vk::Array<int64_t> { 4, 9 };
    full->isLocked = true;
    full->Num_Layer = 2;
    const vk::Ref<Objet_Texture> empty = zoneTexture({}, {});
    empty->CLine = 3;
    empty->TrLine = 40;
    for (const auto& area : { full, empty })
        area->WriteUndo(state);

    state->Init_Compteurs();
    for (const auto& original : { full, empty }) {
        const vk::Ref<Objet_Dessin> rebuilt = state->Extract_Object();
        ASSERT_TRUE(vk::isa<Objet_Texture>(rebuilt));
        const auto area = vk::cast<Objet_Texture>(rebuilt);
        EXPECT_EQ(valeurs(area->Tabx), valeurs(original->Tabx));
        EXPECT_EQ(valeurs(area->Taby), valeurs(original->Taby));
        expectMemeStyleEtPartieCommune(*area, *original);
    }
    expectCurseursAuBout(*state);
    EXPECT_TRUE(tags.isEmpty()) << tags.join(u' ').toStdString();
}

// Records as the writers lay them out, with the values a reader must take as they stand.
TEST_F(UndoData, HandWrittenRecordsRebuildTheirValuesAsRecorded)
{
    // An arc's own part with no dash and no heads.
    const auto partieArc = [](Undo_Data& d) {
        d.Ajoute_Integer(Code_Objet::Arc);
        for (double v : { 1.0, 1.0 })
            d.Ajoute_Double(v);
        for (int64_t v : { 7, 100 })
            d.Ajoute_Integer(v);
        for (double v : { 50.0, 60.0, 10.0, 0.0, 90.0, 10.0 })
            d.Ajoute_Double(v);
        for (int64_t v : { 7, 100 })
            d.Ajoute_Integer(v);
        d.Ajoute_Boolean(false); // isRempli
        d.Ajoute_Boolean(false); // no dash
        d.Ajoute_Integer(0); // no start head
        d.Ajoute_Integer(0); // no end head
    };
    // The common part up to the fill kind.
    const auto debutCommun = [](Undo_Data& d, bool grouped) {
        d.Ajoute_Boolean(grouped);
        if (grouped)
            d.Ajoute_Integer(-1);
        d.Ajoute_Integer(0); // layer
        d.Ajoute_Boolean(false); // lock
        d.Ajoute_String(QString());
        d.Ajoute_String(QString());
    };

    // Fill kind 0: the default width and scale.
    partieArc(*state);
    debutCommun(*state, false);
    state->Ajoute_Integer(0);
    // A hatch width of 0.005 and a scale of 0.05 are stored as read; grouped with g = -1.
    partieArc(*state);
    debutCommun(*state, true);
    state->Ajoute_Integer(1);
    for (double v : { 0.005, 0.05, 30.0, 4.0, 1.5, 120.0, 6.0, 0.5 })
        state->Ajoute_Double(v);
    // A texture area with no segment ends and a texture with no pattern lines.
    state->Ajoute_Integer(Code_Objet::Texture);
    for (double v : { 0.5, 1.0 })
        state->Ajoute_Double(v);
    for (int64_t v : { 3, 80, -1 })
        state->Ajoute_Integer(v);
    state->Ajoute_Boolean(false); // no dash
    debutCommun(*state, false);
    state->Ajoute_Integer(2);
    for (double v : { 0.2, 2.0, 8.0, 9.0 })
        state->Ajoute_Double(v);
    state->Ajoute_Integer(-1);

    state->Init_Compteurs();
    const vk::Ref<Objet_Dessin> plain = state->Extract_Object();
    EXPECT_EQ(plain->Rares().ep_Hatch, 0.25);
    EXPECT_EQ(plain->Rares().textureScale, 1.0);
    EXPECT_FALSE(plain->Rares().mType_Hatch);
    EXPECT_FALSE(plain->Rares().mType_Texture);
    EXPECT_FALSE(plain->isGrouped);
    const auto arc = vk::cast<Objet_Arc>(plain);
    EXPECT_FALSE(arc->FlecheD());
    EXPECT_FALSE(arc->FlecheF());
    EXPECT_FALSE(arc->isPointille);
    EXPECT_FALSE(arc->SPointille);
    EXPECT_EQ(arc->Option1, 0);
    EXPECT_DOUBLE_EQ(arc->Max_x, 60.0); // bounds of the quarter from 0 to 90 degrees
    EXPECT_DOUBLE_EQ(arc->Max_y, 70.0);

    const vk::Ref<Objet_Dessin> hatched = state->Extract_Object();
    EXPECT_EQ(hatched->Rares().ep_Hatch, 0.005);
    EXPECT_EQ(hatched->Rares().textureScale, 0.05);
    ASSERT_TRUE(hatched->Rares().mType_Hatch);
    EXPECT_EQ(hatched->Rares().mType_Hatch->Space4, 0.5);
    EXPECT_TRUE(hatched->isGrouped);
    EXPECT_TRUE(hatched->Num_Group.empty());

    const vk::Ref<Objet_Dessin> area = state->Extract_Object();
    ASSERT_TRUE(vk::isa<Objet_Texture>(area));
    const auto texte = vk::cast<Objet_Texture>(area);
    EXPECT_TRUE(texte->Tabx.empty());
    EXPECT_TRUE(texte->Taby.empty());
    EXPECT_EQ(texte->Ep_Trait, 0.5);
    EXPECT_EQ(texte->CLine, 3);
    EXPECT_EQ(texte->TrLine, 80);
    ASSERT_TRUE(texte->Rares().mType_Texture);
    EXPECT_EQ(texte->Rares().mType_Texture->PasdeduplicationY, 9.0);
    EXPECT_TRUE(texte->Rares().mType_Texture->TabLines.empty());
    expectCurseursAuBout(*state);
}

TEST_F(UndoData, TextureAreaSegmentsAreReadPairByPair)
{
    state->Ajoute_Integer(Code_Objet::Texture);
    for (double v : { 1.0, 1.0 })
        state->Ajoute_Double(v);
    for (int64_t v : { 7, 100, 1 })
        state->Ajoute_Integer(v);
    for (double v : { 0.0, 5.0, 20.0, -3.0 }) // (0, 5) to (20, -3)
        state->Ajoute_Double(v);
    state->Ajoute_Boolean(true);
    state->Ajoute_String(QStringLiteral("Name:\t6\t3"));
    Objet_Essai().WriteUndo(state);

    state->Init_Compteurs();
    const auto area = vk::cast<Objet_Texture>(state->Extract_Object());

    EXPECT_EQ(valeurs(area->Tabx), (std::vector<double> { 0.0, 20.0 }));
    EXPECT_EQ(valeurs(area->Taby), (std::vector<double> { 5.0, -3.0 }));
    EXPECT_TRUE(area->isPointille);
    EXPECT_EQ(valeurs(area->SPointille->valeurs), (std::vector<double> { 6.0, 3.0 }));
    EXPECT_EQ(area->Min_y, -3.0);
    EXPECT_EQ(area->Max_x, 20.0);
    expectCurseursAuBout(*state);
}

// ---- Type codes

TEST_F(UndoData, UnknownTypeCodesAreRefusedBeforeAnythingElseIsRead)
{
    for (int64_t code : { int64_t(0), int64_t(11), int64_t(-8), std::numeric_limits<int64_t>::max() }) {
        auto d = std::make_shared<Undo_Data>();
        d->Ajoute_Integer(code);
        d->Ajoute_Double(1.0);
        EXPECT_THROW(d->Extract_Object(), vk::UnsupportedFormatException) << code;
        EXPECT_EQ(d->i_int, 1);
        EXPECT_EQ(d->i_doub, 0);
    }
}

// A composed line comes back whole: its line with dash and heads, its model (each object by its
// own record, here an arc with every style feature) and its options; what follows it in the state
// still reads in step.
TEST_F(UndoData, AComposedLineComesBackWithItsModelAndOptions)
{
    auto composed = vk::Ref<Objet_ComposedLine>::make();
    composed->Constructor(nullptr);
    composed->LPointsX(1) = 120.5;
    composed->LPointsY(1) = -3.25;
    composed->Ep_Trait = 0.7;
    composed->isPointille = true;
    composed->SPointille = pointille({ 4.0, 2.0 });
    composed->FlecheF = fleche(3, 5.5, 2.25, 0.5);
    composed->baseLength = 25.5;
    composed->largDrawnCL = 3.125;
    composed->listObjects.Append(arcComplet());
    composed->listObjects.Append(arctest::arc(1, 2, 3, 4, 5, 6));
    composed->optionObjects = vk::Array<int64_t> { 2, 1 };
    composed->Num_Layer = 3;
    composed->WriteUndo(state);
    arcTexture()->WriteUndo(state);

    state->Init_Compteurs();
    auto back = std::dynamic_pointer_cast<Objet_ComposedLine>(state->Extract_Object().shared());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LPointsX(1), 120.5);
    EXPECT_EQ(back->Ep_Trait, 0.7);
    ASSERT_TRUE(back->isPointille);
    EXPECT_EQ(valeurs(back->SPointille->valeurs), (std::vector<double> { 4.0, 2.0 }));
    ASSERT_TRUE(back->FlecheF);
    EXPECT_EQ(back->FlecheF->Longueur1, 5.5);
    EXPECT_EQ(back->baseLength, 25.5);
    EXPECT_EQ(back->largDrawnCL, 3.125);
    EXPECT_EQ(back->Num_Layer, 3);
    EXPECT_EQ(valeurs(back->optionObjects), (std::vector<int64_t> { 2, 1 }));
    ASSERT_EQ(back->listObjects.Count(), 2);
    auto model = std::dynamic_pointer_cast<Objet_Arc>(back->listObjects(0).shared());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Ech_Obj, 50.0);
    EXPECT_EQ(model->Rares().hexColorBack, QStringLiteral("&h20FF8000"));
    EXPECT_TRUE(model->isLocked);
    auto after = std::dynamic_pointer_cast<Objet_Arc>(state->Extract_Object().shared());
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->Rares().mType_Texture);
}

// ---- Damaged states

// A state whose columns are cut short anywhere ends in an error that the window's handler
// reports, never in a crash or a partly read object handed back as whole.
TEST_F(UndoData, EveryTruncationOfAStateEndsInAnError)
{
    arcComplet()->WriteUndo(state);
    arcTexture()->WriteUndo(state);

    const auto tronque = [](const Undo_Data& full, int column, int64_t count) {
        auto d = std::make_shared<Undo_Data>();
        d->UD_TabInteger = full.UD_TabInteger.Clone();
        d->UD_TabDouble = full.UD_TabDouble.Clone();
        d->UD_TabBoolean = full.UD_TabBoolean.Clone();
        d->UD_TabString = full.UD_TabString.Clone();
        switch (column) {
        case 0:
            d->UD_TabInteger.ResizeTo(count - 1);
            break;
        case 1:
            d->UD_TabDouble.ResizeTo(count - 1);
            break;
        case 2:
            d->UD_TabBoolean.ResizeTo(count - 1);
            break;
        default:
            d->UD_TabString.ResizeTo(count - 1);
            break;
        }
        return d;
    };
    const int64_t lengths[] = { state->UD_TabInteger.Count(), state->UD_TabDouble.Count(),
        state->UD_TabBoolean.Count(), state->UD_TabString.Count() };
    for (int column = 0; column < 4; ++column) {
        for (int64_t count = 0; count < lengths[column]; ++count) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", " << count << " values");
            auto d = tronque(*state, column, count);
            bool reported = false;
            vk::setErrorReporter([&](const std::exception*, const QString& tag) {
                reported = reported || tag == QLatin1String("WDessin:Lit_Undo");
            });
            // What the window's undo does with the object records.
            [&]() {
                try {
                    d->Init_Compteurs();
                    d->Extract_Object();
                    d->Extract_Object();
                }
                VK_CATCH("WDessin:Lit_Undo")
            }();
            EXPECT_TRUE(reported);
        }
    }
}

// A count that promises more values than the state holds is refused before anything is
// allocated or looped over.
TEST_F(UndoData, CountsBeyondTheColumnsAreRefused)
{
    const int64_t huge = std::numeric_limits<int64_t>::max();
    // Whole object records, or a common part alone.
    struct Cas {
        const char* name;
        bool wholeRecord;
        std::function<void(Undo_Data&)> write;
    };
    const Cas cases[] = {
        { "texture area segments", true,
            [&](Undo_Data& d) {
                d.Ajoute_Integer(Code_Objet::Texture);
                d.Ajoute_Double(1.0);
                d.Ajoute_Double(1.0);
                for (int64_t v : { int64_t(7), int64_t(100), huge })
                    d.Ajoute_Integer(v);
            } },
        { "texture area below -1", true,
            [&](Undo_Data& d) {
                d.Ajoute_Integer(Code_Objet::Texture);
                d.Ajoute_Double(1.0);
                d.Ajoute_Double(1.0);
                for (int64_t v : { 7, 100, -2 })
                    d.Ajoute_Integer(v);
            } },
        { "group numbers", false,
            [&](Undo_Data& d) {
                d.Ajoute_Boolean(true);
                d.Ajoute_Integer(huge);
                d.Ajoute_Integer(1);
            } },
        { "texture pattern lines", false,
            [&](Undo_Data& d) {
                d.Ajoute_Boolean(false);
                d.Ajoute_Integer(0);
                d.Ajoute_Boolean(false);
                d.Ajoute_String(QString());
                d.Ajoute_String(QString());
                d.Ajoute_Integer(2);
                for (double v : { 0.25, 1.0, 5.0, 5.0, 0.0, 0.0, 1.0, 1.0 })
                    d.Ajoute_Double(v);
                d.Ajoute_Integer(1'000'000'000'000);
            } },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = std::make_shared<Undo_Data>();
        c.write(*d);
        if (c.wholeRecord) {
            EXPECT_THROW(d->Extract_Object(), vk::OutOfBoundsException);
        } else {
            auto object = objetEssai();
            EXPECT_THROW(d->Lit_Partie_Commune(*object), vk::OutOfBoundsException);
        }
    }
}

// ---- The window's sections

TEST_F(UndoData, LayersAndLayoutsComeBackWithTheirColourAsShown)
{
    vk::Array<std::shared_ptr<Layer>> layers;
    for (int i = 0; i < 2; ++i) {
        auto layer = std::make_shared<Layer>();
        layer->Init(100.0 * (i + 1), QStringLiteral("Calque %1").arg(i));
        layer->Couleur = -1;
        layer->hexCouleur = QStringLiteral("&h00C08040");
        layer->Trans = 45 + i;
        layer->Fl_Actif = i == 1;
        layer->Fl_Color = true;
        layer->Fl_AImprimer = i == 0;
        layer->first_object = 1 + 3 * i;
        layer->nombre_object = 3;
        layers.Append(layer);
    }
    vk::Array<std::shared_ptr<Layout>> layouts;
    auto layout = std::make_shared<Layout>();
    layout->Name = QStringLiteral("Plan\nde masse");
    layout->Activ_Layer = 1;
    layout->Tab_Num_Layers = vk::Array<int64_t> { 0, 1 };
    layouts.Append(layout);
    layouts.Append(std::make_shared<Layout>());

    arcTexture()->WriteUndo(state); // an object record before the sections
    state->Ecrit_Layers(layers);
    state->Ecrit_Layouts(layouts);

    state->Init_Compteurs();
    state->Extract_Object();
    int64_t i = state->i_int, d = state->i_doub, b = state->i_bool, s = state->i_str;
    const auto rebuiltLayers = state->Lit_Layers(i, d, b, s);
    const auto rebuiltLayouts = state->Lit_Layouts(i, s);

    ASSERT_EQ(rebuiltLayers.Count(), 2);
    for (int64_t k = 0; k < 2; ++k) {
        const Layer& r = *rebuiltLayers(k);
        const Layer& o = *layers(k);
        EXPECT_NE(&r, &o);
        EXPECT_EQ(r.NameLayer, o.NameLayer);
        EXPECT_EQ(r.Scale, o.Scale);
        EXPECT_EQ(r.Couleur, o.Couleur);
        EXPECT_EQ(r.hexCouleur, o.hexCouleur);
        EXPECT_EQ(r.Trans, o.Trans);
        EXPECT_EQ(r.Fl_Actif, o.Fl_Actif);
        EXPECT_EQ(r.Fl_AImprimer, o.Fl_AImprimer);
        EXPECT_EQ(r.Fl_Visible, o.Fl_Visible);
        EXPECT_EQ(r.Fl_Color, o.Fl_Color);
        EXPECT_EQ(r.first_object, o.first_object);
        EXPECT_EQ(r.nombre_object, o.nombre_object);
    }
    ASSERT_EQ(rebuiltLayouts.Count(), 2);
    EXPECT_EQ(rebuiltLayouts(0)->Name, layout->Name);
    EXPECT_EQ(rebuiltLayouts(0)->Activ_Layer, 1);
    EXPECT_EQ(valeurs(rebuiltLayouts(0)->Tab_Num_Layers), (std::vector<int64_t> { 0, 1 }));
    EXPECT_TRUE(rebuiltLayouts(1)->Tab_Num_Layers.empty());

    // The sections were read with copies: the state's cursors stay after the object record,
    // and the copies reached the end of every column.
    EXPECT_LT(state->i_int, i);
    EXPECT_EQ(i, state->UD_TabInteger.Count());
    EXPECT_EQ(d, state->UD_TabDouble.Count());
    EXPECT_EQ(b, state->UD_TabBoolean.Count());
    EXPECT_EQ(s, state->UD_TabString.Count());
}

TEST_F(UndoData, NilLayoutInTheListIsACatchableError)
{
    vk::Array<std::shared_ptr<Layout>> layouts(0); // one nil element, as a window starts
    EXPECT_THROW(state->Ecrit_Layouts(layouts), vk::NilObjectException);
}

} // namespace
