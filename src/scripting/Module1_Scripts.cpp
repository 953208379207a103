// The script record, the scripts folder and the script files (see TScript.h).

#include "scripting/TScript.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace {

// The writer and both readers share this text: ScriptFileText puts it first, and
// Commence_Comme_Script and Lit_Script compare it exactly, letter case included. Changing it would
// make existing script files be passed over.
const QString enTete = QStringLiteral("VRKD script");

// A first line longer than this is no script's: the reader stops there instead of reading a
// large file without line ends whole (the scripts folder holds the button pictures too).
constexpr qsizetype longueurPremiereLigne = 64;

bool Commence_Comme_Script(const vk::FileRef& file)
{
    QFile f(file.NativePath());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray start = f.read(longueurPremiereLigne);
    // A UTF-8 byte order mark may stand before the header; left in place, it would make the
    // comparison below fail.
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    const qsizetype end = start.indexOf('\r') >= 0 ? start.indexOf('\r') : start.indexOf('\n');
    const QByteArray first = end >= 0 ? start.left(end) : start;
    // The header must be the whole first line, so "VRKD script 2" fails. Without a line end it
    // counts only when the file stops there.
    return first == enTete.toUtf8() && (end >= 0 || f.atEnd());
}

} // namespace

// The argument is the last index, not the size: 9 gives the ten entries 0 to 9 that the reading
// and writing loops go through.
TScript::TScript()
    : DataInput(vk::Array<QString>(9))
    , DefaultInput(vk::Array<QString>(9))
{
}

TScript::TScript(const TScript& other)
{
    *this = other;
}

// The copy constructor and the end of Lit_Script both go through here, so a field added to the
// record must be added here too or copies lose it.
TScript& TScript::operator=(const TScript& other)
{
    DataInput = other.DataInput.Clone();
    DefaultInput = other.DefaultInput.Clone();
    FlRunImmediatly = other.FlRunImmediatly;
    Fl_TLine = other.Fl_TLine;
    NameIconDown = other.NameIconDown;
    NameIconUp = other.NameIconUp;
    NameScript = other.NameScript;
    NumberUserInput = other.NumberUserInput;
    Source = other.Source;
    return *this;
}

namespace Module1 {

namespace {

vk::FileRef Dossier_Scripts_Utilisateur()
{
    return vk::documentsFolder().Child(QStringLiteral("Vorkanda")).Child(QStringLiteral("Scripts"));
}

} // namespace

// Existence alone decides, at each call: once the user's folder is there, even empty, the one
// beside the program is no longer used.
vk::FileRef Dossier_Scripts()
{
    const vk::FileRef scripts = Dossier_Scripts_Utilisateur();
    if (scripts.isValid() && scripts.Exists())
        return scripts;
    return vk::applicationFolder().Child(QStringLiteral("scripts"));
}

vk::FileRef Dossier_Scripts_Fait()
{
    const vk::FileRef scripts = Dossier_Scripts_Utilisateur();
    if (scripts.isValid() && !scripts.Exists())
        QDir().mkpath(scripts.NativePath());
    // The result of mkpath is not looked at; asking again gives the user's folder if it now
    // exists, else the program's.
    return Dossier_Scripts();
}

vk::FileRef Fichier_Dossier_Scripts(const QString& name)
{
    // Both separators are refused on every platform, so "../a.png" and "a\\b.png" give nil.
    // Whether the file exists is left to the caller.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == u"."
        || name == u"..")
        return vk::FileRef();
    return Dossier_Scripts().Child(name);
}

int64_t Nombre_Entrees(const QString& text, bool beepAbove10)
{
    // The fraction goes before the limits are tested: "10.5" gives 10 without a beep, "0.9" gives
    // 0, and "12" gives 10 with one.
    const double v = std::trunc(vk::Val(text));
    // Written as a negation so that a NaN gives 0 too, besides zero and negative numbers.
    if (!(v > 0))
        return 0;
    if (v > 10) {
        if (beepAbove10)
            vk::ui().beep();
        return 10;
    }
    return static_cast<int64_t>(v);
}

bool Lit_Script(const vk::FileRef& file, TScript& script, bool rawSource)
{
    vk::LineReader in = vk::LineReader::openFileFoldingCrRuns(file.NativePath(), file.Name());
    if (in.ReadLine() != enTete)
        return false;
    // The values go into a local record first, so an exception halfway leaves the caller's record
    // as it was.
    TScript s;
    // The version line is read only to step over it. The reads from here on must keep the order in
    // which ScriptFileText writes its lines.
    in.ReadLine();
    s.NameScript = in.ReadLine();
    s.NameIconUp = in.ReadLine();
    s.NameIconDown = in.ReadLine();
    // A count outside the ten prompts is kept within them: the input window has ten rows.
    s.NumberUserInput = Nombre_Entrees(in.ReadLine(), false);
    s.FlRunImmediatly = in.ReadLine() == u"1";
    s.Fl_TLine = in.ReadLine() == u"1";
    for (int64_t i = 0; i <= 9; ++i)
        s.DataInput(i) = in.ReadLine();
    for (int64_t i = 0; i <= 9; ++i)
        s.DefaultInput(i) = in.ReadLine();
    if (rawSource) {
        s.Source = in.ReadAll();
    } else {
        // The program "a", "b" on two lines becomes "a\r\nb"; the separator goes before each
        // further line, so none is added at the end.
        s.Source = in.ReadLine();
        while (!in.EndOfFile())
            s.Source += QStringLiteral("\r\n") + in.ReadLine();
    }
    // Only the fields of TScript are assigned; whatever else a derived record holds stays
    // untouched.
    script = s;
    return true;
}

QByteArray ScriptFileText(const TScript& script, const QString& name)
{
    // Each header value must fill exactly one line, since the reader finds values by position. A
    // CR LF inside one becomes two blanks.
    const auto ligne = [](QString value) {
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return value;
    };
    QStringList lines { enTete, QStringLiteral("1.00"), ligne(name), ligne(script.NameIconUp),
        ligne(script.NameIconDown), QString::number(script.NumberUserInput),
        script.FlRunImmediatly ? QStringLiteral("1") : QStringLiteral("0"),
        script.Fl_TLine ? QStringLiteral("1") : QStringLiteral("0") };
    for (int64_t i = 0; i <= 9; ++i)
        lines << ligne(script.DataInput(i));
    for (int64_t i = 0; i <= 9; ++i)
        lines << ligne(script.DefaultInput(i));
    // The program as typed, whatever line ends it came with, and one line end after it.
    QString source = script.Source;
    // CR LF pairs go first: replacing lone CRs before them would turn each pair into two line
    // ends.
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    source.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines << source;
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

void Ecrit_Script(const vk::FileRef& file, const TScript& script)
{
    vk::LineWriter out = vk::LineWriter::createFile(file.NativePath());
    // Commit must come last, as it is what puts the new file in place of the earlier one.
    out.WriteUtf8(ScriptFileText(script, file.Name()));
    out.Commit();
}

QList<vk::FileFilter> ScriptFileFilters()
{
    // The filter takes the ending without its dot, "js"; an empty list stands for all files.
    return { vk::FileFilter { Translation::dc_Script_Files(), { QString(kScriptExtension).mid(1) } },
        vk::FileFilter { Translation::dc_All_Files(), {} } };
}

QString WithScriptExtension(const QString& path)
{
    // Any ending counts, not just the script one: "star" becomes "star.js", while "star.txt" and
    // "v1.2" stay as they are.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // "name." takes the ending after its dot.
    if (path.endsWith(QLatin1Char('.')))
        return path + QString(kScriptExtension).mid(1);
    return path + kScriptExtension;
}

QString ShownScriptName(const QString& name)
{
    // The size test keeps a file named just ".js" from showing an empty name; "Star.JS" shows as
    // "Star".
    if (name.size() > kScriptExtension.size() && name.endsWith(kScriptExtension, Qt::CaseInsensitive))
        return name.chopped(kScriptExtension.size());
    return name;
}

void Load_Scripts()
{
    Tab_Scripts.ResizeTo(-1);
    try {
        const vk::FileRef folder = Dossier_Scripts();
        if (!folder.Exists() || !folder.IsFolder()
            || (folder.Name() != u"scripts" && folder.Name() != u"Scripts"))
            return;
        for (const vk::FileRef& entry : folder.Children()) {
            // The short look at the file's start comes before the full read, so pictures are
            // dropped after at most 64 bytes.
            if (entry.IsFolder() || !QFileInfo(entry.NativePath()).isFile() || !Commence_Comme_Script(entry))
                continue;
            auto script = vk::Ref<TScript>::make();
            try {
                if (!Lit_Script(entry, *script, false))
                    continue;
            } catch (const vk::IOException&) {
                // Caught inside the loop, so one unreadable file costs only its own entry; other
                // exceptions reach the outer handler and end the listing.
                continue;
            }
            Tab_Scripts.Append(script);
        }
    }
    VK_CATCH("Module1:Load_Scripts")
}

} // namespace Module1
