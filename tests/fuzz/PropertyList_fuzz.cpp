// Fuzzing of the XML property-list import: any bytes, imported as a ".plist" file into the run's
// hidden drawing. The sanitizers and libFuzzer catch crashes, memory errors, undefined behaviour,
// hangs and runaway memory; the harness adds what a user must be able to count on afterwards:
// the import leaves no window of its own behind, and a drawing that was built is whole (its
// object list, layers and selection agree). (The wait cursor and the new window, which File >
// Open's import puts around this reading, have their own tests.)

#include "FuzzSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    vkfuzz::Lecture lecture = vkfuzz::Importe(bytes, QStringLiteral("input.plist"));
    if (Module1::Nb_Fenetres_Dessin != windows)
        vkfuzz::Echec("the import left a window behind", bytes);
    if (lecture.complete && (lecture.fenetre->NbSelected != 0 || !vkfuzz::Dessin_Entier(*lecture.fenetre)))
        vkfuzz::Echec("the imported drawing's objects, layers and selection disagree", bytes);
    vkfuzz::Libere(lecture);
    return 0;
}
