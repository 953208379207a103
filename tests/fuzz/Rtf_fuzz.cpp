// Fuzzing of the RTF reader of styled text: any bytes, read as the RTF of a text object (UTF-8, as
// drawing files and property lists hold it). The sanitizers and libFuzzer catch crashes, memory
// errors, undefined behaviour, hangs and runaway memory; the harness adds what the reader
// promises of the writer: the RTF written of what was read reads back as the same text, runs and
// paragraph alignments, and writes the same RTF again.

#include "FuzzSupport.h"

#include "platform/base/Exceptions.h"
#include "platform/text/StyledText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vk::StyledText first;
    try {
        first.SetRTFData(QString::fromUtf8(bytes));
    } catch (const vk::UnsupportedFormatException&) {
        if (!first.Text().isEmpty() || first.Length() != 0)
            vkfuzz::Echec("RTF that could not be read left text behind", bytes);
        return 0;
    }
    const QString written = first.RTFData();
    vk::StyledText second;
    try {
        second.SetRTFData(written);
    } catch (const vk::UnsupportedFormatException&) {
        vkfuzz::Echec("the RTF written of a styled text cannot be read", bytes, written.toUtf8());
    }
    if (!(second == first))
        vkfuzz::Echec("the RTF written of a styled text reads back differently", bytes, written.toUtf8());
    if (second.RTFData() != written)
        vkfuzz::Echec("the RTF of a styled text read back is written differently", bytes, written.toUtf8(),
            second.RTFData().toUtf8());
    return 0;
}
