#pragma once

// What the layers window's handlers share: the drawing marked modified, the wait cursor, the
// forced rebuild of a drawing's picture, and the numbers of the scale and opacity cells.

#include <QString>

#include <cstdint>

class QWidget;
class WDessin;

namespace Calques {

// Marks the drawing modified (its flag and its window's mark) for a change that takes no undo
// snapshot.
void Marque_Modifie(WDessin& w);

// The standard pointer again, over the layers window, at the end of a command that showed the
// wait cursor (Module1::WaitCursor).
void Curseur_Normal();

// The next paint rebuilds the drawing's picture of unselected objects; the drawing repaints.
void Redessin_Force(WDessin& w);

// The place that both layers windows open at: the frame's corner of `window`; the moves while the
// program starts (the palettes' placing) are not kept.
void Retient_Place(const QWidget& window);
void Retient_Place_Si_Demarre(const QWidget& window);

// The scale cells are written and read in one form: the shortest digits that read back to the same
// number, in plain decimals (no exponent), "." as decimal mark whatever the locale. A text that
// is not a positive finite number gives `current`.
QString Texte_Echelle(double scale);
double Lit_Echelle(const QString& text, double current);
// The opacity cell: a whole number from 0 to 100; a text that holds no number gives `current`,
// one out of range the nearest end.
int64_t Lit_Opacite(const QString& text, int64_t current);
// A layer's name written on `control` within `width` pixels: a long one (an external
// reference's layers carry its name before theirs) shortened in its middle, and then given whole
// in the control's tooltip. At its full length it widened the palette that shows it.
void Montre_Nom(QWidget& control, const QString& name, int width);
// The first number of the page numbering: the number at the start of the text, truncated toward
// zero ("12.7" 12, "-3" -3, "3 pages" 3, "abc" or "" 0).
int64_t Lit_Numero(const QString& text);

} // namespace Calques
