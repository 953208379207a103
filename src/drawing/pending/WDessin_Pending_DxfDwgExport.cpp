// PENDING (DXF and DWG export): the stand-in body of the drawing-window member that the DXF and
// DWG export will provide: the DWG export through the converter program. It refuses with a plain
// "not available yet", so nothing is written; the DXF and DWG export replace this file.

#include "drawing/WDessin.h"

#include "platform/base/Exceptions.h"

// PENDING: the DWG export through the converter program. Without it nothing is written.
bool WDessin::DoSaveasDWGfile(bool)
{
    throw vk::NotAvailableException(QStringLiteral("Exporting DWG files is not available yet."));
}
