#include "model/object/Objet_Dessin.h"

#include "platform/ui/Ui.h"

// The fields take their defaults where they are declared.
Objet_Dessin::Objet_Dessin() = default;

Objet_Dessin::~Objet_Dessin() = default;

bool Objet_Dessin::Refuse_Si_Verrouille()
{
    if (!isLocked)
        return false;
    vk::ui().beep();
    return true;
}
