#pragma once

// The readers of a DXF import. Each entity reader is called when the pair naming its entity
// (code 0, value such as "LINE") is current; it reads the entity's pairs up to the next pair with
// code 0 or the end of the file, creates its objects in the target drawing (Module1::Dernier_Dessin)
// when the entity is visible, of an imported space and on a found layer, and returns the value of
// the pair at which it stopped: the name of the next entity, "ENDSEC", "ENDBLK", or the empty text
// at the end of the file or after an error it caught and reported.
//
// Each block twin reads the same entity inside a block definition and appends what it makes to
// the LObjet of DXF_Blocks(blockIndex), in the file's own values; it returns nothing and leaves
// the pair that ended the entity current.

#include "dxf/import/sections/DXF_GroupPair.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class Objet_Dessin;

namespace DXF_Module {

// The sections. SPLINE entities and pattern hatches are gathered while a section is read and
// converted together when it ends: Read_DXF_File calls DXF_Forget_Gathered when it starts on a
// file, and DXF_Convert_Gathered (DXF_Conversion.h) after its BLOCKS section and after its
// ENTITIES section.
void Read_DXF_File();
void Read_DXF_Entities(DXF_Stream& stream);
void Read_DXF_Blocks(DXF_Stream& stream);

// Entities of the ENTITIES section.
QString Read_DXF_Insert(DXF_Stream& stream);
QString Read_DXF_Point(DXF_Stream& stream);
QString Read_DXF_Line(DXF_Stream& stream);
QString Read_DXF_Solide(DXF_Stream& stream);
QString Read_DXF_LWPolyline(DXF_Stream& stream);
QString Read_DXF_Circle(DXF_Stream& stream);
QString Read_DXF_Arc(DXF_Stream& stream);
QString Read_DXF_Ellipse(DXF_Stream& stream);
// An empty layer name lets the polyline's own group 8 give its layer.
QString Read_DXF_Polyline(DXF_Stream& stream, const QString& layerName);
QString Read_DXF_Spline(DXF_Stream& stream);
QString Read_DXF_Dimension(DXF_Stream& stream);
QString Read_DXF_Arc_Dimension(DXF_Stream& stream);
QString Read_DXF_Text(DXF_Stream& stream);
QString Read_DXF_Attrib(DXF_Stream& stream);
// The insert of the drawing whose attributes (ATTRIB) follow it, up to the next entity of another
// kind: its attributes of layer 0 lie on its layer and those by block take its colour, as the
// objects of its block do, and they join its group. A layer of -1: no insert. The attributes of
// an insert that is not drawn (group 60) are not drawn either.
struct DXF_Attribute_Owner {
    int64_t layer = -1;
    int64_t colour = 7;
    QString hexColour;
    int64_t group = 0;
    bool hidden = false;
};
DXF_Attribute_Owner& DXF_Attributes_Owner();
QString Read_DXF_MText(DXF_Stream& stream);
// Forgets the columns of the MTEXTs read that later MTEXTs of the file are (the start of a file).
void DXF_Forget_Linked_Columns();
QString Read_DXF_Leader(DXF_Stream& stream);
QString Read_DXF_Hatch(DXF_Stream& stream);

// Entities inside a block definition.
void Read_DXF_Block_Insert(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Point(DXF_Stream& stream, int64_t blockIndex);
// Whether an object is a point as the readers make one: a line whose second end lies
// DXF_Point_Step further in x and in y, to within the roundings of a move.
bool DXF_Is_Point_Line(const Objet_Dessin& line);
void Read_DXF_Block_Line(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Solide(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_LWPolyline(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Circle(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Arc(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Ellipse(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Polyline(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Spline(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Dimension(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Arc_Dimension(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Text(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_Attrib(DXF_Stream& stream, int64_t blockIndex);
// A block's attribute definition: a text of the block when it is constant, else nothing.
void Read_DXF_Block_AttDef(DXF_Stream& stream, int64_t blockIndex);
void Read_DXF_Block_MText(DXF_Stream& stream, int64_t blockIndex);
// The whole HATCH: its header up to the pattern name, then its solid fill or its pattern.
void Read_DXF_Block_Hatch(DXF_Stream& stream, int64_t blockIndex);

// Places one use of the block named `name` (an INSERT, a DIMENSION's block, an insert nested in a
// block) as new objects of the target drawing: insertion point and spacings in file units, the
// rotation in the drawing's sense, `forceLayer` giving every placed object `layer`, `hexColour`
// the insert's true colour for its objects by block (`colour` the palette colour nearest to it),
// `shear` the x the block's y adds before the turn (an insert in a tilted plane).
void Read_DXF_Block2(const QString& name, double x, double y, double xScale, double yScale, int64_t columns,
    double columnSpacing, int64_t rows, double rowSpacing, double angle, int64_t layer, int64_t colour,
    double width, bool forceLayer, const QString& hexColour = QString(), double shear = 0);

// The text with each "\U+XXXX" escape turned into its character and each "\M+XXXXX" into "?";
// the escapes of the two halves of a surrogate pair make one character beyond sixteen bits, half
// a pair alone the replacement character.
QString Convert_DXF_Unicode(const QString& text);
// The text with the control characters that writers spell with a caret turned back into what
// they stand for: "^ " a caret, "^I" a tab, "^J" a line end (CR LF, as the program's texts end
// their lines), "^M" nothing (a line feed follows it), any other control character ("^@" to
// "^_": "^Z") a blank. Any other caret is a caret, and so is one in a stacking code's value:
// older writers part stacked text with it ("\S+0.1^-0.2;", "\SB^A;").
QString DXF_Decode_Carets(const QString& text);
// A name of the file (layer, block, line type, text style) as the line gives it, its escapes
// turned into characters as a text's are: an R12 file writes a Greek layer name "\U+039B...".
QString DXF_Name(const DXF_Line& line);
// A name that the entities of a file give over and over (the style of each text, the line type of
// each dashed line, the block of each insert): read as DXF_Name reads it, and the very text of an
// earlier time when the line is the same as one of the last few names read, so that the objects
// share it rather than each holding a copy, and a name of ASCII met again is not decoded again.
class DXF_Repeated_Name {
public:
    const QString& of(const DXF_Line& line);

private:
    // The names kept, each in the place its bytes choose (a later name of the same place takes
    // it): a file alternating among a few dozen names finds nearly every one again.
    struct Kept {
        qsizetype size = -1; // of the bytes; -1 for a place not taken yet
        uint64_t low = 0, high = 0; // a short name's key (DXF_Line::shortKey)
        QByteArray bytes; // a longer name's bytes
        QString name;
    };
    static constexpr size_t Places = 64;
    Kept mKept[Places];
};

// The lookups of the common groups: the palette colour of a DXF colour number (group 62), and the
// index of the target drawing's layer of a DXF layer name (group 8), -1 when there is none.
int64_t Color_From_DXF(int64_t n);
int64_t Find_DXF_Layer(const QString& name);

} // namespace DXF_Module
