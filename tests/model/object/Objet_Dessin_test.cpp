/*
 * Checks what the base class Objet_Dessin does for every kind of object: defaults, shared rare
 * values, moves, alignment, mirrors, scaling, bounds, picking, snapping, handles, groups and
 * dashes. Objet_Essai adds as little as possible, and objet builds one from its points and
 * computes its bounds. The fixture collects the tags that error handlers report, so a test can
 * tell a method that catches and logs from one that lets the exception through. Snapping reads and
 * writes the global cursor in Geometrie, so those tests use a derived fixture that saves it and
 * puts it back.
 */
#include "model/object/Objet_Dessin.h"

#include "geometry/core/Geometrie_State.h"
#include "model/ModelTestSupport.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

namespace {

// The smallest kind: it brings the four operations every kind must have, answers the type code
// it is given, and otherwise runs the base bodies.
class Objet_Essai : public Objet_Dessin {
public:
    // Some base methods choose by kind: an arc moves only its centre, a string or a picture takes
    // no dash. Setting this reaches such a case without the real class.
    int64_t Code = Code_Objet::Aucun;

    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override
    {
        return Objet_Dessin::Affiche_Donnees(unit, angleUnit, decimals, originX, originY, invertedY);
    }
    void Dessine_Poignees(vk::Graphics&, int64_t, int64_t, double) override { }
    void Lit_Data_EditPalet(double, double, double, double, bool, double) override { }
    // Passes on to the base body, so the test on locked objects reaches the refusal that lives
    // there.
    void Rotate(double cx, double cy, double angle) override { Objet_Dessin::Rotate(cx, cy, angle); }
    int64_t Return_type() override { return Code; }
};

// Constructor must run first, as it resets the points to two zeros. Min_Max must run last, as
// filling the arrays by hand leaves the bounds as they were. At least two points are needed, or
// Min_Max throws.
vk::Ref<Objet_Essai> objet(
    std::initializer_list<double> xs, std::initializer_list<double> ys, int64_t code = Code_Objet::Aucun)
{
    auto o = vk::Ref<Objet_Essai>::make();
    o->Constructor(nullptr);
    o->Code = code;
    o->LPointsX = vk::Array<double>(xs);
    o->LPointsY = vk::Array<double>(ys);
    o->Min_Max();
    return o;
}

using modeltest::valeurs;

// Every test runs with a scripted user interface (beeps counted) and records the tags of the
// errors that handlers report.
using ObjetDessin = modeltest::ObjetTest;

TEST_F(ObjetDessin, NewObjectHoldsTheDefaults)
{
    auto o = vk::Ref<Objet_Essai>::make();
    o->Constructor(nullptr);

    EXPECT_EQ(o->CFond, 7);
    EXPECT_EQ(o->CLine, 7);
    EXPECT_EQ(o->Ech_Obj, 1.0);
    EXPECT_EQ(o->Ep_Trait, 1.0);
    EXPECT_TRUE(o->Rares().hexColorBack.isEmpty());
    EXPECT_TRUE(o->Rares().hexColorLine.isEmpty());
    // All flags are joined by "or", so a single one that is set fails the check.
    EXPECT_FALSE(o->isGrouped || o->isLocked || o->isModif || o->isPointille || o->isRempli || o->isSelected);
    EXPECT_EQ(valeurs(o->LPointsX), (std::vector<double> { 0, 0 }));
    EXPECT_EQ(valeurs(o->LPointsY), (std::vector<double> { 0, 0 }));
    // The two arrays hold equal values but must not be one storage, or writing an x would change
    // the y as well.
    EXPECT_FALSE(o->LPointsX.sharesStorageWith(o->LPointsY));
    EXPECT_EQ(o->Num_Group.LastIndex(), -1);
    EXPECT_EQ(o->LastGroupNumber(), -1);
    EXPECT_EQ(o->Num_Layer, 0);
    EXPECT_FALSE(o->SPointille);
    EXPECT_EQ(o->TrFond, 100);
    EXPECT_EQ(o->TrLine, 100);
    EXPECT_EQ(o->HandleX(), 0);
    EXPECT_EQ(o->HandleY(), 0);
    EXPECT_EQ(o->Rares().baseX0, 0.0);
    EXPECT_EQ(o->Rares().baseX1, 0.0);
    EXPECT_EQ(o->Rares().ep_Hatch, 0.25);
    EXPECT_FALSE(o->Rares().mObj_Texture || o->Rares().mType_Hatch || o->Rares().mType_Texture);
    EXPECT_EQ(o->Rares().textureScale, 1.0);

    EXPECT_EQ(o->Return_type(), 0);
    EXPECT_TRUE(o->Return_Name().isEmpty());
    EXPECT_TRUE(o->Return_As_String().isEmpty());
    EXPECT_EQ(o->Affiche_Donnees(1000, 2, 2, 0, 0, false), 0.0);

    // Two objects never share their point arrays.
    auto other = vk::Ref<Objet_Essai>::make();
    // No Constructor call here: the array that comes with the object already has an element 0 to
    // write to.
    other->LPointsX(0) = 5;
    EXPECT_EQ(o->LPointsX(0), 0.0);
}

// What a drawing file's line or text record leaves in the side block (width and scale 0, no
// pattern) is one block for all such objects; a field written to one of them is its own, and
// its values read as before.
TEST_F(ObjetDessin, ObjectsOfTheSameRareValuesShareTheirBlockAndAWriteIsTheirOwn)
{
    // Builds an object the way a record leaves it: two fields written one after the other, then
    // Range_Rares, which swaps the object's own block for the shared one of equal values.
    const auto commeLu = [] {
        auto o = objet({ 0, 1 }, { 0, 1 });
        o->Ecrit_Rare(&Objet_Dessin::Champs_Rares::ep_Hatch, 0.0);
        o->Ecrit_Rare(&Objet_Dessin::Champs_Rares::textureScale, 0.0);
        o->Range_Rares();
        return o;
    };
    const auto a = commeLu();
    const auto b = commeLu();
    // Compares addresses, not values: both objects must refer to the very same block.
    EXPECT_EQ(&a->Rares(), &b->Rares());
    EXPECT_EQ(a->Rares().ep_Hatch, 0.0);
    EXPECT_EQ(a->Rares().textureScale, 0.0);
    EXPECT_TRUE(a->Rares().hexColorLine.isEmpty());

    // The same value again keeps the shared block; another one makes the object's own.
    a->Ecrit_Rare(&Objet_Dessin::Champs_Rares::ep_Hatch, 0.0);
    EXPECT_EQ(&a->Rares(), &b->Rares());
    // The two ways to write: Ecrit_Rare for one field, and Rares_Ecrits, which hands out a block
    // that may be changed. Both must leave the shared block alone and work on a copy.
    a->Ecrit_Rare(&Objet_Dessin::Champs_Rares::hexColorLine, QStringLiteral("&c102030"));
    b->Rares_Ecrits().textureScale = 3;
    EXPECT_NE(&a->Rares(), &b->Rares());
    EXPECT_EQ(a->Rares().hexColorLine, "&c102030");
    EXPECT_EQ(a->Rares().textureScale, 0.0);
    EXPECT_EQ(a->Rares().ep_Hatch, 0.0);
    EXPECT_TRUE(b->Rares().hexColorLine.isEmpty());
    EXPECT_EQ(b->Rares().textureScale, 3);
    // A fresh object still reads 0, which proves that the 3 written through b did not land in the
    // shared block.
    EXPECT_EQ(commeLu()->Rares().textureScale, 0.0);

    // Back to the shared values, or to the defaults, also as a record writes its pattern fields.
    b->Rares_Ecrits().textureScale = 0;
    // Rares_Ecrits gives out a reference and cannot know when the caller has finished, so going
    // back to the shared block takes this explicit call.
    b->Range_Rares();
    EXPECT_EQ(&b->Rares(), &commeLu()->Rares());
    auto c = objet({ 0, 1 }, { 0, 1 });
    c->Ecrit_Motif(nullptr, nullptr, 0.0, 0.0);
    EXPECT_EQ(&c->Rares(), &b->Rares());
    // 0.25 and 1 are the defaults, and with no texture and no hatch the object then needs no block
    // at all. Ecrit_Motif settles this itself, with no Range_Rares after it.
    c->Ecrit_Motif(nullptr, nullptr, 0.25, 1.0);
    EXPECT_FALSE(c->A_Des_Rares());
    a->Rares_Ecrits() = Objet_Dessin::Defauts_Rares;
    a->Range_Rares();
    EXPECT_FALSE(a->A_Des_Rares());
    EXPECT_EQ(a->Rares().ep_Hatch, 0.25);
}

TEST_F(ObjetDessin, DeplaceMovesEveryPointButOnlyTheCentreOfAnArc)
{
    auto polygon = objet({ 0, 10, 20, 30, 40 }, { 1, 2, 3, 4, 5 });
    polygon->Deplace(3, -1);
    EXPECT_EQ(valeurs(polygon->LPointsX), (std::vector<double> { 3, 13, 23, 33, 43 }));
    EXPECT_EQ(valeurs(polygon->LPointsY), (std::vector<double> { 0, 1, 2, 3, 4 }));
    // The base bounds look at the first two points only, so the right edge is 13 although the last
    // point lies at 43.
    EXPECT_EQ(polygon->Min_x, 3);
    EXPECT_EQ(polygon->Max_x, 13);

    // Centre (50, 40), radius 30 and start angle 0, sweep 90 and y radius 30.
    auto arc = vk::Ref<Objet_Essai>::make();
    // The code has to be set before the move. Slots 1 and 2 of an arc hold sizes and angles, and
    // adding the offset to them would change its shape.
    arc->Code = Code_Objet::Arc;
    arc->LPointsX = vk::Array<double> { 50, 30, 90 };
    arc->LPointsY = vk::Array<double> { 40, 0, 30 };
    arc->Deplace(10, 5);
    EXPECT_EQ(valeurs(arc->LPointsX), (std::vector<double> { 60, 30, 90 }));
    EXPECT_EQ(valeurs(arc->LPointsY), (std::vector<double> { 45, 0, 30 }));
    EXPECT_TRUE(tags.isEmpty());
}

// A move reads the points and finds the bounds as the checked element by element reading does:
// over many generated objects of the kinds whose bounds are the extremes of their points (two
// points, a point list, an unturned box), with values of every sort (signed zeros, not a number,
// infinities, the tiniest and the largest), each point ends moved by the offset and each bound is
// the one that reading gives, to the bit.
TEST_F(ObjetDessin, MovedBoundsAreThoseOfTheMovedPointsToTheBit)
{
    // The fixed seed makes every run generate the same objects, so the round number in a failure
    // message is enough to find the case again.
    std::mt19937_64 random(20261229);
    const double inf = std::numeric_limits<double>::infinity();
    const double specials[] = { 0.0, -0.0, std::nan(""), inf, -inf, 5e-324, -5e-324, 1e308, -1e308, 1.0 };
    // One value in eight comes from the special list and one in eight is a whole number from -1000
    // to 1000. The rest are spread between -10000 and 10000.
    const auto value = [&] {
        switch (random() % 8) {
        case 0:
            return specials[random() % std::size(specials)];
        case 1:
            return static_cast<double>(static_cast<int64_t>(random() % 2001) - 1000);
        default:
            return std::uniform_real_distribution<double>(-1e4, 1e4)(random);
        }
    };
    // Compares the bytes, because == calls 0.0 and -0.0 equal and never finds a NaN equal to
    // itself.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The extremes as the element by element reading finds them, kind by kind.
    const auto twoPoints = [](const std::vector<double>& v, double& lo, double& hi) {
        lo = hi = v[0];
        if (v[1] > hi)
            hi = v[1];
        if (v[1] < lo)
            lo = v[1];
    };
    // std::min and std::max return their first argument when neither is smaller. Keeping the
    // running bound first means that a later NaN is ignored and that the earlier of two zeros
    // stays.
    const auto pointList = [](const std::vector<double>& v, double& lo, double& hi) {
        lo = hi = v[0];
        for (size_t i = 1; i < v.size(); ++i) {
            lo = std::min(lo, v[i]);
            hi = std::max(hi, v[i]);
        }
    };
    // Takes its list by value, so the exchange stays local. The caller has to exchange the corners
    // of its own copy again before it compares the points.
    const auto box = [](std::vector<double> v, double& lo, double& hi) {
        if (v[0] > v[1])
            std::swap(v[0], v[1]);
        lo = std::min(v[0], v[1]);
        hi = std::max(v[0], v[1]);
    };
    int failures = 0;
    // The three kinds take turns, which gives each 10000 rounds. Five failures end the loop, so a
    // general fault does not flood the log.
    for (int round = 0; round < 30000 && failures < 5; ++round) {
        const int kind = round % 3;
        vk::Ref<Objet_Dessin> o;
        if (kind == 0)
            o = objet({ 0, 0 }, { 0, 0 });
        else if (kind == 1)
            o = vk::Ref<Objet_Polygon>::make();
        else
            o = vk::Ref<Objet_Rect>::make();
        o->Constructor(nullptr);
        // A point list gets 1 to 7 points, so the single point is covered too. The other kinds
        // have exactly two.
        const size_t count = kind == 1 ? 1 + random() % 7 : 2;
        std::vector<double> xs(count);
        std::vector<double> ys(count);
        for (size_t i = 0; i < count; ++i) {
            xs[i] = value();
            ys[i] = value();
        }
        o->LPointsX = vk::Array<double>(xs.begin(), xs.end());
        o->LPointsY = vk::Array<double>(ys.begin(), ys.end());
        o->Min_Max();
        // The box has put its corners in order: the move starts from them.
        xs = valeurs(o->LPointsX);
        ys = valeurs(o->LPointsY);
        const double dx = value();
        const double dy = value();
        o->Deplace(dx, dy);
        // The expected points come from the same single addition in double, so even an overflow to
        // infinity or a sum of opposite infinities can be compared.
        for (size_t i = 0; i < count; ++i) {
            xs[i] += dx;
            ys[i] += dy;
        }
        double lo[2];
        double hi[2];
        const auto bounds = [&](const std::vector<double>& v, double& l, double& h) {
            if (kind == 0)
                twoPoints(v, l, h);
            else if (kind == 1)
                pointList(v, l, h);
            else
                box(v, l, h);
        };
        bounds(xs, lo[0], hi[0]);
        bounds(ys, lo[1], hi[1]);
        if (kind == 2) {
            // A move that puts the corners out of order has them exchanged again.
            if (xs[0] > xs[1])
                std::swap(xs[0], xs[1]);
            if (ys[0] > ys[1])
                std::swap(ys[0], ys[1]);
        }
        bool ok = same(o->Min_x, lo[0]) && same(o->Max_x, hi[0]) && same(o->Min_y, lo[1])
            && same(o->Max_y, hi[1]);
        for (size_t i = 0; i < count; ++i)
            ok = ok && same(o->LPointsX(int64_t(i)), xs[i]) && same(o->LPointsY(int64_t(i)), ys[i]);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "kind " << kind << ", round " << round << ", offset " << dx << ", " << dy;
        }
    }
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ObjetDessin, DeplaceCarriesTheStoredPatternAndMarksItValidForTheNewBox)
{
    auto hatched = objet({ 0, 20 }, { 0, 10 });
    auto pattern = vk::Ref<Objet_Texture>::make();
    pattern->Tabx = vk::Array<double> { 0, 20 };
    pattern->Taby = vk::Array<double> { 5, 5 };
    pattern->Min_Max();
    hatched->Rares_Ecrits().mObj_Texture = pattern;
    // No corner of the object has this value, so a 7 below shows that the move wrote the field
    // anew and did not just add 7 to it, which would give 6.
    hatched->Rares_Ecrits().baseX0 = -1; // out of date before the move

    hatched->Deplace(7, 3);

    // The same texture object is moved in place. A rebuilt one would have another address.
    EXPECT_EQ(hatched->Rares().mObj_Texture.get(), pattern.get());
    EXPECT_EQ(valeurs(pattern->Tabx), (std::vector<double> { 7, 27 }));
    EXPECT_EQ(valeurs(pattern->Taby), (std::vector<double> { 8, 8 }));
    // The base corners record the box the pattern was made for. The box 0, 0 to 20, 10 moved by 7,
    // 3 is 7, 3 to 27, 13, so the pattern need not be computed again.
    EXPECT_EQ(hatched->Rares().baseX0, 7);
    EXPECT_EQ(hatched->Rares().baseY0, 3);
    EXPECT_EQ(hatched->Rares().baseX1, 27);
    EXPECT_EQ(hatched->Rares().baseY1, 13);
}

TEST_F(ObjetDessin, LockedObjectRefusesMovesMirrorsAndRotationButIsScaled)
{
    const std::vector<std::pair<const char*, std::function<void(Objet_Dessin&)>>> refused = {
        { "Deplace", [](Objet_Dessin& o) { o.Deplace(5, 5); } },
        { "AlignLeft", [](Objet_Dessin& o) { o.AlignLeft(100); } },
        { "AlignRight", [](Objet_Dessin& o) { o.AlignRight(100); } },
        { "AlignHcenter", [](Objet_Dessin& o) { o.AlignHcenter(100); } },
        { "AlignTop", [](Objet_Dessin& o) { o.AlignTop(100); } },
        { "AlignBottom", [](Objet_Dessin& o) { o.AlignBottom(100); } },
        { "AlignVcenter", [](Objet_Dessin& o) { o.AlignVcenter(100); } },
        { "MirrorH", [](Objet_Dessin& o) { o.MirrorH(10); } },
        { "MirrorV", [](Objet_Dessin& o) { o.MirrorV(10); } },
        { "Rotate", [](Objet_Dessin& o) { o.Rotate(0, 0, 1.5); } },
    };
    for (const auto& [name, operation] : refused) {
        SCOPED_TRACE(name);
        auto o = objet({ 1, 4 }, { 2, 6 });
        o->isLocked = true;
        const int64_t beeps = ui->beepCount();
        operation(*o);
        // Exactly one beep for each refused call. An alignment that tested the lock and then went
        // on to a method testing it again would beep twice.
        EXPECT_EQ(ui->beepCount(), beeps + 1);
        EXPECT_EQ(valeurs(o->LPointsX), (std::vector<double> { 1, 4 }));
        EXPECT_EQ(valeurs(o->LPointsY), (std::vector<double> { 2, 6 }));
        EXPECT_EQ(o->Min_x, 1);
        EXPECT_EQ(o->Max_y, 6);
    }

    auto o = objet({ 1, 4 }, { 2, 6 });
    o->isLocked = true;
    const int64_t beeps = ui->beepCount();
    // Scaling ignores the lock: no beep, and x 1 and 4 double while y 2 and 6 triple.
    o->Scale(2, 3, true, true);
    EXPECT_EQ(ui->beepCount(), beeps);
    EXPECT_EQ(valeurs(o->LPointsX), (std::vector<double> { 2, 8 }));
    EXPECT_EQ(valeurs(o->LPointsY), (std::vector<double> { 6, 18 }));
}

TEST_F(ObjetDessin, AlignMovesOnceByTheBoundsBeforeTheMove)
{
    struct Case {
        const char* name;
        std::function<void(Objet_Dessin&)> align;
        double dx, dy;
    };
    // Bounds 60..80 across and 10..30 down.
    const Case cases[] = {
        { "AlignLeft(0)", [](Objet_Dessin& o) { o.AlignLeft(0); }, -60, 0 },
        { "AlignRight(100)", [](Objet_Dessin& o) { o.AlignRight(100); }, 20, 0 },
        { "AlignHcenter(0)", [](Objet_Dessin& o) { o.AlignHcenter(0); }, -70, 0 },
        { "AlignTop(0)", [](Objet_Dessin& o) { o.AlignTop(0); }, 0, -10 },
        { "AlignBottom(0)", [](Objet_Dessin& o) { o.AlignBottom(0); }, 0, -30 },
        { "AlignVcenter(0)", [](Objet_Dessin& o) { o.AlignVcenter(0); }, 0, -20 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first x is the larger one, so an alignment that took the first point for the left
        // edge would be off by 20. AlignLeft(0) must move by -60, and AlignHcenter(0) by -70, the
        // middle of 60 and 80.
        auto o = objet({ 80, 60 }, { 10, 30 });
        c.align(*o);
        EXPECT_EQ(valeurs(o->LPointsX), (std::vector<double> { 80 + c.dx, 60 + c.dx }));
        EXPECT_EQ(valeurs(o->LPointsY), (std::vector<double> { 10 + c.dy, 30 + c.dy }));
    }
}

TEST_F(ObjetDessin, MinMaxReadsOnlyTheFirstTwoPointsAndLetsAMissingOneThrough)
{
    // -100 and 300 lie far outside the first two points, so they would show at once if the loop
    // went further.
    auto o = objet({ 5, 1, -100, 300 }, { 7, 9, -50, 200 });
    EXPECT_EQ(o->Min_x, 1);
    EXPECT_EQ(o->Max_x, 5);
    EXPECT_EQ(o->Min_y, 7);
    EXPECT_EQ(o->Max_y, 9);

    // No handler of its own: the caller's handler sees the error.
    o->LPointsX = vk::Array<double> { 5 };
    EXPECT_THROW(o->Min_Max(), vk::OutOfBoundsException);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(ObjetDessin, MirrorsAndScaleWorkOnTheFirstTwoPoints)
{
    auto h = objet({ 0, 4 }, { 0, 2 });
    // Each x becomes twice the axis minus x: 0 gives 20 and 4 gives 16. The points change sides,
    // so the bounds have to be found again and not just mirrored.
    h->MirrorH(10);
    EXPECT_EQ(valeurs(h->LPointsX), (std::vector<double> { 20, 16 }));
    EXPECT_EQ(valeurs(h->LPointsY), (std::vector<double> { 0, 2 }));
    EXPECT_EQ(h->Min_x, 16);
    EXPECT_EQ(h->Max_x, 20);

    auto v = objet({ 0, 4 }, { 0, 2 });
    v->MirrorV(5);
    EXPECT_EQ(valeurs(v->LPointsX), (std::vector<double> { 0, 4 }));
    EXPECT_EQ(valeurs(v->LPointsY), (std::vector<double> { 10, 8 }));
    EXPECT_EQ(v->Min_y, 8);
    EXPECT_EQ(v->Max_y, 10);

    auto s = objet({ 1, 2 }, { 1, 2 });
    // Scaling is about the origin, so the position changes with the size: x 1 and 2 become 2 and
    // 4.
    s->Scale(2, 3, false, false);
    EXPECT_EQ(valeurs(s->LPointsX), (std::vector<double> { 2, 4 }));
    EXPECT_EQ(valeurs(s->LPointsY), (std::vector<double> { 3, 6 }));
    EXPECT_EQ(s->Max_y, 6);
}

TEST_F(ObjetDessin, HandlersLogTheirTagAndKeepWhatWasDoneBefore)
{
    // LPointsY one point short: the first point and the second x move, the second y raises.
    auto moved = objet({ 0, 10 }, { 0, 10 });
    // Shortened only after objet has run, because Min_Max would throw on the missing point.
    moved->LPointsY = vk::Array<double> { 0 };
    moved->Deplace(1, 1);
    // Nothing is rolled back: after a logged failure the object stays half moved, with the second
    // x shifted and no y to match it.
    EXPECT_EQ(valeurs(moved->LPointsX), (std::vector<double> { 1, 11 }));
    EXPECT_EQ(valeurs(moved->LPointsY), (std::vector<double> { 1 }));

    auto onePoint = objet({ 0, 10 }, { 0, 10 });
    onePoint->LPointsX = vk::Array<double> { 3 };
    onePoint->LPointsY = vk::Array<double> { 4 };
    // The limit is huge, so the refusal can only come from the missing second point and not from
    // the distance.
    EXPECT_FALSE(onePoint->Center_Near(1e9));
    onePoint->MirrorH(0);
    EXPECT_EQ(onePoint->LPointsX(0), -3);
    onePoint->MirrorV(0);
    onePoint->Scale(2, 2, false, false);

    // One tag for each failing call, in call order. It also shows that none of these errors
    // reached the caller.
    EXPECT_EQ(tags,
        (QStringList { "Objet_Dessin:Deplace", "Objet_Dessin:Center_Near", "Objet_Dessin:MirrorH",
            "Objet_Dessin:MirrorV", "Objet_Dessin:Scale" }));
}

TEST_F(ObjetDessin, KindsWithoutMeasuresAnswerMinusOne)
{
    auto o = objet({ 0, 10 }, { 0, 10 });
    // -1 means that the kind has no such measure, which keeps it apart from a real length of 0.
    // The length of a segment answers 0 instead.
    EXPECT_EQ(o->Longueur_Objet(2), -1);
    EXPECT_EQ(o->Perimetre_Objet(2), -1);
    EXPECT_EQ(o->Surface_Objet(2), -1);
    EXPECT_EQ(o->Longueur_Segment(2, 1), 0);
}

TEST_F(ObjetDessin, TailleNulleNeedsBothExtentsBelowTheLimit)
{
    // The limit is 0.00001 and counts as a size: 0.000009 both ways is nothing, but 0.00001 in one
    // direction is enough to be something.
    struct Case {
        double width, height;
        bool nulle;
    };
    const Case cases[] = {
        { 0, 0, true }, { 0.000009, 0.000009, true }, { 0.00001, 0, false }, { 0, 0.00001, false },
        { 5, 0, false }, // a horizontal segment has a size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Placed away from the origin, so the answer has to come from the extents and not from the
        // coordinates.
        auto o = objet({ 3, 3 + c.width }, { -2, -2 + c.height });
        EXPECT_EQ(o->Taille_Nulle(), c.nulle);
    }
}

TEST(TexteSansContenu, OnlyBlanksAndLineBreaksAreNothing)
{
    // Blanks, carriage returns and line feeds are all that counts as nothing. A tab is already
    // content, so this is stricter than a general whitespace test.
    EXPECT_TRUE(Texte_Sans_Contenu(QString()));
    EXPECT_TRUE(Texte_Sans_Contenu(QStringLiteral("   ")));
    EXPECT_TRUE(Texte_Sans_Contenu(QStringLiteral(" \r\n \n\r")));
    EXPECT_FALSE(Texte_Sans_Contenu(QStringLiteral("  a")));
    EXPECT_FALSE(Texte_Sans_Contenu(QStringLiteral("\t")));
    EXPECT_FALSE(Texte_Sans_Contenu(QStringLiteral(" .\n")));
}

TEST_F(ObjetDessin, ObjetADessinerAllowsAThousandthAroundTheView)
{
    // The object only has to touch the view widened by 0.001 on each side. A right edge at -0.0005
    // still counts and one at -0.002 does not.
    struct Case {
        double minX, minY, maxX, maxY;
        bool drawn;
    };
    const Case cases[] = {
        { -10, 10, -0.0005, 20, true }, { -10, 10, -0.002, 20, false }, { 100.0005, 10, 110, 20, true },
        { 100.002, 10, 110, 20, false }, { 10, -10, 20, -0.0005, true }, { 10, -10, 20, -0.002, false },
        { 10, 100.0005, 20, 110, true }, { 10, 100.002, 20, 110, false },
        { -50, -50, 150, 150, true }, // larger than the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minX << ", " << c.minY << " .. " << c.maxX << ", " << c.maxY);
        auto o = objet({ c.minX, c.maxX }, { c.minY, c.maxY });
        EXPECT_EQ(o->ObjetADessiner(0, 0, 100, 100), c.drawn);
    }
}

TEST_F(ObjetDessin, PickingTestsTheBoundsGrownByTheTolerance)
{
    auto o = objet({ 0, 10 }, { 0, 10 });
    struct Case {
        double x, y;
        bool hit;
    };
    // The box 0 to 10 grown by 2 runs from -2 to 12, edges included, so 12 is a hit and 12.01 is
    // not. Test_PtInObjet and Clic_On must agree.
    const Case cases[]
        = { { 12, 5, true }, { 12.01, 5, false }, { -2, -2, true }, { 5, -2.01, false }, { 5, 12, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(o->Test_PtInObjet(c.x, c.y, 2), c.hit);
        EXPECT_EQ(o->Clic_On(c.x, c.y, 2), c.hit);
    }
    // The point is well inside the bounds, yet the base has no text to hit and answers false.
    EXPECT_FALSE(o->Clic_OnText(5, 5));
}

TEST_F(ObjetDessin, IsInRectNeedsBothCornersOfTheBoundsInsideTheOther)
{
    auto frame = objet({ 0, 100 }, { 0, 100 });
    EXPECT_TRUE(objet({ 10, 20 }, { 10, 20 })->is_In_Rect(frame));
    EXPECT_TRUE(objet({ 0, 100 }, { 0, 100 })->is_In_Rect(frame)); // the edges belong to it
    // The first corner is inside and only the right edge at 110 is out, so testing one corner
    // would not be enough.
    EXPECT_FALSE(objet({ 90, 110 }, { 90, 95 })->is_In_Rect(frame));
    EXPECT_FALSE(objet({ -1, 20 }, { 10, 20 })->is_In_Rect(frame));

    // A frame whose first point lies right of and below the second holds nothing.
    auto reversed = objet({ 100, 0 }, { 100, 0 });
    // The frame is read from its points as they stand. Its sorted bounds would be 0 to 100 and
    // would hold the object.
    EXPECT_FALSE(objet({ 10, 20 }, { 10, 20 })->is_In_Rect(reversed));

    EXPECT_TRUE(tags.isEmpty());
    EXPECT_FALSE(objet({ 10, 20 }, { 10, 20 })->is_In_Rect(nullptr));
    // The missing frame is caught and logged by the geometry code, not by a handler in
    // Objet_Dessin, and the answer is false.
    EXPECT_EQ(tags, (QStringList { "Geometrie:Point_In_Rect" }));
}

// Keeps the global cursor of Geometrie as it was. The base set-up runs first and the base
// tear-down last, so the cursor is saved and restored inside them.
class ObjetDessinSnap : public ObjetDessin {
protected:
    void SetUp() override
    {
        ObjetDessin::SetUp();
        savedX = Geometrie::X_Curseur;
        savedY = Geometrie::Y_Curseur;
    }
    void TearDown() override
    {
        Geometrie::X_Curseur = savedX;
        Geometrie::Y_Curseur = savedY;
        ObjetDessin::TearDown();
    }
    double savedX = 0;
    double savedY = 0;
};

TEST_F(ObjetDessinSnap, CenterNearAcceptsACentreWithinTheSquaredLimit)
{
    // Centre (3, 4); the cursor 3 units below it.
    auto o = objet({ 0, 6 }, { 0, 8 });

    Geometrie::X_Curseur = 3;
    Geometrie::Y_Curseur = 7;
    // The limit is compared with the squared distance: 3 units give 9, so 8.99 refuses and must
    // leave the cursor in place.
    EXPECT_FALSE(o->Center_Near(8.99));
    EXPECT_EQ(Geometrie::X_Curseur, 3);
    EXPECT_EQ(Geometrie::Y_Curseur, 7);

    // 9 itself is accepted, and the cursor is then put on the centre: its y goes from 7 to 4.
    EXPECT_TRUE(o->Center_Near(9));
    EXPECT_EQ(Geometrie::X_Curseur, 3);
    EXPECT_EQ(Geometrie::Y_Curseur, 4);
}

TEST_F(ObjetDessinSnap, BaseFindsNoMiddleEndOrHandle)
{
    auto o = objet({ 0, 6 }, { 0, 8 });
    // The cursor sits exactly on the first point and the limit is huge, so the refusals below do
    // not depend on distance.
    Geometrie::X_Curseur = 0;
    Geometrie::Y_Curseur = 0;
    EXPECT_FALSE(o->Middle_Near(1e9));
    EXPECT_FALSE(o->Extremite_Near(1e9));
    EXPECT_EQ(Geometrie::X_Curseur, 0);
    EXPECT_EQ(Geometrie::Y_Curseur, 0);

    // The grab fields are left as they are.
    o->isModif = true;
    // Set to values that differ from a new object's, so a method that cleared the handle or the
    // flag before refusing would be noticed.
    o->SetHandle(1, 1);
    EXPECT_FALSE(o->Clic_On_Poignees(0, 0, 100));
    EXPECT_TRUE(o->isModif);
    EXPECT_EQ(o->HandleX(), 1);
    EXPECT_EQ(o->HandleY(), 1);
}

// The grabbed handle reads back as it was given, whatever the pair (the usual ones, an arc's
// handle with -1, a box's corner, a point far down a long list, the regular polygon's mark) and
// whatever the pair it replaces, each object its own; a coordinate given alone keeps the other.
TEST_F(ObjetDessin, TheGrabbedHandleReadsBackAsGivenForEachObject)
{
    struct Pair {
        int64_t x;
        int64_t y;
    };
    // The two loops go through all 144 changes from one pair to another. 70000 does not fit in 16
    // bits, so a handle packed too tightly would come back wrong.
    const std::vector<Pair> pairs { { 0, 0 }, { -1, -1 }, { 1, 1 }, { 2, -1 }, { 0, 1 }, { 1, 0 }, { 7, 7 },
        { -2, -2 }, { 70000, 70000 }, { 1, -1 }, { -1, 1 }, { 0, 0 } };
    auto a = objet({ 0, 1 }, { 0, 1 });
    auto b = objet({ 0, 1 }, { 0, 1 });
    for (size_t i = 0; i < pairs.size(); ++i) {
        for (size_t j = 0; j < pairs.size(); ++j) {
            SCOPED_TRACE(testing::Message() << "a was (" << pairs[i].x << ", " << pairs[i].y << "), becomes ("
                                            << pairs[j].x << ", " << pairs[j].y << ")");
            a->SetHandle(pairs[i].x, pairs[i].y);
            // Written between the two writes to a, with other values, so storage shared by the two
            // objects would show in one of them.
            b->SetHandle(pairs[i].y, pairs[j].x);
            a->SetHandle(pairs[j].x, pairs[j].y);
            EXPECT_EQ(a->HandleX(), pairs[j].x);
            EXPECT_EQ(a->HandleY(), pairs[j].y);
            EXPECT_EQ(b->HandleX(), pairs[i].y);
            EXPECT_EQ(b->HandleY(), pairs[j].x);
        }
    }

    a->SetHandle(5, 6);
    // Starts from 5, 6 and changes one coordinate at a time, so the pair passes from two ordinary
    // values to a mixed pair, to -1, -1 and back without losing the other half.
    a->SetHandleY(-1);
    EXPECT_EQ(a->HandleX(), 5);
    EXPECT_EQ(a->HandleY(), -1);
    a->SetHandleX(-1);
    EXPECT_EQ(a->HandleX(), -1);
    EXPECT_EQ(a->HandleY(), -1);
    a->SetHandleX(3);
    EXPECT_EQ(a->HandleX(), 3);
    EXPECT_EQ(a->HandleY(), -1);

    // An object that ends holding a pair leaves nothing to the one made after it.
    a.reset();
    auto c = objet({ 0, 1 }, { 0, 1 });
    EXPECT_EQ(c->HandleX(), 0);
    EXPECT_EQ(c->HandleY(), 0);
    // Setting y alone on an object that never had a handle must leave x at its default of 0.
    c->SetHandleY(4);
    EXPECT_EQ(c->HandleX(), 0);
    EXPECT_EQ(c->HandleY(), 4);
}

TEST_F(ObjetDessin, LastGroupNumberIsTheOutermostGroup)
{
    auto o = objet({ 0, 1 }, { 0, 1 });
    EXPECT_EQ(o->LastGroupNumber(), -1);
    // Groups are appended from the inside out, so the last entry is the outermost one: after 3 and
    // 5 the answer is 5. With no entry it is -1.
    o->Num_Group.Append(3);
    o->Num_Group.Append(5);
    o->isGrouped = true;
    EXPECT_EQ(o->LastGroupNumber(), 5);
}

TEST_F(ObjetDessin, APointilleMakesTheObjectsOwnPatternAndKeepsItWhenTurnedOff)
{
    auto line = objet({ 0, 1 }, { 0, 1 }, Code_Objet::Line);
    line->APointille(true, vk::Array<double> { 5, 3 });
    ASSERT_TRUE(line->SPointille);
    EXPECT_TRUE(line->isPointille);
    EXPECT_EQ(valeurs(line->SPointille->valeurs), (std::vector<double> { 5, 3 }));
    // Kept to check that a later call refills this pattern instead of making another.
    const TPointille* pattern = line->SPointille.get();

    // Turning the dash off ignores the list that comes with the call, so 5, 3 is still there if
    // the dash is turned on again.
    line->APointille(false, vk::Array<double> { 9, 9 });
    EXPECT_FALSE(line->isPointille);
    EXPECT_EQ(valeurs(line->SPointille->valeurs), (std::vector<double> { 5, 3 }));

    line->APointille(true, vk::Array<double> { 2, 2, 4, 1 });
    EXPECT_EQ(line->SPointille.get(), pattern);
    EXPECT_EQ(valeurs(line->SPointille->valeurs), (std::vector<double> { 2, 2, 4, 1 }));

    // Strings and pictures are never dashed. Asking for a dash even clears a flag that was already
    // set, and no pattern is made.
    for (const int64_t code : { Code_Objet::String, Code_Objet::Picture }) {
        SCOPED_TRACE(code);
        auto o = objet({ 0, 1 }, { 0, 1 }, code);
        o->isPointille = true;
        o->APointille(true, vk::Array<double> { 5, 3 });
        EXPECT_FALSE(o->isPointille);
        EXPECT_FALSE(o->SPointille);
    }
}

TEST_F(ObjetDessin, PointillePSValideNeedsADashedPatternOfATenthAtLeast)
{
    auto o = objet({ 0, 1 }, { 0, 1 });
    // The factor of 1000 rules out a pattern that is too short as the reason for the refusal.
    EXPECT_FALSE(o->Pointille_PS_Valide(1000)); // dashed without a pattern
    o->isPointille = true;
    EXPECT_FALSE(o->Pointille_PS_Valide(1000));

    o->SPointille = vk::Ref<TPointille>::make();
    // The factor scales the pattern before the test. At 1 even the sum, 0.09, is under a tenth; at
    // 2 the first value reaches 0.1 and the pattern becomes valid.
    o->SPointille->valeurs = vk::Array<double> { 0.05, 0.04 };
    EXPECT_FALSE(o->Pointille_PS_Valide(1));
    EXPECT_TRUE(o->Pointille_PS_Valide(2));

    // The same pattern and factor were valid just before, so the flag alone makes the difference
    // here.
    o->isPointille = false;
    EXPECT_FALSE(o->Pointille_PS_Valide(2));
}

} // namespace
