#include "FuzzSupport.h"

#include "TestSupport.h"

#include "app/Vorkanda.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_NewDrawing.h"
#include "dialogs/document/DialogRead.h"
#include "drawing/WDessin.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "fileio/Module1_FileOpen.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/Application.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/ui/ScriptedUi.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Qt keeps caches alive until exit, which the leak checker would take for leaks of each input.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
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
    s.home = std::make_unique<QTemporaryDir>();
    vktest::usePrivateHome(s.home->path());
    QStandardPaths::setTestModeEnabled(true);
    s.qt = new vk::Application(*argc, *argv);
    s.folder = std::make_unique<QTemporaryDir>();

    s.app = new Vorkanda;
    Module1::Cree_Reglages_Par_Defaut();
    Module1::SetPalStandart();
    Module1::Palette_Outils = vk::Ref<Tools_Palette>::make();
    Module1::Fl_LogSavedFiles = false;
    vk::setErrorReporter([](const std::exception*, const QString&) { session().reports += 1; });
}

} // namespace

Lecture Lit(const QByteArray& bytes, const QString& name)
{
    Lecture lecture;
    const QString path = chemin(name);
    ecrit(path, bytes);
    vk::ScopedUi ui;
    session().reports = 0;
    lecture.fenetre = Module1::New_Dessin(false, true);
    if (!lecture.fenetre) {
        std::fprintf(stderr, "fuzz: no drawing window could be made\n");
        std::abort();
    }
    lecture.complete = lecture.fenetre->Open_File(vk::FileRef(path), true);
    lecture.liee = lecture.fenetre->MyFile.isValid();
    lecture.signalements = session().reports;
    lecture.bips = static_cast<int>(ui->beepCount());
    if (DialogRead::Existe())
        DialogRead::Instance().Close();
    return lecture;
}

Lecture Ouvre(const QByteArray& bytes, const QString& name)
{
    Lecture lecture;
    const QString path = chemin(name);
    ecrit(path, bytes);
    vk::ScopedUi ui;
    session().reports = 0;
    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenFile(vk::FileRef(path));
    lecture.fenetre = Module1::Dernier_Dessin;
    lecture.complete = static_cast<bool>(lecture.fenetre);
    lecture.signalements = session().reports;
    lecture.bips = static_cast<int>(ui->beepCount());
    return lecture;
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

void Libere(Lecture& lecture)
{
    if (lecture.fenetre) {
        MWindows::Retire(*lecture.fenetre);
        lecture.fenetre = nullptr;
    }
    Module1::Dessin_Courant = nullptr;
    Module1::Dernier_Dessin = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// Both harnesses start the same way.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::Demarre(argc, argv);
    return 0;
}
