#include "FuzzSupport.h"

#include "TestSupport.h"
#include "support/BlankDrawing.h"

#include "app/Vorkanda.h"
#include "common/AppMenus.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_NewDrawing.h"
#include "drawing/layers/Runs_Coherents.h"
#include "drawing/render/View_stored.h"
#include "model/layers/Layer.h"
#include "model/layers/Layout.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Application.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/ui/ScriptedUi.h"
#include "xmlimport/PCXML_Import.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// Qt keeps caches alive until exit, which the leak checker would take for leaks of each input.
// Every allocation records the call chain that made it; the readers make many small allocations,
// and recording eight frames rather than thirty made the DXF import and the PDF content harnesses
// a third faster, while a report still says which reader allocated.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:malloc_context_size=8";
}

namespace vkfuzz {

namespace {

// What lives for the whole run; never destroyed, so that no exit-time order matters.
struct Session {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> folder;
    vk::Application* qt = nullptr;
    Vorkanda* app = nullptr;
    int reports = 0;
};

Session& session()
{
    static Session* s = new Session;
    return *s;
}

QString chemin(const QString& name)
{
    return session().folder->filePath(name);
}

void ecrit(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

QByteArray octets(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Demarre(int* argc, char*** argv)
{
    Session& s = session();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The files of the run live in memory where the system has a memory file system: the home
    // folder too, where the preferences file and the settings files are written (on a disk, each
    // write waited for the disk's sync).
    const auto enMemoire = [] {
        std::unique_ptr<QTemporaryDir> folder;
        if (QFileInfo(QStringLiteral("/dev/shm")).isDir())
            folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/vorkanda-fuzz-XXXXXX"));
        if (!folder || !folder->isValid())
            folder = std::make_unique<QTemporaryDir>();
        return folder;
    };
    s.home = enMemoire();
    vktest::usePrivateHome(s.home->path());
    QStandardPaths::setTestModeEnabled(true);
    s.qt = new vk::Application(*argc, *argv);
    s.folder = enMemoire();
    // The session is never destroyed; the folders of its files and its home go when the run
    // exits (a finding ends it through abort, which leaves them).
    std::atexit([] {
        session().folder->remove();
        session().home->remove();
    });

    s.app = new Vorkanda;
    Module1::Cree_Reglages_Par_Defaut();
    Module1::SetPalStandart();
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Fl_LogSavedFiles = false;
    // Nobody sees the rulers of the hidden windows: drawing them took a third of each reading,
    // and of each new window's making.
    Module1::Gbl_Data_Prefs->fl_Rulers = false;
    vk::setErrorReporter([](const std::exception*, const QString&) { session().reports += 1; });
    // Nobody sees the menus of the run: refreshing every item after each reading and each save
    // (what the undo state enables) took a tenth of a round trip. The batch is never closed.
    new appmenus::RefreshBatch;
    // The hidden drawing is there before the first input, which then counts the windows it
    // leaves as every other does.
    Dessin_Vide();
}

// The progress window of the readings, made once and kept open for the whole run with its
// painting off: a reading updates its bar and labels as File > Open does, but making, showing,
// painting and deleting the window took more than half of each input. It is made again should
// a reading close it.
void Progression_Muette()
{
    DialogRead& progress = DialogRead::Instance();
    if (progress.updatesEnabled())
        progress.setUpdatesEnabled(false);
}

} // namespace

namespace {

// The messages the reading showed the user: a file that cannot be read is told so in a message,
// as a failed save is, not handed to the error logger.
int messagesShown(const vk::ScriptedUi& ui)
{
    return static_cast<int>(std::count_if(ui.requests().cbegin(), ui.requests().cend(),
        [](const vk::ScriptedUi::Request& r) { return r.kind == vk::ScriptedUi::Kind::Message; }));
}

} // namespace

Lecture Lit(const QByteArray& bytes, const QString& name)
{
    Lecture lecture;
    vk::ScopedUi ui;
    session().reports = 0;
    Progression_Muette();
    WDessin& window = Dessin_Vide();
    window.MyFile = vk::FileRef();
    lecture.fenetre = Module1::Dernier_Dessin;
    // The bytes are read as the file of that name in the run's folder, which they never reach:
    // writing and reading a file for each input cost as much as reading its lines.
    lecture.complete = lecture.fenetre->Open_File(bytes, vk::FileRef(chemin(name)), true);
    lecture.liee = lecture.fenetre->MyFile.isValid();
    lecture.signalements = session().reports + messagesShown(ui.ui());
    for (const vk::ScriptedUi::Request& r : ui->requests())
        if (r.kind == vk::ScriptedUi::Kind::Message)
            lecture.messages.append(r.message.Message);
    lecture.bips = static_cast<int>(ui->beepCount());
    return lecture;
}

Lecture Importe(const QByteArray& bytes, const QString& name)
{
    Lecture lecture;
    vk::ScopedUi ui;
    session().reports = 0;
    WDessin& window = Dessin_Vide();
    lecture.fenetre = Module1::Dernier_Dessin;
    try {
        if (PCXML_class::ReadPCDocument(bytes, name)) {
            PCXML_class::FillPCDrawing(window);
            lecture.complete = true;
        }
    } catch (const vk::RuntimeException& failure) {
        // What File > Open's handler does with a failed import.
        vk::reportError(&failure, QStringLiteral("fuzz:Importe"));
    }
    PCXML_class::Vide_Tables();
    lecture.signalements = session().reports;
    lecture.bips = static_cast<int>(ui->beepCount());
    return lecture;
}

QString Chemin(const QString& name)
{
    return chemin(name);
}

QByteArray Sauve(WDessin& window, const QString& name)
{
    const QString path = chemin(name);
    QFile::remove(path);
    vk::ScopedUi ui;
    ui->answerFile(path);
    session().reports = 0;
    window.Enregistre_Fichier(true, false, false);
    if (session().reports != 0)
        return {};
    return octets(path);
}

Vorkanda& Programme()
{
    return *session().app;
}

void Libere(Lecture& lecture)
{
    lecture.fenetre = nullptr;
    Module1::Dessin_Courant = nullptr;
    Module1::Dernier_Dessin = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

WDessin& Dessin_Vide()
{
    static vk::Ref<WDessin> window;
    static std::unique_ptr<vktest::BlankDrawing> blank;
    if (!window) {
        window = Module1::New_Dessin(false, true);
        if (!window) {
            std::fprintf(stderr, "fuzz: no drawing window could be made\n");
            std::abort();
        }
        blank = std::make_unique<vktest::BlankDrawing>(*window);
    }
    blank->empty(*window);
    Module1::Dernier_Dessin = window;
    return *window;
}

bool Dessin_Entier(const WDessin& w, bool emptyStarts)
{
    return w.NbSelected >= 0 && w.NbSelected <= w.Dim_Liste && w.Actif_Layer >= 0
        && w.Actif_Layer <= w.Tab_Layers.LastIndex() && Runs_Coherents(w, emptyStarts);
}

void Echec(const char* what, const QByteArray& input, const QByteArray& first, const QByteArray& second)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    // The saves go to the working folder; libFuzzer keeps the input as its crash artifact.
    const QByteArray texts[] = { first, second };
    const char* names[] = { "finding-first-save.vrkd", "finding-second-save.vrkd" };
    for (int i = 0; i < 2; ++i) {
        if (texts[i].isEmpty())
            continue;
        ecrit(QString::fromLatin1(names[i]), texts[i]);
        std::fprintf(
            stderr, "fuzz: %s written to %s\n", i == 0 ? "the first save" : "the second save", names[i]);
    }
    std::fprintf(stderr, "fuzz: input of %lld bytes\n", static_cast<long long>(input.size()));
    std::abort();
}

} // namespace vkfuzz

// Every harness starts the same way. The leak checker is off (see __asan_default_options), so
// libFuzzer's leak search would only run again each input that leaves more allocations than it
// freed (Qt's caches do) and find nothing: it is off too, unless the command line asks for it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<char*> arguments;
    static char noLeakSearch[] = "-detect_leaks=0";
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + std::min(*argc, 1), noLeakSearch);
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    vkfuzz::Demarre(argc, argv);
    // Qt shares the work on a large picture out to its global thread pool, one thread for each
    // processor; the pages of each new picture, faulted in by all of them at once, cost more than
    // the work itself (on 16 processors, two thirds of the script harness's processor time). One
    // thread does it here: each input takes a third less time and a third of the processor time.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return 0;
}
