#pragma once

// What the readers of a DXF import share. There is no reader object: the routines pass each
// other only the open stream, and everything else lives here, so one import runs at a time, on
// the interface thread. The values are those at program start; between imports they keep their
// last values except where a step below resets them:
// - the open entry sets DXF_Converter, Fl_DXF_FromDWG, DXF_File and clears Fl_DXF_InXRef;
// - the pre-scan and the options window set the extents, the scales (the recorded one too) and
//   the option flags;
// - Read_DXF_File, at the start of every file (the main one and each external reference), sets
//   DXF_LimMaxY, DXF_LimMaxX, DXF_MinX, DXF_MinY and DXF_UCSAngle to 0, empties DXF_Blocks,
//   DXF_DimStyles, DXF_LTypes and DXF_LTypeNames, and sets DXF_NbLTypes to -1 and DXF_NbLayers to 0;
// - the header reader sets DXF_UCSAngle to 0 again when it starts, and DXF_CurrentLayer when
//   the main file's header names one (an external reference's does not count);
// - before each external reference's file: DXF_File, DXF_Scale, Fl_DXF_InXRef and DXF_XRefName;
// - every entity reader sets Fl_DXF_Visible when it starts;
// - the finishing step empties the tables, DXF_LayerLTypeNames and DXF_XRefs, sets DXF_NbLayers
//   to 0, and sets DXF_OutsidePage and DXF_LayersDeleted, which the driver empties and sets to 0
//   again once it has shown the drawing (and when an import starts);
// - the driver empties DXF_CurrentLayer when an import starts and when it ends.
// The current group pair is in DXF_GroupPair.h, the scales shared with the export in
// DXF_SharedState.h.

#include "common/X_Ref.h"
#include "dxf/DXF_SharedState.h"
#include "dxf/import/blocks/DXF_Block.h"
#include "dxf/import/sections/DXF_DimStyle.h"
#include "dxf/import/sections/DXF_GroupPair.h"
#include "platform/base/Array.h"
#include "platform/base/Ref.h"
#include "platform/files/FileRef.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class Objet_Dessin;
class TPointille;

namespace DXF_Module {

// The file and the converter.
extern vk::FileRef DXF_File; // read by the next Read_DXF_File
extern vk::FileRef DXF_Converter; // the converter program (its copy in the temporary folder)
extern bool Fl_DXF_FromDWG; // the file read is a temporary DXF made from a DWG

// Import options, set before the first file of an import is read.
extern double DXF_LayerScale; // the drawing scale typed in the options window, at least 1
// The scale N of 1 : N that the program recorded in the file when it wrote it, which the options
// window proposed; 0 for a file that records none.
extern double DXF_RecordedScale;
extern bool Fl_DXF_ModelSpace; // entities of model space are read (true at start)
extern bool Fl_DXF_PaperSpace; // entities of paper space (group 67 = 1) are read
extern bool Fl_DXF_Hatches; // HATCH entities become objects
extern bool Fl_DXF_ReadXRefs; // the files of external references are read after the main one
extern bool Fl_DXF_InsideExtents; // the finishing step removes objects outside the extents
extern bool Fl_DXF_DelEmptyLayers; // the finishing step deletes layers without objects
// $EXTMIN and $EXTMAX found by the pre-scan: x / DXF_Scale, y negated then / DXF_Scale; 0 when
// the header gives none that span anything.
extern double DXF_ExtMinX, DXF_ExtMinY, DXF_ExtMaxX, DXF_ExtMaxY;

// Tables read from the file.
// The lengths of each LTYPE entry in points, dots as 0, not made whole: the lengths that the
// objects' dashes are made from (DXF_Dash_In_Points).
extern vk::Array<vk::Ref<TPointille>> DXF_LTypes;
extern vk::Array<QString> DXF_LTypeNames; // their names, same index
// Last index of DXF_LTypeNames: -1 from the start of each file. A lookup by name runs over 0 to
// DXF_NbLTypes and never beyond the array.
extern int64_t DXF_NbLTypes;
extern vk::Array<std::shared_ptr<DXF_Block>> DXF_Blocks; // block definitions, in file order
extern vk::Array<std::shared_ptr<DIMSTYLE>> DXF_DimStyles;
// Last index of the target drawing's layers after the LAYER table; 0 before it.
extern int64_t DXF_NbLayers;
extern vk::Array<QString> DXF_LayerLTypeNames; // group 6 of each layer read, by layer index
extern vk::Array<std::shared_ptr<X_Ref>> DXF_XRefs; // external references met in the blocks

// The entity or file being read.
extern bool Fl_DXF_Visible; // the entity is visible (cleared by group 60 = 1)
extern bool Fl_DXF_InDimension; // the DIMENSION reader has its block being placed
extern bool Fl_DXF_InXRef; // an external reference's file is being read
// The size in bytes of the file being read, set while Read_DXF_Stream reads it; 0 outside a
// reading. The work its inserts may do is weighed against it.
extern int64_t DXF_File_Bytes;
extern QString DXF_XRefName; // its name, the prefix of its layer names
extern QString DXF_ConvLayer; // layer (group 8) of the entity sent through the converter

// Values for the finishing step.
extern double DXF_LimMaxX, DXF_LimMaxY; // the header's $LIMMAX, unscaled
extern double DXF_MinX, DXF_MinY; // least x and y of the imported objects
extern double DXF_UCSAngle; // rotation of the file's user coordinate system, from $UCSXDIR
// Whether the file's drawing is metric ($MEASUREMENT 1, or none) or imperial (0): the standard
// hatch patterns it names have their definitions in millimetres or in inches.
extern bool DXF_Metric;
// The layer the main file was being drawn on ($CLAYER), which the import makes the active one
// when it is printed; empty when the header names none.
extern QString DXF_CurrentLayer;

// What the finishing step leaves for the end of the import: the objects lying outside the page,
// still in the drawing (moved with the others) until the shown drawing takes them out as its
// first undoable change, and the number of empty layers it deleted.
extern std::vector<std::shared_ptr<Objet_Dessin>> DXF_OutsidePage;
extern int64_t DXF_LayersDeleted;

// The farthest from the origin, either way, that a coordinate may lie for the drawing to measure
// and turn what it places: a distance squares its coordinates, and past this the square passes
// the range of numbers.
inline constexpr double DXF_Farthest_Coordinate = 1e150;

// Problems met while reading that do not stop the import (an entity with a coordinate that is
// not finite, a block that refers to itself ...). Each kind of problem is kept once with the
// number of times it was met, so that the user reads one message at the end of the import.
void DXF_Note_Problem(const QString& problem);
// An entity of a kind the import does not read (or could not convert), `count` times: the kinds
// are named in the same message, each with its number ("Not read: 12 MULTILEADER, 3 3DFACE").
void DXF_Note_Not_Read(const QString& kind, int64_t count = 1);
// An entity left out because a count of its own (boundary paths, edges, knots, vertices) claims
// more than DXF_Max_Count: it is passed over whole, and its kind is counted on a line of its own
// ("Too large to be read: 1 HATCH, 2 POLYLINE"), which says what was left out rather than that
// the file ended early.
constexpr int64_t DXF_Max_Count = 2'000'000;
void DXF_Note_Too_Large(const QString& kind);
// Whether a count read from the file is more than the import reads of one entity.
inline bool DXF_Count_Too_Large(int64_t count)
{
    return count > DXF_Max_Count;
}
// The problems noted since the last call, then forgotten: first the line of the kinds not read,
// then the line of the kinds too large, then one line per problem ("... (3 times)").
QStringList DXF_Take_Problems();

// Where an entity that no reader takes lies: in model space, in paper space, or in a block
// definition (counted once, however often it is inserted).
enum class DXF_Place { ModelSpace, PaperSpace, Block };
// An entity of a kind no reader takes, `count` times in `place`: noted as not read when it lies
// in a space being imported (a block, always) and holds drawing content of its own. The parts of
// other entities (VERTEX, SEQEND), the attribute definitions of blocks (ATTDEF; one in a space is
// content) and the viewports of paper space (VIEWPORT, windows onto the model space that is read
// as such) are not content.
void DXF_Note_Unread_Entity(const QString& kind, DXF_Place place, int64_t count = 1);
// Passes over the entity whose name is current and that no reader takes, up to the next pair with
// code 0 (then current), a pair whose value is ENDSEC or ENDBLK whatever its code (where the
// entity dispatch ends), or the end of the stream, and notes it (DXF_Note_Unread_Entity): in a
// block when `inBlock`, else in the space its group 67 names. A marker of the file's structure
// (SECTION, ENDSEC, BLOCK, ENDBLK, EOF) is no entity: false then, and nothing is read.
bool DXF_Pass_Unread_Entity(DXF_Stream& stream, bool inBlock);

} // namespace DXF_Module
