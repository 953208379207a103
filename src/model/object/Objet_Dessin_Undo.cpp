// The common part of an object's values in an undo state.

#include "model/object/Objet_Dessin.h"

#include "model/undo/Undo_Data.h"

// Every kind appends its own part and then calls this body; the two intermediate bases keep it
// as it is. No handler: an error reaches the window operation that takes the state.
void Objet_Dessin::WriteUndo(const vk::Ref<Undo_Data>& data)
{
    data->Ajoute_Partie_Commune(*this);
}
