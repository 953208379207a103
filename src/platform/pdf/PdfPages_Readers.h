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
#include <vector>

namespace vk {

// Both readers work on mBytes, which they do not copy: it must outlive them.
struct PdfPages::Readers {
    QPDF structure;
    std::vector<QPDFPageObjectHelper> pages;
    QBuffer device;
    QPdfDocument pictures;
    // The characters of the embedded font programs read so far, by the program's stream: a
    // program is read once for all the pages and fonts that use it.
    std::map<QPDFObjGen, std::shared_ptr<const GlyphCharacters>> fontPrograms;
    // Whether each page asked for so far can be drawn within the bounds (PdfStreamData.h): a
    // page is checked once for all the zooms it is drawn at.
    std::map<int, bool> drawable;
};

} // namespace vk
