// What the preferences window's canvases draw, in their own pixels: the figure of the three
// dimension lengths, the arrow-head sample, the two colour swatches, the marks of the chosen line
// cap and join over their pictures, the cap and join preview, and the two line-end samples of the
// hidden line-style group. Black drawings turn white (the samples light grey) while the program
// paints dark.

#include "dialogs/preferences/DialogPrefNew.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Resources.h"
#include "common/settings/Data_Prefs.h"
#include "model/styles/TArrow.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsPath.h"

#include <cmath>

using namespace Module1;

namespace {

vk::Color Trait()
{
    return Fl_DarkMode ? vk::Color(255, 255, 255) : vk::Color(0, 0, 0);
}

vk::Color Echantillon()
{
    return Fl_DarkMode ? vk::Color(238, 238, 238) : vk::Color(0, 0, 0);
}

// A swatch: a black frame, filled inside with the colour of the palette index (0 to 255) or
// else of the custom colour text.
void Peint_Couleur(vk::Graphics& g, const QWidget& swatch, int64_t index, const QString& hexColour)
{
    const vk::Color before = g.DrawingColor();
    const double w = swatch.width();
    const double h = swatch.height();
    g.SetDrawingColor(vk::Color(0, 0, 0));
    g.DrawRectangle(0, 0, w - 1, h - 1);
    g.SetDrawingColor(Couleur_Enregistree(index, hexColour, 100));
    g.FillRectangle(1, 1, w - 2, h - 2);
    g.SetDrawingColor(before);
}

// The mark of the chosen picture: a grey veil over it.
void Voile(vk::Graphics& g, const QWidget& canvas)
{
    g.SetDrawingColor(vk::Color(150, 150, 150, 150));
    g.FillRectangle(0, 0, canvas.width(), canvas.height());
}

} // namespace

void DialogPrefNew::Canvas1_Paint(vk::Graphics& g)
{
    g.SetDrawingColor(Trait());
    g.DrawRectangle(20, 70, 117, 43);
    g.DrawLine(19, 12, 136, 12);
    g.DrawLine(19, 6, 19, 47);
    g.DrawLine(136, 6, 136, 47);
}

void DialogPrefNew::CArrows_Paint(vk::Graphics& g)
{
    const double w = CArrows.width();
    const double y = CArrows.height() / 2.0;
    g.SetDrawingColor(Trait());
    g.DrawLine(10, y, w - 10, y);
    if (lArrowCote) {
        lArrowCote->Draw_Arrow(g, 10, y, 1.0, 0, 1.0, 7, QString(), 100);
        lArrowCote->Draw_Arrow(g, w - 10, y, 1.0, M_PI, 1.0, 7, QString(), 100);
    }
}

void DialogPrefNew::Color_Grid_Paint(vk::Graphics& g)
{
    if (m_Data_Prefs)
        Peint_Couleur(g, Color_Grid, m_Data_Prefs->grid_Color, m_Data_Prefs->grid_hexColor);
}

void DialogPrefNew::Color_Cross_Hair_Paint(vk::Graphics& g)
{
    if (m_Data_Prefs)
        Peint_Couleur(g, Color_Cross_Hair, m_Data_Prefs->cross_Hair_Color, m_Data_Prefs->cross_Hair_hexColor);
}

void DialogPrefNew::CanvasLineCap_Paint(int64_t index, vk::Graphics& g)
{
    if (index + 1 == lLineCap)
        Voile(g, CanvasLineCap(index));
}

void DialogPrefNew::CanvasJoin_Paint(int64_t index, vk::Graphics& g)
{
    if (index + 1 == lLineJoin)
        Voile(g, CanvasJoin(index));
}

void DialogPrefNew::Canvas4_Paint(vk::Graphics& g)
{
    g.SetLineCap(LineCap_Type(Code_LineCap(lLineCap)));
    g.SetLineJoin(LineJoin_Type(Code_LineJoin(lLineJoin)));
    g.SetDrawingColor(vk::Color(200, 200, 200, 200));
    g.FillRectangle(0, 0, Canvas4.width(), Canvas4.height());
    vk::GraphicsPath single;
    single.MoveToPoint(200, 120);
    single.AddLineToPoint(250, 10);
    vk::GraphicsPath corners;
    corners.MoveToPoint(20, 120);
    corners.AddLineToPoint(210, 200);
    corners.AddLineToPoint(340, 20);
    corners.AddLineToPoint(340, 200);
    g.SetDrawingColor(vk::Color(0, 0, 0));
    g.SetPenSize(11);
    g.DrawRectangle(10, 10, 170, 100);
    g.DrawPath(single);
    g.DrawPath(corners);
    g.SetPenSize(1);
    g.SetDrawingColor(vk::Color(255, 255, 255));
    g.DrawRectangle(15, 15, 160, 90);
    g.DrawPath(single);
    g.DrawPath(corners);
}

void DialogPrefNew::Canvas2_Paint(vk::Graphics& g)
{
    g.SetDrawingColor(Echantillon());
    g.FillRectangle(0, 0, Canvas2.width(), Canvas2.height());
}

void DialogPrefNew::Canvas3_Paint(vk::Graphics& g)
{
    g.SetDrawingColor(Echantillon());
    g.FillRoundRectangle(0, 0, Canvas3.width(), Canvas3.height(), Canvas3.height(), Canvas3.height());
}
