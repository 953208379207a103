#pragma once

// The PDF document of a drawing window: the pages of a PDF file read into memory (vk::PdfPages),
// with the program's answer to the problems met while reading them.
//
// Each problem shows a caution box: for an error "An error occurred while processing your PDF
// code.", with "Continue" and Cancel; for a warning "A warning occurred while processing your PDF
// code.", with "Ignore warnings" as well, after which this document shows no more warnings.
// Cancel stops what the document was doing (the answer -1); everything else goes on (0). Each
// import makes a document of its own, so the next one shows warnings again.

#include "platform/pdf/PdfPages.h"

class MyDynaPDFMBS : public vk::PdfPages {
public:
    bool IgnoreWarnings = false;

    int Error(int64_t code, const QString& message, int64_t type) override;
};
