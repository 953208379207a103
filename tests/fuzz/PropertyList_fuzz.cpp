// Fuzzing of the XML property-list import: any bytes, opened as a ".plist" file through File >
// Open. The sanitizers and libFuzzer catch crashes, memory errors, undefined behaviour, hangs
// and runaway memory; the harness adds what a user must be able to count on afterwards: the
// pointer is no longer the wait cursor, no window stays behind from an import that opened
// nothing, and a drawing that opened is whole (its object list, layers and selection agree).

#include "FuzzSupport.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    vkfuzz::Lecture lecture = vkfuzz::Ouvre(bytes, QStringLiteral("input.plist"));
    if (const QCursor* cursor = QGuiApplication::overrideCursor();
        cursor && cursor->shape() == Qt::WaitCursor)
        vkfuzz::Echec("the wait cursor stayed after the import", bytes);
    if (!lecture.fenetre && Module1::Nb_Fenetres_Dessin != windows)
        vkfuzz::Echec("an import that opened nothing left a window behind", bytes);
    if (lecture.fenetre && (lecture.fenetre->NbSelected != 0 || !vkfuzz::Dessin_Entier(*lecture.fenetre)))
        vkfuzz::Echec("the imported drawing's objects, layers and selection disagree", bytes);
    vkfuzz::Libere(lecture);
    return 0;
}
