#include "common/Module1_Resources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Module1::Code_LineCap;
using Module1::Code_LineJoin;

// A program installed in <tmp>/install/bin, with its resources folder beside the executable.
class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(racine.isValid());
        ASSERT_TRUE(QDir().mkpath(programme()));
    }

    QString programme() const { return racine.path() + "/install/bin"; }
    QString ressources() const { return programme() + "/Zelvimo Resources"; }
    static void ecrire(const QString& chemin)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("profile");
    }
    vk::FileRef trouve(const QString& name) const
    {
        return Module1::Get_Resource_File(name, vk::FileRef(programme()));
    }

    QTemporaryDir racine;
};

TEST_F(ResourceFiles, ProgramFolderFirstThenResources)
{
    ecrire(ressources() + "/sRGB.icc");
    EXPECT_EQ(trouve("sRGB.icc"), vk::FileRef(ressources() + "/sRGB.icc"));

    ecrire(programme() + "/sRGB.icc");
    EXPECT_EQ(trouve("sRGB.icc"), vk::FileRef(programme() + "/sRGB.icc"));
}

TEST_F(ResourceFiles, NeverLooksAboveTheProgram)
{
    // A file left in the folders above the program is not taken, with or without a resources
    // folder beside the program.
    ecrire(racine.path() + "/install/Generic Gray Profile.icc");
    ecrire(racine.path() + "/Generic Gray Profile.icc");
    EXPECT_FALSE(trouve("Generic Gray Profile.icc"));
    QDir().mkpath(ressources());
    EXPECT_FALSE(trouve("Generic Gray Profile.icc"));
}

TEST_F(ResourceFiles, OnlyFilesOfThatName)
{
    QDir().mkpath(ressources() + "/sRGB.icc"); // a folder of that name is no profile
    EXPECT_FALSE(trouve("sRGB.icc"));
    ecrire(racine.path() + "/install/outside.icc");
    EXPECT_FALSE(trouve("../outside.icc"));
    EXPECT_FALSE(trouve(""));
    EXPECT_FALSE(Module1::Get_Resource_File("sRGB.icc", vk::FileRef()));
}

TEST_F(ResourceFiles, FollowsALink)
{
    ecrire(ressources() + "/profiles/cmyk.icc");
    ASSERT_TRUE(QFile::link(ressources() + "/profiles/cmyk.icc", ressources() + "/Generic CMYK Profile.icc"));
    EXPECT_EQ(trouve("Generic CMYK Profile.icc"), vk::FileRef(ressources() + "/profiles/cmyk.icc"));
}

TEST(LineCodes, SettingsGiveTheContextsCapsAndJoins)
{
    using Cap = vk::Graphics::LineCapTypes;
    using Join = vk::Graphics::LineJoinTypes;
    struct Cas {
        int64_t setting, cap, join;
        Cap capType;
        Join joinType;
    };
    // Caps read butt, round, square and joins bevel, miter, round in the order of the settings;
    // anything else is the square cap and the round join.
    const Cas cases[] = {
        { 1, 0, 1, Cap::Butt, Join::Bevel },
        { 2, 1, 0, Cap::Round, Join::Miter },
        { 3, 2, 2, Cap::Square, Join::Round },
        { 0, 2, 2, Cap::Square, Join::Round },
        { 7, 2, 2, Cap::Square, Join::Round },
        { -1, 2, 2, Cap::Square, Join::Round },
    };
    for (const Cas& c : cases) {
        EXPECT_EQ(Code_LineCap(c.setting), c.cap) << c.setting;
        EXPECT_EQ(Code_LineJoin(c.setting), c.join) << c.setting;
        EXPECT_EQ(Module1::LineCap_Type(Code_LineCap(c.setting)), c.capType) << c.setting;
        EXPECT_EQ(Module1::LineJoin_Type(Code_LineJoin(c.setting)), c.joinType) << c.setting;
    }
}

} // namespace
