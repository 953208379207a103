#pragma once

// The readers behind PdfPages, shared by its source files only (they include libqpdf).

#include "platform/pdf/PdfFontPrograms.h"
#include "platform/pdf/PdfPages.h"

#include <QBuffer>
#include <QPdfDocument>

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vk {

// Both readers work on mBytes, which they do not copy: it must outlive them.
struct PdfPages::Readers {
    QPDF structure;
    std::vector<QPDFPageObjectHelper> pages;
    // QtPdf's document, once LoadPictures has given it the file.
    struct Pictures {
        QBuffer device;
        QPdfDocument document;
    };
    std::unique_ptr<Pictures> pictures;
    // The characters of the embedded font programs read so far, by the program's stream: a
    // program is read once for all the pages and fonts that use it.
    std::map<QPDFObjGen, std::shared_ptr<const GlyphCharacters>> fontPrograms;
    // Why each page cannot be drawn within the bounds (PdfStreamData.h), empty for a page that
    // can: found by LoadPictures for all the zooms a page is drawn at, and told through Error
    // the first time its page is asked for.
    std::vector<QString> tooLarge;
    std::set<int> told;
};

} // namespace vk
