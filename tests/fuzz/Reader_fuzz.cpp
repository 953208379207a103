// Fuzzing of the drawing-file reader: any bytes, read as File > Open reads a drawing file. The
// sanitizers and libFuzzer catch crashes, memory errors, undefined behaviour and hangs; the
// harness adds that a reading that fails has said why.

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkfuzz::Lecture lecture = vkfuzz::Lit(bytes, QStringLiteral("input.vrkd"));
    // A reading that fails says why.
    if (!lecture.complete && lecture.signalements == 0)
        vkfuzz::Echec("the reading failed without a report", bytes);
    vkfuzz::Libere(lecture);
    return 0;
}
