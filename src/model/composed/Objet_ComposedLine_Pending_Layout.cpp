// PENDING (composed lines): the layout of a composed line's model along it, which its drawing
// does; see Calcule_Pieces in the header.

#include "model/composed/Objet_ComposedLine.h"

void Objet_ComposedLine::Calcule_Pieces() { }
