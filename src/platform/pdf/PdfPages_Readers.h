#pragma once

// The readers behind PdfPages, shared by its source files only (they include libqpdf).

#include "platform/pdf/PdfPages.h"

#include <QBuffer>
#include <QPdfDocument>

// Declares that this code uses std::shared_ptr and never libqpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <vector>

namespace vk {

// Both readers work on mBytes, which they do not copy: it must outlive them.
struct PdfPages::Readers {
    QPDF structure;
    std::vector<QPDFPageObjectHelper> pages;
    QBuffer device;
    QPdfDocument pictures;
};

} // namespace vk
