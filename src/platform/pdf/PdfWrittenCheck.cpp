/*
 * Reads a PDF held in memory back through libqpdf and judges whether it still stands for the
 * original it was made from. One pass walks the page tree page by page; a second, with a fresh
 * reader, runs only when that walk finds the tree unsound. Both gather page count and warnings
 * into one PdfReading, and the comparison accepts a written file's warnings only if reading the
 * original gives them too.
 */
#include "platform/pdf/PdfWrittenCheck.h"

#include "platform/pdf/PdfPageWalk.h"

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>

namespace vk {

namespace {

// What stands among the warnings for a page tree that must be mended to be read.
constexpr const char* kTreeMended = "the page tree is not sound";
// And for a page tree whose count is not the number of its pages.
constexpr const char* kCountWrong = "the page tree's count is not the number of its pages";

// Keeps the bare message without file name or offset, so that the same complaint about two
// different files compares equal, and a repeated one counts once.
void noteWarnings(QPDF& reader, PdfReading& reading)
{
    for (const QPDFExc& warning : reader.getWarnings())
        reading.warnings.insert(warning.getMessageDetail());
}

} // namespace

PdfReading ReadPdfBack(
    const char* data, size_t size, const std::set<std::pair<int, int>>& known, const std::function<void()>& readSome)
{
    static constexpr size_t kPagesBetweenNews = 512;
    std::set<QPDFObjGen> pages;
    // The known pairs come sorted by number, then generation, the order of QPDFObjGen too, so the
    // hint at the end spares a search for each.
    for (const auto& [number, generation] : known)
        pages.emplace_hint(pages.end(), number, generation);
    PdfReading reading;
    try {
        {
            // The block ends this reader's life before the second pass opens its own.
            QPDF reader;
            reader.setSuppressWarnings(true);
            reader.processMemoryFile("written", data, size);
            PdfPageWalk walk(reader, &pages);
            QPDFObjectHandle page;
            while (walk.Next(page)) {
                // Counted before the test: with 1100 pages the news goes out at 512 and 1024, then
                // once more at the end.
                if (++reading.pages % kPagesBetweenNews == 0 && readSome)
                    readSome();
                LetObjectGo(reader, page);
            }
            // Readers that go by the tree's count (poppler) find no pages where it is none.
            QPDFObjectHandle count = reader.getRoot().getKey("/Pages").getKey("/Count");
            if (!count.isInteger() || count.getIntValue() != static_cast<long long>(reading.pages))
                reading.warnings.insert(kCountWrong);
            noteWarnings(reader, reading);
            reading.read = walk.Sound();
        }
        if (!reading.read) {
            // As a warning, this lets a mended tree pass only where the original's needed mending
            // as well.
            reading.warnings.insert(kTreeMended);
            QPDF whole;
            whole.setSuppressWarnings(true);
            whole.processMemoryFile("written", data, size);
            MendKidsOfAnotherGeneration(whole);
            // A kid that names no page is none.
            reading.pages = 0;
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(whole).getAllPages())
                reading.pages += page.getObjectHandle().isDictionary() ? 1 : 0;
            noteWarnings(whole, reading);
            reading.read = true;
        }
    } catch (const std::exception& e) {
        // Pages and warnings gathered before the throw stay in the result, so `read` must be
        // looked at first.
        reading.read = false;
        reading.failure = e.what();
    }
    if (readSome)
        readSome();
    return reading;
}

bool ReadsAsCopyOf(const PdfReading& written, const QByteArray& original, size_t pages, QString& why)
{
    if (!written.read) {
        why = QStringLiteral("it cannot be read: %1").arg(QString::fromStdString(written.failure));
        return false;
    }
    if (written.pages != pages) {
        const auto count = [](size_t n) {
            return n == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(n);
        };
        why = QStringLiteral("it reads as %1 where the original has %2").arg(count(written.pages), count(pages));
        return false;
    }
    if (written.warnings.empty())
        return true;
    const PdfReading before = ReadPdfBack(original.constData(), static_cast<size_t>(original.size()));
    // Warnings {A} against the original's {A, B} pass; {A, C} fail, naming C.
    for (const std::string& warning : written.warnings) {
        if (before.warnings.count(warning) == 0) {
            why = QStringLiteral("reading it finds what the original has not: %1").arg(QString::fromStdString(warning));
            return false;
        }
    }
    return true;
}

} // namespace vk
