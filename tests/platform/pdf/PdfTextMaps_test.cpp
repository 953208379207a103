// The text maps of the PDF files the program writes: the spaces of its texts read back as
// spaces, where the framework's writer mapped them to tabs.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "platform/pdf/PdfTextMaps.h"

#include "pdf/annotation/HandMadePdf.h"
#include "support/PdfReadBack.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the destinations that name a tab change: in a bfchar pair, in a bfrange's array or as its
// single destination (spelt out when the range counts up through it); a source code that happens to
// be 9 stays, and so does text outside the entries.
TEST(PdfTextMaps, TheDestinationsThatNameATabBecomeSpaces)
{
    const struct {
        const char* cmap;
        const char* mapped;
    } cases[] = {
        { "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0008> [<006C> <0061> <0009> <0064>]\nendbfrange",
            "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0008> [<006C> <0061> <0020> <0064>]\nendbfrange" },
        { "1 beginbfrange <0009> <0009> <0009> endbfrange",
            "1 beginbfrange <0009> <0009> <0020> endbfrange" },
        { "1 beginbfrange <0004> <0006> <0009> endbfrange",
            "1 beginbfrange <0004> <0006> [<0020> <000A> <000B>] endbfrange" },
        { "1 beginbfrange <0010> <0013> <0007> endbfrange",
            "1 beginbfrange <0010> <0013> [<0007> <0008> <0020> <000A>] endbfrange" },
        { "1 beginbfrange <0010> <0013> <000A> endbfrange", nullptr },
        { "2 beginbfchar\n<0009> <0041>\n<0003> <0009>\nendbfchar",
            "2 beginbfchar\n<0009> <0041>\n<0003> <0020>\nendbfchar" },
        { "1 begincodespacerange <0000> <0009> endcodespacerange\n1 beginbfrange <0009> <000A> [<0042> "
          "<0043>] "
          "endbfrange",
            nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmap);
        std::string cmap = c.cmap;
        EXPECT_EQ(vk::MapTabsAsSpacesInCMap(cmap), c.mapped != nullptr);
        EXPECT_EQ(cmap, c.mapped != nullptr ? c.mapped : c.cmap);
    }
}

// A page's texts, in the fonts the set-up installs, read back with their spaces from the file
// that the kit writes, and the file stays sound.
TEST(PdfTextMaps, TheTextsOfAPdfOfTheProgramReadBackWithTheirSpaces)
{
    const QByteArray bytes = vktest::PdfOfOnePage(300, 200, [](vk::PdfKit& kit) {
        vk::Graphics& g = kit.PageGraphics();
        const char* fonts[] = { "DejaVu Sans", "Liberation Serif", "DejaVu Sans Mono" };
        for (int i = 0; i < 3; ++i) {
            g.SetFontName(QString::fromUtf8(fonts[i]));
            g.SetFontSize(12);
            g.DrawText(QStringLiteral("the lazy dog"), 20, 40 + 40 * i);
        }
    });
    const vktest::PdfReadBack pdf(bytes);
    ASSERT_EQ(pdf.pageCount(), 1);
    QString read;
    for (const vktest::PdfText& text : pdf.read(0).texts)
        read += text.text;
    EXPECT_EQ(read, QStringLiteral("the lazy dogthe lazy dogthe lazy dog"));
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("texts.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(vktest::qpdfCheckFault(file.fileName()), QString());
}

} // namespace
