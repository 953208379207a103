// PENDING: the stand-in body of File > Export as PDF, whose own code comes with the PDF pages and
// printing. It does nothing but tell the stand-ins' witness that it ran (common/StandIns.h) and,
// without a witness, answers false: the item counts as not handled.

#include "drawing/WDessin.h"

#include "common/StandIns.h"

namespace {

bool pending(const QString& handler)
{
    return StandIns::handlerRan(handler);
}

} // namespace

// PENDING: writing the annotated PDF with the drawing over the original pages.
bool WDessin::_FileExportPDF_Action()
{
    return pending(QStringLiteral("_FileExportPDF_Action"));
}
