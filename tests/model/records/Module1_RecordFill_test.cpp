// The fill line of filled shapes: what the record writers put after the fill colour and how the
// record reader takes it back.

#include "model/records/Module1_RecordFill.h"

#include "model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using modeltest::objetEssai;

// The five fill values of a line, read by the reader.
struct Remplissage {
    bool filled = false;
    std::shared_ptr<THachure> hatch;
    std::shared_ptr<TTexture> texture;
    double width = 0.0;
    double scale = 0.0;
};

Remplissage lis(const QString& line)
{
    Remplissage r;
    Module1::Lit_Ligne_Remplissage(line, r.filled, r.hatch, r.texture, r.width, r.scale);
    return r;
}

std::array<double, 6> valeursHachure(const THachure& h)
{
    return { h.Angle1, h.Space1, h.Space2, h.Angle2, h.Space3, h.Space4 };
}

TEST(RecordFill, BareFormIsOnlyTheFlag)
{
    struct Case {
        const char* line;
        bool filled;
    };
    // Five fields are still the bare form: the whole line is not "1".
    for (const Case& c : { Case { "1", true }, Case { "0", false }, Case { "", false }, Case { "1 ", false },
             Case { "1\t0.5\t2\t1\t45", false } }) {
        SCOPED_TRACE(c.line);
        const Remplissage r = lis(QString::fromLatin1(c.line));
        EXPECT_EQ(r.filled, c.filled);
        EXPECT_FALSE(r.hatch);
        EXPECT_FALSE(r.texture);
        EXPECT_EQ(r.width, 0.25);
        EXPECT_EQ(r.scale, 1.0);
    }
}

TEST(RecordFill, HatchNeedsExactlyTenFields)
{
    const Remplissage r = lis(QStringLiteral("1\t0.5\t2\t1\t45\t3\t3\t135\t6\t6"));
    EXPECT_TRUE(r.filled);
    EXPECT_EQ(r.width, 0.5);
    EXPECT_EQ(r.scale, 2.0);
    ASSERT_TRUE(r.hatch);
    EXPECT_EQ(valeursHachure(*r.hatch), (std::array<double, 6> { 45, 3, 3, 135, 6, 6 }));
    EXPECT_FALSE(r.texture);

    // Nine or eleven fields: neither hatch nor texture, but flag, width and scale stand.
    for (const char* line : { "1\t0.5\t2\t1\t45\t3\t3\t135\t6", "1\t0.5\t2\t1\t45\t3\t3\t135\t6\t6\t0" }) {
        SCOPED_TRACE(line);
        const Remplissage bad = lis(QString::fromLatin1(line));
        EXPECT_TRUE(bad.filled);
        EXPECT_EQ(bad.width, 0.5);
        EXPECT_EQ(bad.scale, 2.0);
        EXPECT_FALSE(bad.hatch);
        EXPECT_FALSE(bad.texture);
    }
}

TEST(RecordFill, OnlySixZerosAreNoHatch)
{
    // Values that add up to 0 are a real hatch.
    const Remplissage kept = lis(QStringLiteral("0\t0.25\t1\t1\t-45\t30\t15\t0\t0\t0"));
    ASSERT_TRUE(kept.hatch);
    EXPECT_EQ(valeursHachure(*kept.hatch), (std::array<double, 6> { -45, 30, 15, 0, 0, 0 }));
    EXPECT_FALSE(lis(QStringLiteral("0\t0.25\t1\t1\t0\t0\t0\t0\t0\t0")).hatch);
}

TEST(RecordFill, TextureTakesTheCompleteGroupsItAnnounces)
{
    struct Case {
        const char* line;
        std::vector<double> coordinates;
    };
    const Case cases[] = {
        { "0\t0.25\t1\t2\t-1\t10\t10", {} },
        // Index 2 announced, six coordinates held: one line; the partial group is skipped.
        { "0\t0.25\t1\t2\t2\t10\t10\t1\t2\t3\t4\t5\t6", { 1, 2, 3, 4 } },
        // Groups beyond the last index are ignored; 1.9 reads as 1.
        { "0\t0.25\t1\t2\t1.9\t10\t10\t1\t2\t3\t4\t5\t6\t7\t8\t9\t9\t9\t9", { 1, 2, 3, 4, 5, 6, 7, 8 } },
        // Any pattern kind but "1" is a texture.
        { "0\t0.25\t1\t0\t0\t10\t10\t1\t2\t3\t4", { 1, 2, 3, 4 } },
        { "0\t0.25\t1\t\t0\t10\t10\t1\t2\t3\t4", { 1, 2, 3, 4 } },
        { "0\t0.25\t1\t1 \t0\t10\t10\t1\t2\t3\t4", { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Remplissage r = lis(QString::fromLatin1(c.line));
        EXPECT_FALSE(r.filled);
        EXPECT_FALSE(r.hatch);
        ASSERT_TRUE(r.texture);
        EXPECT_EQ(r.texture->PasdeduplicationX, 10);
        EXPECT_EQ(r.texture->PasdeduplicationY, 10);
        std::vector<double> coordinates;
        for (const TLine& line : r.texture->TabLines)
            coordinates.insert(coordinates.end(), { line.Pt1X, line.Pt1Y, line.Pt2X, line.Pt2Y });
        EXPECT_EQ(coordinates, c.coordinates);
    }
}

// A last index no line can hold must not make the reader count to it.
TEST(RecordFill, DamagedLastIndexReadsThePresentGroups)
{
    const Remplissage r = lis(QStringLiteral("1\t0.25\t1\t2\t9e18\t4\t4\t1\t2\t3\t4"));
    ASSERT_TRUE(r.texture);
    EXPECT_EQ(r.texture->TabLines.Count(), 1);
}

TEST(RecordFill, EveryOutputIsWritten)
{
    Remplissage r;
    r.hatch = std::make_shared<THachure>();
    r.texture = std::make_shared<TTexture>();
    r.filled = true;
    Module1::Lit_Ligne_Remplissage(QStringLiteral("0"), r.filled, r.hatch, r.texture, r.width, r.scale);
    EXPECT_FALSE(r.filled);
    EXPECT_FALSE(r.hatch);
    EXPECT_FALSE(r.texture);
    EXPECT_EQ(r.width, 0.25);
    EXPECT_EQ(r.scale, 1.0);
}

TEST(RecordFill, WrittenLineReadsBack)
{
    auto shape = objetEssai();
    shape->isRempli = true;
    EXPECT_EQ(Module1::Ligne_Remplissage(*shape), QStringLiteral("1"));

    shape->Rares_Ecrits().ep_Hatch = 0.35;
    shape->Rares_Ecrits().textureScale = 1.5;
    shape->Rares_Ecrits().mType_Texture = modeltest::texture();
    const QString textureLine = Module1::Ligne_Remplissage(*shape);
    const Remplissage t = lis(textureLine);
    EXPECT_TRUE(t.filled);
    EXPECT_EQ(t.width, 0.35);
    EXPECT_EQ(t.scale, 1.5);
    ASSERT_TRUE(t.texture);
    EXPECT_NE(
        t.texture.get(), shape->Rares().mType_Texture.get()); // a new texture, owned by the reader's caller
    EXPECT_EQ(t.texture->Fichier_Texte_OneLine(), shape->Rares().mType_Texture->Fichier_Texte_OneLine());
    EXPECT_TRUE(textureLine.startsWith(QStringLiteral("1\t0.35\t1.5\t2\t1\t10.5\t12.25\t")));

    shape->Rares_Ecrits().mType_Hatch = modeltest::hachure(-45, 30, 15, 0, 0, 0);
    const QString hatchLine = Module1::Ligne_Remplissage(*shape);
    EXPECT_EQ(hatchLine, QStringLiteral("1\t0.35\t1.5\t1\t-45\t30\t15\t0\t0\t0"));
    const Remplissage h = lis(hatchLine);
    ASSERT_TRUE(h.hatch);
    EXPECT_EQ(h.hatch->Fichier_Texte(), shape->Rares().mType_Hatch->Fichier_Texte());
    EXPECT_FALSE(h.texture);
}

} // namespace
