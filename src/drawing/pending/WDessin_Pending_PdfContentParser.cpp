// PENDING (PDF page-content parser): the stand-in body of the drawing-window member that the PDF
// page-content parser will provide: turning the content of PDF pages into drawing objects. Until
// it is built the command refuses with a plain "not available yet"; the parser replaces this
// file.

#include "drawing/WDessin.h"

#include "common/Module1_NotAvailable.h"

// PENDING: the PDF content parser; until it is built the command reports that it is missing.
int64_t WDessin::ImportPDFtoEdit(const vk::FileRef&)
{
    Module1::Non_Disponible(QStringLiteral("Importing the content of PDF files"));
}
