// PENDING: stand-in bodies of drawing-window members that the object record reader, the undo
// stacks and the object clipboard call and whose own subsystems are not built yet. Each does the
// least its callers need; the owning subsystem (named on each body) replaces it.

#include "drawing/pending/WDessin_Pending_ForRecordsAndUndo.h"

#include "app/settings/Data_Prefs.h"
#include "app/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/arcs/Objet_Arc.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pictures/Objet_Picture.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"

#include "platform/graphics/Picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <map>


// PENDING (transformations): a quarter turn of the selection about its frame's centre, then the
// fixed moves of a turned page.
void WDessin::DoRotatePaysagePortrait()
{
    Calcul_RectSelect(true);
    const Objet_Dessin& frame = *Liste_Objet(0);
    const double cx = (frame.LPointsX(0) + frame.LPointsX(1)) / 2;
    const double cy = (frame.LPointsY(0) + frame.LPointsY(1)) / 2;
    for (int64_t j = 1; j <= NbSelected; ++j) {
        Objet_Dessin& o = *Liste_Objet(Liste_Selected(j));
        o.Rotate(cx, cy, -M_PI / 2);
        if (dynamic_cast<Objet_String*>(&o) != nullptr)
            o.Deplace(-90.5, 104.5);
        else
            o.Deplace(-94, 110);
    }
}
