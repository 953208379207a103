#pragma once

// The rules that every kind's handle drawing shares: when handles show at all, in which colour,
// and how many of them a small object shows. The handle markers themselves are drawn by
// Module1::Draw_Poignee.

#include "platform/Color.h"

#include <QPointF>

#include <cstdint>

class Objet_Dessin;

// Whether handles are drawn now: while the front drawing drags no object or handle (its
// Objet_Drag below 1), or whatever is dragged when the current tool is the lasso. Without a
// front drawing or a tools palette, NilObjectException reaches the caller.
bool Poignees_Visibles();

// The colour of the object's handles: red when it is locked, else grey when it is grouped, else
// black, or white while the canvas is painted dark.
vk::Color Couleur_Poignees(const Objet_Dessin& object);

// Whether the object shows all its handles at the zoom: only when its bounds are wider or
// taller than 3 pixels on screen; a smaller object shows its first handle alone.
bool Toutes_Poignees(const Objet_Dessin& object, double zoom);

// The screen point of the drawing point p under the view: ((x + dx) * zoom, (y + dy) * zoom).
QPointF Point_Ecran(const QPointF& p, int64_t dx, int64_t dy, double zoom);
