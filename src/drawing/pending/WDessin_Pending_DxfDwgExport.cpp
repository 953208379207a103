// PENDING (DXF and DWG export): the stand-in body of the drawing-window member that the DXF and
// DWG export will provide: the DWG export through the converter program. It refuses with a plain
// "not available yet", so nothing is written; the DXF and DWG export replace this file.

#include "drawing/WDessin.h"

#include "common/Module1_NotAvailable.h"

// PENDING: the DWG export through the converter program. Without it nothing is written.
bool WDessin::DoSaveasDWGfile(bool)
{
    Module1::Non_Disponible(QStringLiteral("Exporting DWG files"));
}
