#pragma once

// The same text file with the line ends and the leading blank lines that the program's text
// readers take: LF, CR LF, a lone CR (old Mac files), CRs before an LF (a CR LF file converted once
// more), and one, three and 200 blank lines before the first line.

#include <QByteArray>
#include <QStringBuilder>

#include <utility>
#include <vector>

namespace vktest {

// The text, whose lines end in LF, in each form, named.
inline std::vector<std::pair<const char*, QByteArray>> LineEndVariants(const QByteArray& lf)
{
    const auto ended = [&lf](const char* end) { return QByteArray(lf).replace("\n", end); };
    return {
        { "LF", lf },
        { "CR LF", ended("\r\n") },
        { "lone CR", ended("\r") },
        { "CR CR LF", ended("\r\r\n") },
        { "CR CR CR LF", ended("\r\r\r\n") },
        { "one blank line", QByteArray("\n" + lf) },
        { "three blank lines", QByteArray("\r\n\r\n\r\n" + ended("\r\n")) },
        { "200 blank lines", QByteArray(QByteArray("\r\n").repeated(200) + ended("\r\n")) },
        { "blank lines of CR CR LF", QByteArray(QByteArray("\r\r\n").repeated(3) + ended("\r\r\n")) },
    };
}

} // namespace vktest
