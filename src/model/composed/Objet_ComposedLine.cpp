#include "model/composed/Objet_ComposedLine.h"

#include "model/object/Objet_Dessin_Clone.h"
#include "platform/base/ErrorGuard.h"

void Objet_ComposedLine::Constructor(const vk::Ref<Objet_Dessin>& source)
{
    try {
        Objet_Line::Constructor(source);
        auto style = std::dynamic_pointer_cast<Objet_ComposedLine>(source.shared());
        if (!style || style.get() == this)
            return;
        baseLength = style->baseLength;
        listObjects.RemoveAll();
        optionObjects.RemoveAll();
        for (int64_t i = 0; i <= style->listObjects.LastIndex(); ++i) {
            listObjects.Append(Module1::Copie_Objet(style->listObjects(i)));
            optionObjects.Append(i <= style->optionObjects.LastIndex() ? style->optionObjects(i) : 0);
        }
    }
    VK_CATCH("Objet_ComposedLine:Constructor")
}
