#pragma once

// Keys that a palette hands on while no drawing window is open.

#include <QString>

namespace Module1 {
// PENDING (snap palettes): the snap palette's letter shortcuts.
void Touche_Palette_Attir(const QString& key);
} // namespace Module1
