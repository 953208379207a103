// Unit factors and feet-and-inch texts.

#include "common/Module1_Units.h"

#include "common/Module1_Globals.h"
#include "support/GlobalsAsFound.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Points_Par_Metre is handed to the units member during construction, before SetUp overwrites it.
class Units : public ::testing::Test {
protected:
    vktest::Kept units { Module1::Points_Par_Metre };
    void SetUp() override
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        // Number texts depend on the default locale, so the C locale keeps the expected strings
        // the same on every machine. TearDown sets the system locale, whatever the default was
        // before.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(Units, CalculCoefUniteGivesTheFactorsBothWays)
{
    // For real units the first factor is points per metre when reading and its inverse when
    // displaying. Drawing units use the scale alone: scale 2 gives 0.5, then 2. Fractional inches
    // are read as inches but displayed from feet, so their second factor changes with the
    // direction.
    const struct {
        const char* name;
        double unit, scale;
        bool reading;
        double scaleFactor, unitFactor;
    } cases[] = {
        { "millimetres, reading", 1000, 1, true, 2834.6456692913384, 1000 },
        { "millimetres, displaying", 1000, 1, false, 1 / 2834.6456692913384, 1000 },
        { "drawing units, reading", -1, 2, true, 0.5, 1 },
        { "drawing units, displaying", -1, 2, false, 2, 1 },
        { "feet", -2, 1, true, 2834.6456692913384, 3.280839895013123 },
        { "inches", -3, 1, true, 2834.6456692913384, 39.37007874015748 },
        { "fractional inches, reading", -5, 1, true, 2834.6456692913384, 39.37007874015748 },
        { "fractional inches, displaying", -5, 1, false, 1 / 2834.6456692913384, 3.280839895013123 },
        { "no unit", 0, 1, true, 2834.6456692913384, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -7, so an output that was never written is noticed.
        double p = -7, q = -7;
        Module1::Calcul_Coef_Unite(p, q, c.unit, c.scale, c.reading);
        EXPECT_EQ(p, c.scaleFactor);
        EXPECT_EQ(q, c.unitFactor);
    }
    // 10 mm typed at scale 1 is 28.346456692913385 drawing units.
    double p, q;
    Module1::Calcul_Coef_Unite(p, q, 1000, 1, true);
    EXPECT_EQ(10 * p / q, 28.346456692913385);
    // The value is the double nearest to 10 / 9, or 400 / 360; unit 4 gives 0.
    EXPECT_EQ(Module1::Calcul_Unite_Angle(3), 1.1111111111111112);
    EXPECT_EQ(Module1::Calcul_Unite_Angle(4), 0.0);
}

TEST_F(Units, DecimalToFractionalFeet)
{
    // With 16 as denominator, 0.03125 feet is 0.375 inch, or 6/16, reduced to 3/8. 11.99 inches
    // rounds to 12 and carries into the feet, so 5 feet become 6.
    const struct {
        double feet;
        const char* feetAndInches;
        const char* inches;
    } cases[] = {
        { 5.5, "5' 6\"", "66\"" },
        { 5, "5' ", "60\"" },
        { 0.5, "6\"", "6\"" },
        { 0.03125, " 3/8\"", "0 3/8\"" },
        { 0.125, "1 1/2\"", "1 1/2\"" },
        { 0, "", "0\"" },
        { -0.5, "-6\"", "-6\"" },
        { 5 + 11.99 / 12, "6' ", "72\"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feet);
        EXPECT_EQ(Module1::DecimalToFractionalFeet(c.feet, 16, false), QString::fromUtf8(c.feetAndInches));
        EXPECT_EQ(Module1::DecimalToFractionalFeet(c.feet, 16, true), QString::fromUtf8(c.inches));
    }
    // 1e22 is beyond the range of a 64-bit integer, yet its digits must come out whole. NaN and
    // infinity give an empty text.
    EXPECT_EQ(Module1::DecimalToFractionalFeet(1e22, 16, false), QStringLiteral("10000000000000000000000' "));
    EXPECT_EQ(Module1::DecimalToFractionalFeet(std::nan(""), 16, false), QString());
    EXPECT_EQ(Module1::DecimalToFractionalFeet(-INFINITY, 16, true), QString());
}

} // namespace
