#include "model/Objet_Dessin_Kinds.h"

#include "platform/Exceptions.h"

// PENDING: the text kind Objet_String (its field Texte) comes with the text and picture objects;
// this body then returns the object's Texte. No object answers type code 5 before that, so
// nothing reaches this body yet; should one do so, the caller's handler logs the error.
QString Texte_Objet_String(Objet_Dessin&)
{
    throw vk::UnsupportedOperationException(QStringLiteral("The text kind is not available yet"));
}
