// The STYLE table walked entry by entry (DXF_TableWalk.h), each style's font found once, when the
// table is read: the texts then only look their style up.

#include "dxf/import/sections/DXF_TextStyles.h"

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_TableWalk.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/FontNames.h"

#include <QFontDatabase>
#include <QHash>

#include <optional>

namespace DXF_Module {

namespace {

struct Styles {
    // By the style's name in lower case.
    QHash<QString, QString> fonts;
    // The style asked last and its font: the texts of a file name a few styles over and over.
    std::optional<std::pair<QString, QString>> last;
};

Styles& styles()
{
    static Styles s;
    return s;
}

// The families held by the font files that drawings of other systems name most, by the file's
// name without its extension, in lower case; a bold or italic face's file gives its family.
struct Known_File {
    const char* stem;
    const char* family;
};
constexpr Known_File Known_Files[] = {
    { "arial", "Arial" },
    { "arialbd", "Arial" },
    { "ariali", "Arial" },
    { "arialbi", "Arial" },
    { "ariblk", "Arial Black" },
    { "arialn", "Arial Narrow" },
    { "times", "Times New Roman" },
    { "timesbd", "Times New Roman" },
    { "timesi", "Times New Roman" },
    { "timesbi", "Times New Roman" },
    { "cour", "Courier New" },
    { "courbd", "Courier New" },
    { "couri", "Courier New" },
    { "courbi", "Courier New" },
    { "verdana", "Verdana" },
    { "verdanab", "Verdana" },
    { "tahoma", "Tahoma" },
    { "tahomabd", "Tahoma" },
    { "calibri", "Calibri" },
    { "calibrib", "Calibri" },
    { "cambria", "Cambria" },
    { "consola", "Consolas" },
    { "georgia", "Georgia" },
    { "segoeui", "Segoe UI" },
    { "trebuc", "Trebuchet MS" },
    { "gothic", "Century Gothic" },
    { "century", "Century" },
    { "lucon", "Lucida Console" },
    { "l_10646", "Lucida Sans Unicode" },
    { "simsun", "SimSun" },
    { "simhei", "SimHei" },
    { "msgothic", "MS Gothic" },
    { "msmincho", "MS Mincho" },
    { "gulim", "Gulim" },
    { "batang", "Batang" },
    { "swiss", "Swis721 BT" },
    { "isocpeur", "ISOCPEUR" },
    { "isoct", "ISOCT" },
};

bool isOutlineFile(const QString& suffix)
{
    for (const char* outline : { "ttf", "ttc", "otf", "otc", "pfb", "pfa" }) {
        if (suffix.compare(QLatin1StringView(outline), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString withoutBlanks(const QString& name)
{
    QString kept;
    for (const QChar c : name) {
        if (c != u' ' && c != u'-' && c != u'_')
            kept.append(c.toLower());
    }
    return kept;
}

// One style of the table as read.
struct Style {
    QString name;
    QString file; // group 3
    QString family; // the extended data's family name
    bool shapeFile = false; // flag 1 of group 70: the entry loads shapes, it is no text style
};

void readEntry(DXF_Stream& stream, QLatin1StringView kind, Style& style)
{
    bool acadData = false;
    Lit_Entree(stream, kind, [&] {
        switch (DXF_Code.toInt()) {
        case 2:
            style.name = DXF_Name(DXF_Value);
            break;
        case 3:
            style.file = DXF_Name(DXF_Value).trimmed();
            break;
        case 70:
            style.shapeFile = (DXF_Value.toInt() & 1) != 0;
            break;
        case 1001:
            acadData = DXF_Value.is(QLatin1StringView("ACAD"));
            break;
        case 1000:
            if (acadData && style.family.isEmpty())
                style.family = DXF_Name(DXF_Value).trimmed();
            break;
        default:
            break;
        }
    });
}

// The family installed here of that name, letter case ignored.
std::optional<QString> installed(const QString& name, const QStringList& families)
{
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    return std::nullopt;
}

// The producer's path, in either kind of separator, is not this machine's.
QString fileName(const QString& file)
{
    return file.section(u'/', -1).section(u'\\', -1);
}

} // namespace

QString DXF_Shape_Font_Name(const QString& file)
{
    const QString name = fileName(file).trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 && !name.isEmpty())
        return name + QStringLiteral(".shx");
    return vk::IsShapeFontName(name) ? name : QString();
}

QString DXF_Font_File_Family(const QString& file, const QStringList& families)
{
    const QString name = fileName(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    if (stem.isEmpty() || dot <= 0 || !isOutlineFile(name.mid(dot + 1)))
        return QString();
    const QString bare = withoutBlanks(stem);
    for (const QString& family : families) {
        if (withoutBlanks(family) == bare)
            return family;
    }
    const QString lower = stem.toLower();
    for (const Known_File& known : Known_Files) {
        if (lower == QLatin1StringView(known.stem))
            return QString::fromLatin1(known.family);
    }
    // "OpenSans-Bold": the family's name comes before its face's.
    const qsizetype dash = stem.indexOf(u'-');
    return dash > 0 ? stem.left(dash) : stem;
}

void Read_DXF_Style(DXF_Stream& stream)
{
    const QLatin1StringView kind("STYLE");
    try {
        Styles& s = styles();
        s.last.reset();
        std::optional<QStringList> families;
        Parcourt_Table(stream, kind, [&] {
            Style style;
            readEntry(stream, kind, style);
            if (style.name.isEmpty() || style.shapeFile || style.file.isEmpty())
                return;
            if (!families)
                families = QFontDatabase::families();
            // A style named after a family installed here is that family.
            if (installed(style.name, *families))
                return;
            const QString fromFile = DXF_Font_File_Family(style.file, *families);
            const QString shape = fromFile.isEmpty() ? DXF_Shape_Font_Name(style.file) : QString();
            QString font = !shape.isEmpty() ? shape
                : fromFile.isEmpty()        ? QStringLiteral("Helvetica")
                : style.family.isEmpty()    ? fromFile
                                            : style.family;
            if (const std::optional<QString> family = installed(font, *families))
                font = *family;
            s.fonts.insert(style.name.toLower(), font);
        });
    }
    VK_CATCH("DXF_Module:Read_DXF_Style")
}

const QString& DXF_Style_Font(const QString& style)
{
    Styles& s = styles();
    if (s.fonts.isEmpty())
        return style;
    if (!s.last || s.last->first != style) {
        const auto found = s.fonts.constFind(style.toLower());
        s.last.emplace(style, found == s.fonts.constEnd() ? style : *found);
    }
    return s.last->second;
}

const QString& DXF_Unnamed_Style_Font()
{
    static const QString helvetica = QStringLiteral("Helvetica");
    const Styles& s = styles();
    const auto found = s.fonts.constFind(QStringLiteral("standard"));
    return found == s.fonts.constEnd() ? helvetica : *found;
}

void DXF_Forget_Text_Styles()
{
    styles() = Styles();
}

} // namespace DXF_Module
