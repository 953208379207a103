// Fuzzing of the SVG picture reader: any bytes, read as SVG data from memory as File > Import
// picture and the clipboard read them, and the shapes of a picture read imported into a hidden
// drawing as the import makes them objects and files them in the active layer. The sanitizers and libFuzzer
// catch crashes, memory errors, undefined behaviour, hangs and runaway memory; the harness adds that the
// drawing stays whole (its object list, layers and selection agree).

#include "FuzzSupport.h"

#include "drawing/WDessin.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/ui/ScriptedUi.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::shared_ptr<vk::Picture> picture = vk::ReadSvgPicture(bytes);
    if (!picture || !picture->Objects)
        return 0;
    WDessin& w = vkfuzz::Dessin_Vide();
    vk::ScopedUi ui;
    w.ImportPicture(picture);
    // The import files what it made in the active layer, as the command does next.
    if (w.NbSelected > 0)
        w.Range_Nouveaux_Dans_Layer_Actif();
    if (!vkfuzz::Dessin_Entier(w))
        vkfuzz::Echec("the drawing's objects, layers and selection disagree after the import", bytes);
    return 0;
}
