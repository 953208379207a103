// Old Mac texts and DXF character codes.

#include "common/Module1_MacText.h"

#include "platform/text/Encodings.h"

#include <gtest/gtest.h>

namespace {

QString bytes(std::initializer_list<unsigned char> codes)
{
    QString text;
    for (unsigned char c : codes)
        text += QChar(c);
    return text;
}

TEST(MacText, ConvertedCharactersAreTheMacCharacterAndAllOthersStay)
{
    // Each code either stays or becomes the character Mac OS Roman gives it; 75 of them are Mac
    // characters (five of those, such as 169 ©, have the same code in both sets).
    int asOnMac = 0;
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const QString result = Module1::AsciiMacToPC(bytes({ static_cast<unsigned char>(code) }));
        ASSERT_EQ(result.size(), 1);
        const char byte = static_cast<char>(code);
        const QString mac = vk::decodeMacRoman(QByteArrayView(&byte, 1));
        if (code >= 128 && result == mac)
            ++asOnMac;
        else
            EXPECT_EQ(result.at(0).unicode(), code);
    }
    EXPECT_EQ(asOnMac, 75);

    // Mac characters outside the table stay as their codes, even where Windows-1252 has them.
    for (unsigned char kept : { 160, 165, 166, 170, 193, 201, 202, 206, 207, 208, 213, 225, 245 })
        EXPECT_EQ(Module1::AsciiMacToPC(bytes({ kept })), bytes({ kept })) << int(kept);
}

TEST(MacText, AsciiMacToPCOnTextsAndRawBytes)
{
    EXPECT_EQ(Module1::AsciiMacToPC(bytes({ 142 })), QStringLiteral("\u00E9"));
    EXPECT_EQ(Module1::AsciiMacToPC(bytes({ 142, 't', 142 })), QStringLiteral("\u00E9t\u00E9"));
    EXPECT_EQ(Module1::AsciiMacToPC(bytes({ '1', '0', ' ', 219 })), QStringLiteral("10 \u20AC"));
    EXPECT_EQ(Module1::AsciiMacToPC(QStringLiteral("plain text 42")), QStringLiteral("plain text 42"));
    EXPECT_EQ(Module1::AsciiMacToPC(QString()), QString());
    // Characters beyond one byte are not Mac codes.
    EXPECT_EQ(Module1::AsciiMacToPC(QStringLiteral("\u20AC\u2300")), QStringLiteral("\u20AC\u2300"));

    // The bytes of an old record, read one character per byte.
    EXPECT_EQ(Module1::AsciiMacToPC(QByteArrayView("caf\x8E \xDB \xA1")),
        QStringLiteral("caf\u00E9 \u20AC \u00B0"));
}

TEST(MacText, AsciiPCToMacDecodesTheDxfCodes)
{
    const struct {
        const char* dxf;
        const char* text;
    } cases[] = {
        { "no code here", "no code here" },
        { "Angle 45%%176", "Angle 45\u00B0" },
        { "%%177%%176", "\u00B1\u00B0" },
        { "%%0651", "A1" }, // three digits at most
        { "%%65BC", "ABC" }, // fewer digits: the letters after them stay
        { "%%c50", "\u230050" },
        { "%%C50 H7", "\u230050 H7" },
        { "90%%d", "90\u00B0" },
        { "45%%Dx", "45\u00B0x" },
        { "5%%p0.1", "5\u00B10.1" },
        { "%%P2", "\u00B12" },
        { "100%%%", "100%" },
        { "%%%%d", "%%d" }, // a literal "%", then plain text
        { "%%uUnder%%u and %%Oover%%o", "Under and over" },
        { "%%kstruck%%K out", "struck out" },
        { "%%037%176", "%%176" }, // what a code produces is not decoded again
        { "%%x1", "%%x1" },
        { "50%%", "50%%" },
        { "%%000 %%0", "%%000 %%0" },
        { "%", "%" },
    };
    for (const auto& c : cases) {
        const QString decoded = Module1::AsciiPCToMac(QString::fromUtf8(c.dxf));
        EXPECT_EQ(decoded, QString::fromUtf8(c.text)) << c.dxf;
        EXPECT_FALSE(decoded.contains(QChar(u'\0'))) << c.dxf;
    }
}

} // namespace
