// PENDING: stand-in bodies of drawing-window members that the application's menu commands call
// and whose own subsystems are not built yet: preparing a new drawing (file save and open),
// reading a drawing file, the DWG export, the PDF imports, object creation, layer order,
// selection, the view's zoom, scroll bars, rulers and cursor. Each body does the least the
// commands need and records its call in WDessin_Pending::Journal; the subsystems that own these
// members replace the bodies.

#include "drawing/WDessin.h"

#include "drawing/WDessin_Pending_AppCommands.h"
#include "drawing/WDessin_Pending_ForRecordsAndUndo.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Objet_Dessin_Clone.h"
#include "model/Objet_Line.h"
#include "model/Objet_Rect.h"
#include "platform/Exceptions.h"

#include <algorithm>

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

// PENDING: object creation makes an Objet_Rect on the active layer; this records its values
// and appends a plain one.
void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double width, int64_t lineColour,
    const QString& lineHex, int64_t fillColour, const QString& fillHex, bool filled, int64_t lineOpacity,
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
    auto rect = std::dynamic_pointer_cast<Objet_Rect>(Nouvel_Objet_De_Type(Code_Objet::Rect).shared());
    rect->LPointsX.ResizeTo(1);
    rect->LPointsY.ResizeTo(1);
    rect->LPointsX(0) = x1;
    rect->LPointsY(0) = y1;
    rect->LPointsX(1) = x2;
    rect->LPointsY(1) = y2;
    rect->Ep_Trait = width;
    rect->CLine = lineColour;
    rect->hexColorLine = lineHex;
    rect->CFond = fillColour;
    rect->hexColorBack = fillHex;
    rect->isRempli = filled;
    rect->TrLine = lineOpacity;
    rect->TrFond = fillOpacity;
    WDessin_Pending::Ajoute_Objet_Cree(*this, rect, false);
}

// PENDING: object creation makes an Objet_Line on the active layer; this records its values
// and appends a plain one.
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
    auto line = std::dynamic_pointer_cast<Objet_Line>(Nouvel_Objet_De_Type(Code_Objet::Line).shared());
    line->LPointsX.ResizeTo(1);
    line->LPointsY.ResizeTo(1);
    line->LPointsX(0) = x1;
    line->LPointsY(0) = y1;
    line->LPointsX(1) = x2;
    line->LPointsY(1) = y2;
    line->Ep_Trait = width;
    line->CLine = colour;
    line->hexColorLine = colourHex;
    line->TrLine = opacity;
    WDessin_Pending::Ajoute_Objet_Cree(*this, line, selected);
}

// PENDING: layer order of the object list (groups and layers); one pass by layer, the order
// within a layer kept.
void WDessin::Ordonne_Liste()
{
    note(QStringLiteral("Ordonne_Liste"));
    if (Liste_Objet.empty())
        return;
    vk::Array<std::shared_ptr<Objet_Dessin>> ordered;
    ordered.Append(Liste_Objet(0));
    for (int64_t k = 0; k <= Tab_Layers.LastIndex(); ++k) {
        Tab_Layers(k)->first_object = ordered.Count();
        for (int64_t i = 1; i <= Dim_Liste; ++i)
            if (Liste_Objet(i)->Num_Layer == k)
                ordered.Append(Liste_Objet(i));
        Tab_Layers(k)->nombre_object = ordered.Count() - Tab_Layers(k)->first_object;
    }
    if (ordered.LastIndex() == Dim_Liste)
        Liste_Objet = ordered;
}

// PENDING: emptying the selection (object list and selection); this clears the flags and the
// list only.
void WDessin::Deselect_All(bool)
{
    note(QStringLiteral("Deselect_All"));
    for (int64_t i = 1; i <= NbSelected && i <= Liste_Selected.LastIndex(); ++i)
        if (Liste_Selected(i) >= 0 && Liste_Selected(i) <= Liste_Objet.LastIndex() && Liste_Objet(Liste_Selected(i)))
            Liste_Objet(Liste_Selected(i))->isSelected = false;
    NbSelected = 0;
    Liste_Selected.ResizeTo(0);
}

// PENDING: selection by the criteria of the select-special window; it closes the window.
void WDessin::DoSelectSpecial()
{
    note(QStringLiteral("DoSelectSpecial"));
    Fl_SelectSpecial = false;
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
