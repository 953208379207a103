#include "model/object/Objet_Dessin_Kinds.h"

#include "model/texts/Objet_String.h"
#include "platform/base/Exceptions.h"

// Only a text answers type code 5; anything else that claims it is refused with an error that
// the caller's handler reports.
QString Texte_Objet_String(Objet_Dessin& text)
{
    const auto* string = dynamic_cast<const Objet_String*>(&text);
    if (!string)
        throw vk::IllegalCastException(QStringLiteral("The object of type code 5 is not a text"));
    return string->Texte;
}
