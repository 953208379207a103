/*
 * Checks the Mac Roman and Windows-1252 conversions against known characters, against their own
 * inverse and against Qt's converters. The same tables are reached through free functions and
 * through TextCodec, which picks an encoding by name. Names match in any case and by alias, no
 * name means UTF-8, and an unknown one throws.
 */
#include "platform/text/Encodings.h"

#include "platform/base/Exceptions.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace vk;

TEST(Encodings, OldCharacterSets)
{
    EXPECT_EQ(decodeMacRoman("\x80"), "Ä");
    EXPECT_EQ(decodeWindows1252("\x80"), "€");
    EXPECT_EQ(decodeMacRoman("\x8E\xA5\xDB\xCA"), "é•€\u00A0");
    EXPECT_EQ(decodeWindows1252("\x8A\xE9\xFF"), "Šéÿ");
    EXPECT_EQ(decodeMacRoman("Plan 1"), "Plan 1");
    // The five bytes that Windows-1252 leaves undefined read as the C1 controls.
    const QString undefined = decodeWindows1252("\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(undefined, QString::fromUcs4(U"\u0081\u008D\u008F\u0090\u009D"));
}

TEST(Encodings, EncodingReversesDecodingForEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Holds only if the 256 bytes decode to 256 different characters; two bytes sharing one could
    // not both come back.
    EXPECT_EQ(encodeMacRoman(decodeMacRoman(all)), all);
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all)), all);
    // A character the set lacks becomes one question mark, even the emoji, which takes two UTF-16
    // units.
    EXPECT_EQ(encodeWindows1252(u"€ ≠ \U0001F600"), QByteArray("\x80 ? ?"));
    EXPECT_EQ(encodeMacRoman(u"≠ Š"), QByteArray("\xAD ?"));
}

// Our tables must agree with the converters of the system where it has them.
TEST(Encodings, TablesAgreeWithTheSystemConverters)
{
    for (const char* name : { "macintosh", "windows-1252" }) {
        QStringDecoder system(name);
        // The skip leaves the whole test, so a missing first converter also leaves the second name
        // unchecked.
        if (!system.isValid())
            GTEST_SKIP() << name << " is not known to this Qt build";
        const TextCodec ours(name);
        for (int b = 0x80; b < 0x100; ++b) {
            const QByteArray byte(1, static_cast<char>(b));
            const QString expected = system.decode(byte);
            EXPECT_EQ(ours.decode(byte), expected) << name << " byte " << b;
            // Each byte must be decoded on its own, with no state carried over from the one
            // before.
            system.resetState();
        }
    }
}

TEST(Encodings, CodecsByName)
{
    EXPECT_EQ(TextCodec("MACINTOSH").decode("\x80"), "Ä");
    EXPECT_EQ(TextCodec("cp1252").decode("\x80"), "€");
    EXPECT_EQ(TextCodec().decode("caf\xC3\xA9"), "café");
    EXPECT_EQ(TextCodec("UTF-8").decode("bad \xFF"), "bad \uFFFD");
    // Here 0x80 stays a C1 control, where Windows-1252 has the euro sign.
    EXPECT_EQ(TextCodec("ISO-8859-1").decode("\x80"), QString(QChar(0x80)));
    EXPECT_EQ(TextCodec("utf8").encode(u"é"), QByteArray("\xC3\xA9"));
    QByteArray out("x");
    TextCodec().appendEncoded(out, u"€");
    EXPECT_EQ(out, QByteArray("x\xE2\x82\xAC"));
    EXPECT_THROW(TextCodec("no-such-encoding"), UnsupportedFormatException);
}
