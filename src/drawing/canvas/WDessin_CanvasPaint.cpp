// The drawing surface's paint: one whole frame each time. The cached picture of the unselected
// objects is rebuilt only when its key changed and is copied onto the surface; the selection, its
// handles and the shown object's highlight come over it, then the overlays of the tool at work
// (dimension previews, snap marks, rubber band or lasso with its label and live selection,
// parallel and rotation previews, the hovered object or group, the snap label). The drawing's
// extent for the scroll bars is brought up to date after each change of the undo stack.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_OptionKey.h"
#include "common/Module1_Resources.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/render/RulerCanvas.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/SystemAppearance.h"

#include <QComboBox>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

// The offsets the objects' drawing takes: whole drawing units, truncated toward zero.
int64_t offset(double delta)
{
    return static_cast<int64_t>(std::trunc(delta));
}

} // namespace

// Draws objects over the picture where the picture shows them (see pictureRemainder), and puts
// the surface back however the drawing ends.
template <class Draw> void WDessin::overPicture(vk::Graphics& g, Draw draw)
{
    const QPointF move = pictureRemainder();
    if (move.isNull()) {
        draw();
        return;
    }
    g.SaveState();
    const auto restore = qScopeGuard([&g] { g.RestoreState(); });
    g.Translate(move.x(), move.y());
    draw();
}

void WDessin::Canvas1_Paint(vk::Canvas* control, vk::Graphics& g, const vk::Array<QRect>&)
{
    try {
        Calcul_hiDPI_scale();
        g.SetAntiAliased(Module1::Fl_AntiAliasing);
        const bool dark = w_IsDarkMode();
        Module1::Fl_DarkMode = dark;
        g.SetLineCap(Module1::LineCap_Type(Module1::Code_LineCap(w_LineCap)));
        g.SetLineJoin(Module1::LineJoin_Type(Module1::Code_LineJoin(w_LineJoin)));

        if (dark != fl_pDarkMode) {
            fl_pDarkMode = dark;
            fl_need_update_wPict = true;
            if (w_Data_Prefs->fl_Rulers) {
                if (topRuler != nullptr)
                    topRuler->Pose_Regle(std::make_shared<GraphicRuler>(
                        topRuler->width(), topRuler->height(), 1, hiDPI_scale));
                if (leftRuler != nullptr)
                    leftRuler->Pose_Regle(std::make_shared<GraphicRuler>(
                        leftRuler->width(), leftRuler->height(), 4, hiDPI_scale));
                UpDate_Ruler();
            }
        }

        // The objects' extent, which the scroll range covers, is measured again with each new
        // picture of another scene: a drawing just read has had no change of its undo list that
        // would measure it. A scroll, a preview or a kept picture shows the same scene in another
        // view: the extent is as it was.
        bool rebuilt = false;
        const bool preview = Prepare_ScenePicture(&rebuilt);
        const double canvasW = control != nullptr ? control->width() : g.Width();
        const double canvasH = control != nullptr ? control->height() : g.Height();
        Draw_ScenePicture(g, canvasW, canvasH, preview);

        if (NbSelected >= 1) {
            const bool moved = Dessine_Selection_Deplacee(g);
            overPicture(g, [&] { Dessine_Selection_Frame(g, !moved); });
        } else {
            WP_Drag.reset();
        }
        Dessine_Overlays(g);

        if (rebuilt || Array_UndoData.LastIndex() != p_indexTabUndo)
            Calcul_Etendue(canvasW, canvasH);

        // Palettes and other windows drawn after this frame follow the system again.
        Module1::Fl_DarkMode = vk::IsDarkMode();
        if (Module1::Fl_DarkMode && !w_IsDarkMode() && PopupMenuZoom != nullptr) {
            const int shift = w_Data_Prefs->fl_Rulers ? 16 : 0;
            g.SetDrawingColor(vk::Color::RGB(27, 27, 27));
            g.FillRectangle(PopupMenuZoom->x() - shift, PopupMenuZoom->y() - shift, PopupMenuZoom->width(),
                PopupMenuZoom->height());
            PopupMenuZoom->repaint();
        }
    }
    VK_CATCH("WDessin:Canvas1.Paint")
}

// The visible part of the drawing, in drawing units: left, top, right, bottom.
std::array<double, 4> WDessin::Rect_Visible(const vk::Graphics& g) const
{
    return { -deltax, -deltay, -deltax + g.Width() / Coef_Zoom, -deltay + g.Height() / Coef_Zoom };
}

bool WDessin::Objet_Visible(const std::shared_ptr<Objet_Dessin>& object, const vk::Graphics& g) const
{
    const auto r = Rect_Visible(g);
    return object->ObjetADessiner(r[0], r[1], r[2], r[3]);
}

// The selected objects (unless the drag preview drew them), the four corner handles of the
// selection's bounds, and the highlight of the object the Edit palette shows.
void WDessin::Dessine_Selection_Frame(vk::Graphics& g, bool objects)
{
    if (objects)
        Dessine_Selected(g);
    const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
    const bool scalable
        = NbSelected >= 2 || (NbSelected == 1 && vk::isa<Objet_BasePolygon>(Liste_Objet(Liste_Selected(1))));
    if (!frame->isModif && (Module1::Is_Option_Key() || fl_Draw_NewHandle) && scalable) {
        Calcul_RectSelect(true);
        const double x0 = (frame->LPointsX(0) + deltax) * Coef_Zoom;
        const double y0 = (frame->LPointsY(0) + deltay) * Coef_Zoom;
        const double x1 = (frame->LPointsX(1) + deltax) * Coef_Zoom;
        const double y1 = (frame->LPointsY(1) + deltay) * Coef_Zoom;
        const double half = static_cast<double>(Module1::Demi_Poignee + 1);
        const double side = static_cast<double>(Module1::Taille_Poignee + 2);
        const double corners[4][2] = { { x0, y0 }, { x0, y1 }, { x1, y1 }, { x1, y0 } };
        g.SetDrawingColor(vk::Color::RGB(0, 0, 255));
        for (const auto& c : corners)
            g.FillOval(c[0] - half, c[1] - half, side, side);
        g.SetDrawingColor(Module1::Couleur_Blanc);
        for (const auto& c : corners)
            g.DrawOval(c[0] - half, c[1] - half, side, side);
    }
    if (NbSelected >= 2 && Num_Displayed >= 1 && Num_Displayed <= Liste_Selected.LastIndex()
        && w_Data_Prefs->fl_HighlightObjects) {
        const int64_t k = Liste_Selected(Num_Displayed);
        if (k >= 0 && k <= Dim_Liste && Objet_Visible(Liste_Objet(k), g))
            Liste_Objet(k)->Highlight(
                g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
    }
}

// The extent of the objects of the visible layers plus a quarter of the surface, for the
// scroll bars.
void WDessin::Calcul_Etendue(double canvasW, double canvasH)
{
    extr_X = 0;
    extr_Y = 0;
    for (const auto& layer : Tab_Layers) {
        if (!layer->Fl_Visible)
            continue;
        const int64_t last = std::min(Dim_Liste, layer->first_object + layer->nombre_object - 1);
        for (int64_t i = std::max<int64_t>(1, layer->first_object); i <= last; ++i) {
            extr_X = std::max(extr_X, Liste_Objet(i)->Max_x);
            extr_Y = std::max(extr_Y, Liste_Objet(i)->Max_y);
        }
    }
    extr_X += canvasW / 4;
    extr_Y += canvasH / 4;
    p_indexTabUndo = Array_UndoData.LastIndex();
    UpDate_Dim_Dessin();
}

void WDessin::Dessine_Objets(vk::Graphics& g, int64_t first, int64_t last)
{
    for (int64_t i = std::max<int64_t>(1, first); i <= std::min(last, Dim_Liste); ++i)
        Liste_Objet(i)->Dessine(
            g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
}

void WDessin::Dessine_Overlays(vk::Graphics& g)
{
    const int64_t tool = Module1::Outil_Courant();
    const double px = Geometrie::X_Curseur - deltax;
    const double py = Geometrie::Y_Curseur - deltay;
    if (Fl_CoteS)
        Dessine_CoteS_Temp(g, px, py);
    if (Fl_CoteM && !Fl_CoteS)
        Dessine_CoteM_Temp(g, px, py);
    if (Fl_Cote_Angulaire)
        Dessine_Cote_Angulaire_Temp(g, px, py);
    if (Fl_CoteRD)
        Dessine_CoteRD_Temp(g, px, py);
    Dessine_Ancrage_and_LongCrossHair(g);

    if (fl_Draw_Zero)
        Dessine_Bande_Selection(g, tool);

    Dessine_Apercu_Paralleles(g, tool);
    if (tool == Module1::Outil_Paralleles && Module1::Mode_Parallel == 1)
        Dessine_Objets(g, ObjetsHierarchises() + 1, Dim_Liste);
    if (Fl_ToolRotation > 0) {
        int64_t owned = 0;
        for (const auto& layer : Tab_Layers)
            owned += layer->nombre_object;
        Dessine_Objets(g, owned, Dim_Liste);
    }
    overPicture(g, [&] { Dessine_Survol(g, tool); });
    Dessine_Nom_Attirance(g);
}

// The rubber band of a rectangle selection or of the zoom, or the lasso, with the "In" or
// "In/Cut" label and the live selection. The pointer is the last position the surface handled.
void WDessin::Dessine_Bande_Selection(vk::Graphics& g, int64_t tool)
{
    const int64_t mx = XPre;
    const int64_t my = YPre;
    if (tool == Module1::Outil_Lasso) {
        Select_In_Polygon_Live(g, Dim_Liste, mx, my);
        return;
    }
    const std::shared_ptr<Objet_Dessin>& frame = Liste_Objet(0);
    frame->CLine = Module1::Fl_DarkMode ? 253 : 250;
    frame->Dessine(g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
    const bool option = Module1::Is_Option_Key();
    if (tool == Module1::Outil_Fleche && MMouseDown >= 1 && frame->LPointsX(0) != frame->LPointsX(1)
        && !option) {
        const double anchorY = static_cast<double>(my) / Coef_Zoom - deltay > Module1::YClic
            ? (frame->LPointsY(0) + deltay) * Coef_Zoom + 15
            : (frame->LPointsY(1) + deltay) * Coef_Zoom - 3;
        const bool rightwards = static_cast<double>(mx) / Coef_Zoom - deltax - Module1::XClic > 0;
        const QString text = rightwards || !w_Data_Prefs->fl_Option_InCutted ? Translation::dc_In()
                                                                             : Translation::dc_In_Cut();
        g.SetFontSize(10);
        g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
        // Rightwards the label starts at its anchor; leftwards it ends there.
        if (rightwards)
            g.DrawText(text, (frame->LPointsX(0) + deltax) * Coef_Zoom + 5, anchorY);
        else
            g.DrawText(text, (frame->LPointsX(1) + deltax) * Coef_Zoom - 5 - g.TextWidth(text), anchorY);
    }
    if (tool == Module1::Outil_Fleche && !Fl_PasteSpecial && !option)
        Select_In_Rect_Live(g, 0, mx, my);
}

// Parallel figures: the previews of the previous frame are dropped and made again. Only copies
// above the object count that the list had when the figure's first frame was drawn are ever
// dropped, so a flag left set never costs the drawing an object of its own.
void WDessin::Dessine_Apercu_Paralleles(vk::Graphics& g, int64_t tool)
{
    if (!Fl_DoObjPara) {
        Dim_Liste_Avant_Para = -1;
        return;
    }
    const bool twoStepShape = (tool == Module1::Outil_Ovale || tool == Module1::Outil_Arc) && Fl_Polygone;
    if (twoStepShape && NbSelected != 2)
        return;
    if (NbSelected < 1)
        return;
    if (Dim_Liste_Avant_Para < 0)
        Dim_Liste_Avant_Para = Dim_Liste;
    const int64_t figure = twoStepShape ? Liste_Selected(2) : Liste_Selected(1);
    NbSelected = 1;
    Liste_Selected(1) = figure;
    const int64_t keep = std::max(figure, Dim_Liste_Avant_Para);
    if (keep < Dim_Liste) {
        Dim_Liste = keep;
        Liste_Objet.ResizeTo(keep);
    }
    DoParallele(
        Module1::Nb_Parallel1, Module1::Dist_Parallel1, Module1::Nb_Parallel2, Module1::Dist_Parallel2);
    Dessine_Objets(g, keep + 1, Dim_Liste);
    if (twoStepShape) {
        NbSelected = 2;
        Liste_Selected(1) = Liste_Selected(2) - 1;
    }
}

// The object under the pointer, or with the arrow tool its whole group, and the second object
// of a crossing.
void WDessin::Dessine_Survol(vk::Graphics& g, int64_t tool)
{
    const bool highlight = w_Data_Prefs->fl_HighlightObjects;
    if (Last_Attirant >= 1 && Last_Attirant <= Dim_Liste) {
        const std::shared_ptr<Objet_Dessin>& hovered = Liste_Objet(Last_Attirant);
        if (hovered->isGrouped && tool == Module1::Outil_Fleche && Objet_Drag == 0) {
            const int64_t group = hovered->LastGroupNumber();
            for (const auto& layer : Tab_Layers) {
                if (!(layer->Fl_Actif || (layer->Fl_Visible && Fl_SelectWALayers)))
                    continue;
                const int64_t last = std::min(Dim_Liste, layer->first_object + layer->nombre_object - 1);
                for (int64_t i = std::max<int64_t>(1, layer->first_object); i <= last; ++i) {
                    const std::shared_ptr<Objet_Dessin>& o = Liste_Objet(i);
                    if (o->Num_Group.LastIndex() >= 0 && o->Num_Group(o->Num_Group.LastIndex()) == group
                        && highlight && Objet_Visible(o, g))
                        o->Highlight(
                            g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
                }
            }
        } else if (highlight && Objet_Visible(hovered, g)) {
            hovered->Highlight(g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
        }
    }
    if (Last_Attirant >= 1 && Last_Attirant2 >= 1 && Last_Attirant2 <= Dim_Liste && highlight)
        Liste_Objet(Last_Attirant2)
            ->Highlight(g, offset(deltax), offset(deltay), Coef_Zoom, w_Data_Prefs->fl_zoom_lineWidth);
}

QString WDessin::Texte_Attirance(int64_t kind)
{
    switch (kind) {
    case 1:
        return Translation::dc_Attir_Point();
    case 2:
        return Translation::dc_Attir_Center();
    case 3:
        return Translation::dc_Attir_Middle();
    case 4:
        return Translation::dc_Attir_Inter();
    case 5:
        return Translation::dc_Attir_Surface();
    default:
        return kind >= 600 ? Translation::dc_Attir_Align() : QString();
    }
}

// The kind of the snap point beside the pointer, black on a white box in either mode.
void WDessin::Dessine_Nom_Attirance(vk::Graphics& g)
{
    if (!w_Data_Prefs->fl_AttractionName || type_Attirance <= 0)
        return;
    const QString text = Texte_Attirance(type_Attirance);
    const double ax = static_cast<double>(XPre + 12);
    const double ay = static_cast<double>(YPre - 12);
    g.SetFontSize(10);
    const double w = std::trunc(g.TextWidth(text));
    g.SetDrawingColor(Module1::Couleur_Blanc);
    g.FillRectangle(ax - 2, ay - 13, w + 4, 14);
    g.SetDrawingColor(Module1::Couleur_Noir);
    g.SetPenSize(1);
    g.DrawRectangle(ax - 2, ay - 13, w + 4, 14);
    g.DrawText(text, ax, ay);
}
