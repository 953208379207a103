#include "dxf/import/entities/DXF_Conversion.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "dxf/export/DXF_OutStream.h"
#include "dxf/export/DXF_Writer.h"
#include "dxf/import/DXF_ConverterTime.h"
#include "dxf/import/DXF_ReaderState.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/object/Objet_Dessin.h"
#include "platform/process/ProcessRunner.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <vector>

namespace DXF_Module {

namespace {

struct Gathered {
    QByteArray handle;
    DXF_Conversion_Kind kind;
    int64_t blockIndex; // -1: the drawing
    int64_t place; // objects before it in the drawing's list (or the block's) when it was read
    double width;
    QString layerName;
    DXF_Converted_Reader reader;
};

struct Batch {
    QByteArray entities; // the ENTITIES section's body
    std::vector<Gathered> items;
};

Batch& batch()
{
    static Batch kept;
    return kept;
}

// The reasons told since the file's reading began, by a key of their own: each is told once,
// however many entities it left out, since the count of those is told beside the other kinds not
// read.
QSet<QString>& reasonsTold()
{
    static QSet<QString> told;
    return told;
}

QString kindName(DXF_Conversion_Kind kind)
{
    return kind == DXF_Conversion_Kind::Spline ? QStringLiteral("SPLINE") : QStringLiteral("HATCH");
}

// One entity that the converter was to rewrite and did not: counted among the entities not read,
// and why said once for its key (the reason itself unless another is given).
void leaveOut(DXF_Conversion_Kind kind, const QString& why, const QString& key = QString())
{
    DXF_Note_Not_Read(kindName(kind));
    const QString told = key.isEmpty() ? why : key;
    if (!reasonsTold().contains(told)) {
        reasonsTold().insert(told);
        DXF_Note_Problem(why);
    }
}

QString notInstalled()
{
    return Translation::dc_ConverterNotInstalled();
}

bool converterIsThere()
{
    return DXF_Converter.isValid() && DXF_Converter.Exists() && !DXF_Converter.IsFolder();
}

void appendPair(QByteArray& out, QByteArrayView code, QByteArrayView value)
{
    out.append(code);
    out.append("\r\n");
    out.append(value);
    out.append("\r\n");
}

int64_t placeIn(int64_t blockIndex)
{
    return blockIndex < 0 ? Module1::Dernier_Dessin->Dim_Liste : DXF_Blocks(blockIndex)->LObjet.Count();
}

// The converter's output, cut at its "VRKD <handle>" comments: each entity's pairs alone.
struct ConvertedParts {
    QHash<QByteArray, QByteArray> parts;
    QHash<QByteArray, QString> refusals; // why an entity was not converted
};

ConvertedParts splitConverted(const QByteArray& output)
{
    ConvertedParts result;
    DXF_Stream lines(output);
    QByteArray* current = nullptr;
    while (!lines.EndOfFile()) {
        const QByteArray code = lines.ReadLineView().toByteArray();
        const QByteArray value = lines.ReadLineView().toByteArray();
        const QByteArray trimmedCode = code.trimmed();
        if (trimmedCode == "999" && value.startsWith("VRKD ")) {
            const QByteArray rest = value.mid(5);
            const qsizetype blank = rest.indexOf(' ');
            const QByteArray handle = blank < 0 ? rest : rest.left(blank);
            current = &result.parts[handle];
            if (blank >= 0) {
                QByteArray why = rest.mid(blank + 1);
                if (why.startsWith("not converted: "))
                    why = why.mid(15);
                result.refusals.insert(handle, QString::fromUtf8(why) + u'.');
            }
            continue;
        }
        if (trimmedCode == "0" && (value.trimmed() == "ENDSEC" || value.trimmed() == "EOF")) {
            current = nullptr;
            continue;
        }
        if (current)
            appendPair(*current, code, value);
    }
    return result;
}

// Puts the objects that the converted entities appended at the end of `list` (from index
// `firstNew` on, those of item k in ranges[k]) at the places of their entities.
struct Range {
    int64_t place, from, to; // to is past the last
};

void putInPlace(vk::Array<std::shared_ptr<Objet_Dessin>>& list, int64_t firstIndex, int64_t firstNew,
    const std::vector<Range>& ranges)
{
    std::vector<std::shared_ptr<Objet_Dessin>> ordered;
    ordered.reserve(static_cast<size_t>(list.Count()));
    size_t r = 0;
    const auto placeUpTo = [&](int64_t count) {
        for (; r < ranges.size() && ranges[r].place <= count; ++r)
            for (int64_t i = ranges[r].from; i < ranges[r].to; ++i)
                ordered.push_back(list(i));
    };
    for (int64_t i = firstIndex; i < firstNew; ++i) {
        placeUpTo(i - firstIndex);
        ordered.push_back(list(i));
    }
    placeUpTo(INT64_MAX);
    for (size_t k = 0; k < ordered.size(); ++k)
        list(firstIndex + static_cast<int64_t>(k)) = ordered[k];
}

bool writeBatchFile(const vk::FileRef& file, const QByteArray& entities)
{
    QFile out(file.NativePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    DXF_Handle = 42;
    DXF_OutStream preamble(out);
    // The file's measurement names the definitions of the patterns that hatches name alone.
    DXF_Header_Values header;
    header.metric = DXF_Metric;
    DXF_Write_Header(preamble, 0.0, 0.0, header);
    DXF_Write_Classes(preamble, nullptr);
    DXF_Write_Tables(preamble, nullptr);
    preamble.Flush();
    out.write("0\r\nSECTION\r\n2\r\nENTITIES\r\n");
    out.write(entities);
    out.write("0\r\nENDSEC\r\n0\r\nEOF\r\n");
    out.close();
    return out.error() == QFileDevice::NoError;
}

} // namespace

void DXF_Gather_For_Converter(DXF_Stream& stream, const QString& name, const QString& head,
    DXF_Conversion_Kind kind, int64_t blockIndex, double width, DXF_Converted_Reader reader)
{
    const bool there = converterIsThere();
    Batch& b = batch();
    Gathered item { QByteArray::number(static_cast<qulonglong>(0x100 + b.items.size()), 16).toUpper(), kind,
        blockIndex, there ? placeIn(blockIndex) : 0, width, QString(), std::move(reader) };
    QByteArray copy;
    appendPair(copy, "0", name.toUtf8());
    appendPair(copy, "5", item.handle);
    // The pairs already read, then the rest of the entity; its own handle gives way to ours.
    const QByteArray headBytes = head.toUtf8();
    if (!head.isEmpty()) {
        const QList<QByteArray> lines = headBytes.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            QByteArray code = lines[i];
            QByteArray value = lines[i + 1];
            if (code.endsWith('\r'))
                code.chop(1);
            if (value.endsWith('\r'))
                value.chop(1);
            if (code.trimmed() != "5")
                appendPair(copy, code, value);
        }
    }
    for (;;) {
        Read_DXF_Pair(stream);
        const int64_t code = DXF_Code.toInt();
        if (code == 0)
            break;
        if (code == 8)
            item.layerName = DXF_Value.text();
        else if (code == 370)
            item.width = DXF_LineWeight_Width(DXF_Value.toDouble());
        if (code != 5)
            appendPair(copy, DXF_Code.bytes(), DXF_Value.bytes());
        if (stream.EndOfFile())
            break;
    }
    if (!there) {
        leaveOut(kind, notInstalled());
        return;
    }
    b.entities.append(copy);
    b.items.push_back(std::move(item));
}

void DXF_Forget_Gathered()
{
    batch() = Batch();
    reasonsTold().clear();
}

void DXF_Convert_Gathered()
{
    Batch taken;
    std::swap(taken, batch());
    if (taken.items.empty())
        return;
    const auto leaveAllOut = [&](const QString& why, const QString& key = QString()) {
        for (const Gathered& item : taken.items)
            leaveOut(item.kind, why, key);
    };
    if (!converterIsThere()) {
        leaveAllOut(notInstalled());
        return;
    }
    vk::ProcessRunner runner(DXF_Converter);
    const vk::FileRef input = runner.WorkFile(QStringLiteral("TempDXF2000.dxf"));
    if (!input.isValid() || !writeBatchFile(input, taken.entities)) {
        leaveAllOut(Translation::dc_ConverterInputNotWritten());
        return;
    }
    const vk::ProgramRun run
        = DXF_Run_Converter(runner, input, QStringLiteral("TempDXF12.dxf"), QStringLiteral("ACAD12"));
    if (run.outcome == vk::ProgramRun::Outcome::Stopped)
        return; // the user stopped the import, which leaves nothing behind
    if (!run.ok()) {
        // The message names the run's own folder: a second run of the file that fails the same
        // way tells nothing new.
        leaveAllOut(run.message, QStringLiteral("run %1").arg(static_cast<int>(run.outcome)));
        return;
    }
    QFile converted(runner.WorkFile(QStringLiteral("TempDXF12.dxf")).NativePath());
    if (!converted.open(QIODevice::ReadOnly)) {
        leaveAllOut(Translation::dc_ConverterOutputNotRead());
        return;
    }
    const ConvertedParts parts = splitConverted(converted.readAll());
    converted.close();

    // The current pair belongs to the section walk, which goes on from it.
    const DXF_CodeLine code = DXF_Code;
    const DXF_Line value = DXF_Value;
    const QString convLayer = DXF_ConvLayer;
    // Only entities of the drawing need the drawing (a file's blocks are read before it has any).
    const bool forDrawing = std::any_of(
        taken.items.begin(), taken.items.end(), [](const Gathered& item) { return item.blockIndex < 0; });
    WDessin* drawing = forDrawing ? Module1::Dernier_Dessin.get() : nullptr;
    if (forDrawing && !drawing) {
        leaveAllOut(Translation::dc_NoDrawingForConverted());
        return;
    }
    const int64_t drawingFirstNew = drawing ? drawing->Dim_Liste + 1 : 0;
    std::vector<Range> drawingRanges;
    QHash<int64_t, std::vector<Range>> blockRanges;
    QHash<int64_t, int64_t> blockFirstNew;
    for (Gathered& item : taken.items) {
        if (parts.refusals.contains(item.handle)) {
            leaveOut(item.kind,
                Translation::dc_EntityNotConverted().arg(
                    kindName(item.kind), parts.refusals.value(item.handle)));
            continue;
        }
        if (!parts.parts.contains(item.handle)) {
            leaveOut(item.kind, Translation::dc_ConverterGaveNothing().arg(kindName(item.kind)));
            continue;
        }
        const bool inDrawing = item.blockIndex < 0;
        if (!inDrawing && !blockFirstNew.contains(item.blockIndex))
            blockFirstNew.insert(item.blockIndex, DXF_Blocks(item.blockIndex)->LObjet.Count());
        const int64_t before
            = inDrawing ? drawing->Dim_Liste + 1 : DXF_Blocks(item.blockIndex)->LObjet.Count();
        DXF_ConvLayer = item.layerName;
        DXF_Stream part(parts.parts.value(item.handle));
        item.reader(part, item.width, item.layerName);
        const int64_t after
            = inDrawing ? drawing->Dim_Liste + 1 : DXF_Blocks(item.blockIndex)->LObjet.Count();
        if (after > before)
            (inDrawing ? drawingRanges : blockRanges[item.blockIndex])
                .push_back({ item.place, before, after });
    }
    if (!drawingRanges.empty())
        putInPlace(drawing->Liste_Objet, 1, drawingFirstNew, drawingRanges);
    for (auto it = blockRanges.cbegin(); it != blockRanges.cend(); ++it)
        putInPlace(DXF_Blocks(it.key())->LObjet, 0, blockFirstNew.value(it.key()), it.value());
    DXF_Code = code;
    DXF_Value = value;
    DXF_ConvLayer = convLayer;
}

} // namespace DXF_Module
