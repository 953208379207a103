// Fuzzing of the drawing file's round trip: whatever bytes the reader opens whole are saved, and
// the saved file is opened and saved again, twice. A file the program wrote must open whole,
// without a report, and a drawing opened from such a file must save to the same file again:
// what the reader takes from the program's files is what the writer puts back. (The first save
// may differ from the second: a drawing read from another form, such as the one-line records of
// the oldest files, can hold what the current form writes differently.)

#include "FuzzSupport.h"

#include "drawing/WDessin.h"

#include <cstddef>
#include <cstdint>

namespace {

// Opens a file the program saved, which must open whole, and saves it again.
QByteArray Relit_Et_Sauve(const QByteArray& saved, const QByteArray& input, const QString& name)
{
    vkfuzz::Lecture lecture = vkfuzz::Lit(saved, QStringLiteral("saved.vrkd"));
    if (!lecture.complete || !lecture.liee || lecture.signalements != 0 || lecture.bips != 0)
        vkfuzz::Echec("a file the program saved does not open whole", input, saved);
    const QByteArray again = vkfuzz::Sauve(*lecture.fenetre, name);
    vkfuzz::Libere(lecture);
    if (again.isEmpty())
        vkfuzz::Echec("a drawing opened from a saved file could not be saved", input, saved);
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkfuzz::Lecture input = vkfuzz::Lit(bytes, QStringLiteral("input.vrkd"));
    // Only a file read whole, without a report or a question (a missing picture beeps), goes on.
    if (!input.complete || input.signalements != 0 || input.bips != 0) {
        vkfuzz::Libere(input);
        return 0;
    }
    const QByteArray first = vkfuzz::Sauve(*input.fenetre, QStringLiteral("first.vrkd"));
    vkfuzz::Libere(input);
    if (first.isEmpty())
        vkfuzz::Echec("a drawing read whole could not be saved", bytes);

    const QByteArray second = Relit_Et_Sauve(first, bytes, QStringLiteral("second.vrkd"));
    const QByteArray third = Relit_Et_Sauve(second, bytes, QStringLiteral("third.vrkd"));
    if (third != second)
        vkfuzz::Echec("a saved drawing saves differently once opened again", bytes, second, third);
    return 0;
}
