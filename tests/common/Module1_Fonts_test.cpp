/*
 * Checks how Init_Liste_Fonts builds Liste_Fonts from face names, from family names or from the
 * installed fonts, and how Font_Exists searches Liste_Fonts_Menu. Both lists are globals, so the
 * fixture empties them for a test and then puts the earlier ones back.
 */
#include "common/Module1_Fonts.h"

#include "common/Module1_Globals.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

// Turns the array into a list that one comparison can check for content, order and length
// together.
QStringList liste(const vk::Array<QString>& array)
{
    return QStringList(array.begin(), array.end());
}

// Empty font lists, put back afterwards.
class Module1Fonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::Liste_Fonts = vk::Array<QString>();
        Module1::Liste_Fonts_Menu = vk::Array<QString>();
    }
    void TearDown() override
    {
        Module1::Liste_Fonts = savedFonts;
        Module1::Liste_Fonts_Menu = savedMenu;
    }

private:
    // Initialised when the fixture is constructed, which GoogleTest does for each test before it
    // calls SetUp, so these hold the lists from before they were emptied.
    const vk::Array<QString> savedFonts = Module1::Liste_Fonts;
    const vk::Array<QString> savedMenu = Module1::Liste_Fonts_Menu;
};

TEST_F(Module1Fonts, FaceNamesFoldIntoTheFamilyListedJustBefore)
{
    const QStringList faces = {
        "Helvetica", "Helvetica Neue", "Helvetica Neue Light", // Neue makes a family; Light is its face
        "Arial", "Arial Bold", "Arial Black", "Arialic", // faces, and a name that only extends Arial
        "arial bold", // the prefix test respects case: a family
        "Courier", "Courier new", // the last word is compared without case
        "Avenir", "Avenir Next", // Next makes a family too
        "Times", "Tahoma", "Times Roman", // compared with the family listed last only
    };
    Module1::Init_Liste_Fonts(faces, Module1::Niveau_Noms_Polices::Faces);
    // Folding follows the order of the input and sorting comes after it: Times Roman stays because
    // Tahoma was listed just before it, although it ends up next to Times. Arialic is gone, so the
    // prefix need not be followed by a space.
    EXPECT_EQ(liste(Module1::Liste_Fonts),
        QStringList({ "Arial", "arial bold", "Avenir", "Avenir Next", "Courier", "Courier new", "Helvetica",
            "Helvetica Neue", "Tahoma", "Times", "Times Roman" }));
}

TEST_F(Module1Fonts, FamilyNamesAreTakenAsTheyAreSortedWithoutRegardToCase)
{
    const QStringList families = { "DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "dejavu math",
        "DejaVu Serif", "Liberation Sans", "DejaVu Sans Light" };
    Module1::Init_Liste_Fonts(families, Module1::Niveau_Noms_Polices::Familles);
    // With case respected, dejavu math would come last, after Liberation Sans; without it, its m
    // sorts before the s of DejaVu Sans.
    EXPECT_EQ(liste(Module1::Liste_Fonts),
        QStringList({ "dejavu math", "DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Light",
            "DejaVu Sans Mono", "DejaVu Serif", "Liberation Sans" }));
}

TEST_F(Module1Fonts, NoInstalledNamesGiveAnEmptyList)
{
    Module1::Init_Liste_Fonts({}, Module1::Niveau_Noms_Polices::Faces);
    Module1::Init_Liste_Fonts({}, Module1::Niveau_Noms_Polices::Familles);
    EXPECT_TRUE(Module1::Liste_Fonts.empty());
}

// Reads the fonts of the machine, so the three DejaVu families must be installed there.
TEST_F(Module1Fonts, TheInstalledFamiliesKeepThoseThatExtendAnotherFamilysName)
{
    Module1::Init_Liste_Fonts();
    const QStringList fonts = liste(Module1::Liste_Fonts);
    for (const char* family : { "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif" })
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(family))) << family;
    // Families that Qt marks as private are not offered. Equal counts then show that no other
    // family was folded away or listed twice.
    qsizetype offered = 0;
    for (const QString& family : QFontDatabase::families())
        offered += QFontDatabase::isPrivateFamily(family) ? 0 : 1;
    EXPECT_EQ(fonts.size(), offered);
    // Zero is accepted because two names may differ in case alone.
    for (qsizetype i = 1; i < fonts.size(); ++i)
        EXPECT_LE(fonts[i - 1].compare(fonts[i], Qt::CaseInsensitive), 0) << fonts[i].toStdString();
}

TEST_F(Module1Fonts, FontExistsLooksInTheMenuListWithoutRegardToCase)
{
    // The menu list is still empty here, as SetUp left it.
    EXPECT_FALSE(Module1::Font_Exists(QStringLiteral("Arial")));
    Module1::Liste_Fonts_Menu = vk::Array<QString> { QStringLiteral("Courier"), QStringLiteral("Arial") };
    EXPECT_TRUE(Module1::Font_Exists(QStringLiteral("ARIAL")));
    EXPECT_TRUE(Module1::Font_Exists(QStringLiteral("courier")));
    // The whole name has to match; the beginning of Arial is not enough.
    EXPECT_FALSE(Module1::Font_Exists(QStringLiteral("Aria")));
    EXPECT_FALSE(Module1::Font_Exists(QString()));
}

} // namespace
