// PENDING: stand-in bodies of drawing-window members that the application's menu commands call
// and whose own subsystems are not built yet: the DWG export, the PDF imports, the view's zoom,
// scroll bars, rulers and cursor. Each body does the least the commands need and records its call in
// WDessin_Pending::Journal; the subsystems that own these members replace the bodies.

#include "drawing/WDessin.h"

#include "drawing/WDessin_Pending_AppCommands.h"
#include "model/Objet_Dessin.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

void note(const QString& call)
{
    WDessin_Pending::Journal << call;
}

} // namespace

// PENDING: the DWG export through the converter program. Without it nothing is written.
bool WDessin::DoSaveasDWGfile(bool)
{
    note(QStringLiteral("DoSaveasDWGfile"));
    return WDessin_Pending::Sur_DoSaveasDWGfile ? WDessin_Pending::Sur_DoSaveasDWGfile(*this) : false;
}

// PENDING: the PDF page import; until it is built the command reports the failure.
void WDessin::ImportPDFtoAnnotate(const vk::FileRef& file)
{
    note(QStringLiteral("ImportPDFtoAnnotate"));
    if (!WDessin_Pending::Sur_ImportPDFtoAnnotate)
        throw vk::UnsupportedOperationException(QStringLiteral("PDF pages cannot be imported yet"));
    WDessin_Pending::Sur_ImportPDFtoAnnotate(*this, file);
}

// PENDING: the PDF content parser; until it is built the command reports the failure.
int64_t WDessin::ImportPDFtoEdit(const vk::FileRef& file)
{
    note(QStringLiteral("ImportPDFtoEdit"));
    if (!WDessin_Pending::Sur_ImportPDFtoEdit)
        throw vk::UnsupportedOperationException(QStringLiteral("PDF content cannot be imported yet"));
    return WDessin_Pending::Sur_ImportPDFtoEdit(*this, file);
}

// PENDING: the scene rendering's view updates.
void WDessin::UpdatePrefGeneral()
{
    note(QStringLiteral("UpdatePrefGeneral"));
}

void WDessin::UpDate_Ruler()
{
    note(QStringLiteral("UpDate_Ruler"));
}

void WDessin::UpDate_Dim_Dessin()
{
    note(QStringLiteral("UpDate_Dim_Dessin"));
}

void WDessin::Update_Mouse_Cursor()
{
    note(QStringLiteral("Update_Mouse_Cursor"));
}

// PENDING: the view's sizes, scroll bars and redraw; the zoom factor itself is kept in range.
void WDessin::UpDate_Coef_Zoom(double factor, double, double)
{
    note(QStringLiteral("UpDate_Coef_Zoom"));
    Coef_Zoom = std::clamp(Coef_Zoom * factor, 0.0001, 1000.0);
}
