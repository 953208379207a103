// PENDING: stand-in bodies of members that scene rendering, zoom and stored views call and whose
// own subsystems are not built yet. Each does the least the callers need and names the topic
// that replaces it. The window's event handlers among them still report to the handler hook
// (WDessin_Pending_Handlers.h) first, as the other stand-in handlers do.

#include "drawing/WDessin.h"

#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "drawing/WDessin_Pending_Handlers.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Undo_Data.h"
#include "palettes/Tools_Palette_Pending.h"
#include "platform/Canvas.h"
#include "platform/ErrorGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/Timer.h"

#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

// PENDING (canvas input and window events): the paint of the drawing surface, reduced to what
// the scene needs: pixel scale, dark mode, the cached picture rebuilt when stale and copied, the
// selection, the snap marks, and the objects' extent for the scroll ranges.
void WDessin::Canvas1_Paint(vk::Canvas*, vk::Graphics& g, const vk::Array<QRect>&)
{
    WDessin_Pending_Handlers::Appel(QStringLiteral("Canvas1_Paint"));
    VK_TRY
    {
        Calcul_hiDPI_scale();
        g.SetAntiAliased(Module1::Fl_AntiAliasing);
        Module1::Fl_DarkMode = w_IsDarkMode();
        if (Module1::Fl_DarkMode != fl_pDarkMode) {
            fl_pDarkMode = Module1::Fl_DarkMode;
            fl_need_update_wPict = true;
        }
        if (!fl_need_update_wPict)
            fl_need_update_wPict = need_update_wPict();
        if (fl_need_update_wPict)
            Dessine_NoSelected();
        if (WPict)
            g.DrawPicture(*WPict, 0, 0, Canvas1->width(), Canvas1->height());
        if (NbSelected > 0)
            Dessine_Selected(g);
        Dessine_Ancrage_and_LongCrossHair(g);
        if (fl_need_update_wPict || Array_UndoData.LastIndex() != p_indexTabUndo) {
            extr_X = 0;
            extr_Y = 0;
            for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
                const Layer& layer = *Tab_Layers(l);
                if (!layer.Fl_Visible)
                    continue;
                for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i) {
                    extr_X = std::max(extr_X, Liste_Objet(i)->Max_x);
                    extr_Y = std::max(extr_Y, Liste_Objet(i)->Max_y);
                }
            }
            extr_X += Canvas1->width() / 4.0;
            extr_Y += Canvas1->height() / 4.0;
            p_indexTabUndo = Array_UndoData.LastIndex();
            UpDate_Dim_Dessin();
        }
    }
    VK_CATCH("WDessin:Canvas1_Paint")
}

// PENDING (canvas input and window events): the scroll bars set the view offsets and redraw.
void WDessin::ScrollBar1_ValueChanged(QScrollBar* control)
{
    WDessin_Pending_Handlers::Appel(QStringLiteral("ScrollBar1_ValueChanged"));
    deltax = -static_cast<double>(control->value());
    if (Fl_DoDessin)
        UpdateWPictAndRedraw();
}

void WDessin::ScrollBar2_ValueChanged(QScrollBar* control)
{
    WDessin_Pending_Handlers::Appel(QStringLiteral("ScrollBar2_ValueChanged"));
    deltay = -static_cast<double>(control->value());
    if (Fl_DoDessin)
        UpdateWPictAndRedraw();
}

// PENDING (text editing): closes the styled editor; committing its text comes with the editor.
void WDessin::Ferme_EditField1()
{
    if (EditField1 != nullptr)
        EditField1->setVisible(false);
}

// PENDING (object list, picking and selection): the bounds of the selection, or of the objects
// of the active and visible layers, in the selection frame.
void WDessin::Calcul_RectSelect(bool selectedOnly)
{
    if (selectedOnly && NbSelected < 1)
        return;
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto take = [&](const Objet_Dessin& o) {
        minX = any ? std::min(minX, o.Min_x) : o.Min_x;
        minY = any ? std::min(minY, o.Min_y) : o.Min_y;
        maxX = any ? std::max(maxX, o.Max_x) : o.Max_x;
        maxY = any ? std::max(maxY, o.Max_y) : o.Max_y;
        any = true;
    };
    if (selectedOnly) {
        for (int64_t p = 1; p <= NbSelected; ++p)
            take(*Liste_Objet(Liste_Selected(p)));
    } else {
        for (int64_t l = 0; l <= Tab_Layers.LastIndex(); ++l) {
            const Layer& layer = *Tab_Layers(l);
            if (!layer.Fl_Actif && !layer.Fl_Visible)
                continue;
            for (int64_t i = layer.first_object; i < layer.first_object + layer.nombre_object; ++i)
                take(*Liste_Objet(i));
        }
    }
    Objet_Dessin& frame = *Liste_Objet(0);
    frame.LPointsX(0) = minX;
    frame.LPointsY(0) = minY;
    frame.LPointsX(1) = maxX;
    frame.LPointsY(1) = maxY;
}

// PENDING (undo, redo and object clipboard): a snapshot without the drawing's content; it
// marks the drawing modified, as the real snapshot does.
std::shared_ptr<Undo_Data> WDessin::Enregistre_Undo(bool clearRedo)
{
    if (clearRedo)
        Marque_Modification();
    return std::make_shared<Undo_Data>();
}

// PENDING (attribute changes and text formatting): showing a text's font in the text palette.
void WDessin::Affiche_Attributs_String(int64_t) { }

// PENDING (drawing-window menu commands): the items of the shared menu bar the window reaches.
namespace {
QAction* submenuItem(QMenu* Vorkanda_MenuBar::*menu)
{
    try {
        Vorkanda_MenuBar* bar = App().Menus.get();
        return bar != nullptr && bar->*menu != nullptr ? (bar->*menu)->menuAction() : nullptr;
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}
QAction* barItem(QAction* Vorkanda_MenuBar::*item)
{
    try {
        Vorkanda_MenuBar* bar = App().Menus.get();
        return bar != nullptr ? bar->*item : nullptr;
    } catch (const vk::NilObjectException&) {
        return nullptr;
    }
}
} // namespace

QAction* WDessin::MenuViews()
{
    return submenuItem(&Vorkanda_MenuBar::MenuViews);
}
QAction* WDessin::MViews_Delete()
{
    return submenuItem(&Vorkanda_MenuBar::MViews_Delete);
}
QAction* WDessin::TextFont()
{
    return submenuItem(&Vorkanda_MenuBar::TextFont);
}
QAction* WDessin::TextSize()
{
    return submenuItem(&Vorkanda_MenuBar::TextSize);
}
QAction* WDessin::TextStyle()
{
    return submenuItem(&Vorkanda_MenuBar::TextStyle);
}
QAction* WDessin::WindowsMouseposition()
{
    return barItem(&Vorkanda_MenuBar::WindowsMouseposition);
}
QAction* WDessin::WindowsEdit()
{
    return barItem(&Vorkanda_MenuBar::WindowsEdit);
}

// PENDING (tools palette): choosing a tool disarms the drawing-area mouse mode of the front
// drawing and sets the tool's cursor kind; the palette's buttons and options come with it.
void Tools_Palette::DoSelectTools(int64_t tool)
{
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->fl_drawingPrintArea = false;
    Tool_Selected = tool;
    switch (tool) {
    case 0:
    case 17:
        Module1::Curseur_Courant = 0;
        break;
    case 1:
        Module1::Curseur_Courant = 100;
        break;
    case 9:
        Module1::Curseur_Courant = 264;
        break;
    case 15:
        Module1::Curseur_Courant = 268;
        break;
    default:
        Module1::Curseur_Courant = 256;
        break;
    }
}
