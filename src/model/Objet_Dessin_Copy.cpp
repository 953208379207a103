// The copy constructor of drawing objects.

#include "model/Objet_Dessin.h"

#include "platform/Exceptions.h"

// PENDING: copying the common style, layer, groups, defining points, bounds, dash, hatch and
// texture of the source comes with the object copy constructor, which replaces this file. Until
// then only the creation without a source (every field keeps its default) is available; a copy
// is refused loudly rather than made half.
void Objet_Dessin::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    if (source)
        throw vk::UnsupportedOperationException(
            QStringLiteral("Copying a drawing object is not available yet"));
}
