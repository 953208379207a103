// Which texture blocks an exported object gets. A composed line is written as its laid-out
// pieces, and a piece may be a texture or a filled shape holding one: each such texture gets a
// block of its own, so that the line's textures are in the file as the drawing shows them.

#include "dxf/export/DXF_Writer.h"

#include "drawing/WDessin.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/Objet_Motif.h"
#include "model/textures/Objet_Texture.h"
#include "platform/graphics/Picture.h"

namespace DXF_Module {

vk::Ref<Objet_Dessin> Carried_Texture(const vk::Ref<Objet_Dessin>& object)
{
    if (!object)
        return nullptr;
    if (object->Return_type() == Code_Objet::Texture)
        return object;
    if (object->A_Des_Rares() && object->Rares().mObj_Texture)
        return object->Rares().mObj_Texture;
    return nullptr;
}

namespace {

void cutPatternNotDrawn(const vk::Ref<Objet_Dessin>& object)
{
    if (object && object->A_Des_Rares() && (object->Rares().mType_Hatch || object->Rares().mType_Texture)
        && Motif_Perime(*object))
        object->Dessine(DXF_Scratch().Graphics(), 0, 0, 1.0, true);
}

} // namespace

void Cut_Patterns_Not_Drawn(WDessin& window)
{
    for (int64_t l = 1; l <= window.Dim_Liste; ++l) {
        const vk::Ref<Objet_Dessin>& object = window.Liste_Objet(l);
        cutPatternNotDrawn(object);
        if (object && object->Return_type() == Code_Objet::ComposedLine) {
            const auto& composed = static_cast<const Objet_ComposedLine&>(*object);
            for (int64_t k = 0; k <= composed.drawnObjects.LastIndex(); ++k)
                cutPatternNotDrawn(composed.drawnObjects(k));
        }
    }
}

std::vector<Exported_Fill> Exported_Textures(WDessin& window, const vk::Ref<Objet_Dessin>& object)
{
    std::vector<Exported_Fill> fills;
    const bool exported = object && object->Num_Layer >= 0
        && object->Num_Layer <= window.Tab_Layers.LastIndex()
        && Layer_Exported(*window.Tab_Layers(object->Num_Layer));
    if (exported && object->Return_type() == Code_Objet::ComposedLine) {
        const auto& composed = static_cast<const Objet_ComposedLine&>(*object);
        for (int64_t k = 0; k <= composed.drawnObjects.LastIndex(); ++k) {
            const vk::Ref<Objet_Dessin>& piece = composed.drawnObjects(k);
            if (const vk::Ref<Objet_Dessin> texture = Carried_Texture(piece))
                fills.push_back({ piece, texture });
        }
    }
    // For a composed line, the texture that the line itself holds, after its pieces'.
    if (const vk::Ref<Objet_Dessin> texture = Exported_Texture(window, object))
        fills.push_back({ object, texture });
    return fills;
}

} // namespace DXF_Module
