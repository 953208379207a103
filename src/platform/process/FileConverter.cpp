#include "platform/process/FileConverter.h"

#include <QList>
#include <QRegularExpression>

namespace vk {

bool BeginsAsDxf(const QByteArray& head)
{
    if (head.startsWith("AutoCAD Binary DXF"))
        return true;
    // A text DXF file is pairs of lines, a group code and its value: it opens, after a UTF-8
    // byte-order mark that the reader skips, with a section ("0" then "SECTION") or a comment
    // (group code 999).
    const qsizetype mark = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QList<QByteArray> lines = head.mid(mark, 256).split('\n');
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first + 1 >= lines.size())
        return false;
    const QByteArray code = lines[first].trimmed();
    return code == "999" || (code == "0" && lines[first + 1].trimmed() == "SECTION");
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
