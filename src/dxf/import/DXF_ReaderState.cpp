#include "dxf/import/DXF_ReaderState.h"

#include "common/translation/Translation.h"
#include "dxf/import/entities/DXF_EntityRules.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TPointille.h"

#include "platform/base/ByteHash.h"
#include "platform/text/Text.h"

#include <limits>

namespace DXF_Module {

vk::FileRef DXF_File;
vk::FileRef DXF_Converter;
bool Fl_DXF_FromDWG = false;

double DXF_LayerScale = 0;
double DXF_RecordedScale = 0;
bool Fl_DXF_ModelSpace = true;
bool Fl_DXF_PaperSpace = false;
bool Fl_DXF_Hatches = false;
bool Fl_DXF_ReadXRefs = false;
bool Fl_DXF_InsideExtents = false;
bool Fl_DXF_DelEmptyLayers = false;
double DXF_ExtMinX = 0, DXF_ExtMinY = 0, DXF_ExtMaxX = 0, DXF_ExtMaxY = 0;

vk::Array<vk::Ref<TPointille>> DXF_LTypes;
vk::Array<QString> DXF_LTypeNames;
int64_t DXF_NbLTypes = 0;
vk::Array<std::shared_ptr<DXF_Block>> DXF_Blocks;
vk::Array<std::shared_ptr<DIMSTYLE>> DXF_DimStyles;
int64_t DXF_NbLayers = 0;
vk::Array<QString> DXF_LayerLTypeNames;
vk::Array<std::shared_ptr<X_Ref>> DXF_XRefs;

bool Fl_DXF_Visible = false;
bool Fl_DXF_InDimension = false;
bool Fl_DXF_InXRef = false;
int64_t DXF_File_Bytes = 0;
QString DXF_XRefName;
QString DXF_ConvLayer;

double DXF_LimMaxX = 0, DXF_LimMaxY = 0;
double DXF_MinX = 0, DXF_MinY = 0;
double DXF_UCSAngle = 0;
QString DXF_CurrentLayer;
bool DXF_Metric = true;

std::vector<std::shared_ptr<Objet_Dessin>> DXF_OutsidePage;
int64_t DXF_LayersDeleted = 0;

namespace {

// Entities counted by kind, in the order first met. A damaged file may tell a problem for each of
// its entities: the counts are kept by the base-set hash (ByteHash.h).
struct KindCounts {
    QStringList order;
    vk::TextMap<int64_t> counts;

    void add(const QString& kind, int64_t count)
    {
        const auto [it, added] = counts.try_emplace(kind, count);
        if (added)
            order.append(kind);
        else
            it->second += count;
    }

    // A file names its kinds itself, as many and as long as it likes: the line names the first
    // few met and counts the others, so that the closing message stays a few lines high and its
    // button on the screen.
    // The caption holds %1 where the kinds go.
    void appendLine(QStringList& lines, const QString& caption) const
    {
        if (order.isEmpty())
            return;
        const vk::FewItems few = vk::FewOf(order);
        QStringList kinds;
        int64_t othersCount = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const int64_t count = counts.at(order.at(i));
            if (i < few.items.size())
                kinds.append(Translation::dc_DxfKindCount().arg(count).arg(few.items.at(i)));
            else
                othersCount += count;
        }
        if (few.leftOut > 0)
            kinds.append(Translation::dc_DxfOtherKinds().arg(othersCount).arg(few.leftOut));
        lines.append(caption.arg(kinds.join(Translation::dc_ListSeparator())));
    }
};

struct Problems {
    QStringList order; // first met first
    vk::TextMap<int64_t> counts;
    KindCounts notRead; // the kinds of entity left unread
    KindCounts tooLarge; // the kinds left out for their size
};

Problems& problems()
{
    static Problems kept;
    return kept;
}

} // namespace

void DXF_Note_Problem(const QString& problem)
{
    Problems& p = problems();
    const auto [it, added] = p.counts.try_emplace(problem, 1);
    if (added)
        p.order.append(problem);
    else
        ++it->second;
}

void DXF_Note_Not_Read(const QString& kind, int64_t count)
{
    if (count > 0)
        problems().notRead.add(kind, count);
}

void DXF_Note_Too_Large(const QString& kind)
{
    problems().tooLarge.add(kind, 1);
}

QStringList DXF_Take_Problems()
{
    Problems& p = problems();
    QStringList lines;
    p.notRead.appendLine(lines, Translation::dc_DxfNotRead());
    p.tooLarge.appendLine(lines, Translation::dc_DxfTooLargeToRead());
    // The problems are the readers' own sentences, a few kinds of them; a converter's reasons come
    // from outside and are kept to a few lines as the kinds are.
    const vk::FewItems few = vk::FewOf(p.order, 12, std::numeric_limits<qsizetype>::max());
    for (const QString& problem : few.items) {
        const int64_t n = p.counts.at(problem);
        lines.append(n > 1 ? Translation::dc_ProblemTimes().arg(problem, QString::number(n)) : problem);
    }
    if (few.leftOut > 0)
        lines.append(Translation::dc_OtherProblems().arg(few.leftOut));
    p = Problems();
    return lines;
}

namespace {

// The names of the entities that are parts of others or hold no drawing content of their own
// where they lie: an attribute definition in a block is its inserts' template, but one in a space
// is a text that shows there.
bool Sans_Contenu(const QString& kind, DXF_Place place)
{
    static const QStringList names = { QStringLiteral("VERTEX"), QStringLiteral("SEQEND"),
        QStringLiteral("VIEWPORT") };
    return kind.isEmpty() || names.contains(kind) || (place == DXF_Place::Block && kind == QStringLiteral("ATTDEF"));
}

} // namespace

void DXF_Note_Unread_Entity(const QString& kind, DXF_Place place, int64_t count)
{
    const QString name = kind.trimmed().toUpper();
    if (Sans_Contenu(name, place))
        return;
    if (place != DXF_Place::Block && !DXF_Space_Is_Read(place == DXF_Place::PaperSpace))
        return;
    DXF_Note_Not_Read(name, count);
}

bool DXF_Pass_Unread_Entity(DXF_Stream& stream, bool inBlock)
{
    for (const char* marker : { "SECTION", "ENDSEC", "BLOCK", "ENDBLK", "EOF" })
        if (DXF_Value.is(QLatin1StringView(marker)))
            return false;
    const QString kind = DXF_Value.text();
    bool paperSpace = false;
    // The entity dispatch ends at ENDSEC or ENDBLK whatever the pair's code: so does the passing.
    do {
        Read_DXF_Pair(stream);
        if (DXF_Code.toInt() == 67 && DXF_Value.toInt() == 1)
            paperSpace = true;
    } while (DXF_Code.toInt() != 0 && !stream.EndOfFile() && !DXF_Value.is(QLatin1StringView("ENDSEC"))
        && !DXF_Value.is(QLatin1StringView("ENDBLK")));
    DXF_Note_Unread_Entity(kind,
        inBlock          ? DXF_Place::Block
            : paperSpace ? DXF_Place::PaperSpace
                         : DXF_Place::ModelSpace);
    return true;
}

} // namespace DXF_Module
