// The check of a PDF the program wrote: read back by libqpdf, it must have the original's pages
// and give no warning the original does not give.

#include "pdf/annotation/HandMadePdf.h"

#include "platform/pdf/PdfWrittenCheck.h"

#include <gtest/gtest.h>

namespace {

// A copy reads as it should where it has the original's pages and none of its warnings is new:
// one as damaged as its original passes, one with a page fewer, a page its tree names but the
// file has not, a trailer without /Size, a page tree that miscounts its pages, or no PDF at all fails,
// saying why.
TEST(PdfWrittenCheck, ACopyMustReadWithTheOriginalsPagesAndNoNewWarning)
{
    const QByteArray plain = vktest::handMadePdf({ {}, {} });
    QByteArray sizeless = plain;
    sizeless.replace(sizeless.indexOf("/Size "), 8, "");
    QByteArray miscounted = plain;
    miscounted.replace("/Count 2", "/Count 7");
    QByteArray missingPage = plain;
    missingPage.replace("/Kids [4 0 R 6 0 R ]", "/Kids [4 0 R 9 0 R ]");
    const struct {
        const char* what;
        QByteArray original;
        QByteArray written;
        const char* why; // empty where the copy reads as it should
    } cases[] = {
        { "a sound copy", plain, plain, "" },
        { "as damaged as its original", sizeless, sizeless, "" },
        { "a page fewer", plain, vktest::handMadePdf({ {} }), "it reads as 1 page where the original has 2 pages" },
        { "a page its tree names but the file has not", plain, missingPage,
            "it reads as 1 page where the original has 2 pages" },
        { "a trailer without its size", plain, sizeless,
            "reading it finds what the original has not: " },
        { "a page tree that miscounts its pages", plain, miscounted,
            "reading it finds what the original has not: the page tree's count is not the number of its pages" },
        { "as miscounted as its original", miscounted, miscounted, "" },
        { "no PDF", plain, "%PDF-1.4\nnothing more", "it cannot be read: " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const vk::PdfReading written = vk::ReadPdfBack(c.written.constData(), static_cast<size_t>(c.written.size()));
        QString why;
        const bool reads = *c.why == 0;
        EXPECT_EQ(vk::ReadsAsCopyOf(written, c.original, 2, why), reads);
        EXPECT_TRUE(reads ? why.isEmpty() : why.startsWith(QString::fromLatin1(c.why))) << why.toStdString();
    }
}

} // namespace
