// The BLOCKS section: the empty blocks of the model space and the two paper spaces, then one block
// "Texture" n per texture of an exported object (Exported_Textures), in list order, holding the texture's
// segments as LINE entities in file coordinates about the origin; the entities place each block once with an
// INSERT at the origin.

#include "dxf/export/DXF_Entities.h"
#include "dxf/export/DXF_Templates.h"
#include "dxf/export/DXF_Writer.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/textures/Objet_Texture.h"

namespace DXF_Module {

namespace {

// Block n = DXF_NumTexture, holding the fill's segments; `object` is the object of the list.
void writeTextureBlock(
    DXF_OutStream& stream, WDessin& window, const Objet_Dessin& object, const Exported_Fill& fill)
{
    const auto texture = vk::cast<Objet_Texture>(fill.texture);
    const int64_t n = DXF_NumTexture;
    const QByteArray owner = Handle_Text(DXF_TextureRecordBase + n);
    const QByteArray name = QByteArrayLiteral("Texture") + QByteArray::number(n);
    stream.Group(0, "BLOCK");
    stream.GroupHandle(5, ++DXF_Handle);
    stream.Group(330, owner);
    stream.Group(100, "AcDbEntity");
    stream.Group(8, "0");
    stream.Group(100, "AcDbBlockBegin");
    stream.Group(2, name);
    stream.Group(70, "0");
    stream.Group(71, "0");
    stream.Group(10, "0.0");
    stream.Group(20, "0.0");
    stream.Group(30, "0.0");
    stream.Group(3, name);
    stream.Group(1, "");
    DXF_NumTexture += 1;

    // The layer comes from the object in the list, width and colour from the texture; only a
    // texture standing alone (in the list or as a piece of a composed line) draws its segments
    // dashed.
    const Layer& layer = *window.Tab_Layers(object.Num_Layer);
    const QByteArray& layerName = Layer_Name_Text(window, object.Num_Layer);
    const QByteArray lineType = fill.holder->Return_type() == Code_Objet::Texture
        ? Line_Type_Name(*fill.holder)
        : QByteArrayLiteral("CONTINUOUS");
    const QByteArray weight = DXF_LineWeight(texture->Ep_Trait);
    // Outside readers draw the pattern in the colour of its lines, a true colour among them.
    const DXF_Colour colour = Line_Colour(layer, *texture);
    // A last end without its pair (never made by the program) is left out.
    const int64_t last = std::min(texture->Tabx.LastIndex(), texture->Taby.LastIndex());
    for (int64_t i = 0; i + 1 <= last; i += 2)
        DXF_Write_Line(stream, Handle_Text(++DXF_Handle), layerName, weight, lineType, colour,
            File_X(texture->Tabx(i)), File_Y(texture->Taby(i)), File_X(texture->Tabx(i + 1)),
            File_Y(texture->Taby(i + 1)), owner);

    stream.Group(0, "ENDBLK");
    stream.GroupHandle(5, ++DXF_Handle);
    stream.Group(330, owner);
    stream.Group(100, "AcDbEntity");
    stream.Group(8, "0");
    stream.Group(100, "AcDbBlockEnd");
}

} // namespace

void DXF_Write_Blocks(DXF_OutStream& stream, WDessin& window)
{
    stream.Group(0, "SECTION");
    stream.Group(2, "BLOCKS");
    Write_Template(stream, Templates::Space_Blocks);
    DXF_NumTexture = 1;
    for (int64_t k = 1; k <= window.Dim_Liste; ++k) {
        const vk::Ref<Objet_Dessin>& object = window.Liste_Objet(k);
        for (const Exported_Fill& fill : Exported_Textures(window, object))
            writeTextureBlock(stream, window, *object, fill);
    }
    stream.Group(0, "ENDSEC");
}

} // namespace DXF_Module
