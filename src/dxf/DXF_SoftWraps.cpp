/*
 * Works on the "\P" codes of an MTEXT's content: one scan decides what counts as a paragraph end,
 * and the orders to turn back are indexes into its result, from 0.
 */
#include "dxf/DXF_SoftWraps.h"

#include <QCryptographicHash>

namespace DXF_Module {

std::vector<qsizetype> DXF_Paragraph_Ends(QStringView content)
{
    std::vector<qsizetype> ends;
    for (qsizetype i = 0; i + 1 < content.size(); ++i) {
        if (content[i] != u'\\')
            continue;
        if (content[i + 1] == u'P')
            ends.push_back(i);
        // Steps over the character after the backslash, whatever it is, so the second backslash of
        // an escaped pair never opens a code.
        ++i;
    }
    return ends;
}

int32_t DXF_Content_Check(const QByteArray& bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    uint32_t check = 0;
    for (int k = 0; k < 4; ++k)
        check = (check << 8) | static_cast<uint8_t>(digest[k]);
    return static_cast<int32_t>(check);
}

std::optional<QString> DXF_Soft_Wraps_As_Spaces(const QString& content, const std::vector<int64_t>& orders)
{
    const std::vector<qsizetype> ends = DXF_Paragraph_Ends(content);
    QString spaced = content;
    qsizetype removed = 0;
    int64_t previous = -1;
    for (const int64_t order : orders) {
        // With `previous` starting at -1, this also refuses negative, repeated and descending
        // orders.
        if (order <= previous || order >= static_cast<int64_t>(ends.size()))
            return std::nullopt;
        previous = order;
        // The two characters of the code become the one space.
        spaced.replace(ends[static_cast<size_t>(order)] - removed, 2, QStringLiteral(" "));
        // `ends` holds places in the unshortened content: ends at 3 and 8 are replaced at 3, then
        // at 7.
        ++removed;
    }
    return spaced;
}

} // namespace DXF_Module
