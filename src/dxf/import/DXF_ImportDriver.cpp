// The order of a whole DXF import: a hidden drawing window, the extents and the options, the
// reading of the file, its external references read into the same drawing, the finishing step,
// the polygons rid of repeated points, the active layer, and the drawing shown with empty undo
// stacks, marked as changed, zoomed out to show it whole when it is larger than its window. Once
// shown, the drawing loses the objects that the finishing step found outside the page, as its
// first undoable change: Edit > Undo brings them all back, on their layers and where they lay,
// and Redo takes them out again. The import ends with one message.
//
// What the user does not get is a drawing that is not what the file holds: a file that cannot be
// read is reported and its window goes; the options window's Cancel, and a reading stopped with
// Escape, leave no window and nothing half imported. After an error of the import itself
// (reported already), the drawing is shown as far as it was read, never left hidden.

#include "common/Module1_FileDialogs.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DXF_Import.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_Lookups.h"

#include "common/AppServices.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Ui.h"

#include <QCursor>
#include <QFileInfo>
#include <QScopeGuard>

#include <cmath>
#include <utility>
#include <vector>

namespace DXF_Module {

namespace {

// The clipboard's DXF text comes in a temporary file of a unique name.
bool Fichier_Presse_Papiers(const vk::FileRef& file)
{
    return file.Name().startsWith(QLatin1String("TempClipBoardFile"));
}

// The drawing's name: the file's without ".dxf"; the clipboard's DXF text gives the drawing the
// name of that file's kind.
QString Nom_Dessin(const vk::FileRef& file)
{
    QString name = file.Name();
    if (Fichier_Presse_Papiers(file))
        return QStringLiteral("TempClipBoardFile");
    if (name.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// The file of an external reference stored as `path` (parts separated by "\"), looked for from
// the folder of the opened drawing; asked for when it is not there or is no regular file. Nil when
// the user gives none.
vk::FileRef Fichier_Reference(const QString& path, const vk::FileRef& opened)
{
    const vk::FileRef folder = opened.Parent();
    const QStringList parts = path.split(QLatin1Char('\\'));
    vk::FileRef found;
    if (parts.size() > 1) {
        found = folder;
        for (const QString& part : parts) {
            if (!found.Exists())
                break;
            if (part == QLatin1String(".."))
                found = found.Parent();
            else if (part != QLatin1String("."))
                found = found.Child(part);
        }
        if (!found.Exists())
            found = folder.Child(parts.last());
    } else {
        found = folder.Child(path);
    }
    // Only a regular file: a name that leads to a device or a pipe (..\..\dev\zero) would have
    // the converter read for ever.
    if (found.isValid() && QFileInfo(found.NativePath()).isFile())
        return found;
    Module1::Fl_PaletteFocus = false;
    const QString chosen = Module1::Choisit_Fichier(Translation::dc_Open() + QLatin1Char(' ') + path,
        { vk::FileFilter { QStringLiteral("DWG"), { QStringLiteral("dwg") } } }, folder);
    Module1::Fl_PaletteFocus = true;
    return chosen.isEmpty() ? vk::FileRef() : vk::FileRef(chosen);
}

void Lit_References(const vk::FileRef& opened)
{
    WDessin& drawing = *Module1::Dernier_Dessin;
    const double scale = DXF_Scale;
    // References that a reference's file adds to the list are not read.
    const vk::Array<std::shared_ptr<X_Ref>> references = DXF_XRefs.Clone();
    for (int64_t j = 0; j <= references.LastIndex() && !Fl_DXF_Cancelled; ++j) {
        const X_Ref& reference = *references(j);
        const vk::FileRef file = Fichier_Reference(reference.PathName, opened);
        if (!file.isValid())
            continue;
        DXF_File = Do_Open_DWg_File(file);
        if (!DXF_File.isValid())
            continue;
        DXF_Scale
            = reference.xscale != 0 && std::isfinite(reference.xscale) ? scale / reference.xscale : scale;
        const int64_t before = drawing.Dim_Liste;
        Fl_DXF_InXRef = true;
        DXF_XRefName = reference.Name;
        Read_DXF_File();
        DXF_Note_Converter_Omissions();
        Forget_Converted_DXF();
        if (reference.dx != 0 || reference.dy != 0)
            for (int64_t i = before + 1; i <= drawing.Dim_Liste; ++i)
                drawing.Liste_Objet(i)->Deplace(reference.dx, -reference.dy);
    }
    DXF_Scale = scale;
}

// The layer the user goes on drawing on: what is drawn next must reach paper, so the active layer
// is one that is printed, never one kept off paper (the definition points of dimensions, a layer
// the file does not plot). The file's current layer ($CLAYER) when it is printed and shown; else
// the first printed layer from 1 on that is active, then the first that is shown (layer 0, the
// format's own, after them); else the current layer, or layer 0, or the first printed layer,
// made shown; and when no layer of the drawing is printed, a new empty layer for the user's work.
void Choisit_Calque_Actif(WDessin& drawing)
{
    const int64_t last = drawing.Tab_Layers.LastIndex();
    const auto printed = [&](int64_t i) { return !drawing.Tab_Layers(i)->Hors_Papier(drawing.Fl_Plan); };
    // The first printed layer from 1 on that is `wanted`, then layer 0 when `zeroToo`.
    const auto first = [&](auto&& wanted, bool zeroToo) -> int64_t {
        for (int64_t i = 1; i <= last; ++i)
            if (printed(i) && wanted(*drawing.Tab_Layers(i)))
                return i;
        return zeroToo && last >= 0 && printed(0) && wanted(*drawing.Tab_Layers(0)) ? 0 : -1;
    };
    int64_t current = -1;
    if (!DXF_CurrentLayer.isEmpty())
        for (int64_t i = 0; i <= last && current < 0; ++i)
            if (drawing.Tab_Layers(i)->NameLayer.compare(DXF_CurrentLayer, Qt::CaseInsensitive) == 0)
                current = i;
    int64_t chosen
        = current >= 0 && printed(current) && drawing.Tab_Layers(current)->Fl_Visible ? current : -1;
    if (chosen < 0)
        chosen = first([](const Layer& layer) { return layer.Fl_Actif; }, false);
    if (chosen < 0)
        chosen = first([](const Layer& layer) { return layer.Fl_Visible; }, true);
    if (chosen < 0 && current >= 0 && printed(current))
        chosen = current;
    if (chosen < 0 && last >= 0 && printed(0))
        chosen = 0;
    if (chosen < 0)
        chosen = first([](const Layer&) { return true; }, false);
    if (chosen < 0) {
        drawing.New_Layer(true, true);
        chosen = drawing.Tab_Layers.LastIndex();
    }
    for (int64_t i = 0; i <= drawing.Tab_Layers.LastIndex(); ++i)
        drawing.Tab_Layers(i)->Fl_Actif = i == chosen;
    drawing.Tab_Layers(chosen)->Fl_Visible = true;
    drawing.Actif_Layer = chosen;
}

// Whether the whole drawing shows in the window's canvas at its zoom, as View > Zoom drawing
// frames it (a point of margin each side).
bool Tient_Dans_La_Vue(const WDessin& drawing)
{
    if (drawing.Canvas1 == nullptr)
        return true;
    const double zoom = drawing.Coef_Zoom;
    return (static_cast<double>(drawing.Largeur_Dessin_initiale) + 2) * zoom <= drawing.Canvas1->width()
        && (static_cast<double>(drawing.Hauteur_Dessin_initiale) + 2) * zoom <= drawing.Canvas1->height();
}

// What the readers kept of a file that the import gives up.
void Oublie_Lecture()
{
    if (DXFReading::Existe())
        DXFReading::Instance().Close();
    Empty_DXF_Lists();
    DXF_Take_Problems();
    DXF_OutsidePage.clear();
    DXF_LayersDeleted = 0;
}

void Montre(WDessin& drawing)
{
    drawing.Reset_UndoData();
    drawing.Set_Fichiermodifie(true);
    drawing.WP_Coef_Zoom = -1;
    drawing.UpdateWPictAndRedraw();
    Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
    Module1::Montre_Fenetre_Dessin(drawing);
    // The title names the layer the import made active, as a drawing's own file does.
    drawing.Titre_Calque_Actif();
    // The rulers were drawn when the window was made, before the file gave its unit and scale
    // (with the rulers off, this keeps them off); so were the mouse-position window's unit and
    // the arrow-key step.
    drawing.UpDate_Ruler();
    drawing.Affiche_Unite_MousePosition();
    drawing.Affiche_Pas_Fleches();
    // A drawing larger than its window (a plan read at 1:1 is metres of paper) opens zoomed out
    // to show it whole, rather than at 100 % on an empty corner of it. This comes before the
    // first undoable change, so that undoing that change keeps the view.
    if (!Tient_Dans_La_Vue(drawing))
        drawing.DoZoomDrawing();
    // So was the arrow keys' step field: it shows the same step at the scale typed.
    drawing.Affiche_Pas_Fleches();
    // The layers window was last filled before the import chose the active layer.
    WDessin::Met_A_Jour_Fenetre_Calques();
    drawing.setFocus();
    // The hatches are weighed at the zoom shown, on the objects that stay.
    const int64_t removed = DXF_Remove_Outside_Page(drawing);
    DXF_Closing_Message(removed, DXF_Solid_Hatches(drawing));
}

} // namespace

int64_t DXF_Remove_Outside_Page(WDessin& drawing)
{
    std::vector<std::shared_ptr<Objet_Dessin>> outside;
    std::swap(outside, DXF_OutsidePage);
    if (outside.empty())
        return 0;
    for (const std::shared_ptr<Objet_Dessin>& object : outside)
        object->isSelected = true;
    drawing.Update_SelectedListe();
    const int64_t before = drawing.Dim_Liste;
    drawing.Liste_Clear(true);
    return before - drawing.Dim_Liste;
}

void Finish_DXF_Import(WDessin& drawing)
{
    End_Read_DXF_File();
    // The lists of points are the kinds of these type codes, which no other kind answers.
    for (int64_t i = drawing.Dim_Liste; i >= 1; --i) {
        Objet_Dessin& object = *drawing.Liste_Objet(i);
        const int64_t kind = object.Return_type();
        if (kind == Code_Objet::Polygon || kind == Code_Objet::Spline || kind == Code_Objet::Bezier)
            static_cast<Objet_BasePolygon&>(object).Test_Points();
    }
    Choisit_Calque_Actif(drawing);
    Montre(drawing);
    // Read whole: until the user changes it, the file keeps all of it.
    drawing.MarkAsReadFrom(drawing.Fichier_Importe);
}

void Do_Open_DXF_File(const vk::FileRef& opened)
{
    // The import may stop on a message or a file dialog in its middle (a reference that cannot be
    // found or read) while the new window holds half a drawing: no timer saves, records or
    // redraws it so.
    const vk::CommandHold halfRead;
    // The file's current layer serves this import only, however it ends.
    DXF_CurrentLayer.clear();
    const auto forgetCurrentLayer = qScopeGuard([] { DXF_CurrentLayer.clear(); });
    const vk::Ref<WDessin> previous = Module1::Dessin_Courant;
    vk::Ref<WDessin> window;
    try {
        window = application::NewDrawing(false, true);
        if (!window)
            return;
        Module1::Dernier_Dessin = window;
        WDessin& drawing = *window;
        drawing.WName = Nom_Dessin(DXF_File);
        // The user's file; the clipboard's temporary one is no place to save to.
        if (!Fichier_Presse_Papiers(opened))
            drawing.Fichier_Importe = opened;
        drawing.setWindowTitle(drawing.WName);
        if (MWindows* entry = MWindows::Entree(drawing))
            entry->setText(drawing.WName);

        Fl_DXF_InXRef = false;
        Fl_DXF_Cancelled = false;
        DXF_Take_Problems();
        DXF_OutsidePage.clear();
        DXF_LayersDeleted = 0;
        if (!Pre_Read_DXF_File()) {
            // Cancelled in the options window: nothing to tell.
            if (!Fl_DXF_Cancelled) {
                const vk::IOException failure(
                    QStringLiteral("The file \"%1\" could not be read.").arg(DXF_File.NativePath()));
                vk::reportError(&failure, QStringLiteral("DXF_Module:Do_Open_DXF_File"));
            }
            if (Fl_DXF_FromDWG)
                Forget_Converted_DXF();
            Module1::Dernier_Dessin = previous;
            Module1::Abandonne_Fenetre_Dessin(window, previous);
            // The Cancel served this import alone: a reading that follows reads.
            Fl_DXF_Cancelled = false;
            return;
        }
        Read_DXF_File();
        if (Fl_DXF_FromDWG) {
            DXF_Note_Converter_Omissions();
            Forget_Converted_DXF();
        }
        if (Fl_DXF_ReadXRefs && !Fl_DXF_Cancelled)
            Lit_References(opened);
        if (Fl_DXF_Cancelled) {
            Oublie_Lecture();
            Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
            Module1::Dernier_Dessin = previous;
            Module1::Abandonne_Fenetre_Dessin(window, previous);
            return;
        }
        Finish_DXF_Import(drawing);
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("DXF_Module:Do_Open_DXF_File"));
        if (DXFReading::Existe())
            DXFReading::Instance().Close();
        if (window && !window->isVisible())
            Montre(*window);
    }
}

} // namespace DXF_Module
