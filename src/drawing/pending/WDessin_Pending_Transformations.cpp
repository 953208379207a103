// PENDING (transformations): stand-in bodies of the drawing-window members that the
// transformation commands will provide (move, duplicate, rotate, scale, mirror, symmetry,
// circular copy, stretching of vertices, the quarter turn of a page). Each does the least its
// callers need. Those that the canvas and the menu commands reach tell the stand-ins' witness that
// they ran (common/StandIns.h), and a menu command without a witness (in the program) reports that
// it is not available yet. The transformations replace this file.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "common/StandIns.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "palettes/tools/Tools_Palette.h"

#include <cmath>

void WDessin::DoMovePoints(double, double, bool fromOutline)
{
    if (fromOutline)
        Retire_Dernier_Objet();
}

void WDessin::DoSymetrie()
{
    Module1::Palette_Outils->Tool_Selected = 0;
    Module1::Curseur_Courant = 0;
}

// PENDING: circular copy about (x, y).
void WDessin::DoDuplicCircular(double, double)
{
    StandIns::handlerRan(QStringLiteral("DoDuplicCircular"));
}

// PENDING: the duplicate-and-move window.
void WDessin::DoMove()
{
    StandIns::commandRan(QStringLiteral("DoMove"));
}

void WDessin::DoMirrorH()
{
    StandIns::commandRan(QStringLiteral("DoMirrorH"));
}

void WDessin::DoMirrorV()
{
    StandIns::commandRan(QStringLiteral("DoMirrorV"));
}

void WDessin::DialRotate()
{
    StandIns::commandRan(QStringLiteral("DialRotate"));
}

void WDessin::DialScale()
{
    StandIns::commandRan(QStringLiteral("DialScale"));
}

// PENDING: a quarter turn of the selection about its frame's centre, then the fixed moves of a
// turned page.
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
