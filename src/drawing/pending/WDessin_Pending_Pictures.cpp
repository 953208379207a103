// Bodies of window operations that the picture object calls and whose own code comes with the
// picture import and PDF page handling.

#include "drawing/WDessin.h"

#include "platform/base/Exceptions.h"
#include "platform/graphics/Picture.h"

// PENDING: rendering a page of the annotated PDF document (pdfGbl) at Coef_Zoom comes with the
// picture import and PDF pages. Until then no window is in annotation mode and holds pages, so
// nothing reaches this body; should something do so, the page keeps its picture and the
// drawing's handler reports the error once for that scale.
std::shared_ptr<vk::Picture> WDessin::renderPDFPage(int64_t)
{
    throw vk::NotAvailableException(
        QStringLiteral("Showing the pages of PDF documents is not available yet."));
}
