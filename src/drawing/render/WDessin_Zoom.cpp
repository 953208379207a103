// The zoom factor and the zoom commands.
//
// Every zoom change goes through UpDate_Coef_Zoom, which bounds the factor to 0.0001 .. 1000,
// derives the pick and snap tolerances, shows the zoom in the zoom pop-up, sets the scroll
// bars' ranges and scrolls to the requested place, and asks for one redraw. The commands work
// out the new zoom and the drawing point to show at the canvas's top-left corner. They compute
// that point from the zoom the window will really have, so that a zoom at its bound never
// moves the view.

#include "common/Module1_ToolNumbers.h"
#include "common/Palettes_Fenetre.h"
#include "drawing/WDessin.h"
#include "drawing/render/ScrollRange.h"
#include "drawing/render/ZoomRefine.h"

#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "geometry/core/Geometrie_State.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"

#include <QComboBox>
#include <QLocale>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinZoom = 0.0001;
constexpr double kMaxZoom = 1000;

double boundedZoom(double zoom)
{
    if (!(zoom >= kMinZoom)) // also NaN
        zoom = kMinZoom;
    if (zoom > kMaxZoom)
        zoom = kMaxZoom;
    return zoom;
}

// The zoom as the zoom pop-up shows it: a whole percentage; "..." follows one it has no row for.
// Below one percent, where a whole number would read 0, two significant digits ("0.01"), with the
// user's decimal mark, as the step field and the rulers beside it write theirs.
QString zoomPercent(double zoom)
{
    const double percent = zoom * 100;
    if (std::round(percent) < 1)
        return vk::DisplayStr(QString::number(percent, 'g', 2).toDouble(), QLocale());
    return QString::number(static_cast<int64_t>(std::round(percent)));
}

// Whole drawing units toward zero, kept within what a scroll bar can reach.
int64_t truncClamped(double v)
{
    return static_cast<int64_t>(std::trunc(std::clamp(v, -2e9, 2e9)));
}

} // namespace

// ---- Zoom factor

void WDessin::UpDate_Coef_Zoom(double factor, double left, double top)
{
    try {
        if (EditField1 != nullptr && EditField1->isVisible())
            Ferme_EditField1();
        Coef_Zoom = boundedZoom(Coef_Zoom * factor);
        const double Z = Coef_Zoom;
        const double damped = Z > 10 ? 10 + Z / 10 : Z;
        const double handles = static_cast<double>(w_Data_Prefs->dim_handles);
        sensitivity = handles / 2 / damped;
        AccrocheCarre = std::pow((handles + 2) / damped, 2);
        update_BZoom();

        Fl_DoDessin = false;
        Largeur_Dessin = static_cast<int64_t>(std::round(static_cast<double>(Largeur_Dessin_initiale) * Z));
        Hauteur_Dessin = static_cast<int64_t>(std::round(static_cast<double>(Hauteur_Dessin_initiale) * Z));
        int64_t step = truncClamped(static_cast<double>(Module1::ScrollBar_Speed) / Z);
        if (step < 1)
            step = 1;
        // The maximum reaches at least the requested place, so that it is shown even beyond
        // the drawing's extent; the minimum 0 keeps the drawing's origin at the canvas's edge.
        auto place = [&](QScrollBar* bar, int64_t size, double extent, int64_t printOffset, double canvas,
                         double start) {
            if (bar == nullptr)
                return;
            const int64_t m
                = std::max(Defilement::Maximum(static_cast<double>(size), extent, printOffset, canvas, Z),
                    truncClamped(start));
            bar->setSingleStep(Defilement::Valeur_Barre(step));
            bar->setPageStep(Defilement::Valeur_Barre(truncClamped((canvas - 15) / Z)));
            bar->setMaximum(Defilement::Valeur_Barre(m));
            bar->setValue(Defilement::Valeur_Barre(truncClamped(start)));
        };
        const double canvasW = Canvas1 != nullptr ? Canvas1->width() : width();
        const double canvasH = Canvas1 != nullptr ? Canvas1->height() : height();
        place(ScrollBar2, Hauteur_Dessin_initiale, extr_Y, Print_dy, canvasH, top);
        place(ScrollBar1, Largeur_Dessin_initiale, extr_X, Print_dx, canvasW, left);
        // A bar already at the place asked for tells nothing: the offsets are the bars' places
        // whatever set them before (an undo, a place the bars cannot reach).
        if (ScrollBar1 != nullptr)
            deltax = -ScrollBar1->value();
        if (ScrollBar2 != nullptr)
            deltay = -ScrollBar2->value();
        Fl_DoDessin = true;

        if (w_Data_Prefs->fl_Rulers && !Is_WLibrary)
            UpDate_Ruler();
        Last_Attirant = 0;
        Last_Attirant2 = 0;
        UpdateWPictAndRedraw();
    }
    VK_CATCH("WDessin:UpDate_Coef_Zoom")
}

void WDessin::update_BZoom()
{
    try {
        if (PopupMenuZoom == nullptr)
            return;
        const QString percent = zoomPercent(Coef_Zoom);
        fl_updatePMZoom = true;
        bool matched = false;
        for (int row = 0; row <= 7 && row < PopupMenuZoom->count(); ++row) {
            if (PopupMenuZoom->itemText(row) == percent) {
                PopupMenuZoom->setCurrentIndex(row);
                matched = true;
            }
        }
        if (PopupMenuZoom->count() > 9)
            PopupMenuZoom->removeItem(9);
        if (matched) {
            PopupMenuZoom->addItem(Translation::dc_Other());
        } else {
            PopupMenuZoom->addItem(percent + QStringLiteral("..."));
            PopupMenuZoom->setCurrentIndex(PopupMenuZoom->count() - 1);
        }
        fl_updatePMZoom = false;
    }
    VK_CATCH("WDessin:update_BZoom")
}

QStringList WDessin::Zoom_Row_Texts()
{
    return { Translation::dc_Other(), zoomPercent(kMaxZoom) + QStringLiteral("...") };
}

// ---- Zoom commands

namespace {

// Canvas size in points.
double canvasWidth(const WDessin& w)
{
    return w.Canvas1 != nullptr ? w.Canvas1->width() : w.width();
}
double canvasHeight(const WDessin& w)
{
    return w.Canvas1 != nullptr ? w.Canvas1->height() : w.height();
}

} // namespace

// Zooms by the factor about the centre (cx, cy), which stays in the middle of the canvas.
static void zoomAbout(WDessin& w, double factor, double cx, double cy)
{
    const double Z = w.Coef_Zoom;
    // The zoom the window will have: a factor that would pass a bound only reaches it.
    const double effective = boundedZoom(Z * factor) / Z;
    const double W = canvasWidth(w);
    const double H = canvasHeight(w);
    w.UpDate_Coef_Zoom(effective, cx - W / Z / 2 / effective, cy - H / Z / 2 / effective);
}

// The fit of a box bw x bh centred on (cx, cy): the largest zoom that shows it whole, rounded
// down to a whole percent below 100 %.
static void fitBox(WDessin& w, double bw, double bh, double cx, double cy)
{
    const double W = canvasWidth(w);
    const double H = canvasHeight(w);
    double zoom = 1;
    if (bw != 0 || bh != 0) {
        zoom = 1 / std::max(bw / W, bh / H);
        if (zoom < 1) {
            const double p = std::floor(100 * zoom);
            if (p > 0)
                zoom = p / 100;
        }
    }
    w.Coef_Zoom = boundedZoom(zoom);
    const double Z = w.Coef_Zoom;
    w.UpDate_Coef_Zoom(1, cx - W / Z * 0.5, cy - H / Z * 0.5);
}

// Zooms by the factor about the middle of the selection, else the last click when asked, else
// the middle of the view; then the read-outs and the cursor follow.
static void zoomByFactor(WDessin& w, double factor, bool atLastClick)
{
    const Module1::WaitCursor waiting;
    double cx = -w.deltax + canvasWidth(w) / (2 * w.Coef_Zoom);
    double cy = -w.deltay + canvasHeight(w) / (2 * w.Coef_Zoom);
    if (w.NbSelected > 0) {
        w.Calcul_RectSelect(true);
        const Objet_Dessin& frame = *w.Liste_Objet(0);
        cx = (frame.LPointsX(0) + frame.LPointsX(1)) / 2;
        cy = (frame.LPointsY(0) + frame.LPointsY(1)) / 2;
    } else if (atLastClick) {
        cx = Module1::XClic;
        cy = Module1::YClic;
    }
    zoomAbout(w, factor, cx, cy);
    w.Affiche_MousePosition();
    w.Update_Mouse_Cursor();
}

void WDessin::DoZoomIn(double factor, bool atCursor)
{
    try {
        zoomByFactor(*this, factor, atCursor);
    }
    VK_CATCH("WDessin:DoZoomIn")
}

void WDessin::DoZoomOut(double factor)
{
    try {
        zoomByFactor(*this, factor, false);
    }
    VK_CATCH("WDessin:DoZoomOut")
}

void WDessin::DoZoomDrawing()
{
    try {
        const Module1::WaitCursor waiting;
        const double bw = static_cast<double>(Largeur_Dessin_initiale) + 2;
        const double bh = static_cast<double>(Hauteur_Dessin_initiale) + 2;
        fitBox(*this, bw, bh, static_cast<double>(Print_dx) + bw / 2, static_cast<double>(Print_dy) + bh / 2);
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DoZoomDrawing")
}

void WDessin::DoZoomObjects()
{
    try {
        const Module1::WaitCursor waiting;
        // The same fit of the same scene takes the bounds it found, without a walk over the
        // objects; they are kept with the view it gives, and with its picture once exact.
        const bool pictured = sceneAsPictured(w_IsDarkMode());
        std::optional<std::array<double, 4>> bounds;
        if (WP_Fit && WP_Fit->scene >= 0 && WP_Fit->scene == WP_Scene && pictured) {
            bounds = WP_Fit->bounds;
        } else {
            bounds = fitBounds();
            WP_Fit.reset();
            if (bounds)
                WP_Fit = std::make_shared<FitPicture>(FitPicture { *bounds, {}, pictured ? WP_Scene : -1, {} });
        }
        // Nothing visible to fit: the view stays as it is.
        if (bounds) {
            const auto [minX, minY, maxX, maxY] = *bounds;
            Objet_Dessin& frame = *Liste_Objet(0);
            frame.LPointsX(0) = minX;
            frame.LPointsY(0) = minY;
            frame.LPointsX(1) = maxX;
            frame.LPointsY(1) = maxY;
            fitBox(*this, maxX - minX, maxY - minY, (minX + maxX) / 2, (minY + maxY) / 2);
            const SceneView view { Coef_Zoom, deltax, deltay };
            if (!(WP_Fit->view == view)) {
                WP_Fit->view = view;
                WP_Fit->picture = QImage();
            }
        }
        Affiche_MousePosition();
        Update_Mouse_Cursor();
    }
    VK_CATCH("WDessin:DoZoomObjects")
}

bool WDessin::DoToolZoom()
{
    Module1::Curseur_Affiche = -1;
    Module1::Display_Cursor(264);
    const double px = Geometrie::X_Curseur - deltax;
    const double py = Geometrie::Y_Curseur - deltay;
    Module1::X_Precedent = px;
    Module1::Y_Precedent = py;
    Objet_Dessin& frame = *Liste_Objet(0);
    frame.LPointsX(0) = px;
    frame.LPointsY(0) = py;
    frame.LPointsX(1) = px;
    frame.LPointsY(1) = py;
    frame.isModif = true;
    frame.isSelected = false;
    frame.SetHandle(1, 1);
    const double d = std::round(10 / Coef_Zoom);
    if (!frame.SPointille)
        frame.SPointille = vk::Ref<TPointille>::make();
    frame.SPointille->Affecte({ d, d });
    if (NbSelected > 0)
        Dessine_All();
    return true;
}

void WDessin::DoToolZoomIn()
{
    try {
        const Objet_Dessin& frame = *Liste_Objet(0);
        const double x0 = frame.LPointsX(0);
        const double y0 = frame.LPointsY(0);
        const double x1 = frame.LPointsX(1);
        const double y1 = frame.LPointsY(1);
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double W = canvasWidth(*this);
        const double H = canvasHeight(*this);
        if (dx != 0 && dy != 0) {
            Coef_Zoom = boundedZoom(std::min(std::abs(W / dx), std::abs(H / dy)));
        } else if (Coef_Zoom == 1) {
            // A click at 100 % ends the zoom tool.
            Vide_Attir_Points();
            MMouseDown = 0;
            Module1::Selectionne_Outil(Module1::Outil_Fleche);
            Update_Mouse_Cursor();
            return;
        } else {
            Coef_Zoom = 1;
        }
        const double Z = Coef_Zoom;
        UpDate_Coef_Zoom(1, (x0 + x1) / 2 - W / Z / 2, (y0 + y1) / 2 - H / Z / 2);
    }
    VK_CATCH("WDessin:DoToolZoomIn")
}
