#pragma once

// What the base operations of Objet_Dessin read of particular kinds. The kinds derive from
// Objet_Dessin, so the base cannot name their classes; it reaches their fields through these
// functions, which the kinds' sources provide.

#include <QString>

class Objet_Dessin;

// The text (Texte) of a text object, an Objet_String (type code 5).
QString Texte_Objet_String(Objet_Dessin& text);
