// The value text of a dimension and the linear dimension builder, on a new drawing: the text in
// each unit, the dimension line's place, the value text's place, angle and alignment, the gap
// of a text on the line, the tolerance limits, and the arrow heads that the builder lends the
// palette.

#include "drawing/DrawingFixture.h"
#include "drawing/dimensions/DimensionsTestSupport.h"

#include "model/segments/Objet_Line.h"
#include "model/styles/TArrow.h"
#include "model/texts/Objet_String.h"

#include <cmath>

namespace {

constexpr double PointsParMm = 2834.6456692913384 / 1000;
constexpr double PointsParPouce = 72;

class LinearDimension : public vktest::DrawingFixture {
protected:
    LinearDimension()
    {
        d->w_Data_Prefs->echelle = 1;
        style().Cote_Unite = -1;
        style().Cote_Nb_virgule = 2;
        style().Cote_TextSize = 10;
        style().Cote_TextFont = QStringLiteral("DejaVu Sans");
        style().Cote_Fleche->Affecte(6, 7, 7, 30, true, 1, 0);
        // The user's own heads in the palette.
        Module1::Palette_Attributs->ArrowBegin->Affecte(2, 3, 3, 20, false, 1, 0);
        Module1::Palette_Attributs->ArrowEnd->Affecte(4, 5, 5, 20, false, 1, 0);
    }
    Data_Cote& style() { return *d->w_Data_Cote; }
    vktest::DimensionUnits units;
    QString valueText(double length) { return WDessinDimensionsProbe::valueText(*d, length); }

    Objet_String& text(int64_t i) { return dynamic_cast<Objet_String&>(*d->Liste_Objet(i)); }
    Objet_Line& line(int64_t i) { return dynamic_cast<Objet_Line&>(*d->Liste_Objet(i)); }
    // The point the text was placed at: the end or the middle that its alignment names, on the
    // baseline.
    static QPointF anchor(const Objet_String& s)
    {
        const double x = s.Option2 == 0 ? s.LPointsX(0)
            : s.Option2 == 2            ? s.LPointsX(1)
                                        : (s.LPointsX(0) + s.LPointsX(1)) / 2;
        return { x, s.LPointsY(1) };
    }
};

TEST_F(LinearDimension, TheValueTextFollowsTheUnitPrecisionZeroRuleAndTolerance)
{
    const struct {
        double unit;
        bool noZero;
        bool showUnit;
        int64_t tolerance;
        double length;
        const char* expected;
    } cases[] = {
        { 1000, false, true, 0, 12.5 * PointsParMm, "12.50 mm" },
        { 1000, true, true, 0, 12.5 * PointsParMm, "12.5 mm" },
        { 1000, true, true, 0, 12 * PointsParMm, "12 mm" },
        { 1000, false, false, 0, 12.5 * PointsParMm, "12.50" },
        { 1000, false, true, 1, 12.5 * PointsParMm, "12.50 mm\u00b10.1" },
        { 1000, false, true, 2, 12.5 * PointsParMm, "12.50 mm" },
        { 0.001, false, true, 0, 2834.6456692913384 * 1500, "1.50 km" },
        { -1, false, true, 0, 50, "50.00pixel" },
        { -2, false, true, 0, 18 * PointsParPouce, "1.50 '" },
        { -3, false, true, 0, 1.5 * PointsParPouce, "1.50 ''" },
        // The fraction units write their own marks and never the unit text.
        { -4, false, true, 0, 2.5 * PointsParPouce, "2 1/2\"" },
        { -4, false, true, 0, 3.375 * 12 * PointsParPouce, "3' 4 1/2\"" },
        { -4, false, true, 0, 3 * 12 * PointsParPouce, "3' " },
        { -4, false, true, 0, 0, "" },
        { -5, false, true, 0, 3.375 * 12 * PointsParPouce, "40 1/2\"" },
        { -5, false, true, 0, 11.999 * PointsParPouce, "12\"" },
        { -5, false, true, 0, 0, "0\"" },
        // No unit of the style: no number, the tolerance still follows.
        { -6, false, true, 1, 50, "\u00b10.1" },
        // A length that is no number or infinite (a damaged object): no number, no unit.
        { 1000, false, true, 0, std::nan(""), "" },
        { -4, false, true, 0, INFINITY, "" },
        { -5, false, true, 1, -INFINITY, "\u00b10.1" },
    };
    style().Cote_Tolerance_String1 = QStringLiteral("\u00b10.1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        style().Cote_Unite = c.unit;
        style().Cote_Flag_nozero = c.noZero;
        style().Cote_AfficheU = c.showUnit;
        style().Cote_Tolerance = c.tolerance;
        style().Cote_Frac_Denominator = 64;
        EXPECT_EQ(valueText(c.length), QString::fromUtf8(c.expected));
    }

    // Many optional decimals show the number as the user knows it, not the double's tail
    // (33.3 written with 15 decimals is 33.299999999999997).
    style().Cote_Unite = 1000;
    style().Cote_Tolerance = 0;
    style().Cote_Flag_nozero = true;
    style().Cote_Nb_virgule = 15;
    EXPECT_EQ(valueText(33.3 * PointsParMm), QStringLiteral("33.3 mm"));
}

TEST_F(LinearDimension, TheUnitTextIsThatOfTheExactUnitCode)
{
    const struct {
        double unit;
        const char* suffix;
    } cases[] = { { 0.001, " km" }, { 1, " m" }, { 100, " cm" }, { 1000, " mm" }, { -1, "pixel" },
        { -2, " '" }, { -3, " ''" }, { -4, "" }, { -5, "" }, { 10, "" }, { 0, "" }, { 0.0010000001, "" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        style().Cote_Unite = c.unit;
        style().Cote_AfficheU = true;
        EXPECT_EQ(d->Return_Str_Unite(), QString::fromUtf8(c.suffix));
        style().Cote_AfficheU = false;
        EXPECT_EQ(d->Return_Str_Unite(), QString());
    }
}

// The dimension line is the measured segment moved onto the parallel through the placement
// point, on that point's side; the value is the measured length.
TEST_F(LinearDimension, TheDimensionLinePassesThroughThePlacementPoint)
{
    const struct {
        const char* what;
        QPointF p1, p2, p3, q2, q3;
        const char* value;
    } cases[] = {
        { "above", { 30, -20 }, { 0, 0 }, { 100, 0 }, { 0, -20 }, { 100, -20 }, "100.00pixel" },
        { "below", { 30, 20 }, { 0, 0 }, { 100, 0 }, { 0, 20 }, { 100, 20 }, "100.00pixel" },
        { "right to left", { 30, -20 }, { 100, 0 }, { 0, 0 }, { 100, -20 }, { 0, -20 }, "100.00pixel" },
        { "oblique", { 0, 100 }, { 0, 0 }, { 100, 100 }, { -50, 50 }, { 50, 150 }, "141.42pixel" },
        { "on the segment", { 50, 50 }, { 0, 0 }, { 100, 100 }, { 0, 0 }, { 100, 100 }, "141.42pixel" },
        // Coinciding points: no direction, so the line of no length lies below them.
        { "no length", { 30, 10 }, { 10, 10 }, { 10, 10 }, { 10, 30 }, { 10, 30 }, "0.00pixel" },
    };
    style().Cote_AfficheU = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t before = d->Dim_Liste;
        d->DoLigneCote(c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y(), c.p3.x(), c.p3.y(), true, true, QString());
        ASSERT_EQ(d->Dim_Liste, before + 2);
        EXPECT_EQ(text(before + 1).Texte, QString::fromUtf8(c.value));
        const Objet_Line& l = line(before + 2);
        EXPECT_NEAR(l.LPointsX(0), c.q2.x(), 1e-9);
        EXPECT_NEAR(l.LPointsY(0), c.q2.y(), 1e-9);
        EXPECT_NEAR(l.LPointsX(1), c.q3.x(), 1e-9);
        EXPECT_NEAR(l.LPointsY(1), c.q3.y(), 1e-9);
        EXPECT_TRUE(l.isSelected);
        EXPECT_EQ(l.Ep_Trait, style().Cote_LineSize);
    }
    EXPECT_EQ(d->NbSelected, d->Dim_Liste);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Where the value text stands by the line's class, the turning and the text position (size
// 10); the line lies on the measured segment.
TEST_F(LinearDimension, TheValueTextIsPlacedByClassTurningAndPosition)
{
    const double r3 = std::sqrt(3.0);
    const struct {
        const char* what;
        QPointF p2, p3;
        bool turned;
        int64_t position;
        QPointF at;
        int64_t alignment;
        double angle;
    } cases[] = {
        { "horizontal above", { 0, 0 }, { 100, 0 }, true, 0, { 50, -3 }, 1, 0 },
        { "horizontal on", { 0, 0 }, { 100, 0 }, true, 1, { 50, 3.5 }, 1, 0 },
        { "horizontal below", { 100, 0 }, { 0, 0 }, true, 2, { 50, 11 }, 1, 0 },
        { "vertical left", { 0, 0 }, { 0, 100 }, false, 0, { -3, 55 }, 2, 0 },
        { "vertical on", { 0, 0 }, { 0, 100 }, false, 1, { 0, 52 }, 1, 0 },
        { "vertical right", { 0, 0 }, { 0, 100 }, false, 2, { 4, 55 }, 0, 0 },
        // Ends 0.00005 apart in x are still a vertical line.
        { "nearly vertical", { 0, 0 }, { 0.00005, 100 }, false, 0, { -3, 55 }, 2, 0 },
        { "vertical turned left", { 0, 0 }, { 0, 100 }, true, 0, { -6, 55 }, 1, 270 },
        { "vertical turned on", { 0, 0 }, { 0, 100 }, true, 1, { 0, 52 }, 1, 270 },
        { "vertical turned right", { 0, 0 }, { 0, 100 }, true, 2, { 8, 55 }, 1, 270 },
        // At 120° the text is turned to 300° so that it reads upright, and stays above the line.
        { "oblique above", { 0, 0 }, { -50, 50 * r3 }, true, 0, { -25 - 5 * r3 / 2, 25 * r3 - 2.5 }, 1, 300 },
        { "oblique on", { 0, 0 }, { -50, 50 * r3 }, true, 1, { -25, 25 * r3 + 2 }, 1, 300 },
        { "oblique below", { 0, 0 }, { -50, 50 * r3 }, true, 2, { -25 + 13 * r3 / 2, 25 * r3 + 6.5 }, 1,
            300 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        style().Cote_Flag_Tournetexte = c.turned;
        style().Cote_Text_Pos = c.position;
        const int64_t before = d->Dim_Liste;
        d->DoLigneCote(c.p2.x(), c.p2.y(), c.p2.x(), c.p2.y(), c.p3.x(), c.p3.y(), true, true, QString());
        const Objet_String& s = text(before + 1);
        EXPECT_NEAR(anchor(s).x(), c.at.x(), 1e-9);
        EXPECT_NEAR(anchor(s).y(), c.at.y(), 1e-9);
        EXPECT_EQ(s.Option2, c.alignment);
        EXPECT_NEAR(s.angle, c.angle, 1e-9);
        EXPECT_EQ(s.Ep_Trait, 10);
        EXPECT_EQ(s.mFont, style().Cote_TextFont);
    }
}

// An unturned text beside an oblique line keeps clear of it by half its box's diagonal, which
// depends on the text's measured width.
TEST_F(LinearDimension, AnUnturnedTextBesideAnObliqueLineClearsItByItsWidth)
{
    style().Cote_Flag_Tournetexte = false;
    for (int64_t position : { 0, 2 }) {
        SCOPED_TRACE(position);
        style().Cote_Text_Pos = position;
        const int64_t before = d->Dim_Liste;
        d->DoLigneCote(0, 0, 0, 0, 100, 100, true, true, QStringLiteral("D = "));
        const Objet_String& s = text(before + 1);
        EXPECT_TRUE(s.Texte.startsWith(QStringLiteral("D = 141.42")));
        const double w = s.LPointsX(1) - s.LPointsX(0);
        ASSERT_GT(w, 30);
        const double h = std::sqrt(100 + w * w) / 2;
        const double k = position == 0 ? h - 5 + 3 : -(h + 5);
        // Direction 45°: the normal towards the upper side is (sin, -cos).
        EXPECT_NEAR(anchor(s).x(), 50 + k * std::sqrt(0.5), 1e-9);
        EXPECT_NEAR(anchor(s).y(), 50 - k * std::sqrt(0.5), 1e-9);
        EXPECT_EQ(s.angle, 0);
    }
}

// A text on the line breaks it around the text: across the width, or across the box's height
// for an unturned text on a vertical line. A text wider than the line leaves the two halves
// outside its ends.
TEST_F(LinearDimension, ATextOnTheLineBreaksItForTheText)
{
    style().Cote_Text_Pos = 1;
    for (bool turned : { true, false }) {
        SCOPED_TRACE(turned);
        style().Cote_Flag_Tournetexte = turned;
        const int64_t before = d->Dim_Liste;
        d->DoLigneCote(0, 0, 0, 0, 0, 100, true, true, QString());
        ASSERT_EQ(d->Dim_Liste, before + 3);
        const Objet_String& s = text(before + 1);
        const double g = (turned ? s.LPointsX(1) - s.LPointsX(0) : s.LPointsY(1) - s.LPointsY(0)) + 6;
        const Objet_Line& first = line(before + 2);
        const Objet_Line& second = line(before + 3);
        EXPECT_EQ(first.LPointsY(0), 0);
        EXPECT_NEAR(first.LPointsY(1), 50 - g / 2, 1e-9);
        EXPECT_NEAR(second.LPointsY(0), 50 + g / 2, 1e-9);
        EXPECT_EQ(second.LPointsY(1), 100);
        EXPECT_TRUE(first.FlecheD && !first.FlecheF);
        EXPECT_TRUE(!second.FlecheD && second.FlecheF);
    }

    const int64_t before = d->Dim_Liste;
    d->DoLigneCote(0, 0, 0, 0, 10, 0, true, true, QString());
    const double w = text(before + 1).LPointsX(1) - text(before + 1).LPointsX(0);
    ASSERT_GT(w + 6, 10);
    EXPECT_NEAR(line(before + 2).LPointsX(1), 5 - (w + 6) / 2, 1e-9);
    EXPECT_LT(line(before + 2).LPointsX(1), 0);
    EXPECT_NEAR(line(before + 3).LPointsX(0), 5 + (w + 6) / 2, 1e-9);
    EXPECT_GT(line(before + 3).LPointsX(0), 10);

    // A line of no length has no direction to break along: it stays one line.
    const int64_t more = d->Dim_Liste;
    d->DoLigneCote(0, 0, 10, 10, 10, 10, true, true, QString());
    EXPECT_EQ(d->Dim_Liste, more + 2);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Two tolerance limits stand 2 units past the value's end, the upper one raised and the lower
// one lowered by half the value's height; the value makes room for them.
TEST_F(LinearDimension, TwoToleranceLimitsStandBesideTheValue)
{
    style().Cote_Tolerance = 2;
    style().Cote_Tolerance_String1 = QStringLiteral("+0.1");
    style().Cote_Tolerance_String2 = QStringLiteral("-0.2");
    d->DoLigneCote(0, 0, 0, 0, 100, 0, true, true, QString());
    ASSERT_EQ(d->Dim_Liste, 4);
    const Objet_String& value = text(1);
    const Objet_String& upper = text(2);
    const Objet_String& lower = text(3);
    EXPECT_NEAR(anchor(value).y(), -8, 1e-9);
    EXPECT_EQ(upper.Texte, QStringLiteral("+0.1"));
    EXPECT_EQ(lower.Texte, QStringLiteral("-0.2"));
    const double hh = (value.Max_y - value.Min_y) / 2;
    for (const Objet_String* limit : { &upper, &lower }) {
        EXPECT_NEAR(limit->Min_x, value.Max_x + 2, 1e-9);
        EXPECT_EQ(limit->Option2, 1);
        EXPECT_TRUE(limit->isSelected);
    }
    EXPECT_NEAR(anchor(upper).y(), -5 - hh, 1e-9);
    EXPECT_NEAR(anchor(lower).y(), -5 + hh, 1e-9);
    EXPECT_EQ(line(4).LPointsY(0), 0);
}

// The dimension lines carry the style's heads at the ends asked, and the palette keeps the
// user's heads, also when the builder fails part-way.
TEST_F(LinearDimension, LinesCarryTheStylesHeadsAndThePaletteKeepsTheUsers)
{
    const auto paletteTypes = [] {
        return std::pair { Module1::Palette_Attributs->ArrowBegin->Type,
            Module1::Palette_Attributs->ArrowEnd->Type };
    };
    d->DoLigneCote(0, 0, 0, 0, 100, 0, true, true, QString());
    d->DoLigneCote(0, 0, 0, 0, 100, 0, false, true, QStringLiteral("R = "));
    EXPECT_EQ(line(2).FlecheD->Type, 6);
    EXPECT_EQ(line(2).FlecheF->Type, 6);
    EXPECT_EQ(line(2).FlecheF->Longueur1, 7);
    EXPECT_FALSE(line(4).FlecheD);
    EXPECT_EQ(line(4).FlecheF->Type, 6);
    EXPECT_EQ(text(3).Texte, QStringLiteral("R = 100.00"));
    EXPECT_EQ(paletteTypes(), std::pair(int64_t { 2 }, int64_t { 4 }));

    // A drawing without its settings record fails while making the value text.
    vk::Ref<Data_Prefs> prefs = d->w_Data_Prefs;
    d->w_Data_Prefs = nullptr;
    EXPECT_THROW(d->DoLigneCote(0, 0, 0, 0, 100, 0, true, true, QString()), vk::NilObjectException);
    d->w_Data_Prefs = prefs;
    EXPECT_EQ(paletteTypes(), std::pair(int64_t { 2 }, int64_t { 4 }));
}

// The style flags of the text style code; 8 is no code.
TEST_F(LinearDimension, TheTextStyleCodeSetsBoldItalicAndUnderline)
{
    const struct {
        int64_t code;
        int64_t option1; // what the text object keeps: 2 bold + 3 italic + 4 underline
    } cases[] = { { 0, 0 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 }, { 7, 7 }, { 9, 9 }, { 8, 0 },
        { 1, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        style().Cote_Option1 = c.code;
        const int64_t before = d->Dim_Liste;
        d->DoLigneCote(0, 0, 0, 0, 100, 0, true, true, QString());
        EXPECT_EQ(text(before + 1).Option1, c.option1);
    }
}

} // namespace
