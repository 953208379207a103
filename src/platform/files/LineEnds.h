#pragma once

// The line ends that the program's text readers take, for the checks that look at a file's first
// lines before its reader does and for the readers themselves: LF, CR LF and a lone CR each end a
// line. A CR LF file that went through one more LF → CR LF conversion ends each line with two CRs
// or more and an LF; told by its first line end, such a file has each run of CRs before an LF
// taken as one line end, so that its lines read as they were written.

#include <QByteArray>
#include <QByteArrayView>

namespace vk {

// Whether the first line end of `head` is a run of two CRs or more followed by an LF.
bool EndsLinesWithCrsBeforeLf(QByteArrayView head);
// The bytes with each run of CRs before an LF made one CR.
QByteArray CollapseCrsBeforeLf(QByteArrayView bytes);
// The line of `bytes` that starts at `pos`, without its line end; `pos` moves past the line end
// (both bytes of a CR LF). A last line without a line end runs to the end of the bytes.
QByteArrayView NextLine(QByteArrayView bytes, qsizetype& pos);
// Where the first line of `bytes` that holds more than blanks (spaces, tabs and the like) starts;
// -1 when none does.
qsizetype FirstFilledLine(QByteArrayView bytes);

} // namespace vk
