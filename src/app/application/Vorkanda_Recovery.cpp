// Recovery copies: every drawing with unsaved changes, front or behind, but an import that its file
// still holds as read, and a script being typed in the script editor, has a copy of its own in the
// recovery folder beside the program's data folder, never over its file. The copies are refreshed
// after a quiet spell of the user's and at the periodic save's moments, from a snapshot taken on
// the main thread (a large drawing's a slice at a time while the program is idle, RecoverySlicer)
// and written on the copies' own thread, so that after any end of the program (a crash, a kill)
// the next start finds the work of the last minutes; where the program is ended with someone's
// request but no one to answer its questions (SIGTERM, SIGHUP, SIGINT, SIGQUIT, the session
// manager's end), the copies are brought up to date before it ends, each made at once. A copy
// goes once its drawing is saved or closed without saving, or its script saved or put away; a
// quit the user answered leaves none.
//
// A recovery folder that takes no copy (not made, full, read-only) gives way to a folder of the
// user's own in the temporary folder, then to a place beside the drawing's file (never over
// it); the next start offers the copies wherever they are, to open, to throw away or to keep for
// later, and tells what could not be kept where it belongs. Of two copies of one drawing (an
// earlier one that a place refusing the next could not remove), the newer alone is offered, and
// the earlier goes with the answer.

#include "app/Vorkanda.h"

#include "app/application/RecoverySlicer.h"
#include "app/application/RecoveryWriter.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "drawing/WDessin.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/layers/Layer.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/EventHold.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FreedMemory.h"
#include "platform/base/Timer.h"
#include "platform/files/UserFolders.h"
#include "platform/files/WholeFiles.h"
#include "platform/ui/HandAtWork.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <iostream>
#include <utility>

#include <unistd.h>

namespace {

const QString kDrawingExtension = QStringLiteral(".vrkd");
const QString kScriptExtension = QStringLiteral(".script");
const QString kNoteExtension = QStringLiteral(".notes");

QString recoveryFolderPath()
{
    const vk::FileRef folder = Vorkanda::Dossier_Recuperation();
    return folder.isValid() ? folder.NativePath() : QString();
}

// The folders the copies may lie in, where they belong first.
QStringList copyFolders()
{
    QStringList folders;
    if (const QString main = recoveryFolderPath(); !main.isEmpty())
        folders << main;
    folders << Vorkanda::TemporaryRecoveryFolder();
    return folders;
}

// The title as a copy's file name: no folder part, no drawing file's extension, not hidden, short
// enough for every file system, and free in every folder of the copies and among `taken`.
// `own`, the copy's own file where it has one already, does not count as taken.
QString freeKey(QString title, const QString& extension, const QSet<QString>& taken, const QString& own = {})
{
    title.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (title.endsWith(kDrawingExtension, Qt::CaseInsensitive))
        title.chop(kDrawingExtension.size());
    if (title.isEmpty() || title.startsWith(QLatin1Char('.')))
        title.prepend(extension == kScriptExtension ? QStringLiteral("Script") : QStringLiteral("Drawing"));
    title = title.left(vk::FileRef::LongestTrashName() - 16);
    const QStringList folders = copyFolders();
    const auto used = [&](const QString& candidate) {
        return taken.contains(candidate)
            || std::any_of(folders.cbegin(), folders.cend(), [&](const QString& folder) {
                   const QFileInfo there(folder + u'/' + candidate);
                   return there.exists() && there.absoluteFilePath() != own;
               });
    };
    QString candidate = title + extension;
    for (int n = 2; used(candidate); ++n)
        candidate = QStringLiteral("%1 %2%3").arg(title).arg(n).arg(extension);
    return candidate;
}

// A place beside the drawing's file, named after it and taken by nothing: never the file itself.
QString besidePlace(const vk::FileRef& file)
{
    const QFileInfo info(file.NativePath());
    const QString stem = info.completeBaseName();
    QString candidate
        = info.absolutePath() + u'/' + stem + QStringLiteral(" (recovered)") + kDrawingExtension;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QStringLiteral("%1/%2 (recovered %3)%4")
                        .arg(info.absolutePath(), stem)
                        .arg(n)
                        .arg(kDrawingExtension);
    return candidate;
}

// What an earlier run left: its copies and its notes of what it could not keep where it belongs.
struct Left {
    struct Copy {
        QString path;
        QString title;
        bool script = false;
        QString key; // its file name where it belongs, one in a run
        QStringList older; // earlier copies of the same work, left where the run could not remove them
    };
    QList<Copy> copies;
    QStringList notes; // the note files
    QStringList told; // what they say, one sentence a copy
    QStringList settings; // and of the settings not written at the end, one sentence each
};

QString titleOf(const QString& fileName, bool script)
{
    return fileName.chopped((script ? kScriptExtension : kDrawingExtension).size());
}

// Whether the copy `a` holds later work than `b`, of the same key: the one a note names as kept
// away from where it belongs (the run wrote there because the place before refused it, and could
// not remove the copy it had there), else the one written last.
bool IsNewer(const Left::Copy& a, const Left::Copy& b, const QSet<QString>& keptAway)
{
    if (keptAway.contains(a.path) != keptAway.contains(b.path))
        return keptAway.contains(a.path);
    return QFileInfo(a.path).lastModified() > QFileInfo(b.path).lastModified();
}

// Of the copies of one work (one key: a run chooses a key free in every place, so that two files
// of one key, one in the recovery folder and one in the temporary folder or beside the drawing,
// are one copy written again elsewhere), the newer alone is offered, the others kept with it.
QList<Left::Copy> NewestOfEach(const QList<Left::Copy>& copies, const QSet<QString>& keptAway)
{
    QList<Left::Copy> newest;
    for (const Left::Copy& copy : copies) {
        const auto same = std::find_if(newest.begin(), newest.end(),
            [&](const Left::Copy& other) { return other.key == copy.key && other.script == copy.script; });
        if (same == newest.end()) {
            newest.append(copy);
        } else if (IsNewer(copy, *same, keptAway)) {
            Left::Copy newer = copy;
            newer.older = same->older + QStringList { same->path };
            *same = newer;
        } else {
            same->older.append(copy.path);
        }
    }
    return newest;
}

Left leftByEarlierRuns()
{
    Left left;
    QSet<QString> seen;
    QSet<QString> keptAway;
    const auto addCopy = [&](const QString& path, const QString& key) {
        const QFileInfo info(path);
        const bool script = info.fileName().endsWith(kScriptExtension);
        // The copy of a program running now is its own.
        if (!info.isFile() || seen.contains(info.absoluteFilePath())
            || RecoveryWriter::InUse(info.absoluteFilePath()))
            return;
        seen.insert(info.absoluteFilePath());
        left.copies.append({ info.absoluteFilePath(), titleOf(info.fileName(), script), script, key, {} });
    };
    // Only a folder the writer would take copies into gives any: another user's, in the
    // temporary folder, could offer anything as the user's own work.
    QStringList folders = copyFolders();
    folders.removeIf([](const QString& folder) { return !RecoveryWriter::Unfit(folder).isEmpty(); });
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(kDrawingExtension, Qt::CaseInsensitive) || name.endsWith(kScriptExtension))
                addCopy(dir.filePath(name), name);
        }
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({ u'*' + kNoteExtension }, QDir::Files, QDir::Name)) {
            const QString path = dir.filePath(name);
            if (RecoveryWriter::InUse(path))
                continue;
            QByteArray bytes;
            try {
                bytes = vk::ReadWholeFile(path, name);
            } catch (const vk::IOException&) {
                continue;
            }
            left.notes << path;
            for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList fields = line.split(u'\t');
                if (fields.size() == 2) {
                    left.settings << Translation::dc_SettingsNotWrittenAtTheEnd().arg(fields[0], fields[1]);
                    continue;
                }
                if (fields.size() < 4)
                    continue;
                const QString& title = fields[0];
                const QString& kept = fields[1];
                const QString& belongs = fields[2];
                const QString& why = fields[3];
                if (kept.isEmpty()) {
                    left.told << Translation::dc_RecoveryCopyNotKept().arg(title, why);
                } else {
                    left.told << Translation::dc_RecoveryCopyKeptElsewhere().arg(title,
                        QDir::toNativeSeparators(QFileInfo(belongs).absolutePath()), why,
                        QDir::toNativeSeparators(kept));
                    // A copy beside its drawing's file is found through the note alone.
                    if (kept.endsWith(kDrawingExtension, Qt::CaseInsensitive)
                        || kept.endsWith(kScriptExtension)) {
                        addCopy(kept, QFileInfo(belongs).fileName());
                        keptAway.insert(QFileInfo(kept).absoluteFilePath());
                    }
                }
            }
        }
    }
    left.copies = NewestOfEach(left.copies, keptAway);
    return left;
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.value(0);
    return Translation::dc_ListAnd().arg(
        items.first(items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// What the copies hold, as the question at the start names it: the drawings, then the scripts,
// each in the singular or the plural ("the drawing “A”", "the drawings “A” and “B”").
QString workNamed(const QList<Left::Copy>& copies)
{
    QStringList drawings;
    QStringList scripts;
    for (const Left::Copy& copy : copies)
        (copy.script ? scripts : drawings) << QStringLiteral("\u201C%1\u201D").arg(copy.title);
    QStringList kinds;
    if (!drawings.isEmpty())
        kinds << (drawings.size() == 1 ? Translation::dc_RecoveredDrawing()
                                       : Translation::dc_RecoveredDrawings())
                     .arg(listed(drawings));
    if (!scripts.isEmpty())
        kinds << (scripts.size() == 1 ? Translation::dc_RecoveredScript()
                                      : Translation::dc_RecoveredScripts())
                     .arg(listed(scripts));
    return listed(kinds);
}

// Whether the drawing's copy is to be made now: one with unsaved changes (an untitled drawing
// without objects has nothing to keep, as at its closing; nor has an import as its file still
// holds it), and, but for a whole refresh, neither in a tool's action nor with a text being typed.
bool copyWanted(WDessin& window, bool whole)
{
    if (!whole && (window.TypesText() || !window.No_action_en_cours()))
        return false;
    return window.Fl_Fichiermodifie && (window.Dim_Liste != 0 || window.MyFile.isValid())
        && !window.IsAsItsFile();
}

// The end of an input, a window that closes or hides (a drawing closed, the script editor put
// away), or a window's changes marked saved: a copy may have become one to take away.
bool inputEnded(const QObject* watched, QEvent::Type type)
{
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || type == QEvent::Close
        || type == QEvent::ModifiedChange)
        return true;
    return type == QEvent::Hide && watched->isWidgetType()
        && static_cast<const QWidget*>(watched)->isWindow();
}

// Refreshes the copies after a quiet spell of the user's (the periodic save's moments are the
// drawings' own timers), and takes away those that are settled after each input.
class RecoveryWatch : public QObject {
public:
    explicit RecoveryWatch(Vorkanda& app)
        : mApp(app)
        , mQuiet(QStringLiteral("App1:RecoveryQuietSpell"), [this] { mApp.RefreshRecoveryCopies(false); })
    {
        mQuiet.setWaitsForCommands(true);
        mQuiet.setPeriod(Vorkanda::kRecoveryQuietSpellMs);
        mQuiet.setRunMode(vk::Timer::Single);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (vk::IsHandAtWork(type)) {
            mQuiet.setRunMode(vk::Timer::Single);
            mQuiet.Reset();
        }
        // What the hand does may change the drawing being copied, and a drawing saved or closed
        // has no copy to make: the next quiet spell makes it again as it is then.
        if (vk::IsHandAtWork(type)
            || ((type == QEvent::Close || type == QEvent::ModifiedChange) && dynamic_cast<WDessin*>(watched)))
            mApp.DropCopiesUnderWay();
        if (!mPosted && inputEnded(watched, type)) {
            mPosted = true;
            vk::runAfterHold(this, [this] {
                mPosted = false;
                vk::guardEvent(
                    QStringLiteral("App1:ForgetSettledCopies"), [this] { mApp.ForgetSettledCopies(); });
            });
        }
        return false;
    }

private:
    Vorkanda& mApp;
    vk::Timer mQuiet;
    bool mPosted = false;
};

} // namespace

vk::FileRef Vorkanda::Dossier_Recuperation()
{
    const vk::FileRef data = vk::applicationDataFolder();
    return data.isValid() ? data.Child(QStringLiteral("Vorkanda Recovery")) : vk::FileRef();
}

QString Vorkanda::TemporaryRecoveryFolder()
{
    return QDir::tempPath() + QStringLiteral("/Vorkanda Recovery %1").arg(::geteuid());
}

RecoveryWriter& Vorkanda::Writer()
{
    if (!mRecoveryWriter) {
        // One name a run, also for runs one after the other in a process.
        static int runs = 0;
        const QString note
            = QStringLiteral("Run %1 %2-%3%4")
                  .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss")))
                  .arg(QCoreApplication::applicationPid())
                  .arg(++runs)
                  .arg(kNoteExtension);
        mRecoveryWriter = std::make_unique<RecoveryWriter>(note, copyFolders());
    }
    return *mRecoveryWriter;
}

Vorkanda::RecoveryCopy& Vorkanda::CopyOf(QObject& owner, const QString& title, const QString& extension)
{
    for (RecoveryCopy& copy : mRecoveryCopies) {
        if (copy.owner == &owner)
            return copy;
    }
    QSet<QString> taken;
    for (const RecoveryCopy& copy : mRecoveryCopies)
        taken.insert(copy.key);
    return AddCopy(owner, freeKey(title, extension, taken));
}

Vorkanda::RecoveryCopy& Vorkanda::AddCopy(QObject& owner, const QString& key)
{
    // The copy of a window that goes goes too.
    connect(&owner, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            vk::guardEvent(QStringLiteral("App1:ForgetSettledCopies"), [this] { ForgetSettledCopies(); });
        });
    });
    RecoveryCopy copy;
    copy.owner = &owner;
    copy.key = key;
    mRecoveryCopies.push_back(std::move(copy));
    return mRecoveryCopies.back();
}

void Vorkanda::WatchRecoveryCopies()
{
    mRecoveryWatch = std::make_unique<RecoveryWatch>(*this);
}

RecoverySlicer& Vorkanda::Slicer()
{
    if (!mRecoverySlicer) {
        RecoverySlicer::Calls calls;
        calls.writer = [this]() -> RecoveryWriter& { return Writer(); };
        calls.wanted = [](WDessin& window) { return copyWanted(window, false); };
        calls.isNew = [this](const QString& key, size_t hash, int64_t changes) {
            for (RecoveryCopy& copy : mRecoveryCopies) {
                if (copy.key == key) {
                    // The copy's last slice, with the lines after the objects, was made just now.
                    if (auto* window = dynamic_cast<WDessin*>(copy.owner.data()))
                        copy.stamp = StampOf(*window, changes);
                    return IsNewCopy(copy, hash);
                }
            }
            return false;
        };
        mRecoverySlicer = std::make_unique<RecoverySlicer>(std::move(calls));
    }
    return *mRecoverySlicer;
}

// What the drawing's copy holds, known without writing its objects: their records change only
// with a change the drawing counts, while the lines beside them (the view, the editing time, the
// settings, the layers) are few and read as they are.
Vorkanda::RecoveryCopy::Stamp Vorkanda::StampOf(const WDessin& window, int64_t changes)
{
    QStringList lines = window.Lignes_Reglages();
    lines << window.Ligne_Version() << window.Ligne_Layers();
    for (const auto& layer : window.Tab_Layers)
        lines << layer->Fichier_Texte();
    return { changes, qHash(lines.join(u'\n')) };
}

bool Vorkanda::IsNewCopy(RecoveryCopy& copy, size_t hash)
{
    if (copy.hasWritten && copy.written == hash)
        return false;
    copy.written = hash;
    copy.hasWritten = true;
    return true;
}

void Vorkanda::DropCopiesUnderWay()
{
    if (mRecoverySlicer)
        mRecoverySlicer->DropAll();
}

QStringList Vorkanda::PlacesOf(RecoveryCopy& copy, const vk::FileRef& file)
{
    QStringList places;
    for (const QString& folder : copyFolders())
        places << folder + u'/' + copy.key;
    if (file.isValid()) {
        if (copy.besidePath.isEmpty())
            copy.besidePath = besidePlace(file);
        places << copy.besidePath;
    }
    return places;
}

void Vorkanda::RefreshRecoveryCopies(bool whole)
{
    if (mFinSansReponse)
        return;
    // A copy under way starts again from the drawing as it is; a whole refresh (an end) writes
    // every copy at once.
    DropCopiesUnderWay();
    const auto hand
        = [this](RecoveryCopy& copy, const QString& title, const QByteArray& bytes, const vk::FileRef& file) {
              if (!IsNewCopy(copy, RecoveryHash::Of(bytes)))
                  return;
              Writer().Write(copy.key, title, bytes, PlacesOf(copy, file));
          };
    bool madeCopy = false;
    for (WDessin* window : Service.Fenetres_Dessin()) {
        RecoverySlicer::Guarded(window->WName, [&] {
            if (whole)
                window->Termine_Edition_Texte();
            if (!copyWanted(*window, whole))
                return;
            RecoveryCopy& copy = CopyOf(*window, window->WName, kDrawingExtension);
            // A drawing as it was at its copy (after a key or a click that changed nothing) is
            // not made again only to be found equal to it.
            const RecoveryCopy::Stamp stamp = StampOf(*window, window->ChangeCount());
            if (copy.stamp == stamp)
                return;
            if (!whole && RecoverySlicer::InSlices(*window)) {
                Slicer().Start(*window, copy.key, window->WName, PlacesOf(copy, window->MyFile));
                return;
            }
            hand(copy, window->WName, window->CopyBytes(), window->MyFile);
            copy.stamp = stamp;
            madeCopy = true;
        });
    }
    if (::ScriptEdit::Existe()) {
        ::ScriptEdit& editor = ::ScriptEdit::Instance();
        RecoverySlicer::Guarded(editor.ShownName(), [&] {
            if (editor.Modifie())
                hand(CopyOf(editor, editor.ShownName(), kScriptExtension), editor.ShownName(),
                    editor.RecoveryText(), vk::FileRef());
        });
    }
    // Writing a large drawing's text freed its pieces all over the heap, where they would stay
    // counted in the program's memory after every copy.
    if (madeCopy)
        vk::ReturnFreedMemory(vk::kFreedMemoryWorthReturning);
}

void Vorkanda::ForgetSettledCopies()
{
    if (mFinSansReponse)
        return;
    const auto settled = [](const RecoveryCopy& copy) {
        if (copy.owner.isNull())
            return true;
        if (auto* window = dynamic_cast<WDessin*>(copy.owner.data()))
            return !window->Fl_Fichiermodifie || window->IsAsItsFile();
        auto* editor = static_cast<::ScriptEdit*>(copy.owner.data());
        // An editor hidden by Run still holds its script.
        return !editor->Modifie();
    };
    for (auto it = mRecoveryCopies.begin(); it != mRecoveryCopies.end();) {
        if (settled(*it)) {
            if (mRecoverySlicer)
                mRecoverySlicer->Drop(it->key);
            Writer().Remove(it->key);
            it = mRecoveryCopies.erase(it);
        } else {
            ++it;
        }
    }
}

void Vorkanda::TellAtNextStart(const QString& what, const QString& why)
{
    Writer().Tell(what, why);
    Writer().Wait();
}

void Vorkanda::WaitForRecoveryCopies()
{
    if (mRecoveryWriter)
        mRecoveryWriter->Wait();
}

void Vorkanda::Ecrit_Copies_Recuperation()
{
    RefreshRecoveryCopies(true);
    WaitForRecoveryCopies();
}

void Vorkanda::Oublie_Copies_Recuperation()
{
    if (mFinSansReponse)
        return;
    DropCopiesUnderWay();
    for (const RecoveryCopy& copy : std::exchange(mRecoveryCopies, {}))
        Writer().Remove(copy.key);
}

void Vorkanda::Propose_Copies_Recuperation()
{
    try {
        const Left left = leftByEarlierRuns();
        if (left.copies.isEmpty() && left.told.isEmpty() && left.settings.isEmpty())
            return;
        const auto forgetNotes = [&] {
            for (const QString& note : left.notes) {
                QFile::remove(note);
                QFile::remove(RecoveryWriter::LockPath(note));
            }
        };
        if (left.copies.isEmpty()) {
            vk::MessageDialog note;
            note.Icon = vk::MessageIcon::Caution;
            if (left.told.isEmpty()) {
                note.Message = left.settings.join(u' ');
            } else {
                note.Message = Translation::dc_RecoveryWorkNotKept();
                note.Explanation = (left.told + left.settings).join(u' ');
            }
            vk::ui().showMessage(note);
            forgetNotes();
            return;
        }
        // One piece of work is spoken of in the singular, several in the plural, buttons too.
        const bool one = left.copies.size() == 1;
        vk::MessageDialog question;
        question.Icon = vk::MessageIcon::Caution;
        question.Message = Translation::dc_RecoveryEnded().arg(workNamed(left.copies));
        // The folders where the copies are, each once: a copy the recovery folder could not take
        // is elsewhere.
        QStringList places;
        for (const Left::Copy& copy : left.copies) {
            const QString folder = QDir::toNativeSeparators(QFileInfo(copy.path).absolutePath());
            if (!places.contains(folder))
                places << folder;
        }
        question.Explanation = (one ? Translation::dc_RecoveryKeptIt() : Translation::dc_RecoveryKeptThem())
                                   .arg(listed(places));
        for (const QString& sentence : left.told + left.settings)
            question.Explanation += u' ' + sentence;
        question.ActionCaption = one ? Translation::dc_RecoveryOpenIt() : Translation::dc_RecoveryOpenThem();
        question.AlternateCaption
            = one ? Translation::dc_RecoveryThrowItAway() : Translation::dc_RecoveryThrowThemAway();
        question.CancelCaption = Translation::dc_Later();
        const vk::MessageButton answer = vk::ui().showMessage(question);
        // Later: nothing opens, and the next start offers them again.
        if (answer == vk::MessageButton::Cancel)
            return;
        forgetNotes();
        const auto removeFiles = [](const QStringList& paths) {
            for (const QString& path : paths) {
                QFile::remove(path);
                QFile::remove(RecoveryWriter::LockPath(path));
            }
        };
        if (answer != vk::MessageButton::Action) {
            for (const Left::Copy& copy : left.copies)
                removeFiles(copy.older + QStringList { copy.path });
            return;
        }
        QSet<QString> taken;
        bool scriptShown = false;
        for (const Left::Copy& copy : left.copies) {
            // The copy stays where it is until what it holds is saved or put away; it is written
            // again under a name of its own in this run.
            const auto adopt = [&](QObject& owner, const QString& extension) {
                const QString key = freeKey(copy.title, extension, taken, copy.path);
                taken.insert(key);
                Writer().Adopt(key, copy.title, copy.path);
                AddCopy(owner, key);
            };
            if (copy.script) {
                // One script editor: another script copy waits for a later start.
                if (scriptShown)
                    continue;
                try {
                    if (!Module1::ScriptEdit().ShowRecovered(vk::FileRef(copy.path)))
                        continue;
                } catch (const vk::IOException&) {
                    continue;
                }
                scriptShown = true;
                adopt(Module1::ScriptEdit(), kScriptExtension);
                removeFiles(copy.older);
                continue;
            }
            const vk::Ref<WDessin> before = Module1::Dessin_Courant;
            Service.Do_OpenVRKDFile(vk::FileRef(copy.path));
            WDessin* window = Module1::Dessin_Courant.get();
            // A copy that opened no drawing stays for the next start; the reader has said why.
            // One that opened only in part (cut short) is a drawing still to save all the same.
            if (window == nullptr || window == before.get())
                continue;
            // The drawing has no file of its own: its save asks where it goes.
            window->MyFile = vk::FileRef();
            window->Empreinte_MyFile = {};
            window->WName = QStringLiteral("%1 (recovered)").arg(copy.title);
            window->setWindowTitle(window->WName);
            if (MWindows* entry = MWindows::Entree(*window))
                entry->setText(window->WName);
            window->Set_Fichiermodifie(true);
            adopt(*window, kDrawingExtension);
            // The earlier copies of the drawing go once the newer one is open.
            removeFiles(copy.older);
        }
    }
    VK_CATCH("App1:RecoveryCopies")
}
