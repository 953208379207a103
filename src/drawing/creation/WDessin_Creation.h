#pragma once

// The steps that every creation member of the drawing window shares (WDessin_Creation.cpp,
// WDessin_Creation_Text.cpp).

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>

class Objet_Dessin;
class WDessin;

namespace Creation {

// The line colour, its opacity and the drawing's scale. A layer in colour mode imposes its
// colour and custom colour text on the line; otherwise the arguments give them.
void Couleur_Ligne(WDessin& w, Objet_Dessin& object, int64_t colour, const QString& hex, int64_t opacity);
// The fill, always from the arguments.
void Remplissage(Objet_Dessin& object, int64_t colour, const QString& hex, bool filled, int64_t opacity);
// Copies of the attributes palette's arrow heads at the ends asked (a head of type 0: none).
void Fleches(Objet_Dessin& object, bool atStart, bool atEnd);
// Stamps the active layer, computes the bounds, appends the object at the end of the list
// (Dim_Liste follows) and, when asked, adds it at the end of the selection.
void Ajoute(WDessin& w, const vk::Ref<Objet_Dessin>& object, bool selected);

} // namespace Creation
