#pragma once

// What the conversion and division commands share: the prompt for a count, the closing steps
// that rebuild the selection from the objects' flags and show it in the palettes, and the look
// that every piece of a division takes from its source.
//
// The commands walk the object list from its last object down to 1 and append what they make
// past its end, so the walk never meets a new object and a source taken out moves only objects
// already passed.

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace Conversion {

// The largest number of segments or parts that the prompts accept: a line cut into a hundred
// million parts would take all the memory there is before anything was shown.
inline constexpr int64_t Max_Parties = 10000;

// What the prompt gave: the button that closed it and the count read from its field (Cancel
// leaves "1" there). A count that is too large to make is refused with a beep.
struct Nombre_Saisi {
    bool ok = false;
    int64_t value = 0;
    bool refused = false;
};

// Asks for a count with the number-entry window under that title and label. `start` is the
// field's first text; without it the field keeps what the window puts there when it opens (the
// front drawing's number of sides of the regular polygon).
Nombre_Saisi Demande_Nombre(const QString& title, const QString& label, const std::optional<QString>& start);

// The selection made again from the objects' flags, in list order; an object whose flag is set
// but that `keep` refuses loses it.
void Reconstruit_Selection(WDessin& w, const std::function<bool(const Objet_Dessin&)>& keep = {});

// With objects selected: the last of them shows its values in the edit palette (when the Window
// menu shows that palette, its scale becoming the drawing's) and its style in the attributes
// palette, and the palette's counter follows; `shown` is the window's position of the object that
// the edit palette shows. With none: the edit palette is cleared.
void Montre_Selection(WDessin& w, int64_t& shown);

// The end of the conversions to polygons and to splines: objects appended past the layers'
// runs join their layers, the selection is made again of the objects that `keep` accepts and
// shown (Montre_Selection), the drawing is redrawn and one undo state recorded.
void Termine_Conversion(WDessin& w, int64_t& shown, const std::function<bool(const Objet_Dessin&)>& keep);

// Gives `piece` the dash of `source`, when it has one.
void Copie_Tirets(Objet_Dessin& piece, const Objet_Dessin& source);
// Gives `piece` copies of both arrow heads of `source` (a segment, an arc or a point list).
void Copie_Fleches(Objet_Dessin& piece, const Objet_Dessin& source);
// A piece of a grouped source joins the source's outermost group, and that group only.
void Donne_Groupe_Externe(Objet_Dessin& piece, Objet_Dessin& source);

// The object just appended by a creation member; throws when the creation failed and appended
// nothing, so that a command never styles the object before it instead.
std::shared_ptr<Objet_Dessin> Objet_Ajoute(WDessin& w, int64_t lastBefore);

// The division of the selected object at n into `parts` pieces, appended past the end of the
// list and selected; true when the source is to leave the list (the caller takes it out). Lines
// and arcs always divide; a point list (a box or spline first turned into a polygon) that has no
// edge or no length stays as it was.
bool Divise_Ligne(WDessin& w, int64_t n, int64_t parts);
bool Divise_Arc(WDessin& w, int64_t n, int64_t parts);
bool Divise_Contour(WDessin& w, int64_t n, int64_t parts);

// Takes the objects marked in `gone` (by list index) out of the list in one pass, keeping the
// order of the others: the same list as taking each out in turn, without shifting the rest of
// the list once for every one.
void Retire_Objets(WDessin& w, const std::vector<char>& gone);

} // namespace Conversion
