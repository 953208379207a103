// PENDING: stand-in bodies of drawing-window members that the application's menu commands call
// and whose own subsystems are not built yet: the DWG export, the PDF imports, the view's zoom,
// scroll bars, rulers and cursor. Each body does the least the commands need; one that would
// read, write or make something the user expects to see refuses with a plain "not available yet"
// instead. The subsystems that own these members replace the bodies.

#include "drawing/WDessin.h"

#include "platform/base/Exceptions.h"

#include "drawing/pending/WDessin_Pending_ForRecordsAndUndo.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Rect.h"

// PENDING: the DWG export through the converter program. Without it nothing is written.
bool WDessin::DoSaveasDWGfile(bool)
{
    throw vk::NotAvailableException(QStringLiteral("Exporting DWG files is not available yet."));
}

// PENDING: the PDF page import; until it is built the command reports that it is missing.
void WDessin::ImportPDFtoAnnotate(const vk::FileRef&)
{
    throw vk::NotAvailableException(QStringLiteral("Importing PDF pages is not available yet."));
}

// PENDING: the PDF content parser; until it is built the command reports that it is missing.
int64_t WDessin::ImportPDFtoEdit(const vk::FileRef&)
{
    throw vk::NotAvailableException(
        QStringLiteral("Importing the content of PDF files is not available yet."));
}
