// The TABLES section of an exported file from its LTYPE table to its end: one line type per dash
// pattern of the drawing, one layer per exported layer, the fixed STYLE, VIEW, UCS, APPID and
// DIMSTYLE tables (the APPID table with the program's own application after the fixed two), and
// the block records, one per texture block after the three spaces. Without a drawing (the
// import's one-entity files) only the fixed entries are written.

#include "dxf/DXF_OwnData.h"
#include "dxf/export/DXF_Templates.h"
#include "dxf/export/DXF_Writer.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/styles/TPointille.h"
#include "model/textures/Objet_Texture.h"

namespace DXF_Module {

namespace {

void tableHead(DXF_OutStream& stream, const char* name, const char* handle, int64_t count)
{
    stream.Group(0, "TABLE");
    stream.Group(2, name);
    stream.Group(5, handle);
    stream.Group(330, "0");
    stream.Group(100, "AcDbSymbolTable");
    stream.GroupInt(70, count);
}

// One line type: its lengths as dash, gap (written negative), dash ... A pattern read from
// another file may end on a dash: its gap is written as 0, so that every dash has its pair and
// group 73 counts the elements written.
void dashRecord(DXF_OutStream& stream, int64_t index, const TPointille& pattern)
{
    stream.Group(0, "LTYPE");
    stream.GroupHandle(5, ++DXF_Handle);
    stream.Group(330, "5");
    stream.Group(100, "AcDbSymbolTableRecord");
    stream.Group(100, "AcDbLinetypeTableRecord");
    stream.Group(2, QByteArrayLiteral("DASH") + QByteArray::number(index));
    stream.Group(70, "0");
    stream.Group(3, "");
    stream.Group(72, "65");
    const int64_t count = pattern.valeurs.Count();
    stream.GroupInt(73, count + count % 2);
    stream.GroupNumber(40, pattern.Longueur() * DXF_Scale);
    for (int64_t m = 0; m < count; m += 2) {
        stream.GroupNumber(49, pattern.valeurs(m) * DXF_Scale);
        stream.Group(74, "0");
        const double gap = m + 1 < count ? pattern.valeurs(m + 1) : 0.0;
        stream.GroupNumber(49, -gap * DXF_Scale);
        stream.Group(74, "0");
    }
}

void layerRecord(DXF_OutStream& stream, WDessin& window, int64_t k, const Layer& layer)
{
    stream.Group(0, "LAYER");
    stream.GroupHandle(5, ++DXF_Handle);
    stream.Group(330, "2");
    stream.Group(100, "AcDbSymbolTableRecord");
    stream.Group(100, "AcDbLayerTableRecord");
    stream.Group(2, Layer_Name_Text(window, k));
    // A hidden layer is off (a negative colour number) and frozen (flag 1): a reader that prints
    // the objects of a layer that is only off leaves those of a frozen one out.
    stream.Group(70, layer.Fl_Visible ? "0" : "1");
    const DXF_Colour colour = DXF_Colour_Of(layer.Couleur, layer.hexCouleur);
    stream.Group(62, layer.Fl_Visible ? colour.number : "-" + colour.number);
    Write_True_Colour(stream, colour);
    stream.Group(6, "CONTINUOUS");
    // A layer that is not printed is not plotted; a printed one takes the default.
    if (!layer.Fl_AImprimer)
        stream.Group(290, "0");
    // The weight that the objects which follow the layer take from it.
    stream.Group(370, DXF_Layer_Weight(layer));
    stream.Group(390, "F");
    Write_Own_Values(stream, {}, colour);
}

} // namespace

vk::Ref<Objet_Dessin> Exported_Texture(WDessin& window, const vk::Ref<Objet_Dessin>& object)
{
    if (!object)
        return nullptr;
    vk::Ref<Objet_Dessin> texture;
    if (object->Return_type() == Code_Objet::Texture)
        texture = object;
    else if (object->A_Des_Rares() && object->Rares().mObj_Texture)
        texture = object->Rares().mObj_Texture;
    else
        return nullptr;
    if (object->Num_Layer < 0 || object->Num_Layer > window.Tab_Layers.LastIndex())
        return nullptr; // written nowhere: the entity pass reports the object
    return Layer_Exported(*window.Tab_Layers(object->Num_Layer)) ? texture : nullptr;
}

void DXF_Write_Tables(DXF_OutStream& stream, WDessin* window)
{
    const int64_t lineTypesAtEntry = DXF_NbLineTypes;
    int64_t layerCount = 0;
    if (window == nullptr) {
        DXF_NbLineTypes = 0;
    } else {
        const int64_t last = window->Tab_Layers.LastIndex();
        if (DXF_AllLayers) {
            layerCount = last;
        } else {
            for (int64_t k = 0; k <= last; ++k)
                layerCount += window->Tab_Layers(k)->Fl_Visible ? 1 : 0;
        }
        Prepare_Layer_Names(*window);
    }
    DXF_Handle = 42;

    tableHead(stream, "LTYPE", "5", DXF_NbLineTypes + 2);
    Write_Template(stream, Templates::LType_Fixed_Records);
    if (window != nullptr)
        for (int64_t l = 0; l <= DXF_NbLineTypes; ++l)
            dashRecord(stream, l, *DXF_LineTypes(l));
    stream.Group(0, "ENDTAB");

    tableHead(stream, "LAYER", "2", layerCount + 1);
    if (window != nullptr) {
        const int64_t last = window->Tab_Layers.LastIndex();
        bool ownZero = false;
        for (int64_t k = 0; k <= last; ++k) {
            const Layer& layer = *window->Tab_Layers(k);
            ownZero = ownZero || (Layer_Exported(layer) && layer.NameLayer == QLatin1String("0"));
        }
        if (!ownZero)
            Write_Template(stream, Templates::Layer0_Record);
        for (int64_t k = 0; k <= last; ++k) {
            const Layer& layer = *window->Tab_Layers(k);
            if (Layer_Exported(layer))
                layerRecord(stream, *window, k, layer);
        }
    }
    stream.Group(0, "ENDTAB");

    Write_Template(stream, Templates::Style_Table);
    Write_Template(stream, Templates::View_Ucs_Tables);
    tableHead(stream, "APPID", "9", 1);
    Write_Template(stream, Templates::AppId_Records);
    // The program's own application, which names the extended data on its objects' outlines;
    // its handle is one that no other entry takes, so that the counted handles stay as they were.
    stream.Group(0, "APPID");
    stream.Group(5, "28");
    stream.Group(330, "9");
    stream.Group(100, "AcDbSymbolTableRecord");
    stream.Group(100, "AcDbRegAppTableRecord");
    stream.Group(2, DXF_Own_Application);
    stream.Group(70, "0");
    stream.Group(0, "ENDTAB");
    Write_Template(stream, Templates::DimStyle_Table);

    // Block records: the three spaces, then one per texture block, counted as the BLOCKS section
    // and the entities number them.
    DXF_NumTexture = 0;
    if (window != nullptr)
        for (int64_t k = 1; k <= window->Dim_Liste; ++k)
            DXF_NumTexture += static_cast<int64_t>(Exported_Textures(*window, window->Liste_Objet(k)).size());
    tableHead(stream, "BLOCK_RECORD", "1", DXF_NumTexture + 1);
    Write_Template(stream, Templates::Space_Block_Records);
    if (window != nullptr) {
        DXF_TextureRecordBase = DXF_Handle;
        for (int64_t n = 1; n <= DXF_NumTexture; ++n) {
            stream.Group(0, "BLOCK_RECORD");
            stream.GroupHandle(5, ++DXF_Handle);
            stream.Group(330, "1");
            stream.Group(100, "AcDbSymbolTableRecord");
            stream.Group(100, "AcDbBlockTableRecord");
            stream.Group(2, QByteArrayLiteral("Texture") + QByteArray::number(n));
            stream.Group(340, "0");
        }
    }
    stream.Group(0, "ENDTAB");
    stream.Group(0, "ENDSEC");
    DXF_NbLineTypes = lineTypesAtEntry;
}

} // namespace DXF_Module
