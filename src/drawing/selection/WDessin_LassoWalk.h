#pragma once

// The lasso's tests of the objects and its walk over the box index.
//
// An object is selected by the lasso when the frame (the lasso's box) holds it and it lies inside
// the outline. For most objects both are told by the bounds that the box index keeps packed,
// with the grid over the lasso: those that lie wholly inside, or away from the outline, are
// decided without reading the object, and only the objects near the outline or the frame's edges
// take the object's own tests. The walk over the index meets the objects in the order of the
// selection's walk in three passes: the bounds judged, gathering the objects to read; the own
// tests of the uncertain ones; then the flags of those to read, each object asked of the memory a
// few places ahead of its turn.

#include "drawing/selection/WDessin_BoxIndex.h"
#include "drawing/selection/WDessin_LassoGrid.h"
#include "drawing/selection/WDessin_SelectionWalk.h"
#include "geometry/containment/Geometrie_Inside.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"

#include <cstdint>
#include <optional>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace Selection {

// Whether objects lie inside the lasso's outline: the grid over the outline from the bounds
// first, then the exact test for the objects that the grid leaves uncertain.
class Interieur_Lasso {
public:
    explicit Interieur_Lasso(const vk::Ref<Objet_Dessin>& lasso);
    Lasso_Grille::Classe Par_Les_Bornes(const Index_Boites::Boite& b) const
    {
        return mContour.Grille().Position(b.minX, b.minY, b.maxX, b.maxY);
    }
    // Whether the grid keeps a block of inside cells that holds b: then Par_Les_Bornes tells
    // Dedans.
    bool Dans_Un_Bloc(const Index_Boites::Boite& b) const
    {
        return mContour.Grille().Dans_Un_Bloc(b.minX, b.minY, b.maxX, b.maxY);
    }
    // Whether the grid keeps a block of outside cells that holds b: then Par_Les_Bornes tells
    // Dehors.
    bool Dehors_Par_Un_Bloc(const Index_Boites::Boite& b) const
    {
        return mContour.Grille().Dehors_Par_Un_Bloc(b.minX, b.minY, b.maxX, b.maxY);
    }
    // The box holding every block of inside cells; none when there is none.
    std::optional<Index_Boites::Boite> Etendue_Des_Blocs() const;
    // The answer for the object whose bounds are b.
    bool operator()(Objet_Dessin& o, const Index_Boites::Boite& b) const;

private:
    Geometrie::Contour_Objets mContour;
};

// What a lasso selection gathers: the flags it changed, the list of the objects that end
// selected (element 0 unused), the grouped ones among them, the groups left incomplete, and how
// many of the objects it met were selected before.
struct Releve_Lasso {
    Drapeaux_Provisoires drapeaux;
    std::vector<int64_t> liste { 0 };
    Membres_Groupes membres;
    Groupes incomplets;
    int64_t selectionnesVus = 0;
};

// The lasso's selection through the box index: only the objects whose bounds meet the frame and
// those listed as selected before (`before`, places 1 to countBefore) are looked at, every other
// object being unselected and staying so; of those that their bounds put outside the frame or
// the outline, only the listed ones are read. The groups of the objects that end selected are
// then checked whole through the group index, which finds the members left unselected wherever
// they lie. False when the index cannot
// tell them (a turned frame, an examined layer reaching past the indexed positions), and nothing
// was changed.
bool Lasso_Par_L_Index(WDessin& w, const Interieur_Lasso& interieur, const Cadre& cadre,
    const Objets_Examines& examines, const vk::Array<int64_t>& before, int64_t countBefore,
    Releve_Lasso& releve);

// The same over every examined object, or for a preview (interrompu) those it reaches before
// the pointer at (x, y) on the canvas moves on.
void Lasso_Sur_Tout(WDessin& w, const Interieur_Lasso& interieur, const Cadre& cadre,
    const Objets_Examines& examines, bool interrompu, int64_t x, int64_t y, Releve_Lasso& releve);

} // namespace Selection
