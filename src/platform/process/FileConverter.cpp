#include "platform/process/FileConverter.h"

#include "platform/files/LineEnds.h"

#include <QRegularExpression>

namespace vk {

bool BeginsAsDxf(const QByteArray& head)
{
    if (head.startsWith("AutoCAD Binary DXF"))
        return true;
    // A text DXF file is pairs of lines, a group code and its value: it opens, after a UTF-8
    // byte-order mark and blank lines that the reader skips, with a section ("0" then "SECTION")
    // or a comment (group code 999). Its lines are cut as the reader cuts them, over the whole
    // head.
    const qsizetype mark = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QByteArrayView text = QByteArrayView(head).sliced(mark);
    QByteArray collapsed;
    if (EndsLinesWithCrsBeforeLf(text)) {
        collapsed = CollapseCrsBeforeLf(text);
        text = collapsed;
    }
    qsizetype pos = FirstFilledLine(text);
    if (pos < 0)
        return false;
    const QByteArrayView code = NextLine(text, pos).trimmed();
    if (pos >= text.size())
        return false;
    return code == "999" || (code == "0" && NextLine(text, pos).trimmed() == "SECTION");
}

bool BeginsAsDwg(const QByteArray& head)
{
    // The version tag: "AC1015" for the 2000 version and so on.
    static const QRegularExpression tag(QStringLiteral("^AC1\\d\\d\\d"));
    return tag.match(QString::fromLatin1(head.left(6))).hasMatch();
}

bool ConverterReadsAsDwg(const QByteArray& head)
{
    return (head.size() >= 6 && head.startsWith("AC1")) || BeginsAsDxf(head);
}

ProgramRun Convert(ProcessRunner& converter, const FileRef& input, const QString& outputName,
    const QString& version, DrawingFormat format)
{
    const bool dxf = format == DrawingFormat::DXF;
    const FileRef output = converter.WorkFile(outputName);
    ExpectedOutput expected { output, dxf ? QStringLiteral("a DXF file") : QStringLiteral("a DWG file"),
        dxf ? BeginsAsDxf : BeginsAsDwg };
    return converter.Run({ input.NativePath(), output.NativePath(), version,
                             dxf ? QStringLiteral("DXF") : QStringLiteral("DWG") },
        { expected });
}

} // namespace vk
