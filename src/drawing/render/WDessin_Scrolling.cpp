// Scrolling: the scroll bars' ranges and steps, scrolling past the canvas's edge during a drag,
// and the hand tool, which pans the view or, with the option key, drags the page grid.
//
// The scroll bars carry the scroll position in whole drawing units: their value-change
// handlers set deltax and deltay to minus their values and redraw. Everything here scrolls by
// assigning a scroll bar's value. While Fl_DoDessin is false those handlers only update the
// offsets, so that a run of assignments ends in one redraw.

#include "drawing/WDessin.h"
#include "drawing/render/ScrollRange.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Cut toward zero, within what the bars' arithmetic takes (0 for no number): an object may lie
// further out than any whole number (a script's or a file's at 1e308), and a plain cast of such
// a value is undefined.
int64_t trunc64(double v)
{
    return std::isnan(v) ? 0 : static_cast<int64_t>(std::trunc(std::clamp(v, -9e18, 9e18)));
}

// Moves a bar one line step toward its maximum (forward) or its minimum; false when it
// already stands there.
bool stepBar(QScrollBar& bar, bool forward)
{
    const int value = bar.value();
    if (forward) {
        if (value >= bar.maximum())
            return false;
        bar.setValue(bar.maximum() - bar.singleStep() < value ? bar.maximum() : value + bar.singleStep());
    } else {
        if (value <= bar.minimum())
            return false;
        bar.setValue(value < bar.minimum() + bar.singleStep() ? bar.minimum() : value - bar.singleStep());
    }
    return true;
}

// The bar's value moved by `change` drawing units, truncated as a whole, within its limits.
int pannedValue(const QScrollBar& bar, double change)
{
    int64_t v = trunc64(static_cast<double>(bar.value()) + change);
    if (v < bar.minimum())
        v = bar.minimum();
    if (bar.maximum() < v)
        v = bar.maximum();
    return static_cast<int>(v);
}

} // namespace

int Defilement::Valeur_Barre(int64_t units)
{
    return static_cast<int>(std::clamp<int64_t>(units, 0, 2000000000));
}

int64_t Defilement::Maximum(double size, double extent, int64_t printOffset, double canvasSpan, double zoom)
{
    return std::max<int64_t>(
        0, trunc64(std::max(size, extent) + static_cast<double>(printOffset) - canvasSpan / zoom));
}

void Defilement::Donne_Maximum(QScrollBar& bar, int64_t maximum)
{
    bar.setMaximum(std::max(Defilement::Valeur_Barre(maximum), bar.value()));
}

void Defilement::Va_A(QScrollBar& bar, int64_t value)
{
    const int v = Defilement::Valeur_Barre(value);
    if (bar.maximum() < v)
        bar.setMaximum(v);
    bar.setValue(v);
}

void WDessin::UpDate_Dim_Dessin()
{
    try {
        Fl_DoDessin = false;
        const double Z = Coef_Zoom;
        Largeur_Dessin = static_cast<int64_t>(std::round(static_cast<double>(Largeur_Dessin_initiale) * Z));
        Hauteur_Dessin = static_cast<int64_t>(std::round(static_cast<double>(Hauteur_Dessin_initiale) * Z));
        const double W = width();
        const double H = height();
        // The drawing's far end can be brought to the canvas's far edge: the bars beside the
        // canvas cover none of it.
        const QRect canvas = Canvas1 != nullptr ? Canvas1->geometry() : QRect(0, 0, width(), height());
        int64_t step = trunc64(static_cast<double>(Module1::ScrollBar_Speed) / Z);
        if (step < 1)
            step = 1;

        if (ScrollBar2 != nullptr) {
            ScrollBar2->setSingleStep(Defilement::Valeur_Barre(step));
            ScrollBar2->setPageStep(Defilement::Valeur_Barre(trunc64((H - 31) / Z)));
            Defilement::Donne_Maximum(*ScrollBar2,
                Defilement::Maximum(
                    static_cast<double>(Hauteur_Dessin_initiale), extr_Y, Print_dy, canvas.height(), Z));
        }
        if (ScrollBar1 != nullptr) {
            ScrollBar1->setSingleStep(Defilement::Valeur_Barre(step));
            ScrollBar1->setPageStep(Defilement::Valeur_Barre(trunc64((W - 31) / Z)));
            Defilement::Donne_Maximum(*ScrollBar1,
                Defilement::Maximum(
                    static_cast<double>(Largeur_Dessin_initiale), extr_X, Print_dx, canvas.width(), Z));
        }
        Fl_DoDessin = true;
    }
    VK_CATCH("WDessin:UpDate_Dim_Dessin")
}

bool WDessin::DoAutoScroll(double x, double y)
{
    bool scrolled = false;
    if (Canvas1 == nullptr || ScrollBar1 == nullptr || ScrollBar2 == nullptr)
        return false;
    // 20 points inside the right and bottom edges, but only outside the left and top ones.
    if (x > Canvas1->width() - 20)
        scrolled = stepBar(*ScrollBar1, true) || scrolled;
    if (x < 0)
        scrolled = stepBar(*ScrollBar1, false) || scrolled;
    if (y > Canvas1->height() - 20)
        scrolled = stepBar(*ScrollBar2, true) || scrolled;
    if (y < 0)
        scrolled = stepBar(*ScrollBar2, false) || scrolled;
    return scrolled;
}

void WDessin::DoMouseDrag_Main(int64_t x, int64_t y, double xd, double yd)
{
    try {
        if (ScrollBar1 == nullptr || ScrollBar2 == nullptr)
            return;
        const double Z = Coef_Zoom;
        if (!Fl_KeyOptionDown) {
            // The drawing follows the pointer. A diagonal move redraws once: the horizontal
            // change waits for the vertical one.
            const int64_t px = Module1::Last_MouseX;
            const int64_t py = Module1::Last_MouseY;
            if (px != x) {
                const int v = pannedValue(*ScrollBar2, static_cast<double>(py - y) / Z);
                Fl_DoDessin = v == ScrollBar2->value();
                ScrollBar1->setValue(pannedValue(*ScrollBar1, static_cast<double>(px - x) / Z));
                Fl_DoDessin = true;
            }
            if (py != y)
                ScrollBar2->setValue(pannedValue(*ScrollBar2, static_cast<double>(py - y) / Z));
        } else {
            // With the option key the page grid follows the pointer instead, never left of or
            // above the drawing's origin.
            const double pxd = Module1::X_Precedent;
            const double pyd = Module1::Y_Precedent;
            if (xd != pxd || yd != pyd) {
                Print_dx = std::max<int64_t>(0, trunc64(static_cast<double>(Print_dx) + xd - pxd));
                Print_dy = std::max<int64_t>(0, trunc64(static_cast<double>(Print_dy) + yd - pyd));
                UpDate_Dim_Dessin();
                WP_Coef_Zoom = -1;
            }
        }
    }
    VK_CATCH("WDessin:DoMouseDrag_Main")
}
