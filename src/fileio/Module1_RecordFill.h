#pragma once

// The fill line of the object records of filled shapes (arcs, box shapes, polygons): the fill
// flag "1" or "0"; with a hatch or a texture it goes on, each field after a tab, with the
// pattern's line width ep_Hatch, its scale textureScale, and "1" and the hatch's record or "2"
// and the texture's one-line record. A hatch wins over a texture. No handler: an error reaches
// the calling record writer.

#include <QString>

class Objet_Dessin;

namespace Module1 {

QString Ligne_Remplissage(const Objet_Dessin& shape);

} // namespace Module1
