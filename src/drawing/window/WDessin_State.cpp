// The window's own state: the modified mark and its undo rule, the editing time, the print
// area and the drawing size, the alignment reference slots and the script variables.

#include "drawing/WDessin.h"

#include "common/translation/Translation.h"
#include "model/undo/Undo_Data.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes and positions beyond this are refused rather than truncated into an Integer.
constexpr double Plus_Grande_Mesure = 1e15;

} // namespace

// ---- Modified mark

void WDessin::Set_Fichiermodifie(bool modified)
{
    Fl_Fichiermodifie = modified;
    setWindowModified(modified);
}

void WDessin::MarkAsReadFrom(const vk::FileRef& file)
{
    mReadFrom = Empreinte_Fichier::De(file);
    mAsRead = mBaseAsRead = !mReadFrom.chemin.isEmpty();
}

bool WDessin::IsAsItsFile() const
{
    if (!mAsRead)
        return false;
    const vk::FileRef file(mReadFrom.chemin);
    return !Empreinte_Fichier::De(file).chemin.isEmpty() && !mReadFrom.Change_Depuis(file);
}

// Called for every change that is recorded (Empile_Undo) and by the changes
// that take no snapshot (a stored view). Undo and redo set the mark themselves.
void WDessin::Marque_Modification(bool undoable)
{
    // Only the base snapshot on the stack: the state now is the state at the base, which an
    // undo back there must give back. A drawing born unsaved keeps its mark that way. The mark is
    // taken once for a change: a command that marks the drawing before it takes its snapshot
    // (which marks it again) must not give the base the mark it set itself.
    if (Array_UndoData.LastIndex() == 0 && !Fl_Base_Relevee) {
        Fl_ModifieBase = Fl_Fichiermodifie;
        Fl_Base_Relevee = true;
    }
    mAsRead = false;
    ++mChanges;
    // No undo takes back a change without a snapshot: back at the base it is still unsaved.
    if (!undoable) {
        Fl_ModifieBase = true;
        mBaseAsRead = false;
    }
    if (!Fl_Fichiermodifie)
        Set_Fichiermodifie(true);
}

void WDessin::Fichiermodifie_Apres_Undo()
{
    Set_Fichiermodifie(Array_UndoData.LastIndex() == 0 ? Fl_ModifieBase : true);
    mAsRead = Array_UndoData.LastIndex() == 0 && mBaseAsRead;
}

// ---- Editing time

void WDessin::Debut_Temps_Actif(int64_t ticks)
{
    if (!Is_WLibrary)
        Actived_Time = ticks / 60;
}

// The tick count starts with the program, so an activation in its first second gives an
// Actived_Time of 0: that period counts too. -1 means inactive; a library window never counts.
void WDessin::Cumule_Temps_Actif(int64_t ticks)
{
    if (!Is_WLibrary && Actived_Time >= 0)
        Elapsed_Time = static_cast<int64_t>(std::trunc(static_cast<double>(Elapsed_Time)
            + static_cast<double>(ticks) / 60.0 - static_cast<double>(Actived_Time)));
    Actived_Time = -1;
}

QString WDessin::Texte_Temps_Ecoule(int64_t ticks)
{
    Cumule_Temps_Actif(ticks);
    const int64_t hours = Elapsed_Time / 3600;
    const int64_t rest = Elapsed_Time - hours * 3600;
    const int64_t minutes = rest / 60;
    const int64_t seconds = rest - minutes * 60;
    // The window stays active.
    Debut_Temps_Actif(ticks);
    return Translation::dc_ElapsedTime().arg(hours).arg(minutes).arg(seconds);
}

// ---- Print area and drawing size

// The rectangle may have been drawn from any corner. The printed width is one unit more than
// the drawing width, so a rectangle under two units wide or high would make a drawing of size
// 0 or less, by which the one-page print zoom divides: it is refused.
bool WDessin::Set_Print_Area(double x1, double y1, double x2, double y2)
{
    fl_drawingPrintArea = false;
    const double left = std::min(x1, x2);
    const double top = std::min(y1, y2);
    const double width = std::trunc(std::max(x1, x2) - left - 1);
    const double height = std::trunc(std::max(y1, y2) - top - 1);
    const auto mesurable = [](double v) { return std::abs(v) < Plus_Grande_Mesure; };
    if (!(width >= 1 && height >= 1) || !mesurable(left) || !mesurable(top) || !mesurable(width)
        || !mesurable(height)) {
        vk::ui().beep();
        return false;
    }
    Print_dx = static_cast<int64_t>(std::trunc(left));
    Print_dy = static_cast<int64_t>(std::trunc(top));
    Largeur_Dessin_initiale = static_cast<int64_t>(width);
    Hauteur_Dessin_initiale = static_cast<int64_t>(height);
    PageW = width + 1;
    PageW_m = PageW;
    PageH = height + 1;
    PageH_m = PageH;
    nb_pages_H = 1.0;
    nb_pages_V = 1.0;
    return true;
}

bool WDessin::Set_Drawing_Size(int64_t width, int64_t height)
{
    if (width < 1 || height < 1) {
        vk::ui().beep();
        return false;
    }
    Largeur_Dessin_initiale = width;
    Hauteur_Dessin_initiale = height;
    return true;
}

Feuille_Dessin WDessin::Feuille() const
{
    return { Largeur_Dessin_initiale, Hauteur_Dessin_initiale, nb_pages_H, nb_pages_V, fl_onePage, Print_dx,
        Print_dy, PageW, PageH, PageW_m, PageH_m, MySetupString };
}

void WDessin::Remet_Feuille(const Feuille_Dessin& sheet)
{
    if (sheet == Feuille())
        return;
    Largeur_Dessin_initiale = sheet.largeur;
    Hauteur_Dessin_initiale = sheet.hauteur;
    nb_pages_H = sheet.pagesH;
    nb_pages_V = sheet.pagesV;
    fl_onePage = sheet.unePage;
    Print_dx = sheet.printDx;
    Print_dy = sheet.printDy;
    PageW = sheet.pageW;
    PageH = sheet.pageH;
    PageW_m = sheet.pageWm;
    PageH_m = sheet.pageHm;
    MySetupString = sheet.setup;
    WP_Coef_Zoom = -1;
    UpDate_Dim_Dessin();
}

void WDessin::Enregistre_Si_Feuille_Changee()
{
    if (Array_UndoData.empty() || Array_UndoData(Array_UndoData.LastIndex())->UD_Feuille == Feuille())
        return;
    Empile_Undo();
}

// ---- Alignment reference slots

void WDessin::Vide_Attir_Points()
{
    for (int64_t slot = 0; slot <= 2; ++slot) {
        Tab_Attir_PointX(slot) = -1.0;
        Tab_Attir_PointY(slot) = -1.0;
        Tab_Attir_PointVide(slot) = true;
    }
}

bool WDessin::Attir_Point_Vide(int64_t slot) const
{
    return Tab_Attir_PointVide(slot);
}

void WDessin::Stocke_Attir_Point(double x, double y)
{
    for (int64_t slot = 0; slot <= 2; ++slot)
        if (!Tab_Attir_PointVide(slot) && Tab_Attir_PointX(slot) == x && Tab_Attir_PointY(slot) == y)
            return;
    Tab_Attir_PointX.Remove(0);
    Tab_Attir_PointY.Remove(0);
    Tab_Attir_PointVide.Remove(0);
    Tab_Attir_PointX.Append(x);
    Tab_Attir_PointY.Append(y);
    Tab_Attir_PointVide.Append(false);
}

int64_t WDessin::Aligne_Sur_Attir_Points(double& x, double& y) const
{
    int64_t slotX = 3;
    int64_t slotY = 3;
    for (int64_t slot = 0; slot <= 2; ++slot) {
        if (Tab_Attir_PointVide(slot))
            continue;
        const double dx = x - Tab_Attir_PointX(slot);
        if (dx * dx < AccrocheCarre) {
            x = Tab_Attir_PointX(slot);
            slotX = slot;
        }
        const double dy = y - Tab_Attir_PointY(slot);
        if (dy * dy < AccrocheCarre) {
            y = Tab_Attir_PointY(slot);
            slotY = slot;
        }
    }
    if (slotX == 3 && slotY == 3)
        return 0;
    return 600 + 10 * slotX + slotY;
}

// ---- Script variables

void WDessin::Init_GlobalScript()
{
    for (double* variable : { &GlobalScript1, &GlobalScript2, &GlobalScript3, &GlobalScript4, &GlobalScript5,
             &GlobalScript6, &GlobalScript7, &GlobalScript8, &GlobalScript9, &GlobalScript10 })
        *variable = -1000.0;
}
