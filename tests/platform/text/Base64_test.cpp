/*
 * Checks that Base64 encoding and decoding undo each other, how the text breaks into lines, and
 * what the decoder tolerates. Blanks and missing padding are accepted. Damaged text and empty text
 * both decode to nothing, so only the success flag tells them apart.
 */
#include "platform/text/Base64.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using vk::DecodeBase64;
using vk::EncodeBase64;

TEST(Base64, LinesOf76CharactersJoinedByCrLf)
{
    QByteArray data;
    for (int i = 0; i < 200; ++i)
        data += static_cast<char>(i * 7);
    const QString text = EncodeBase64(data);
    const QStringList lines = text.split("\r\n");
    // 200 bytes make 67 groups of three, the last one padded, at four characters each: 67 * 4 =
    // 268.
    ASSERT_EQ(lines.size(), 4); // 268 characters
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), 76);
    EXPECT_EQ(lines.last().size(), 268 - 3 * 76);
    EXPECT_FALSE(text.endsWith("\n"));
    EXPECT_FALSE(text.contains("\n\n") || text.contains(QRegularExpression("[^\r]\n")));
    EXPECT_EQ(EncodeBase64(data, 0), QString::fromLatin1(data.toBase64()));
    EXPECT_EQ(EncodeBase64(QByteArray(57, 'x')).size(), 76); // exactly one full line, no line end
}

TEST(Base64, RoundTripForEveryTailLength)
{
    for (int size = 0; size < 160; ++size) {
        QByteArray data;
        for (int i = 0; i < size; ++i)
            data += static_cast<char>(255 - i * 13);
        bool ok = false;
        EXPECT_EQ(DecodeBase64(EncodeBase64(data, 20), &ok), data) << size;
        EXPECT_TRUE(ok);
    }
}

TEST(Base64, DecodingSkipsBlanksAndLineEnds)
{
    EXPECT_EQ(DecodeBase64(QStringLiteral("SGVs bG8s\r\nIHdv\tcmxk IQ==")), "Hello, world!");
    EXPECT_EQ(DecodeBase64(QStringLiteral("SGVsbG8")), "Hello"); // padding missing
    EXPECT_EQ(DecodeBase64(QStringLiteral("SGVsbG8=")), "Hello");
    EXPECT_EQ(DecodeBase64(QStringLiteral("")), "");
}

TEST(Base64, DamagedTextGivesNothing)
{
    // In turn: a character outside the alphabet, text after the padding, a fifth character that
    // carries only 6 bits, a non-ASCII letter, the URL-safe alphabet.
    for (const char* damaged : { "SGVs*bG8=", "SGVsbG8=X", "SGVsb", "SGVsbG8=\xC3\xA9", "-_-_" }) {
        SCOPED_TRACE(damaged);
        bool ok = true;
        EXPECT_TRUE(DecodeBase64(QString::fromUtf8(damaged), &ok).isEmpty());
        EXPECT_FALSE(ok);
    }
}
