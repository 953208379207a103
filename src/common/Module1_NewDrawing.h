#pragma once

// New drawing windows of module Module1: every new drawing window is made by New_Dessin.

#include "platform/Ref.h"

class WDessin;

namespace Module1 {

// Makes a drawing window: counts it in Nb_Dessins first (the window is named after the count),
// constructs it (it copies the application's settings records), makes it Dessin_Courant and
// raises its opening event, prepares the empty document as a plan or as a workbook whose layers
// are pages (Init_Dessin), takes the application's dimension style (Init_Data_Cote) and, with
// `show`, shows and redraws it. Openers that fill the window first ask for it hidden and show
// it themselves. The window goes when the last reference to it goes (after the running event).
// An error is logged with "Module1:New_Dessin": the half-made window goes, Dessin_Courant is
// the window it was before, and the result is nil. The count stays raised either way.
vk::Ref<WDessin> New_Dessin(bool show, bool plan);

} // namespace Module1
