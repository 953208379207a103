#pragma once

// What every kind of parallel shares: the copy of the source object that becomes one parallel,
// appended at the end of the object list behind the layers' ranges, moved to the active layer
// when the parallels go there, and its finish once its points are written. The kinds write only
// their geometry in between, always computed from the source object, never from the copy before.

#include <cstdint>
#include <memory>

class Objet_Dessin;
class WDessin;

namespace Paralleles {

// Appends a copy of object `index` (same class, style, groups, layer, points and selection flag)
// at the end of the drawing's object list and gives it back. With the parallels on the active
// layer, the copy takes that layer's number and scale, and its line colour number when the layer
// imposes its colour (the custom colour text stays as copied). A copy that could not be made
// throws, so that no other object is taken for it.
std::shared_ptr<Objet_Dessin> Nouvelle_Copie(WDessin& w, int64_t index);

// The copy is no longer selected and its bounds follow its new points.
void Termine_Copie(Objet_Dessin& copy);

} // namespace Paralleles
