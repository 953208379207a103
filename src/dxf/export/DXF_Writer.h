#pragma once

// The DXF writer: a drawing as a text DXF file of version "AC1015" (R2000), and the section writers
// that the import's one-entity files for the converter use too.
//
// The file, in order: HEADER, CLASSES, TABLES (VPORT, LTYPE, LAYER, STYLE, VIEW, UCS, APPID,
// DIMSTYLE, BLOCK_RECORD), BLOCKS, ENTITIES, OBJECTS, "EOF" and one empty line. Every handle that
// is not one of the template's fixed ones comes from DXF_Handle, which the TABLES writer starts at
// 42; the VPORT entry takes the handle after the last one given out and the header's seed the one
// after that, so the header and the CLASSES section are written last, in front of the rest.
//
// Geometry: a drawing point (x, y), y growing downwards, is written at (x * s + DXF_OriginX,
// DXF_MaxY - y * s) with s = DXF_Scale. For a drawing read from a DXF file, DXF_OriginX and
// DXF_MaxY put its objects back where the file had them (WDessin::mFilePlacement); for any other,
// DXF_OriginX is 0 and DXF_MaxY is 1.05 times the greatest y of the objects plus the least one,
// all times s, so the drawing appears upright. s is the drawing scale per metre, times the
// file unit's count per metre (DXF_File_Unit).
//
// The import's converter steps write a one-entity file as: DXF_Handle = 42,
// DXF_Write_Header(stream, 0.0, 0.0), DXF_Write_Classes(stream, nullptr),
// DXF_Write_Tables(stream, nullptr), then their own ENTITIES section.

#include "dxf/export/DXF_OutStream.h"
#include "dxf/export/DXF_WriterState.h"
#include "platform/base/Ref.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class Layer;
class Objet_Dessin;
class TPointille;
class WDessin;

namespace vk {
class FileRef;
class Picture;
}

namespace DXF_Module {

// ---- The export.

// Writes the window's drawing to the destination, honouring DXF_AllLayers, which the caller sets.
// The destination is replaced only once the whole file is written; on any failure the user is
// told (a message box, or the error logger) and an existing file stays as it was. True when the
// file was written. Leaves the wait cursor up: the caller restores the tool's cursor.
bool DXF_Write_File(WDessin& window, const vk::FileRef& destination);

// ---- The sections, in the order of the file.

// The unit the file's lengths are in, as $INSUNITS codes it.
enum class Units { Unitless = 0, Inches = 1, Feet = 2, Millimetres = 4, Centimetres = 5, Metres = 6 };
// The unit a drawing goes out in and its count per metre: the drawing's own unit (a unit code of
// Data_Prefs::unite) where a DXF reader knows it and the import reads it back, inches for feet and
// inches with fractions and for fractional inches; for drawing units and kilometres,
// millimetres for a plan at full size and metres at every other scale.
struct File_Unit {
    Units units;
    double perMetre;
};
File_Unit DXF_File_Unit(double drawingUnit, double echelle);
// The unit the window's drawing goes out in: DXF_File_Unit, but none for a drawing read from a
// file that named none while it keeps the unit it was read in.
File_Unit DXF_File_Unit(const WDessin& window);
// The header variables that are not fixed but for the extents and the handle seed.
struct DXF_Header_Values {
    Units units = Units::Millimetres;
    bool lineweightDisplay = true;
    // The layer drawn on ($CLAYER), as the LAYER table names it.
    QByteArray currentLayer = QByteArrayLiteral("0");
    // Whether the drawing's units are metric ($MEASUREMENT 1) or imperial (0), which names the
    // definitions of the standard hatch patterns and line types.
    bool metric = true;
};
// HEADER: 197 fixed variables but the extents (minY and minX given, the upper corner from
// DXF_MaxX and DXF_MaxY), the values given and the handle seed DXF_Handle + 2. Changes no state.
void DXF_Write_Header(DXF_OutStream& stream, double minY, double minX, const DXF_Header_Values& values = {});
// CLASSES, then the start of TABLES and the VPORT table, whose "*Active" entry takes the handle
// DXF_Handle + 1 without raising the counter. With a window, the entry ends with the drawing's
// scale N of 1 : N in the program's own extended data (DXF_OwnData.h), which the import's options
// window proposes; the import's converter steps write none.
void DXF_Write_Classes(DXF_OutStream& stream, WDessin* window = nullptr);
// The rest of TABLES from the LTYPE table to the section's end. Starts DXF_Handle at 42. With a
// window: one line type per entry of DXF_LineTypes, one layer per exported layer, one block record
// per texture block (DXF_NumTexture left at their count, DXF_TextureRecordBase set). Without: the
// fixed entries only. DXF_NbLineTypes is the same after the call as before.
void DXF_Write_Tables(DXF_OutStream& stream, WDessin* window);
// BLOCKS: the three standard blocks and one "Texture" block per texture-bearing exported object.
void DXF_Write_Blocks(DXF_OutStream& stream, WDessin& window);
// OBJECTS and the final "EOF".
void DXF_Write_Objects(DXF_OutStream& stream);

// ---- Entities.

// Writes the entities of one object (never a composed line: the driver hands over its pieces).
// An object that fails is reported to the error logger and leaves nothing in the stream.
void DXF_Write_Object(DXF_OutStream& stream, WDessin& window, const vk::Ref<Objet_Dessin>& object);

// An entity's colour: the palette number of group 62 ("256": by layer), and for a colour that no
// number gives back the colour itself as red, green and blue (-1: none), which the program's
// extended data carries. A colour of its own beyond the palette goes in group 420 too, after
// group 62 (`inGroup`), for layers and entities alike: the outside readers show it, where the
// nearest number may lie far from it, and a reader that predates it keeps the number.
struct DXF_Colour {
    QByteArray number;
    int64_t trueColour = -1;
    bool inGroup = false;
    // A palette colour whose number reads back as another one (white, the greys past 252), which
    // the program's data carry too (-1: none).
    int64_t paletteIndex = -1;

    DXF_Colour() = default;
    DXF_Colour(QByteArray paletteNumber, int64_t rgb = -1)
        : number(std::move(paletteNumber))
        , trueColour(rgb)
    {
    }
    DXF_Colour(const char* paletteNumber)
        : number(paletteNumber)
    {
    }
    bool byLayer() const { return number == "256"; }
};
// A colour of the program (a palette index, or -1 and its text): a custom colour goes out as the
// nearest number and its exact value; so does colour 7 that an import read from a true colour
// white (DXF_True_Colour_Index), which keeps the value it was read from; a palette colour whose
// number reads back as another, as the number and its index.
DXF_Colour DXF_Colour_Of(int64_t index, const QString& hexColour);
// Group 420 of a colour that carries it there (DXF_Colour::inGroup), after its group 62.
void Write_True_Colour(DXF_OutStream& stream, const DXF_Colour& colour);

// An entity's lineweight: the standard weight of group 370 (or -1, by layer), and the object's width in
// points when that weight does not give it back (0: it does), which the program's extended data carries.
struct DXF_Weight {
    QByteArray code;
    double exact = 0;

    DXF_Weight() = default;
    DXF_Weight(QByteArray standardWeight, double width = 0)
        : code(std::move(standardWeight))
        , exact(width)
    {
    }
    DXF_Weight(const char* standardWeight)
        : code(standardWeight)
    {
    }
};
// The point and the square of half the weight about it (DXF_Extend).
inline void DXF_Extend(double x, double y, const DXF_Weight& weight)
{
    DXF_Extend(x, y, QByteArrayView(weight.code));
}
// The lineweight of a width in drawing units (DXF_LineWeight), with the width itself when the
// import would read the weight back as another width.
DXF_Weight DXF_Weight_Of(double width);
// The lineweight of a width on a layer: by layer where the layer holds a file's lineweight that
// gives that width back (the objects that followed it), else DXF_Weight_Of.
DXF_Weight DXF_Weight_On(const Layer& layer, double width);
// The lineweight a layer goes out with: the file's it holds, else the reader's default (-3).
QByteArray DXF_Layer_Weight(const Layer& layer);
// What an MTEXT's groups do not give back of a text, for the program's own data.
struct DxfOwnText {
    double size = 0; // its size, written when not whole (its reader takes 1.39 times the height)
    // The width of its box (file units) where its lines would not give it back, with the
    // reference width (group 41) it went out with; 0: none.
    double boxWidth = 0;
    double referenceWidth = 0;
    // The line-spacing factor (group 44) it went out with when its lines follow its font's pitch
    // rather than one of its own; -1: it has its own.
    double fontPitchSpacing = -1;
    // The orders of its soft wraps among the content's paragraph ends, with the check of the
    // content (dxf/DXF_SoftWraps.h); none: every line break is its own.
    std::vector<int64_t> softWraps;
    int32_t contentCheck = 0;
};
// The program's extended data (dxf/DXF_OwnData.h) of the width and colour that a weight and a
// colour hold beyond their numbers, and of a text's values above; nothing when they hold none. A
// hatch's, a layer's and a text's.
void Write_Own_Values(
    DXF_OutStream& stream, const DXF_Weight& weight, const DXF_Colour& colour, const DxfOwnText& text = {});

// The emitters: values already as text. A colour of "256" (by layer) leaves group 62 out.
void DXF_Write_Line(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double x1, double y1,
    double x2, double y2, QByteArrayView owner);
// A POINT at (x, y), file coordinates, with the LINE's groups before its place.
void DXF_Write_Point(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double x, double y,
    QByteArrayView owner);

// The handles of a filled shape's solid HATCH and of the outline entity written after it, given
// out together so that each can name the other: the hatch is associative, its boundary path names
// the outline as its source, and the outline names the hatch among its reactors. A reader that
// knows the form reads the pair as one filled shape; any other sees a hatch and its outline.
struct Hatch_Link {
    int64_t hatch = 0;
    int64_t outline = 0;
};
// Gives out the two handles, the hatch's first.
Hatch_Link Reserve_Hatch_Link();
// The reactor groups of an outline that bounds a hatch, to follow its handle; nothing without.
void Write_Outline_Reactor(DXF_OutStream& stream, const Hatch_Link* link);

// With a link, the polyline takes the link's outline handle and its reactor; else a new handle.
void DXF_Write_LWPolyline(DXF_OutStream& stream, QByteArrayView layer, QByteArrayView linetype,
    const DXF_Colour& colour, const DXF_Weight& lineweight, const Hatch_Link* link = nullptr);
void DXF_Write_Circle(DXF_OutStream& stream, QByteArrayView handle, QByteArrayView layer,
    const DXF_Weight& lineweight, QByteArrayView linetype, const DXF_Colour& colour, double cx, double cy,
    double radius, const Hatch_Link* link = nullptr);
// A solid HATCH over DXF_Points, which it closes first when its last point is not its first. With
// a link, it takes the link's hatch handle and is associative to the link's outline.
void DXF_Write_Hatch(
    DXF_OutStream& stream, QByteArrayView layer, const DXF_Colour& colour, const Hatch_Link* link = nullptr);

// ---- Names and values.

// "/" becomes "-", and a blank at the very end becomes "-".
QString DXF_Layer_Name(const QString& name);
// Exactly the same lengths, in the same order.
bool Same_Dash_Pattern(const TPointille& a, const TPointille& b);
// The standard lineweight at or below a width in drawing units, in hundredths of a millimetre.
QByteArray DXF_LineWeight(double width);
// The DXF colour number of a palette colour: 1 to 255 unchanged; any other index (0, the colours
// beyond 255, a custom colour given by its text) the nearest of those 255.
int64_t Color_To_DXF(int64_t index, const QString& hexColour = {});

// The name of a layer in the exported file, in the file's code page (a character it lacks as
// "\U+XXXX"): DXF_Layer_Name, made unique among the layers of the export ignoring letter case (a
// "-2" ... added to the later ones).
// Prepare_Layer_Names fixes the names for one export; Layer_Name_Text prepares them when the
// window's layers are not the ones prepared.
void Prepare_Layer_Names(WDessin& window);
const QByteArray& Layer_Name_Text(WDessin& window, int64_t layerIndex);
// Whether a layer's objects are exported: all layers, or only the visible ones.
bool Layer_Exported(const Layer& layer);
// The line type of an object: "CONTINUOUS", or "DASH" and the index of its pattern.
QByteArray Line_Type_Name(const Objet_Dessin& object);
// Adds a dash pattern to DXF_LineTypes unless an equal one is there.
void Collect_Line_Type(const vk::Ref<TPointille>& pattern);
// Empties DXF_LineTypes (DXF_NbLineTypes -1) and the index behind Line_Type_Name.
void Reset_Line_Types();

// One scratch picture for the whole export: laying a text out, measuring it and cutting a pattern
// to its shape need a surface, never what is drawn on it.
vk::Picture& DXF_Scratch();
// Cuts the hatch or texture of each object of the list that holds one and has not had it cut
// to its shape since it last changed, as drawing it does: a drawing exported before it was ever
// drawn (opened, or filled by a script, and exported at once) holds its patterns whole.
void Cut_Patterns_Not_Drawn(WDessin& window);

// Whether an object of the list gets a texture block, and the texture it holds.
vk::Ref<Objet_Dessin> Exported_Texture(WDessin& window, const vk::Ref<Objet_Dessin>& object);

// The texture an object carries: the object itself when it is a texture, else the one it holds;
// nil for none.
vk::Ref<Objet_Dessin> Carried_Texture(const vk::Ref<Objet_Dessin>& object);
// One texture block of the export: the texture whose segments it holds and the object carrying
// it, whose kind decides the line type of the segments.
struct Exported_Fill {
    vk::Ref<Objet_Dessin> holder;
    vk::Ref<Objet_Dessin> texture;
};
// The texture blocks that an object of the list gets, in the order in which the entity pass
// writes their inserts: the one it carries, or for a composed line those of its laid-out pieces
// and then the one the line holds; none when its layer is not exported. The TABLES, BLOCKS and
// ENTITIES passes all number the blocks through it, so that insert n names block n.
std::vector<Exported_Fill> Exported_Textures(WDessin& window, const vk::Ref<Objet_Dessin>& object);

} // namespace DXF_Module
