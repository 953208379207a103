#pragma once

// The soft wraps of a text the program writes as an MTEXT: the breaks its box made in its
// paragraphs, which go out as "\P" as its own line breaks do, so that every reader shows the lines
// the program lays out. The program's data (dxf/DXF_OwnData.h) name them by their order among the
// content's "\P", with a check of the content they went out in: while the content is still that
// one, the program's import reads them as the spaces they were and the text's box breaks its
// paragraphs again. A content changed by another program reads as that program left it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace DXF_Module {

// The places of the paragraph ends ("\P") of an MTEXT's content, in order: a backslash and the
// character after it are one code or escape ("\\P" is a backslash and a P).
std::vector<qsizetype> DXF_Paragraph_Ends(QStringView content);

// The check of a content as its groups hold it (the code page's bytes): the first 32 bits of its
// MD5, as a signed number of group 1071.
int32_t DXF_Content_Check(const QByteArray& bytes);

// The content with the paragraph ends of those orders (ascending) turned back into spaces; none
// when an order names no paragraph end of it.
std::optional<QString> DXF_Soft_Wraps_As_Spaces(const QString& content, const std::vector<int64_t>& orders);

} // namespace DXF_Module
