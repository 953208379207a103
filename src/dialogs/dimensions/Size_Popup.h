#pragma once

// The text-size pop-up that the dimension windows and the text-with-line options share: the
// sizes 9 to 36, then an "Other..." row that asks for any size and then shows it in the row
// itself ("Other... 17"). The pop-up's own row edits never act as choices of the user.

#include <QString>

#include <cstdint>

class QComboBox;

// The rows of a new pop-up: the eight sizes and "Other...".
void Remplit_Tailles(QComboBox& popup);

// Shows `size` when the window loads: its own row when it has one, else the last row rewritten
// as "Other..." + `separator` + the size, and selected.
void Affiche_Taille(QComboBox& popup, int64_t size, const QString& separator);

// The user chose a row: a listed size becomes `size` (and the last row reads "Other..." again);
// the last row asks for a size in the size prompt, which starts from the dimension text size in
// force. A size below 1 is taken as 1; a cancelled prompt changes nothing.
void Taille_Choisie(QComboBox& popup, int64_t& size);
