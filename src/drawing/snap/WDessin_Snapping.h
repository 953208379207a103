#pragma once

// What the snap search, the hover search and the perpendicular construction share: the scroll
// offset taken out of the cursor point for the length of a search, the live mouse test that ends
// a search early, the layers an object counts on, the cursor kinds shown, and the ellipse of an
// oval or arc.

#include "model/object/Objet_Dessin.h"

#include "platform/base/Array.h"

#include <QPoint>

#include <cstdint>
#include <memory>

class WDessin;

namespace Accroche {

// Removes the scroll offset from the cursor point; the offset goes back once, at Rend() or at
// the end of the scope, whichever comes first, so that no way out leaves the point shifted.
class Decalage_Curseur {
public:
    Decalage_Curseur(double dx, double dy);
    ~Decalage_Curseur();
    Decalage_Curseur(const Decalage_Curseur&) = delete;
    Decalage_Curseur& operator=(const Decalage_Curseur&) = delete;
    void Rend();

private:
    double dx_;
    double dy_;
    bool retire_ = true;
};

// The live mouse position, screen points.
QPoint Position_Souris();
// Whether the mouse has moved more than 3 points in x or y from start while no click sequence is
// under way (mouseDown 0): a search then gives up, the next mouse event starts afresh.
bool Souris_Partie(int64_t mouseDown, const QPoint& start);
// Whether an object's layer is searched: the active layer, or any visible one when allVisible.
// An object whose layer number names no layer counts on none.
bool Calque_Compte(const WDessin& w, const Objet_Dessin& o, bool allVisible);

// Whether (x, y) lies within the object's bounds widened by t: a hit test with tolerance t can
// accept only such a point, so the searches skip every other object before any exact test.
inline bool Pres_Des_Bornes(const Objet_Dessin& o, double x, double y, double t)
{
    return x >= o.Min_x - t && x <= o.Max_x + t && y >= o.Min_y - t && y <= o.Max_y + t;
}

enum class Sorte_Point { Extremite = 0, Centre = 1, Croisement = 2, Croisement_Drag = 3 };
// Cursor kind of a snap of the snap search: by circular copies, then the tool.
int64_t Curseur_Point(Sorte_Point sorte, bool circular, int64_t tool);
// Cursor kind of the hover search by the tool state's cursor kind; Croisement stands for a plain
// hit without a point.
int64_t Curseur_Survol(Sorte_Point sorte, int64_t cursorKind);

// The ellipse of an oval (semi-axes, centre and rotation of its box) or of an arc (its radii,
// centre, rotation 0); false for other kinds.
bool Ellipse_De(const Objet_Dessin& o, double& a, double& b, double& xc, double& yc, double& angle);

} // namespace Accroche
