#pragma once

// The converter's time in one import. However many times the converter runs for one import (the
// DWG file's conversion, then each batch of entities of each part of each file read, the external
// references' included), all its runs together take at most DXF_Converter_Limit_Ms: each run gets
// what the runs before it left, and once nothing is left the converter is not started again, so
// an import of several parts waits for a converter that never ends once, not once per part.
//
// Escape while the converter runs stops it and the import alike (Fl_DXF_Cancelled), as Escape
// while the file is read does.

#include "platform/files/FileRef.h"
#include "platform/process/ProcessRunner.h"

#include <QString>

namespace DXF_Module {

// The time all the converter's runs of one import may take; 120 s unless set otherwise.
extern int DXF_Converter_Limit_Ms;

// The start of an import: the whole time limit is there again.
void DXF_Start_Converter_Time();

// Converts input to a DXF file of that version named outputName in the runner's private folder
// (vk::Convert) within the time the import has left, and takes the time it ran from it. A run
// that meets the end of that time, or is not started for want of time, is TimedOut with a message
// that says so.
vk::ProgramRun DXF_Run_Converter(
    vk::ProcessRunner& runner, const vk::FileRef& input, const QString& outputName, const QString& version);

} // namespace DXF_Module
