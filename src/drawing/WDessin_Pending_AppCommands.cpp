// PENDING: stand-in bodies of drawing-window members that the application's menu commands call
// and whose own subsystems are not built yet: preparing a new drawing (file save and open),
// reading a drawing file, the DWG export, the PDF imports, object creation, layer order,
// selection, the view's zoom, scroll bars, rulers and cursor. Each body does the least the
// commands need; one that would read, write or make something the user expects to see refuses
// with a plain "not available yet" instead. The subsystems that own these members replace the
// bodies.

#include "drawing/WDessin.h"

#include "platform/Exceptions.h"

#include <algorithm>

// PENDING: the page size, off-screen picture, first layout and workbook page numbering come
// with the drawing-file subsystem; this records the kind and the zoom of a new drawing only.
void WDessin::Init_Dessin(bool plan)
{
    Fl_Plan = plan;
    Coef_Zoom = 1.0;
}

// PENDING: the drawing-file reader. Without it nothing is read: the window stays empty and
// bound to no file.
bool WDessin::Open_File(const vk::FileRef&, bool)
{
    throw vk::NotAvailableException(QStringLiteral("Reading drawing files is not available yet."));
}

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

// PENDING: object creation makes an Objet_Rect or an Objet_Line on the active layer; until it
// is built nothing is made and the caller learns it.
void WDessin::Add_Rect(double, double, double, double, double, int64_t, const QString&, int64_t,
    const QString&, bool, int64_t, int64_t)
{
    throw vk::NotAvailableException(QStringLiteral("Creating objects is not available yet."));
}

void WDessin::Add_Line(
    double, double, double, double, double, int64_t, const QString&, bool, bool, bool, int64_t)
{
    throw vk::NotAvailableException(QStringLiteral("Creating objects is not available yet."));
}

// PENDING: layer order of the object list (groups and layers).
void WDessin::Ordonne_Liste() { }

// PENDING: emptying the selection (object list and selection).
void WDessin::Deselect_All(bool)
{
    NbSelected = 0;
}

// PENDING: selection by the criteria of the select-special window; it closes the window.
void WDessin::DoSelectSpecial()
{
    Fl_SelectSpecial = false;
}

// PENDING: the scene rendering's view updates.
void WDessin::UpdatePrefGeneral() { }

void WDessin::UpDate_Ruler() { }

void WDessin::UpDate_Dim_Dessin() { }

void WDessin::Update_Mouse_Cursor() { }

// PENDING: the view's sizes, scroll bars and redraw; the zoom factor itself is kept in range.
void WDessin::UpDate_Coef_Zoom(double factor, double, double)
{
    Coef_Zoom = std::clamp(Coef_Zoom * factor, 0.0001, 1000.0);
}
