#pragma once

// The converter program between DXF and DWG drawings, run through a ProcessRunner. It is called
//     converter input output VERSION KIND
// with VERSION the version of the format wanted ("ACAD12", "ACAD2000") and KIND "DXF" or "DWG",
// and must leave the converted drawing at output. Its result is taken only when it begins as a
// file of that kind does: a converter that ends well but writes something else fails the
// conversion instead of handing an empty or garbled drawing on.

#include "platform/files/FileRef.h"
#include "platform/process/ProcessRunner.h"

#include <QByteArray>
#include <QString>

namespace vk {

enum class DrawingFormat { DXF, DWG };

// Whether the bytes begin as a DXF file (text, or binary) or a DWG file does.
bool BeginsAsDxf(const QByteArray& head);
bool BeginsAsDwg(const QByteArray& head);
// Whether the converter takes the bytes for a drawing it can read as a DWG file: a version tag
// that begins "AC1", whose digits its reading tells, or a DXF file. It calls any other file no
// DWG drawing.
bool ConverterReadsAsDwg(const QByteArray& head);

// Converts input into a file named outputName in the converter's private folder, which
// converter.WorkFile(outputName) names, checked to be of the format asked for.
ProgramRun Convert(ProcessRunner& converter, const FileRef& input, const QString& outputName,
    const QString& version, DrawingFormat format);

} // namespace vk
