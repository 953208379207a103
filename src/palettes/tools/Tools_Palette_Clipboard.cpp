// The internal clipboard of drawing objects: the frame of the stored objects.

#include "palettes/tools/Tools_Palette.h"

#include "model/object/Objet_Dessin.h"
#include "platform/base/ErrorGuard.h"

#include <algorithm>

void Tools_Palette::Calcul_RectBounds_Liste()
{
    try {
        // The frame starts from the first stored object's own frame, so that objects lying
        // wholly at negative coordinates, or far beyond a million units, get their true frame
        // (paste special anchors on it). An empty store keeps the empty frame callers know:
        // (1,000,000, 1,000,000) to (0, 0).
        double xmin = 1000000, ymin = 1000000, xmax = 0, ymax = 0;
        for (int64_t i = 1; i <= Dim_Copie; ++i) {
            Objet_Dessin& o = *Liste_Copie(i);
            o.Min_Max();
            if (i == 1) {
                xmin = o.Min_x;
                xmax = o.Max_x;
                ymin = o.Min_y;
                ymax = o.Max_y;
                continue;
            }
            xmin = std::min(xmin, o.Min_x);
            xmax = std::max(xmax, o.Max_x);
            ymin = std::min(ymin, o.Min_y);
            ymax = std::max(ymax, o.Max_y);
        }
        Objet_Dessin& frame = *Liste_Copie(0);
        frame.LPointsX(0) = xmin;
        frame.LPointsY(0) = ymin;
        frame.LPointsX(1) = xmax;
        frame.LPointsY(1) = ymax;
    }
    VK_CATCH("Tools_Palette:Calcul_RectBounds_Liste")
}
