// PENDING: stand-in bodies of drawing-window members that the application's menu commands call
// and whose own subsystems are not built yet: preparing a new drawing (file save and open),
// reading a drawing file, the DWG export, the PDF imports, object creation, layer order and
// selection. Each body does the least the
// commands need and records its call in WDessin_Pending::Journal; the subsystems that own these
// members replace the bodies.

#include "drawing/WDessin.h"

#include "drawing/WDessin_Pending_AppCommands.h"
#include "platform/Exceptions.h"


namespace {

void note(const QString& call)
{
    WDessin_Pending::Journal << call;
}

} // namespace

// PENDING: the page size, off-screen picture, first layout and workbook page numbering come
// with the drawing-file subsystem; this records the kind and the zoom of a new drawing only.
void WDessin::Init_Dessin(bool plan)
{
    note(QStringLiteral("Init_Dessin"));
    Fl_Plan = plan;
    Coef_Zoom = 1.0;
}

// PENDING: the drawing-file reader. Without it nothing is read and the read fails.
bool WDessin::Open_File(const vk::FileRef& file, bool)
{
    note(QStringLiteral("Open_File"));
    MyFile = file;
    return WDessin_Pending::Sur_Open_File ? WDessin_Pending::Sur_Open_File(*this, file) : false;
}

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

// PENDING: object creation makes an Objet_Rect on the active layer; this records its values.
void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString&, bool filled, int64_t lineOpacity,
    int64_t fillOpacity)
{
    note(QStringLiteral("Add_Rect"));
    WDessin_Pending::Objet_Cree objet;
    objet.Genre = QStringLiteral("Rect");
    objet.X1 = x1;
    objet.Y1 = y1;
    objet.X2 = x2;
    objet.Y2 = y2;
    objet.Epaisseur = width;
    objet.Couleur = lineColour;
    objet.Couleur_Hex = lineHex;
    objet.Couleur_Fond = fillColour;
    objet.Rempli = filled;
    objet.Opacite = lineOpacity;
    objet.Opacite_Fond = fillOpacity;
    WDessin_Pending::Objets_Crees.push_back(objet);
}

// PENDING: object creation makes an Objet_Line on the active layer; this records its values.
void WDessin::Add_Line(double x1, double y1, double x2, double y2, double width, int64_t colour,
    const QString& colourHex, bool selected, bool arrowStart, bool arrowEnd, int64_t opacity)
{
    note(QStringLiteral("Add_Line"));
    WDessin_Pending::Objet_Cree objet;
    objet.Genre = QStringLiteral("Line");
    objet.X1 = x1;
    objet.Y1 = y1;
    objet.X2 = x2;
    objet.Y2 = y2;
    objet.Epaisseur = width;
    objet.Couleur = colour;
    objet.Couleur_Hex = colourHex;
    objet.Selectionne = selected;
    objet.Fleche_Debut = arrowStart;
    objet.Fleche_Fin = arrowEnd;
    objet.Opacite = opacity;
    WDessin_Pending::Objets_Crees.push_back(objet);
}

// PENDING: layer order of the object list (groups and layers).
void WDessin::Ordonne_Liste()
{
    note(QStringLiteral("Ordonne_Liste"));
}

// PENDING: emptying the selection (object list and selection).
void WDessin::Deselect_All(bool)
{
    note(QStringLiteral("Deselect_All"));
    NbSelected = 0;
}

// PENDING: selection by the criteria of the select-special window; it closes the window.
void WDessin::DoSelectSpecial()
{
    note(QStringLiteral("DoSelectSpecial"));
    Fl_SelectSpecial = false;
}
