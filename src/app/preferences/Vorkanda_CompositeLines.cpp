// The composed-line styles kept between runs: the folder "CompositeLines" of the program's own
// folder holds one file per style, "CompositeLine" and the style's index. A file holds the base
// length, the number N of model objects, their N drawing-file records and their N option codes.
//
// The folder is written aside ("CompositeLines.new") and takes the place of the old one only
// when every style is written, so a failure keeps the styles of the last run. The old folder is
// first renamed aside ("CompositeLines.old"), the new one renamed into its place, and the old one
// taken away after: a program stopped at any moment leaves one whole set, which the next start
// reads and the next save puts back under the folder's name. A file that cannot be read is
// skipped with a warning; the others are still read.
//
// Two programs of one user share the folder: each save, and each reading of the folder, holds the
// lock on the folder's name that the drawings' saves take on a file's (vk::NameLock), so that
// one program's save never runs among the steps of another's, nor a start reads a set halfway
// through being put in place. A style file half-written by a save ("CompositeLine3.lhvfDx", its
// name with a temporary ending, which a save of another copy of the program that takes no lock
// may leave in the folder) is never read as a style.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "common/Module1_WriteFailure.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "model/composed/Objet_ComposedLine.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"
#include "platform/files/NameLock.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString Nom_Dossier = QStringLiteral("CompositeLines");
const QString Prefixe = QStringLiteral("CompositeLine");

// The base length drawn along a line: below this a single paint would lay out copies without end.
constexpr double Base_Minimum = 1e-3;
constexpr double Base_Maximum = 1e9;

QString Chemin_Dossier_Programme()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath();
}

// A file that a style's save writes before it takes the style's name: the name with a temporary
// ending of six letters or digits.
bool IsHalfWrittenStyle(const QString& name)
{
    static const QRegularExpression halfWritten(QStringLiteral("^CompositeLine\\d{1,18}\\.[A-Za-z0-9]{6}$"));
    return halfWritten.match(name).hasMatch();
}

// "CompositeLine<n>" in the order of n, then the other names in text order.
bool Avant(const QString& a, const QString& b)
{
    static const QRegularExpression numbered(QStringLiteral("^CompositeLine(\\d{1,18})$"));
    const auto ma = numbered.match(a);
    const auto mb = numbered.match(b);
    if (ma.hasMatch() != mb.hasMatch())
        return ma.hasMatch();
    if (ma.hasMatch()) {
        const qlonglong na = ma.captured(1).toLongLong();
        const qlonglong nb = mb.captured(1).toLongLong();
        if (na != nb)
            return na < nb;
    }
    return a < b;
}

QByteArray Texte_Style(Objet_ComposedLine& style)
{
    vk::LineWriter out = vk::LineWriter::inMemory();
    out.WriteLine(vk::Str(style.baseLength));
    out.WriteLine(vk::Str(style.listObjects.Count()));
    for (const auto& object : style.listObjects)
        object->Fichier_Texte2(out);
    for (int64_t i = 0; i <= style.listObjects.LastIndex(); ++i)
        out.WriteLine(vk::Str(i <= style.optionObjects.LastIndex() ? style.optionObjects(i) : int64_t(0)));
    return out.TakeBytes();
}

void Ecrit_Style(const QString& path, const QByteArray& text)
{
    vk::LineWriter out = vk::LineWriter::createFile(path);
    out.WriteUtf8(text);
    out.Commit();
}

// The folder of the styles, the new one written beside it, and the old one put aside.
struct StylesFolders {
    QString target;
    QString fresh;
    QString aside;
    StylesFolders()
        : target(Chemin_Dossier_Programme() + QStringLiteral("/") + Nom_Dossier)
        , fresh(target + QStringLiteral(".new"))
        , aside(target + QStringLiteral(".old"))
    {
    }
};

bool IsRealFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

// Takes a folder away with what it holds; a link in its place (the styles' folder that a user
// linked elsewhere, once put aside) goes alone, never what it leads to.
bool RemoveFolder(const QString& path)
{
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

// The folder that holds the last whole set of styles: the folder itself; after a save stopped
// between putting the old folder aside and the new one in its place, the new one, which was
// whole before the old one went aside; the one put aside where the new one is gone. Empty when
// there is none: a new folder alone beside no other may have been stopped halfway.
QString WholeStylesFolder(const StylesFolders& d)
{
    if (IsRealFolder(d.target))
        return d.target;
    if (!IsRealFolder(d.aside))
        return QString();
    return IsRealFolder(d.fresh) ? d.fresh : d.aside;
}

// What a stopped save left: the whole set back under the folder's name, the old folder put aside
// taken away. Afterwards a new folder beside is never the only whole set.
void PutBackLeftovers(const StylesFolders& d)
{
    if (!IsRealFolder(d.target)) {
        const QString whole = WholeStylesFolder(d);
        if (whole.isEmpty())
            return;
        if (!QDir().rename(whole, d.target))
            throw vk::IOException(Translation::dc_FolderCannotBeRenamed().arg(whole));
    }
    if (IsRealFolder(d.aside) && !RemoveFolder(d.aside))
        throw vk::IOException(Translation::dc_FolderCannotBeReplaced().arg(d.aside));
}

// Writes the styles into a new folder and puts it in the old one's place. The new folder is
// thrown away on failure only while the old one is still under its name.
void ReplaceStylesFolder(const StylesFolders& d, const QList<QByteArray>& texts)
{
    PutBackLeftovers(d);
    bool oldInPlace = true;
    try {
        RemoveFolder(d.fresh);
        if (!QDir().mkpath(d.fresh))
            throw vk::IOException(Translation::dc_FolderCannotBeMade().arg(d.fresh));
        for (qsizetype i = 0; i < texts.size(); ++i)
            Ecrit_Style(d.fresh + QStringLiteral("/") + Prefixe + QString::number(i), texts[i]);
        const bool hadOld = IsRealFolder(d.target);
        if (hadOld && !QDir().rename(d.target, d.aside))
            throw vk::IOException(Translation::dc_FolderCannotBeReplaced().arg(d.target));
        oldInPlace = false;
        if (!QDir().rename(d.fresh, d.target)) {
            oldInPlace = !hadOld || QDir().rename(d.aside, d.target);
            throw vk::IOException(Translation::dc_FolderCannotBeRenamed().arg(d.fresh));
        }
    } catch (...) {
        if (oldInPlace)
            RemoveFolder(d.fresh);
        throw;
    }
    // Left there, the old folder goes at the next save.
    RemoveFolder(d.aside);
}

// One style file; nil with a warning when it is damaged.
vk::Ref<Objet_ComposedLine> Lit_Style(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Composed lines: %s cannot be read", qUtf8Printable(path));
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    const int64_t lineCount = bytes.count('\n') + 1;
    vk::LineReader in(bytes);
    const double base = vk::Val(in.ReadLine());
    const double count = vk::Val(in.ReadLine());
    const bool baseOk = base <= 0 || (base >= Base_Minimum && base <= Base_Maximum);
    if (!baseOk || !std::isfinite(base) || !(count >= 0) || count > lineCount) {
        qWarning("Composed lines: %s is damaged", qUtf8Printable(path));
        return nullptr;
    }
    const int64_t n = vk::ToInteger(count);
    auto style = vk::Ref<Objet_ComposedLine>::make();
    style->Constructor(nullptr);
    style->baseLength = base;
    if (n > 0) {
        // The records are read as a drawing reads them, into a hidden drawing of their own.
        const vk::Ref<WDessin> scratch
            = Module1::Ouvre_Fenetre_Dessin(Module1::Genre_Fenetre::Bibliotheque, false, true);
        if (!scratch)
            return nullptr;
        try {
            for (int64_t i = 0; i < n && !in.EndOfFile(); ++i)
                if (!scratch->Text_To_Object2(in, 1.0, 5.3))
                    break;
        } catch (const vk::IOException& e) {
            qWarning("Composed lines: %s is damaged: %s", qUtf8Printable(path), qUtf8Printable(e.Message()));
            return nullptr;
        }
        if (scratch->Dim_Liste != n) {
            qWarning("Composed lines: %s holds fewer objects than it says", qUtf8Printable(path));
            return nullptr;
        }
        for (int64_t i = 1; i <= scratch->Dim_Liste; ++i) {
            style->listObjects.Append(scratch->Liste_Objet(i));
            style->optionObjects.Append(vk::ValInteger(in.ReadLine()));
        }
    }
    return style;
}

} // namespace

void Vorkanda::Save_CompositeLines()
{
    // A folder that cannot be written (a read-only home, a full disk) keeps the styles as they
    // were: the user is told once in the run, and the program goes on.
    const QString what = Translation::dc_TheComposedLinesFolder();
    const vk::FileRef folder = vk::userDataFolder();
    if (!folder.isValid()) {
        Dit_Reglages_Non_Ecrits(what, Translation::dc_NoSettingsFolder());
        return;
    }
    if (!folder.IsFolder() || !folder.IsWriteable()) {
        Dit_Reglages_Non_Ecrits(what, Module1::Raison_Non_Inscriptible(folder.Child(Nom_Dossier)));
        return;
    }
    try {
        const QList<QByteArray> texts = Textes_CompositeLines();
        const StylesFolders folders;
        const vk::NameLock lock(vk::FileRef(folders.target), folders.target);
        ReplaceStylesFolder(folders, texts);
        mCompositeLinesEcrites = texts;
    } catch (const vk::IOException& e) {
        Dit_Reglages_Non_Ecrits(what, e.Message());
    } catch (const vk::RuntimeException& e) {
        vk::reportError(&e, QStringLiteral("App1:Save_CompositeLines"));
    }
}

QList<QByteArray> Vorkanda::Textes_CompositeLines() const
{
    QList<QByteArray> texts;
    for (const auto& style : Module1::Tab_ComposedLines)
        texts.append(Texte_Style(*style));
    return texts;
}

void Vorkanda::Charge_CompositeLines()
{
    try {
        const StylesFolders folders;
        // A save of another program that has held the lock so long has stopped: its folders are
        // read as a save stopped at that moment leaves them.
        std::optional<vk::NameLock> lock;
        try {
            lock.emplace(vk::FileRef(folders.target), folders.target);
        } catch (const vk::IOException&) {
        }
        const QString folder = WholeStylesFolder(folders);
        if (folder.isEmpty())
            return;
        const QDir dir(folder);
        QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        std::sort(names.begin(), names.end(), Avant);
        Module1::Tab_ComposedLines.RemoveAll();
        for (const QString& name : names) {
            const QString path = folder + QStringLiteral("/") + name;
            if (IsHalfWrittenStyle(name)) {
                qWarning(
                    "Composed lines: %s is a style's file half-written, not a style", qUtf8Printable(path));
                continue;
            }
            if (QFileInfo(path).isDir()) {
                qWarning("Composed lines: %s is a folder, not a style", qUtf8Printable(path));
                continue;
            }
            if (vk::Ref<Objet_ComposedLine> style = Lit_Style(path))
                Module1::Tab_ComposedLines.Append(style);
        }
    }
    VK_CATCH("App1:Charge_CompositeLines")
}
