/*
 * Checks the text record of a TTexture: the last index of its lines, the two steps, then four
 * coordinates per line, either tab-separated or with CRLF after each value. The cases follow a
 * texture from new, through New_Line, to emptied by Constructor.
 */
#include "model/styles/TTexture.h"

#include "platform/files/LineStreams.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QString streamRecord(TTexture& texture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer it points to is read.
        vk::LineWriter writer(&buffer);
        texture.Fichier_Texte(writer);
        writer.Commit();
    }
    return QString::fromUtf8(buffer.data());
}

TEST(TTexture, NewTextureRecords)
{
    TTexture texture;
    EXPECT_EQ(texture.PasdeduplicationX, 0);
    EXPECT_EQ(texture.PasdeduplicationY, 0);
    EXPECT_EQ(texture.TabLines.LastIndex(), -1);
    EXPECT_EQ(texture.Fichier_Texte_OneLine(), QStringLiteral("-1\t0\t0"));
    EXPECT_EQ(streamRecord(texture), QStringLiteral("-1\r\n0\r\n0\r\n"));
}

TEST(TTexture, RecordsListLinesInCallOrder)
{
    TTexture texture;
    texture.PasdeduplicationX = 4;
    texture.PasdeduplicationY = 4;
    texture.New_Line(2, 2, 2.5, 2.5);
    // The first field is the last index, not the count: 0 for one line, 2 for three.
    EXPECT_EQ(texture.Fichier_Texte_OneLine(), QStringLiteral("0\t4\t4\t2\t2\t2.5\t2.5"));
    EXPECT_EQ(streamRecord(texture), QStringLiteral("0\r\n4\r\n4\r\n2\r\n2\r\n2.5\r\n2.5\r\n"));

    texture.New_Line(-1, 0, 9, 0.125);
    texture.New_Line(0, 0, 0, 0);
    EXPECT_EQ(texture.Fichier_Texte_OneLine(),
        QStringLiteral("2\t4\t4\t2\t2\t2.5\t2.5\t-1\t0\t9\t0.125\t0\t0\t0\t0"));
    // Indices start at 0, so 1 is the second line added.
    EXPECT_EQ(texture.TabLines(1).Pt2Y, 0.125);
}

TEST(TTexture, ConstructorKeepsTheSteps)
{
    TTexture texture;
    texture.PasdeduplicationX = 8;
    texture.PasdeduplicationY = 8;
    texture.New_Line(1, 1, 2, 2);
    // Called on a filled texture, this drops the lines but leaves both steps at 8.
    texture.Constructor();
    EXPECT_EQ(texture.TabLines.Count(), 0);
    EXPECT_EQ(texture.Fichier_Texte_OneLine(), QStringLiteral("-1\t8\t8"));
}

TEST(TLine, AffecteAndConstructorAgree)
{
    TLine made(1, 2, 3, 4);
    TLine set;
    set.Affecte(1, 2, 3, 4);
    // The braced list holds copies, so the values must also survive copying.
    for (const TLine& line : { made, set }) {
        EXPECT_EQ(line.Pt1X, 1);
        EXPECT_EQ(line.Pt1Y, 2);
        EXPECT_EQ(line.Pt2X, 3);
        EXPECT_EQ(line.Pt2Y, 4);
    }
}

} // namespace
