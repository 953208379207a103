// The common style of the selected object in the attributes palette.

#include "model/Objet_Dessin.h"

// PENDING: showing the line and fill colours, opacities, width, fill switch, dash, hatch and
// texture in the attributes palette (and setting Fl_Affiche_Attributs) comes with the attribute
// display, which replaces this file; the palette does not exist yet.
void Objet_Dessin::Affiche_Attributs() { }
