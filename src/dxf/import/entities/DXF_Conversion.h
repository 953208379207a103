#pragma once

// Entities that the import does not compute itself, SPLINE curves and HATCH patterns, go
// through the converter program (DXF_Converter), which rewrites a DXF file in the R12 version,
// where a spline is a POLYLINE and a pattern plain LINEs.
//
// The converter runs once for all such entities of a part of the file, never once per entity:
// a reader copies its entity's pairs into the batch and goes on with the next entity at once;
// DXF_Convert_Gathered writes the batch into one temporary DXF file, runs the converter on it,
// and hands each entity's converted part to what the reader asked to be done with it. The
// objects so made take the places in the drawing's list (or the block's) that the entities'
// places in the file give them, as if they had been read in turn.
//
// The section walk calls DXF_Convert_Gathered after the BLOCKS section, so that blocks are whole
// before an insert places them, and after the ENTITIES section. Without a converter, or when it
// fails or leaves an entity out, that entity makes nothing: it is counted among the entities not
// read (DXF_Note_Not_Read, as a SPLINE or a HATCH, wherever it stood), and the problems list says
// each reason once per file.
//
// The converter's output tells which source entity each part came from: each entity of the
// batch gets a handle of its own (group 5), and the converter writes a comment (group 999)
// "VRKD <handle>" before what it made of that entity, or "VRKD <handle> not converted: <why>".

#include "dxf/import/sections/DXF_GroupPair.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace DXF_Module {

// What to do with the converted part of one entity: a stream of its pairs alone, the width of
// its lineweight and the layer name of its group 8 (empty when it had none).
using DXF_Converted_Reader
    = std::function<void(DXF_Stream& converted, double width, const QString& layerName)>;

// What the import calls a kind of entity in its problems ("splines", "pattern hatches").
enum class DXF_Conversion_Kind { Spline, PatternHatch };

// Copies the rest of the current entity into the batch: `head` holds the pairs already read
// after (0, name), lines as read and joined by CR LF (empty when none); the stream's pairs are
// then copied up to the next pair with code 0, which stays current. The entity's handle is
// replaced by its own in the batch. The reader receives `width`, or the width of a group 370
// met among the copied pairs, and the last group 8 copied. blockIndex is the block being
// defined (-1 for the drawing). Without a converter the entity is passed over and counted as not
// read.
void DXF_Gather_For_Converter(DXF_Stream& stream, const QString& name, const QString& head,
    DXF_Conversion_Kind kind, int64_t blockIndex, double width, DXF_Converted_Reader reader);

// Runs the converter on the entities gathered since the last call, reads each one back, and
// empties the batch. Does nothing when none was gathered.
void DXF_Convert_Gathered();

// Forgets the entities gathered (the start of a file read).
void DXF_Forget_Gathered();

// The pattern hatch readers: the HATCH header has been read up to its pattern name; `head`
// holds its pairs. In the drawing the hatch becomes one texture object of its lines, on that
// layer, in the hatch's colour (its layer's for one by layer; -1: the custom colour hexColour),
// dashed by its line type (or its layer's); in a block, one texture object of the block, in the
// hatch's colour as the block's objects keep theirs (by layer and by block left to the
// placement). The entity reader returns the name of the entity that follows the hatch.
QString Read_DXF_HatchHatch(DXF_Stream& stream, int64_t layer, const QString& head, const QString& lineType,
    double width, int64_t colour, const QString& hexColour);
void Read_DXF_Block_HatchHatch(
    DXF_Stream& stream, int64_t blockIndex, const QString& head, int64_t colour, const QString& hexColour);

} // namespace DXF_Module
