#pragma once

// The DWG reading of the converter: a DWG drawing becomes the DXF file that Vorkanda's import
// reads through the Node.js script dwg2dxf.mjs (folder dwg/ of the sources), which reads it with
// a DWG reading package installed beside the script by the set-up (tools/install-deps.sh).
//
// The script is looked for in the folder "vrkdtodwg-dwg" beside this program (the build makes it
// there), else in ../share/vorkanda/vrkdtodwg-dwg (an installed program); node is looked for in
// the absolute folders of PATH. Node runs directly with its argument list, never through a
// shell, reads nothing (its input is the null device) and ends when this program ends; what it
// says on its error output is said on this program's, but when node ran out of memory (the
// system's limit, or its own heap's): then that the drawing could not be converted for lack of
// memory is said instead of node's own report. A reading that takes more memory than a gigabyte
// and a hundred times the file is ended, and the drawing told damaged.

#include <string>

namespace vrkd {

struct DwgRead {
    bool ok = false;
    bool installed = true; // false: node, the script or its package is missing
    std::string error; // why no DXF file was written, when the script did not say it
};

// The exit status of the program, and of the script, when the DWG reading is not installed.
inline constexpr int DwgReadingMissing = 4;

// Writes the DXF file of the DWG drawing at input to output.
DwgRead DwgToDxf(const std::string& input, const std::string& output);

} // namespace vrkd
