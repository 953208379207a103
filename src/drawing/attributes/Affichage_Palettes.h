#pragma once

// An object of the drawing window shown in the edit and attributes palettes, those that are made:
// the window asks nothing of a palette that is not there.

class Objet_Dessin;
class WDessin;

namespace Affichage_Palettes {

// Shows the object in the edit palette in the window's units, from its origin, and gives the
// scale the display returns (the object's); without the edit palette, the window's scale in
// force, so that the window keeps it.
double Donnees(const WDessin& w, Objet_Dessin& o);

// Shows the object's attributes in the attributes palette, when it is made.
void Attributs(Objet_Dessin& o);

} // namespace Affichage_Palettes
