#pragma once

// What the selection code of the drawing window shares between its files: the rule of the
// layers that selection reaches, the wait cursor, the Shift test of
// the pointer tools, and the live pointer position that the previews read.

#include <QPoint>

#include <cstdint>

class Layer;
class Objet_Dessin;
class WDessin;

namespace Selection {

// A layer whose objects picking and selection reach: the active layer (even hidden), or a
// visible layer while the window selects in all visible layers.
bool Calque_Selectionnable(const WDessin& w, const Layer& layer);
bool Objet_Selectionnable(const WDessin& w, const Objet_Dessin& o);

// Shift as the pointer tools read it at this moment: the Shift key, else the apostrophe key
// (raw key code 0x27).
bool Shift_Tenu();

// The pointer's position now, in points of the drawing window's canvas.
QPoint Souris_Canvas(const WDessin& w);

// Brings the menu items' enabled states up to date after a change of the selection.
void RefreshMenuBar();

} // namespace Selection
