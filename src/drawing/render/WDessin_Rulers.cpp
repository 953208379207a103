// The rulers' layout and scales, the mouse-position read-outs and the conversion of a view
// coordinate into the user's unit for scripts.
//
// Both speak the user's length unit and the drawing scale 1 : echelle. A unit code that the
// preferences never offer, or a scale of 0, would divide by zero: the rulers then stay blank, and
// the read-outs fall back to millimetres at 1 : 1.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/Module1_NumberTexts.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/render/RulerCanvas.h"
#include "geometry/core/Geometrie_Core.h"
#include "geometry/core/Geometrie_State.h"
#include "palettes/snap/WMousePosition.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool knownUnit(double unit)
{
    return unit == 0.001 || unit == 1 || unit == 100 || unit == 1000 || unit == -1 || unit == -2 || unit == -3
        || unit == -4 || unit == -5;
}

// The unit and scale the rulers and read-outs use.
struct UnitAndScale {
    double unit;
    double scale;
};

UnitAndScale shownUnit(const Data_Prefs& prefs)
{
    const bool usable = knownUnit(prefs.unite) && std::isfinite(prefs.echelle) && prefs.echelle != 0;
    return usable ? UnitAndScale { prefs.unite, prefs.echelle } : UnitAndScale { 1000, 1 };
}

// A + B of Calcul_Coef_Unite: length in the unit = length in drawing units * A * B.
double unitFactor(const Data_Prefs& prefs)
{
    const UnitAndScale u = shownUnit(prefs);
    double a = 0;
    double b = 0;
    Module1::Calcul_Coef_Unite(a, b, u.unit, u.scale, false);
    return a * b;
}

void setText(QLabel& label, const QString& text)
{
    label.setText(text);
}

// The mouse-position window while the Window menu shows it open; null otherwise. A drawing
// made without the program's windows (no palette, no menu bar) has none.
WMousePosition* Fenetre_Position(WDessin& w)
{
    if (!Module1::Palette_MousePosition)
        return nullptr;
    const QAction* item = w.WindowsMouseposition();
    if (item == nullptr || !item->isChecked())
        return nullptr;
    return Module1::Palette_MousePosition.get();
}

} // namespace

void WDessin::Change_Echelle(double echelle)
{
    if (w_Data_Prefs->echelle == echelle)
        return;
    w_Data_Prefs->echelle = echelle;
    if (w_Data_Prefs->fl_Rulers && topRuler != nullptr && leftRuler != nullptr)
        UpDate_Ruler();
    Affiche_Pas_Fleches();
    Affiche_MousePosition();
}

void WDessin::UpDate_Ruler()
{
    try {
        if (Is_WLibrary)
            return;
        const int H = height();
        // Each ruler is drawn once, with its style, origin, scroll and size all set.
        std::optional<GraphicRuler::Trace_Differe> topOnce;
        std::optional<GraphicRuler::Trace_Differe> leftOnce;
        if (!w_Data_Prefs->fl_Rulers) {
            topRuler->setGeometry(topRuler->x(), topRuler->y(), topRuler->width(), 0);
            leftRuler->setGeometry(leftRuler->x(), leftRuler->y(), 0, leftRuler->height());
            Originator->setGeometry(Originator->x(), Originator->y(), 0, 0);
            Canvas1->setGeometry(Place_Canvas());
            ScrollBar2->setGeometry(ScrollBar2->x(), 0, ScrollBar2->width(), H - 15);
            topRuler->Pose_Regle(nullptr);
            leftRuler->Pose_Regle(nullptr);
        } else {
            topRuler->setGeometry(topRuler->x(), topRuler->y(), topRuler->width(), 16);
            leftRuler->setGeometry(leftRuler->x(), leftRuler->y(), 16, leftRuler->height());
            Originator->setGeometry(Originator->x(), Originator->y(), 16, 16);
            Canvas1->setGeometry(Place_Canvas());
            ScrollBar2->setGeometry(ScrollBar2->x(), 16, ScrollBar2->width(), H - 31);
            topRuler->Pose_Regle(
                std::make_shared<GraphicRuler>(topRuler->width(), topRuler->height(), 1, hiDPI_scale));
            leftRuler->Pose_Regle(
                std::make_shared<GraphicRuler>(leftRuler->width(), leftRuler->height(), 4, hiDPI_scale));
            topOnce.emplace(topRuler->ruler);
            leftOnce.emplace(leftRuler->ruler);

            // The scale s is the number of centimetres (at 72 points to the inch) that one
            // display unit takes on the screen: with it the style's unit of a centimetre makes
            // one ruler unit one display unit at the drawing scale and the zoom. A unit code
            // the preferences never offer, a scale of 0 or less, or a scale that is not a finite
            // number gives no style: the rulers stay blank instead of dividing by zero.
            const Data_Prefs& prefs = *w_Data_Prefs;
            double f = 0;
            double e = prefs.echelle;
            if (prefs.unite > 0)
                f = prefs.unite;
            else if (prefs.unite == -2 || prefs.unite == -4 || prefs.unite == -5)
                f = 3.280839895013123;
            else if (prefs.unite == -3)
                f = 39.37007874015748;
            else if (prefs.unite == -1) {
                f = 1;
                e = prefs.echelle * Module1::Points_Par_Metre;
            }
            const double s = ((1 / e) * 100) / f * Coef_Zoom;
            std::shared_ptr<FSRulerStyle> style;
            if (f > 0 && e > 0 && std::isfinite(s) && s > 0)
                style = std::make_shared<FScm10>();
            const double unit = std::isfinite(prefs.unite) ? std::trunc(prefs.unite) : 0;
            for (RulerCanvas* r : { topRuler, leftRuler }) {
                r->Reset(style, 3, style ? s : 0, Coef_Zoom);
                r->ruler->L_Unite = static_cast<int64_t>(std::clamp(unit, -1e9, 1e9));
                r->ruler->L_Frac_Denominator = prefs.frac_Denominator;
            }
            const double pixels = Coef_Zoom * static_cast<double>(hiDPI_scale);
            topRuler->SetOrigin(dx_origine * pixels);
            leftRuler->SetOrigin(dy_origine * pixels);
            topRuler->ruler->Scroll(GraphicRuler::Pixel_Offset(-deltax * pixels));
            topRuler->BlitRuler(0, 0);
            leftRuler->ruler->Scroll(GraphicRuler::Pixel_Offset(-deltay * pixels));
            leftRuler->BlitRuler(0, 0);
            Originator->Refresh(false);
        }
        DoResized(false);
    }
    VK_CATCH("WDessin:Update_Ruler")
}

void WDessin::Affiche_MousePosition()
{
    try {
        WMousePosition* shown = Fenetre_Position(*this);
        if (shown == nullptr)
            return;
        WMousePosition& window = *shown;
        const Data_Prefs& prefs = *w_Data_Prefs;
        const double AB = unitFactor(prefs);
        const double Cx = Geometrie::X_Curseur - deltax;
        const double Cy = Geometrie::Y_Curseur - deltay;
        const double Lx = Module1::XClic;
        const double Ly = Module1::YClic;
        const double XL = (Lx - dx_origine) * AB;
        const double YL = (Ly - dy_origine) * AB;
        const double XM = (Cx - dx_origine) * AB;
        const double YM = (Cy - dy_origine) * AB;
        const double DX = (Cx - Lx) * AB;
        const double DY = (Cy - Ly) * AB;
        const double length = std::sqrt(DX * DX + DY * DY);
        double angle = Geometrie::Angle2Pt(XL, YL, XM, YM);
        if (prefs.unite_Angle == 2)
            angle *= Geometrie::Degres_Par_Radian;
        else if (prefs.unite_Angle == 3)
            angle = 200 * angle / Geometrie::Pi;
        const int64_t d = prefs.nb_virgule;
        setText(window.value_A, Module1::rtoa(angle, d, false));

        const double unit = shownUnit(prefs).unit;
        if (unit == -4 || unit == -5) {
            // Fractional feet and inches, or inches alone: every read-out in that form, so
            // that none keeps a figure of an earlier position.
            const bool inchesOnly = unit == -5;
            auto fraction = [&](double v) {
                return Module1::DecimalToFractionalFeet(v, prefs.frac_Denominator, inchesOnly);
            };
            setText(window.xLC, fraction(XL));
            setText(window.yLC, fraction(YL));
            setText(window.xMP, fraction(XM));
            setText(window.yMP, fraction(YM));
            setText(window.value_dx, fraction(DX));
            setText(window.value_dy, fraction(DY));
            setText(window.value_L, fraction(length));
        } else {
            setText(window.xLC, Module1::rtoa(XL, d, false));
            setText(window.yLC, Module1::rtoa(YL, d, false));
            setText(window.xMP, Module1::rtoa(XM, d, false));
            setText(window.yMP, Module1::rtoa(YM, d, false));
            setText(window.value_dx, Module1::rtoa(DX, d, false));
            setText(window.value_dy, Module1::rtoa(DY, d, false));
            setText(window.value_L, Module1::rtoa(length, d, false));
        }
    }
    VK_CATCH("WDessin:Affiche_MousePosition")
}

void WDessin::Affiche_Unite_MousePosition()
{
    try {
        WMousePosition* shown = Fenetre_Position(*this);
        if (shown == nullptr)
            return;
        WMousePosition& window = *shown;
        window.update_unitLabels(Module1::Str_Unite(w_Data_Prefs->unite));
        // Read-outs still empty stay so until the pointer moves over a drawing.
        if (!window.xMP.text().isEmpty() || !window.xLC.text().isEmpty())
            Affiche_MousePosition();
    }
    VK_CATCH("WDessin:Affiche_Unite_MousePosition")
}

double WDessin::Global_x(double x)
{
    try {
        return (x - deltax) * unitFactor(*w_Data_Prefs);
    }
    VK_CATCH("WDessin:Global_x", 0.0)
}

double WDessin::Global_y(double y)
{
    try {
        return (y - deltay) * unitFactor(*w_Data_Prefs);
    }
    VK_CATCH("WDessin:Global_y", 0.0)
}
