// What each paint draws over the scene where snapping has taken the cursor: a square on each
// of the last three snap points, emphasised with short guides when the cursor is aligned with
// one of them, a small circle while a drag is snapped to a point, and by preference a long
// cross-hair through the cursor. All of it in canvas points, never into the cached picture.

#include "drawing/WDessin.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "geometry/core/Geometrie_State.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"

void WDessin::Dessine_Ancrage_and_LongCrossHair(vk::Graphics& g)
{
    try {
        const vk::Color entryColour = g.DrawingColor();
        Lastx = Geometrie::X_Curseur * Coef_Zoom;
        Lasty = Geometrie::Y_Curseur * Coef_Zoom;
        Dessine_Ancrage_Alignment(g);
        if (FlDes_Ancrage)
            g.DrawOval(Lastx - 4, Lasty - 4, 8, 8);
        if (w_Data_Prefs->fl_LongCrossHair)
            Dessine_LongCrossHair(g);
        g.SetDrawingColor(entryColour);
    }
    VK_CATCH("WDessin:Dessine_Ancrage")
}

void WDessin::Dessine_Ancrage_Alignment(vk::Graphics& g)
{
    try {
        // The slots whose x and y the cursor has taken; 3 for none.
        int64_t alignedX = 3;
        int64_t alignedY = 3;
        if (type_Attirance > 599 && w_Data_Prefs->fl_AttractionName) {
            const int64_t t = type_Attirance - 600;
            alignedX = t / 10;
            alignedY = t % 10;
        }
        for (int64_t i = 0; i <= 2; ++i) {
            if (Attir_Point_Vide(i))
                continue;
            const bool aligned = i == alignedX || i == alignedY;
            g.SetDrawingColor(aligned ? vk::Color::RGB(0, 0, 0) : vk::Color::RGB(127, 127, 127));
            g.SetPenSize(aligned ? 2 : 1);
            const double side = aligned ? 12 : 10;
            const double sx = (Tab_Attir_PointX(i) + deltax) * Coef_Zoom;
            const double sy = (Tab_Attir_PointY(i) + deltay) * Coef_Zoom;
            g.DrawRectangle(sx - side / 2, sy - side / 2, side, side);
            if (i == alignedX)
                g.DrawLine(sx, sy - 15, sx, sy + 15);
            if (i == alignedY)
                g.DrawLine(sx - 15, sy, sx + 15, sy);
        }
        g.SetPenSize(1);
    }
    VK_CATCH("WDessin:Dessine_Ancrage_Alignment")
}

void WDessin::Dessine_LongCrossHair(vk::Graphics& g)
{
    try {
        if (Module1::Curseur_Courant != Module1::Curseur_Trace && !Fl_ObjetModif)
            return;
        const Data_Prefs& prefs = *w_Data_Prefs;
        g.SetDrawingColor(Module1::Return_Color(prefs.cross_Hair_Color, prefs.cross_Hair_hexColor, 100));
        const double W = g.Width();
        const double H = g.Height();
        const double x = Lastx;
        const double y = Lasty;
        if (!prefs.fl_Dotted_LongCrossHair) {
            g.DrawLine(x, 0, x, y - 5);
            g.DrawLine(x, y + 5, x, H);
            g.DrawLine(0, y, x - 5, y);
            g.DrawLine(x + 5, y, W, y);
            return;
        }
        // One dot every 6 points, leaving 5 points clear round the cursor.
        for (double f = 0; f < y - 5; f += 6)
            g.DrawLine(x, f, x, f + 1);
        for (double f = y + 5; f < H; f += 6)
            g.DrawLine(x, f, x, f + 1);
        for (double f = 0; f < x - 5; f += 6)
            g.DrawLine(f, y, f + 1, y);
        for (double f = x + 5; f < W; f += 6)
            g.DrawLine(f, y, f + 1, y);
    }
    VK_CATCH("WDessin:Dessine_LongCrossHair")
}
