/*
 * Parses the written bytes afresh, flattens the page tree and searches the end pages' resources,
 * with a libqpdf exception ending as a plain false.
 */
#include "AnnotatedPdfCheck.h"

#include "platform/pdf/PdfPageWalk.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <exception>
#include <string>
#include <vector>

namespace vkfuzz {

namespace {

bool namesTheDrawing(QPDFPageObjectHelper& page)
{
    QPDFObjectHandle xobjects = page.getObjectHandle().getKey("/Resources").getKey("/XObject");
    if (!xobjects.isDictionary())
        return false;
    for (const std::string& key : xobjects.getKeys()) {
        // A match at position 0 only: "/VkDrawing2" counts, "/OldVkDrawing" does not.
        if (key.rfind("/VkDrawing", 0) == 0)
            return true;
    }
    return false;
}

} // namespace

bool PagesNameTheDrawing(const QByteArray& written, size_t pages)
{
    try {
        QPDF reader;
        reader.setSuppressWarnings(true);
        // QPDF reads from this buffer without copying it, so `written` must outlive `reader`.
        reader.processMemoryFile("written", written.constData(), static_cast<size_t>(written.size()));
        vk::MendKidsOfAnotherGeneration(reader);
        std::vector<QPDFPageObjectHelper> read = QPDFPageDocumentHelper(reader).getAllPages();
        // The size test runs first, so with `pages` at least 1 front() and back() never meet an
        // empty list.
        return read.size() == pages && namesTheDrawing(read.front()) && namesTheDrawing(read.back());
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vkfuzz
