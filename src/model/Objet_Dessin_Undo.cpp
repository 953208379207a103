// The common part of an object's values in an undo state.

#include "model/Objet_Dessin.h"

// PENDING: appending the common part (layer, groups, flags, hatch or texture) to the undo state
// comes with the undo record Undo_Data, which replaces this file.
void Objet_Dessin::WriteUndo(const vk::Ref<Undo_Data>&) { }
