/*
 * Counts what the pages of a PDF paint by parsing each page's content into a listener that adds up
 * paths and texts. The page count is filled in last, after every page has parsed to its end
 * without an error, so a caller can tell a failed reading by its zero pages.
 */
#include "BenchPdf.h"

#include "platform/pdf/PdfContentEvents.h"
#include "platform/pdf/PdfPages.h"

namespace vkbench {

PdfPainting pdfPainting(const QByteArray& bytes)
{
    struct Pages : vk::PdfPages {
        int64_t errors = 0;
        int Error(int64_t, const QString&, int64_t type) override
        {
            // Warnings are let pass; one real error is enough to void the result.
            if ((type & WarningFlag) == 0)
                ++errors;
            return 0;
        }
    };
    struct Counter : vk::PdfParseInterface {
        PdfPainting& painting;
        explicit Counter(PdfPainting& p)
            : painting(p)
        {
        }
        int ClosePath(int mode) override
        {
            // A path both filled and stroked adds one stroke and no fill; a mere closing adds
            // nothing.
            if (mode == vk::PdfPaint::Fill || mode == vk::PdfPaint::FillEvenOdd)
                ++painting.fills;
            else if (mode != vk::PdfPaint::Close)
                ++painting.strokes;
            return 0;
        }
        int ShowTextArrayA(const vk::PdfMatrix&, const std::vector<vk::PdfTextRecord>&) override
        {
            ++painting.texts;
            return 0;
        }
        int ShowTextArrayW(const vk::PdfMatrix&, const std::vector<vk::PdfTextRecord>&) override
        {
            ++painting.texts;
            return 0;
        }
    };
    PdfPainting painting;
    Pages pages;
    if (!pages.Load(bytes))
        return painting;
    Counter counter(painting);
    for (int page = 0; page < pages.PageCount(); ++page)
        if (pages.ParseContent(page, counter) != vk::PdfPages::ParseResult::Done)
            return {};
    if (pages.errors > 0)
        return {};
    painting.pages = pages.PageCount();
    return painting;
}

} // namespace vkbench
