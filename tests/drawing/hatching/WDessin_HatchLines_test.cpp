// The hatch lines of one shape (rectangle, oval, and the clip members) and the hatch fill of the
// selection: exact segments for the families' walks, and the regions, holes and clean-up of the
// fill.

#include "drawing/hatching/TextureSegments_TestSupport.h"

#include "geometry/containment/Geometrie_PointTests.h"

#include "model/boxes/Objet_Oval.h"
#include "model/boxes/Objet_Rect.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"

#include <algorithm>
#include <numbers>

namespace {

using texturetest::Piece;
using texturetest::Pieces;

constexpr double pi = std::numbers::pi;
constexpr double deg = pi / 180;

class HatchLines : public texturetest::Decoupe { };

// Both families over the rectangle (0, 0)-(100, 100): angle and spacings of the first family.
TEST_F(HatchLines, TheRectangleWalkGivesEachFamilysSegmentsInOrder)
{
    const struct {
        const char* what;
        double angle, s1, s2;
        Pieces expected;
    } cases[] = {
        { "horizontal, counted from the top", 0, 30, 0,
            { { 0, 70, 100, 70 }, { 0, 40, 100, 40 }, { 0, 10, 100, 10 } } },
        { "horizontal pairs", 0, 30, 5,
            { { 0, 70, 100, 70 }, { 0, 65, 100, 65 }, { 0, 35, 100, 35 }, { 0, 30, 100, 30 } } },
        { "vertical", pi / 2, 30, 0, { { 30, 100, 30, 0 }, { 60, 100, 60, 0 }, { 90, 100, 90, 0 } } },
        { "a gap larger than the box", pi / 4, 150, 0, {} },
        { "89.6 degrees snaps to vertical", 89.6 * deg, 30, 0,
            { { 30.0007310, 100, 30.0007310, 0 }, { 60.0014620, 100, 60.0014620, 0 },
                { 90.0021930, 100, 90.0021930, 0 } } },
        { "0.7 degrees stays slanted", 0.7 * deg, 30, 0,
            { { 0, 30.0022391, 100, 28.7804478 }, { 0, 60.0044782, 100, 58.7826869 },
                { 0, 90.0067172, 100, 88.7849260 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t groups = d->Nb_groupe;
        d->Hachure_Rect(0, 0, 100, 100, c.angle, c.s1, c.s2, 0, 0, 0);
        EXPECT_TRUE(near(pieces(), c.expected));
        EXPECT_EQ(d->Nb_groupe, groups + 1);
    }
}

TEST_F(HatchLines, DiagonalFamiliesTurnTheirCornersAndFoldByHalfTurns)
{
    d->Hachure_Rect(0, 0, 100, 100, pi / 4, 15, 0, 0, 0, 0);
    const Pieces rising = pieces();
    ASSERT_EQ(rising.size(), 9u);
    EXPECT_TRUE(near({ rising[0], rising[3], rising[4], rising[8] },
        { { 0, 21.2132034, 21.2132034, 0 }, { 0, 84.8528137, 84.8528137, 0 },
            { 6.0660172, 100, 100, 6.0660172 }, { 90.9188309, 100, 100, 90.9188309 } }));

    d->Hachure_Rect(0, 0, 100, 100, -pi / 4, 15, 0, 0, 0, 0);
    const Pieces falling = pieces();
    ASSERT_EQ(falling.size(), 9u);
    EXPECT_TRUE(near({ falling[0], falling[4], falling[8] },
        { { 0, 78.7867966, 21.2132034, 100 }, { 6.0660172, 0, 100, 93.9339828 },
            { 90.9188309, 0, 100, 9.0811691 } }));

    d->Hachure_Rect(0, 0, 100, 100, pi / 4 + pi, 15, 0, 0, 0, 0);
    EXPECT_TRUE(near(pieces(), rising));
}

TEST_F(HatchLines, AFamilyWithoutAFirstGapIsLeftOut)
{
    const int64_t groups = d->Nb_groupe;
    d->Hachure_Rect(0, 0, 100, 100, 0, 0, 5, 0, -1, 3);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(d->Nb_groupe, groups);
    d->Hachure_Rect(0, 0, 100, 100, 0, 0, 0, pi / 2, 30, 0);
    EXPECT_EQ(pieces().size(), 3u);
    EXPECT_EQ(d->Nb_groupe, groups + 1);
}

// A spacing far below the box is refused at once, logged, instead of freezing the command.
TEST_F(HatchLines, ASpacingFarBelowTheBoxLaysNothingAndSaysSo)
{
    d->Hachure_Rect(0, 0, 1000, 1000, pi / 6, 1e-9, 0, 0, 0, 0);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(reported, QStringList { "WDessin:Hachure_Rect" });
}

TEST_F(HatchLines, TheOvalKeepsEachChordInsideItsEllipse)
{
    const auto circle = vktest::boite<Objet_Oval>(0, 0, 100, 100);
    d->Hachure_Oval(0, 0, 100, 100, 0, 30, 0, 0, 0, 0, circle);
    Pieces chords = pieces();
    ASSERT_EQ(chords.size(), 3u);
    // The intersection routine decides which end comes first.
    for (auto& c : chords)
        if (c[0] > c[2])
            c = { c[2], c[3], c[0], c[1] };
    EXPECT_TRUE(near(chords,
        { { 4.1742430, 70, 95.8257570, 70 }, { 1.0102051, 40, 98.9897949, 40 }, { 20, 10, 80, 10 } }));

    // Under one degree the oval's walk is horizontal, counted from the bottom.
    d->Hachure_Oval(0, 0, 100, 100, 0.7 * deg, 30, 0, 0, 0, 0, circle);
    const Pieces flat = pieces();
    ASSERT_EQ(flat.size(), 3u);
    for (size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(flat[i][1], 30.0022391 * static_cast<double>(i + 1), 1e-6);
        EXPECT_NEAR(flat[i][3], flat[i][1], 1e-9);
    }
}

// Each clip member cuts the box's lines to its shape and leaves the selection empty.
TEST_F(HatchLines, TheClipMembersKeepThePiecesInsideTheirShape)
{
    d->Add_Polygon(0, 0, 1, 7, 7, false, false, 100, 100);
    const auto triangle = std::dynamic_pointer_cast<Objet_Polygon>(d->Liste_Objet(d->Dim_Liste));
    triangle->LPointsX = vk::Array<double>({ 0, 100, 0, 0 });
    triangle->LPointsY = vk::Array<double>({ 0, 0, 100, 0 });
    triangle->Min_Max();
    d->Hachure_Polygon(0, 0, 100, 100, 0, 30, 0, 0, 0, 0, d->Dim_Liste, 0, 0);
    const Pieces kept = pieces();
    ASSERT_EQ(kept.size(), 3u);
    for (const auto& p : kept) {
        // From the slanted side to the vertical one, at y = 15, 45, 75.
        EXPECT_NEAR(std::max(p[0], p[2]), 100 - p[1], 1e-6);
        EXPECT_NEAR(std::min(p[0], p[2]), 0, 1e-6);
    }
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_EQ(d->Liste_Selected.LastIndex(), 0);
    EXPECT_FALSE(triangle->isSelected);
}

// Whether (x, y) lies in the closed sector of radius r about the origin from `start` over `sweep`
// degrees, within tol; angles grow towards y * s > 0.
bool inSector(double x, double y, double r, double start, double sweep, double s, double tol)
{
    const double rho = std::hypot(x, y);
    if (rho > r + tol)
        return false;
    if (rho <= tol)
        return true;
    const double a = std::fmod(std::fmod(std::atan2(s * y, x) / deg - start, 360) + 360, 360);
    const auto onRadius = [&](double t) {
        const double ux = std::cos(t * deg), uy = s * std::sin(t * deg);
        return x * ux + y * uy >= -tol && std::abs(y * ux - x * uy) <= tol;
    };
    return a <= sweep || onRadius(start) || onRadius(start + sweep);
}

// A filled sector of radius 100 about the origin, hatched over the box of its circle: each line
// the rectangle's walk lays over that box is cut to the sector, nothing is left outside it (ends
// and middle) and nothing inside is lost (the pieces of each line cover as much of it as lies in
// the sector, in as many runs).
TEST_F(HatchLines, AnArcIsHatchedOnlyInsideItsSector)
{
    const double r = 100;
    const double s = Geometrie::Point_In_Arc(3, 3, arc(10, 0, 90)) ? 1 : -1;
    const struct {
        const char* what;
        double start, sweep, angle, spacing;
    } cases[] = {
        { "a quarter, horizontal lines", 0, 90, 0, 30 },
        { "three quarters: the gap between the radii is left out", 0, 270, 0, 30 },
        { "over half a turn, across the zero direction, slanted", 300, 200, 45 * deg, 12 },
        { "a thin sector, slanted", 40, 10, 30 * deg, 7 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d->Liste_Objet.ResizeTo(0);
        d->Dim_Liste = 0;
        d->Add_Arc(0, 0, r, r, c.start, c.sweep, 1, 7, 7, true, false, false, false, 100, 100);
        d->Hachure_Rect(-r, -r, r, r, c.angle, c.spacing, 0, 0, 0, 0);
        const Pieces lines = pieces();
        ASSERT_FALSE(lines.empty());
        const int64_t groups = d->Nb_groupe;
        d->Hachure_Arc(-r, -r, r, r, c.angle, c.spacing, 0, 0, 0, 0, d->Dim_Liste);
        const Pieces kept = pieces();
        EXPECT_EQ(d->Nb_groupe, groups + 1);
        EXPECT_EQ(d->NbSelected, 0);
        EXPECT_FALSE(d->Liste_Objet(d->Dim_Liste)->isSelected);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();

        double keptLength = 0;
        for (const Piece& k : kept) {
            bool inside = true;
            for (int i = 0; i <= 10; ++i)
                inside = inside
                    && inSector(k[0] + (k[2] - k[0]) * i / 10, k[1] + (k[3] - k[1]) * i / 10, r, c.start, c.sweep,
                        s, 1e-6);
            EXPECT_TRUE(inside) << "(" << k[0] << ", " << k[1] << ")-(" << k[2] << ", " << k[3] << ")";
            keptLength += std::hypot(k[2] - k[0], k[3] - k[1]);
        }
        // Each line sampled every 0.01 unit.
        double insideLength = 0;
        size_t runs = 0;
        for (const Piece& l : lines) {
            const double length = std::hypot(l[2] - l[0], l[3] - l[1]);
            const int n = static_cast<int>(length / 0.01);
            bool before = false;
            for (int i = 0; i <= n; ++i) {
                const double t = static_cast<double>(i) / n;
                const bool in
                    = inSector(l[0] + (l[2] - l[0]) * t, l[1] + (l[3] - l[1]) * t, r, c.start, c.sweep, s, 0);
                insideLength += in ? length / n : 0;
                runs += in && !before ? 1 : 0;
                before = in;
            }
        }
        EXPECT_NEAR(keptLength, insideLength, 0.1);
        EXPECT_EQ(kept.size(), runs);
    }
}

// The quarter's pieces exactly: from the radius on the axis to the curve, at the heights of the
// rectangle's lines that cross the sector.
TEST_F(HatchLines, AQuarterArcKeepsTheChordsBetweenItsRadiusAndItsCurve)
{
    const double s = Geometrie::Point_In_Arc(3, 3, arc(10, 0, 90)) ? 1 : -1;
    d->Add_Arc(0, 0, 100, 100, 0, 90, 1, 7, 7, true, false, false, false, 100, 100);
    d->Hachure_Arc(-100, -100, 100, 100, 0, 30, 0, 0, 0, 0, d->Dim_Liste);
    Pieces kept = pieces();
    for (auto& k : kept)
        if (k[0] > k[2])
            k = { k[2], k[3], k[0], k[1] };
    std::sort(kept.begin(), kept.end(), [](const Piece& a, const Piece& b) { return a[1] > b[1]; });
    Pieces expected;
    for (double y : { 70.0, 40.0, 10.0, -20.0, -50.0, -80.0 })
        if (y * s > 0)
            expected.push_back({ 0, y, std::sqrt(100 * 100 - y * y), y });
    EXPECT_TRUE(near(kept, expected));
}

class HatchFill : public texturetest::Decoupe {
protected:
    void selectAll()
    {
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            select({ i });
    }
    std::shared_ptr<Objet_Texture> texture(int64_t i)
    {
        return std::dynamic_pointer_cast<Objet_Texture>(d->Liste_Objet(i));
    }
    static Pieces segmentsOf(const Objet_Texture& t)
    {
        Pieces result;
        for (int64_t i = 0; i + 1 <= t.Tabx.LastIndex(); i += 2)
            result.push_back({ t.Tabx(i), t.Taby(i), t.Tabx(i + 1), t.Taby(i + 1) });
        return result;
    }
};

TEST_F(HatchFill, ARectangleGetsOneStandingHatchAndStaysAsItWas)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 7, false, 100, 100);
    const QString before = d->Liste_Objet(1)->Return_As_String();
    selectAll();
    d->Hachure_Objets(0, 30, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(d->Dim_Liste, 2);
    EXPECT_EQ(d->Liste_Objet(1)->Return_As_String(), before);
    const auto hatch = texture(2);
    ASSERT_TRUE(hatch);
    EXPECT_TRUE(near(segmentsOf(*hatch), { { 100, 15, 0, 15 }, { 100, 45, 0, 45 }, { 100, 75, 0, 75 } }));
    EXPECT_EQ(hatch->Ep_Trait, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_TRUE(Module1::Tab_Texture_X.empty());
}

// The outermost outline is hatched with the inner ones cut out; nested outlines leave the inside
// of the second one empty; texts take no part.
TEST_F(HatchFill, InnerOutlinesAreHolesAndOnlyTheBandIsHatched)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 7, false, 100, 100);
    d->Add_Oval(20, 20, 80, 80, 1, 7, 7, false, 100, 100);
    d->Add_Oval(40, 40, 60, 60, 1, 7, 7, false, 100, 100);
    d->Add_String(QStringLiteral("x"), 10, 10, 12, 0, false, false, false, 7, 7,
        QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    selectAll();
    d->Hachure_Objets(0, 4, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(d->Dim_Liste, 5) << "one hatch for the band, none for the holes";
    const auto hatch = texture(5);
    ASSERT_TRUE(hatch);
    const Pieces s = segmentsOf(*hatch);
    ASSERT_FALSE(s.empty());
    for (const auto& p : s) {
        const double mx = (p[0] + p[2]) / 2 - 50;
        const double my = (p[1] + p[3]) / 2 - 50;
        EXPECT_GT(mx * mx + my * my, 30.0 * 30.0 - 1e-6) << "a piece inside the outer oval";
    }
}

// Lines whose ends lie less than 2 units apart are chained into one region, hatched once; the
// lines stay as they were. Ends exactly 2 units apart are not chained, and a line that reaches
// no other takes no part.
TEST_F(HatchFill, LinesChainIntoARegionOnlyWhenTheirEndsAreLessThanTwoUnitsApart)
{
    const struct {
        double gap;
        int64_t made;
    } cases[] = { { 1.5, 1 }, { 2, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        d->Liste_Objet.ResizeTo(0);
        d->Dim_Liste = 0;
        // Four sides, each starting `gap` away from where the one before ends.
        const double g = c.gap;
        d->Add_Line(0, 0, 100, 0, 1, 7, false, false, false, 100);
        d->Add_Line(100 + g, 0, 100 + g, 100, 1, 7, false, false, false, 100);
        d->Add_Line(100 + g, 100 + g, g, 100 + g, 1, 7, false, false, false, 100);
        d->Add_Line(0, 100 + g, 0, g, 1, 7, false, false, false, 100);
        selectAll();
        d->Hachure_Objets(0, 30, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(d->Dim_Liste, 4 + c.made);
        for (int64_t i = 1; i <= 4; ++i)
            EXPECT_TRUE(std::dynamic_pointer_cast<Objet_Line>(d->Liste_Objet(i)));
        if (c.made == 1) {
            EXPECT_TRUE(texture(5));
        }
    }
}

TEST_F(HatchFill, TheNewObjectsTakeTheActiveLayersColour)
{
    d->Tab_Layers(d->Actif_Layer)->Fl_Color = true;
    d->Tab_Layers(d->Actif_Layer)->Couleur = 5;
    d->Add_Oval(0, 0, 50, 50, 1, 7, 7, false, 100, 100);
    selectAll();
    d->Hachure_Objets(pi / 4, 5, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(texture(2));
    EXPECT_EQ(texture(2)->CLine, 5);
}

} // namespace

namespace {

class TextureTiling : public texturetest::Decoupe { };

// A texture without lines lays nothing however fine its step; a step far below the box with
// lines is refused at once and logged. Both leave the selection empty.
TEST_F(TextureTiling, AFineStepNeverFreezesTheFill)
{
    d->Add_Rect(0, 0, 100, 100, 1, 7, 7, false, 100, 100);
    auto empty = vk::Ref<TTexture>::make();
    empty->PasdeduplicationX = empty->PasdeduplicationY = 1e-9;
    select({ 1 });
    const int64_t groups = d->Nb_groupe;
    d->Texture_Rect(0, 0, 100, 100, empty, 1, 1);
    EXPECT_EQ(d->Nb_groupe, groups + 1);
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_TRUE(reported.isEmpty());

    auto fine = vk::Ref<TTexture>::make();
    fine->PasdeduplicationX = fine->PasdeduplicationY = 1e-6;
    fine->New_Line(0, 0, 1e-7, 1e-7);
    select({ 1 });
    d->Texture_Rect(0, 0, 100, 100, fine, 1, 1);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(d->NbSelected, 0);
    EXPECT_EQ(reported, QStringList { "WDessin:Texture_Rect" });
}

// A side drawn many times over, one copy on another (a script's loop): the triangle is hatched
// as when each side is drawn once, with no piece of no length where a line crosses the copies
// (there, n copies made n pieces to test, each reading the n copies).
TEST_F(HatchFill, StackedCopiesOfASideHatchAsTheSideDrawnOnce)
{
    const auto hatchedTriangle = [&](int copies) {
        const vk::Ref<WDessin> w = vktest::newDrawing();
        for (int k = 0; k < copies; ++k)
            w->Add_Line(0, 0, 100, 100, 0, 0, false, false, false, 100);
        w->Add_Line(100, 100, 200, 0, 0, 0, false, false, false, 100);
        w->Add_Line(200, 0, 0, 0, 0, 0, false, false, false, 100);
        w->Ordonne_Liste();
        for (int64_t i = 1; i <= w->Dim_Liste; ++i) {
            w->Liste_Objet(i)->isSelected = true;
            w->Liste_Selected.Append(i);
        }
        w->NbSelected = w->Dim_Liste;
        w->Hachure_Objets(std::numbers::pi / 4, 10, 0, 0, 0, 0, 0, 0);
        const auto hatch = std::dynamic_pointer_cast<Objet_Texture>(w->Liste_Objet(w->Dim_Liste));
        return hatch ? segmentsOf(*hatch) : Pieces {};
    };
    const Pieces once = hatchedTriangle(1);
    ASSERT_GT(once.size(), 5u);
    const Pieces stacked = hatchedTriangle(300);
    EXPECT_TRUE(near(stacked, once));
    for (const auto& p : stacked)
        EXPECT_FALSE(p[0] == p[2] && p[1] == p[3]) << "a piece of no length at " << p[0] << ", " << p[1];
}

} // namespace
