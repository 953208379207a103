/*
 * Works on raw bytes and keeps nothing between calls: the first line end tells whether a text has
 * runs of CRs to fold, folding builds a new array, and cutting lines gives views that last only as
 * long as the caller's bytes.
 */
#include "platform/files/LineEnds.h"

#include "platform/files/LineStreams.h"

namespace vk {

bool EndsLinesWithCrsBeforeLf(QByteArrayView head)
{
    const char* const end = detail::LineEnd(head.data(), size_t(head.size()));
    if (end == nullptr || *end != '\r')
        return false;
    qsizetype at = end - head.data();
    qsizetype crs = 0;
    for (; at < head.size() && head[at] == '\r'; ++at)
        ++crs;
    // A run that reaches the end of `head` gives false, as no LF is seen after it.
    return crs > 1 && at < head.size() && head[at] == '\n';
}

QByteArray CollapseCrsBeforeLf(QByteArrayView bytes)
{
    QByteArray lines;
    lines.reserve(bytes.size());
    const char* const data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (data[i] == '\r') {
            qsizetype crs = i;
            while (crs < bytes.size() && data[crs] == '\r')
                ++crs;
            if (crs < bytes.size() && data[crs] == '\n') {
                lines.append('\r');
                // Back to the run's last CR, so that the loop goes on at the LF and copies it: in
                // "a\r\r\nb" `crs` is 3, `i` becomes 2, and "a\r\nb" comes out.
                i = crs - 1;
                continue;
            }
        }
        lines.append(data[i]);
    }
    return lines;
}

QByteArrayView NextLine(QByteArrayView bytes, qsizetype& pos)
{
    const QByteArrayView rest = bytes.sliced(pos);
    const char* const end = detail::LineEnd(rest.data(), size_t(rest.size()));
    if (end == nullptr) {
        pos = bytes.size();
        return rest;
    }
    const qsizetype length = end - rest.data();
    // For "a\r\nb" from 0, `length` is 1 and `pos` becomes 3; the size check keeps end[1] inside
    // the bytes when a CR is last.
    pos += length + (*end == '\r' && length + 1 < rest.size() && end[1] == '\n' ? 2 : 1);
    return rest.first(length);
}

qsizetype FirstFilledLine(QByteArrayView bytes)
{
    // Ends because NextLine moves `pos` at least one byte while any are left.
    for (qsizetype pos = 0; pos < bytes.size();) {
        const qsizetype start = pos;
        if (!NextLine(bytes, pos).trimmed().isEmpty())
            return start;
    }
    return -1;
}

} // namespace vk
