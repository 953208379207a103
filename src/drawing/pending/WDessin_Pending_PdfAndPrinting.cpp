// PENDING (picture import, PDF pages and printing): stand-in bodies of the drawing-window members
// that the picture import, the PDF pages and printing will provide. Nothing is imported, shown,
// written or printed: the imports and the page rendering refuse with a plain "not available yet";
// printing, page setup and the PDF export tell the stand-ins' witness that they ran
// (common/StandIns.h) and, without one, printing and page setup report that they are not
// available yet and the PDF export counts as not handled. The picture import, PDF pages and
// printing replace this file.

#include "drawing/WDessin.h"

#include "common/Module1_NotAvailable.h"
#include "common/StandIns.h"
#include "platform/graphics/Picture.h"

// PENDING: rendering a page of the annotated PDF document (pdfGbl) at Coef_Zoom. Until then no
// window is in annotation mode and holds pages, so nothing reaches this body; should something do
// so, the page keeps its picture and the drawing's handler reports the error once for that scale.
std::shared_ptr<vk::Picture> WDessin::renderPDFPage(int64_t)
{
    Module1::Non_Disponible(QStringLiteral("Showing the pages of PDF documents"));
}

// PENDING: turning a vector picture into drawing objects.
void WDessin::ImportPicture(const std::shared_ptr<vk::Picture>&)
{
    Module1::Non_Disponible(QStringLiteral("Importing vector pictures"));
}

// PENDING: the PDF page import; until it is built the command reports that it is missing.
void WDessin::ImportPDFtoAnnotate(const vk::FileRef&)
{
    Module1::Non_Disponible(QStringLiteral("Importing PDF pages"));
}

// PENDING: writing the annotated PDF with the drawing over the original pages.
bool WDessin::_FileExportPDF_Action()
{
    return StandIns::handlerRan(QStringLiteral("_FileExportPDF_Action"));
}

void WDessin::Do_FImp()
{
    StandIns::commandRan(QStringLiteral("Do_FImp"));
}

// PENDING: prints the drawing.
void WDessin::Imprime_Dessin()
{
    StandIns::commandRan(QStringLiteral("Imprime_Dessin"));
}
