// VRKDtoDWG, the converter program that Vorkanda runs for drawings it does not read or write
// itself:
//     VRKDtoDWG input output VERSION KIND
// writes the input drawing to output in the format KIND ("DXF" or "DWG") of version VERSION
// ("ACAD12", "ACAD2000" ...). What it does here:
// - a DXF file to an R12 DXF file (VERSION "ACAD12", KIND "DXF"): splines become polylines,
//   pattern hatches the lines of their patterns (DxfToR12.h);
// - a DWG file to the DXF file that Vorkanda's import reads (KIND "DXF", whatever the VERSION):
//   the drawing's tables, blocks and entities, read by a Node.js script (DwgReading.h); a file
//   asked for in another version than ACAD12 that begins neither as a DWG nor as a DXF file
//   (empty, or of zeros) is no DWG drawing, as one whose first bytes are damaged;
// - no DWG file is written here: it says so and fails.
// It exits with 0 when the output is written, 2 for wrong arguments, 3 when the input cannot be
// converted and 4 when a DWG file cannot be read because the DWG reading is not installed, with
// the reason on its error output (for a drawing whose conversion takes more memory than there is,
// that it could not be converted for lack of memory). What it cannot convert it names there too
// while the rest is
// converted: an entity of the R12 conversion on a line of its own ("SPLINE 2A not converted:
// why"), and marked in the output; the kinds of entity that a DWG drawing's conversion left out,
// one line per kind and place, which Vorkanda reads after a conversion that ended well:
//     left out: 12 MULTILEADER in model space
// the count, the kind as DXF names it (without blanks), and "model space", "paper space" or
// "blocks".

#include "DwgReading.h"
#include "DxfToR12.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <string>

namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool beginsAsDwg(const std::string& bytes)
{
    return bytes.size() >= 6 && bytes.compare(0, 3, "AC1") == 0;
}

// Whether the bytes begin as a DXF file does: a group code on a line of its own (blanks around
// it), or the binary form's sentinel.
bool beginsAsDxf(const std::string& bytes)
{
    if (bytes.compare(0, 18, "AutoCAD Binary DXF") == 0)
        return true;
    size_t i = bytes.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return false;
    if (bytes[i] == '-')
        ++i;
    const size_t digits = i;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
        ++i;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r'))
        ++i;
    return i > digits && i < bytes.size() && bytes[i] == '\n';
}

int fail(const std::string& message)
{
    std::cerr << "VRKDtoDWG: " << message << "\n";
    return 3;
}

} // namespace

static int convert(int argc, char** argv);

int main(int argc, char** argv)
{
    try {
        return convert(argc, argv);
    } catch (const std::bad_alloc&) {
        if (argc == 5)
            std::remove(argv[2]);
        return fail("the drawing could not be converted: there was not enough memory to convert it.");
    }
}

static int convert(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: VRKDtoDWG input output VERSION KIND\n"
                     "  converts a DXF drawing to an R12 DXF drawing: VERSION ACAD12, KIND DXF\n"
                     "  and a DWG drawing to the DXF file that Vorkanda reads: KIND DXF\n";
        return 2;
    }
    const std::string inputPath = argv[1], outputPath = argv[2];
    const std::string version = upper(argv[3]), kind = upper(argv[4]);
    if (kind == "DWG")
        return fail("DWG files cannot be written here.");
    if (kind != "DXF")
        return fail("\"" + std::string(argv[4]) + "\" is not a drawing format it writes (DXF).");

    // A device or a pipe would be read for ever.
    std::error_code status;
    if (std::filesystem::exists(inputPath, status) && !std::filesystem::is_regular_file(inputPath, status))
        return fail("the drawing " + inputPath + " cannot be read: it is no regular file.");
    std::ifstream input(inputPath, std::ios::binary);
    if (!input)
        return fail("the drawing " + inputPath + " cannot be read.");
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (beginsAsDwg(bytes)) {
        const vrkd::DwgRead read = vrkd::DwgToDxf(inputPath, outputPath);
        if (read.ok)
            return 0;
        // Nothing half written is left for a reader to take.
        std::remove(outputPath.c_str());
        const int status = read.installed ? 3 : vrkd::DwgReadingMissing;
        if (!read.error.empty())
            fail(read.installed ? read.error : "DWG files cannot be read here: " + read.error);
        return status;
    }
    if (version != "ACAD12") {
        // Asked for a drawing of another version, the caller takes the file for a DWG drawing:
        // one that is no DXF file either (empty, or of zeros) is told as a DWG drawing whose
        // first bytes are damaged is.
        if (!beginsAsDxf(bytes))
            return fail(inputPath + " is not a DWG drawing.");
        return fail("a DXF file is converted to the version ACAD12 only, not " + std::string(argv[3]) + ".");
    }

    const vrkd::Conversion conversion = vrkd::DxfToR12(bytes);
    if (!conversion.ok)
        return fail("the drawing " + inputPath + " cannot be converted: " + conversion.error + ".");
    std::cerr << conversion.warnings;

    std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
    output << conversion.output;
    output.close();
    if (!output)
        return fail("the converted drawing cannot be written to " + outputPath + ".");
    return 0;
}
