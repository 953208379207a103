#include "model/object/Objet_Dessin.h"

#include "platform/ui/Ui.h"

// The fields take their defaults where they are declared, but the two point arrays, which share
// one block: segments, arcs, boxes and small polygons need no other.
Objet_Dessin::Objet_Dessin()
{
    vk::Array<double>::MakeTogether(LPointsX, LPointsY, 1, 4);
}

Objet_Dessin::~Objet_Dessin() = default;

bool Objet_Dessin::Refuse_Si_Verrouille()
{
    if (!isLocked)
        return false;
    vk::ui().beep();
    return true;
}
