#pragma once

// The rules that every kind's handle drawing shares: when handles show at all, in which colour,
// and how many of them a small object shows. The handle markers themselves are drawn by
// Module1::Draw_Poignee.

#include "common/Contexte_Dessin.h"
#include "platform/graphics/Color.h"

#include <QPointF>

#include <cstdint>

class Objet_Dessin;

namespace vk {
class Graphics;
}

// Whether handles are drawn now: while the front drawing drags no object or handle (its
// Objet_Drag below 1), or whatever is dragged when the current tool is the lasso. Without a
// front drawing or a tools palette, NilObjectException reaches the caller.
bool Poignees_Visibles(const Contexte_Dessin& contexte = Contexte_Dessin_Courant());

// The colour of the object's handles: red when it is locked, else grey when it is grouped, else
// black, or white while the canvas is painted dark.
vk::Color Couleur_Poignees(const Objet_Dessin& object);

// The colour that stands out on the handles: black while the canvas is painted dark, else
// white.
vk::Color Contraste_Poignees();

// The larger marker on the handle the edit palette shows, centred on the screen point c: a
// square one pixel wider than a handle on each side, outlined in the contrast colour, with a
// small square of the contrast colour at its centre.
void Marque_Poignee_Courante(vk::Graphics& g, QPointF c, const vk::Color& colour, const vk::Color& contrast);

// Whether the object shows all its handles at the zoom: only when its bounds are wider or
// taller than 3 pixels on screen; a smaller object shows its first handle alone.
bool Toutes_Poignees(const Objet_Dessin& object, double zoom);

// The screen point of the drawing point p under the view: ((x + dx) * zoom, (y + dy) * zoom).
// Inline: a drawing maps every point of an outline through it.
inline QPointF Point_Ecran(const QPointF& p, int64_t dx, int64_t dy, double zoom)
{
    return QPointF((p.x() + static_cast<double>(dx)) * zoom, (p.y() + static_cast<double>(dy)) * zoom);
}
