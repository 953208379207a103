// The crossing of two drawing objects near the cursor: each object is sorted into a kind, a
// turned box shape standing in as a polygon, and the pair goes to the routine of its two kinds.

#include "geometry/intersections/Geometrie_Intersections.h"

#include "geometry/core/Geometrie_Conversions.h"
#include "model/arcs/Objet_Arc.h"
#include "model/segments/Objet_Line.h"
#include "model/boxes/Objet_Oval.h"
#include "model/pointlists/Objet_Polygon.h"
#include "model/boxes/Objet_RRect.h"
#include "model/boxes/Objet_Rect.h"
#include "model/pointlists/Objet_Spline.h"
#include "platform/base/ErrorGuard.h"

#include <array>
#include <utility>

namespace Geometrie {

namespace {

// The kinds the pair routines know, in the order in which a routine's name takes them: a pair
// routine takes the object of the earlier kind first. A box is an unturned rectangle or rounded
// rectangle: the rectangle routines read either as its box.
enum Genre : int { Polygone, Spline, Ligne, Boite, Ovale, Arc, Nombre_Genres, Aucun = Nombre_Genres };

using Routine_Paire = bool (*)(const vk::Ref<Objet_Dessin>&, const vk::Ref<Objet_Dessin>&);

// The routine of each pair of kinds, the first kind no later than the second; the cells below
// the diagonal are never read.
constexpr std::array<std::array<Routine_Paire, Nombre_Genres>, Nombre_Genres> Routines = { {
    { Intersection_Polygon_Polygon, Intersection_Polygon_Spline, Intersection_Polygon_line,
        Intersection_Polygon_Rect, Intersection_Polygon_Oval, Intersection_Polygon_Arc },
    { nullptr, Intersection_Spline_Spline, Intersection_Spline_line, Intersection_Spline_Rect,
        Intersection_Spline_Oval, Intersection_Spline_Arc },
    { nullptr, nullptr, Intersection_Line_line, Intersection_Line_Rect, Intersection_Line_Oval,
        Intersection_Line_Arc },
    { nullptr, nullptr, nullptr, Intersection_Rect_Rect, Intersection_Rect_Oval, Intersection_Rect_Arc },
    { nullptr, nullptr, nullptr, nullptr, Intersection_Oval_Oval, Intersection_Oval_Arc },
    { nullptr, nullptr, nullptr, nullptr, nullptr, Intersection_Arc_Arc },
} };

// A turned rectangle becomes a new polygon of its corners; a turned rounded rectangle or oval
// its kept outline (nil when it has none). Any other object stands for itself.
vk::Ref<Objet_Dessin> Remplacant(const vk::Ref<Objet_Dessin>& object)
{
    if (auto rect = std::dynamic_pointer_cast<Objet_Rect>(object.shared()); rect && rect->Est_Tourne())
        return DoConvertRectToPolygon(object);
    if (auto rrect = std::dynamic_pointer_cast<Objet_RRect>(object.shared()); rrect && rrect->Est_Tourne())
        return rrect->mPolygon;
    if (auto oval = std::dynamic_pointer_cast<Objet_Oval>(object.shared()); oval && oval->Est_Tourne())
        return oval->Polygone_Contour();
    return object;
}

// A Bezier curve passes as a polygon and a composed line as a line, through their classes.
// Texts, pictures, texture areas, plain point lists and nil have no kind.
Genre Genre_De(const vk::Ref<Objet_Dessin>& object)
{
    if (vk::isa<Objet_Polygon>(object))
        return Polygone;
    if (vk::isa<Objet_Spline>(object))
        return Spline;
    if (vk::isa<Objet_Line>(object))
        return Ligne;
    if (vk::isa<Objet_Rect>(object) || vk::isa<Objet_RRect>(object))
        return Boite;
    if (vk::isa<Objet_Oval>(object))
        return Ovale;
    if (vk::isa<Objet_Arc>(object))
        return Arc;
    return Aucun;
}

} // namespace

bool Intersection_Objets(const vk::Ref<Objet_Dessin>& first, const vk::Ref<Objet_Dessin>& second)
{
    try {
        vk::Ref<Objet_Dessin> a = Remplacant(first);
        vk::Ref<Objet_Dessin> b = Remplacant(second);
        Genre genreA = Genre_De(a);
        Genre genreB = Genre_De(b);
        if (genreA == Aucun || genreB == Aucun)
            return false;
        // The routine takes the earlier kind first, whichever object the caller gave first.
        if (genreB < genreA) {
            std::swap(a, b);
            std::swap(genreA, genreB);
        }
        return Routines[genreA][genreB](a, b);
    }
    VK_CATCH("Geometrie:Intersection_Objets", false)
}

} // namespace Geometrie
