// Fuzzing of the converter's DXF to R12 rewriting: any bytes, read as the DXF file the import
// sends it (splines, pattern hatches, light polylines and the rest of the ENTITIES section). The
// sanitizers and libFuzzer catch crashes, memory errors, undefined behaviour, hangs and runaway
// memory; the harness adds that what it writes is a file of whole pairs, which the import reads.

#include "DxfPairs.h"
#include "DxfToR12.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const vrkd::Conversion c = vrkd::DxfToR12(std::string(reinterpret_cast<const char*>(data), size));
    if (!c.ok)
        return 0;
    std::string error;
    const std::vector<vrkd::Pair> pairs = vrkd::ReadPairs(c.output, error);
    if (!error.empty() || pairs.empty() || pairs.back().value != "EOF") {
        std::fprintf(stderr, "The converter wrote a file it cannot read back: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
