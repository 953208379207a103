#include "dxf/import/DXF_Readers.h"

#include <gtest/gtest.h>

using namespace DXF_Module;

TEST(DxfUnicode, EscapesBecomeTheirCharactersFromTheLeft)
{
    struct Case {
        const char16_t* text;
        const char16_t* converted;
    };
    const Case cases[] = {
        { u"A\\U+00E9B", u"AéB" }, { u"A\\u+00e9B", u"AéB" }, { u"\\U+0041\\U+0042", u"AB" },
        { u"\\U+005CU+0041", u"A" }, // the backslash made by the first escape starts the second
        { u"\\U\\U+002B0041", u"A" }, // and a "+" made by one completes a marker before it
        { u"x\\M+18140y", u"x?y" }, { u"\\M+18140\\U+0041", u"?A" }, { u"ends \\U+12", u"ends \\U+12" },
        { u"ends \\M+1234", u"ends \\M+1234" }, { u"no marker", u"no marker" },
        { u"\\U+0000 and \\U+D800", u"\uFFFD and \uFFFD" }, // never a NUL or half a pair
        // The two halves of a pair, in their order, make one character.
        { u"\\U+D83D\\u+de00 \\U+DE00\\U+D83D", u"\U0001F600 \uFFFD\uFFFD" },
        { u"\\U+D83Dx\\U+DE00 \U0001F600", u"\uFFFDx\uFFFD \U0001F600" },
        // Eight digits that the first four would make a control character: one code point.
        { u"\\U+0001f600! \\U+00020BB7", u"\U0001F600! \U00020BB7" },
        { u"\\U+00410042 \\U+00110000 \\U+0001F60", u"A0042 \u00110000 \u0001F60" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Convert_DXF_Unicode(QString::fromUtf16(c.text)), QString::fromUtf16(c.converted))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(DxfUnicode, ALongTextOfEscapesConvertsInOnePass)
{
    QString text;
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("\\U+0041");
    EXPECT_EQ(Convert_DXF_Unicode(text), QString(200000, u'A'));
}

TEST(DxfRepeatedName, ANameReadsInTheCodePageOfTheFileBeingRead)
{
    // The same bytes in two files of other code pages, each read after the other: a name kept
    // from the first file does not stand for the second's.
    DXF_Repeated_Name names;
    DXF_Line line;
    struct Case {
        const char* codePage;
        QByteArray bytes;
        const char16_t* name;
    };
    const Case cases[] = {
        { "ANSI_1251", "\xC4\xE2\xE5\xF0\xFC", u"Дверь" },
        { "ANSI_1252", "\xC4\xE2\xE5\xF0\xFC", u"Äâåðü" },
        { "ANSI_1252", "DOOR-\xC4", u"DOOR-Ä" },
        { "ANSI_1253", "DOOR-\xC4", u"DOOR-Δ" },
        { "ANSI_1253", "DOOR", u"DOOR" },
        { "ANSI_1251", "DOOR", u"DOOR" },
    };
    for (const Case& c : cases) {
        DXF_Set_Code_Page(QString::fromLatin1(c.codePage));
        line.setBytes(c.bytes);
        EXPECT_EQ(names.of(line), QString::fromUtf16(c.name)) << c.codePage;
        EXPECT_EQ(names.of(line).constData(), names.of(line).constData()) << "the same text is kept";
    }
    DXF_Set_Code_Page(QString());
}
