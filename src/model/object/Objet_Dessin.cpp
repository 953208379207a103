#include "model/object/Objet_Dessin.h"

#include "platform/ui/Ui.h"

// The fields take their defaults where they are declared, but the two point arrays, which share
// one block: segments, arcs, boxes and small polygons need no other.
Objet_Dessin::Objet_Dessin()
{
    vk::Array<double>::MakeTogether(LPointsX, LPointsY, 1, 4);
}

// A new object may take the address of one that an index of boxes still remembers: the note
// tells the index that whatever it finds at this address is to be read again.
Objet_Dessin::~Objet_Dessin()
{
    Boite_Changee();
}

bool Objet_Dessin::Refuse_Si_Verrouille()
{
    if (!isLocked)
        return false;
    vk::ui().beep();
    return true;
}
