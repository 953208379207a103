// A save stopped between any two of its steps on the disk, and two saves of one file taking
// turns: the name always holds a whole file, and no drawing's work is written over unseen.
//
// The steps are the calls that change a folder's names (link, rename) and the name's lock
// (flock). This test program stands in for the C library's entries of those calls, handing each
// on to the library's own once the test's hook has seen it; no hook is set outside these tests.

#include "fileio/FileTestSupport.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "platform/base/Exceptions.h"
#include "platform/files/NameLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Called before each step while set.
std::function<void(const char* call)>& fileStepHook()
{
    static std::function<void(const char*)> hook;
    return hook;
}

template <typename Function> Function* realCall(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void seeStep(const char* call)
{
    if (auto& hook = fileStepHook())
        hook(call);
}

} // namespace

extern "C" {

int link(const char* from, const char* to) noexcept
{
    seeStep("link");
    static auto* real = realCall<int(const char*, const char*)>("link");
    return real(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    seeStep("linkat");
    static auto* real = realCall<int(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

int rename(const char* from, const char* to) noexcept
{
    seeStep("rename");
    static auto* real = realCall<int(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    seeStep("renameat");
    static auto* real = realCall<int(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    seeStep("renameat2");
    static auto* real = realCall<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

int flock(int fd, int operation) noexcept
{
    seeStep("flock");
    static auto* real = realCall<int(int, int)>("flock");
    return real(fd, operation);
}

} // extern "C"

namespace {

const char* const kStopVariable = "VK_TEST_STOP_SAVE_AT";
const char* const kFolderVariable = "VK_TEST_SAVE_FOLDER";
const char* const kWriterVariable = "VK_TEST_SAVE_WRITER";
const char* const kFinished = "VK_TEST_SAVE finished after steps: ";

class ReplaceTest : public FileTest {
protected:
    // The files of the user's trash.
    static QString trash()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Trash/files");
    }
    // What they hold.
    static QList<QByteArray> trashed()
    {
        QList<QByteArray> held;
        for (const QString& name : QDir(trash()).entryList(QDir::Files | QDir::Hidden))
            held << vktest::fileBytes(trash() + u'/' + name);
        return held;
    }
    // Gives the file the modification time.
    static void modified(const QString& file, const QDateTime& when)
    {
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(when, QFileDevice::FileModificationTime));
    }
};

// The writers that put a file in place of an earlier one: File > Save of a drawing, and a
// script's plain-text file.
struct Writer {
    const char* what;
    const char* name;
    std::function<void(const QString& file)> write;
};

// In the child: the file written over the earlier one, killed before its step `stopAt` (never
// for -1); a save that ends prints how many steps it took.
void writeInChild(const Writer& writer, const QString& file, int stopAt)
{
    std::atomic<int> steps { 0 };
    fileStepHook() = [&](const char*) {
        if (++steps == stopAt)
            ::kill(::getpid(), SIGKILL);
    };
    writer.write(file);
    fileStepHook() = nullptr;
    std::cout << kFinished << steps << std::endl;
}

// File > Save of a drawing or a script's text file, killed before each of its steps in turn (in a
// child process): the name holds the earlier file or the whole new one, never nothing; a second
// name beside it holds the earlier file whole. Once through, the earlier file has gone to the
// trash. The next save of the file takes away what the stopped one left beside it, and an earlier
// file that was left there goes to the trash, where the save would have put it.
TEST_F(ReplaceTest, AStoppedSaveLeavesAWholeFileUnderTheName)
{
    const Writer writers[] = {
        { "drawing", "plan.vrkd",
            [this](const QString& file) {
                auto w = nouveau(true);
                segment(*w, 0, 0, 10, 10);
                ui->answerFile(file);
                w->Enregistre_Fichier(true, false, false);
                EXPECT_FALSE(w->Fl_Fichiermodifie);
            } },
        { "text file", "notes.txt",
            [this](const QString& file) {
                auto w = nouveau(true);
                w->GlobalPathFile = vk::FileRef(file);
                w->WriteTextFile(false, QStringLiteral("the new notes\n"));
            } },
    };
    if (!qEnvironmentVariableIsEmpty(kStopVariable)) {
        const Writer& writer = writers[qEnvironmentVariableIntValue(kWriterVariable)];
        writeInChild(writer, qEnvironmentVariable(kFolderVariable) + u'/' + QString::fromLatin1(writer.name),
            qEnvironmentVariableIntValue(kStopVariable));
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
        return;
    }

    // The children's own temporary folders (their homes among them) stay inside the test's.
    const QString work = path(QStringLiteral("work"));
    const QString temporary = path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    const auto bytesOf = [](const QString& file) { return vktest::fileBytes(file); };
    const QByteArray earlier = "VRKD\r\n5.40\r\n0\r\n";
    for (int index = 0; index < int(std::size(writers)); ++index) {
        const Writer& writer = writers[index];
        SCOPED_TRACE(writer.what);
        const QString name = QString::fromLatin1(writer.name);
        const QString filter = QStringLiteral("--gtest_filter=ReplaceTest.AStoppedSaveLeavesAWholeFileUnderTheName");
        const QString file = work + u'/' + name;
        const auto run = [&](int stopAt) {
            QDir(work).removeRecursively();
            QDir().mkpath(work);
            QFile earlierFile(file);
            EXPECT_TRUE(earlierFile.open(QIODevice::WriteOnly) && earlierFile.write(earlier) == earlier.size());
            earlierFile.close();
            QProcessEnvironment added;
            added.insert(QStringLiteral("TMPDIR"), temporary);
            added.insert(QString::fromLatin1(kStopVariable), QString::number(stopAt));
            added.insert(QString::fromLatin1(kFolderVariable), work);
            added.insert(QString::fromLatin1(kWriterVariable), QString::number(index));
            return vktest::runChild(QCoreApplication::applicationFilePath(), { filter }, added);
        };

        // A run not stopped: the new file, and how many steps it takes.
        const vktest::ChildRun whole = run(-1);
        ASSERT_TRUE(whole.passed()) << whole.verdict() << '\n' << whole.output.toStdString();
        const qsizetype at = whole.output.indexOf(QLatin1String(kFinished));
        ASSERT_GE(at, 0) << whole.output.toStdString();
        const int steps = whole.output.mid(at + qsizetype(strlen(kFinished))).section(u'\n', 0, 0).toInt();
        const QByteArray written = bytesOf(file);
        ASSERT_NE(written, earlier);
        EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList { name });
        // The lock, the second name, the new file's place and the trash at the least.
        ASSERT_GE(steps, 4);

        bool sawEarlier = false, sawNew = false, sawLeftOver = false;
        for (int stopAt = 1; stopAt <= steps; ++stopAt) {
            SCOPED_TRACE("killed before step " + std::to_string(stopAt));
            const vktest::ChildRun killed = run(stopAt);
            ASSERT_TRUE(killed.finished) << killed.verdict();
            EXPECT_EQ(killed.status, QProcess::CrashExit) << killed.output.toStdString();
            const QByteArray under = bytesOf(file);
            EXPECT_TRUE(under == earlier || under == written) << under.left(200).toStdString();
            sawEarlier |= under == earlier;
            sawNew |= under == written;
            bool earlierBeside = false;
            for (const QString& other : QDir(work).entryList(QDir::Files | QDir::Hidden)) {
                if (other != name && other.startsWith(name + u'_')) {
                    EXPECT_EQ(bytesOf(work + u'/' + other), earlier) << other.toStdString();
                    sawLeftOver = true;
                    earlierBeside |= under != earlier;
                }
            }

            // The same file written again, here.
            QDir(trash()).removeRecursively();
            writer.write(file);
            for (const QString& other : QDir(work).entryList(QDir::Files | QDir::Hidden))
                EXPECT_FALSE(other.startsWith(name + u'_')) << other.toStdString();
            if (earlierBeside) {
                EXPECT_TRUE(trashed().contains(earlier));
            }
        }
        EXPECT_TRUE(sawEarlier);
        EXPECT_TRUE(sawNew);
        EXPECT_TRUE(sawLeftOver);
    }
}

// Two drawings of one file, the second's File > Save interleaved with a save of the first at its
// last moment (as it takes the name's lock, after its question found the file unchanged): the
// second sees the file changed and asks. Cancel keeps the first drawing's file, Replace writes the
// second's, Save As writes it beside; the second drawing is saved only where it was written.
TEST_F(ReplaceTest, ASaveInterleavedWithAnotherAsksBeforeItReplacesTheOthersFile)
{
    const struct {
        const char* what;
        vk::MessageButton answer;
        const char* inFile; // the number of objects the file then holds: "2", the first's, "3", the second's
        bool secondSaved;
    } cases[] = {
        { "cancelled", vk::MessageButton::Cancel, "2", false },
        { "replaced", vk::MessageButton::Alternate, "3", true },
        { "saved as", vk::MessageButton::Action, "2", true },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("shared%1.vrkd").arg(++n);
        auto first = nouveau(true);
        segment(*first, 0, 0, 10, 10);
        sauveSous(*first, name);
        auto second = nouveau(true);
        ASSERT_TRUE(second->Open_File(vk::FileRef(path(name)), false));
        segment(*first, 1, 1, 10, 10);
        first->Set_Fichiermodifie(true);
        segment(*second, 2, 2, 10, 10);
        segment(*second, 3, 3, 10, 10);
        second->Set_Fichiermodifie(true);

        bool interleaved = false;
        fileStepHook() = [&](const char* call) {
            if (std::strcmp(call, "flock") != 0)
                return;
            fileStepHook() = nullptr;
            interleaved = true;
            first->Enregistre_Fichier(false, false, false);
        };
        const QString nameBefore = second->WName;
        const qsizetype asked = ui->requests().size();
        ui->answerMessage(c.answer);
        const QString copy = path(QStringLiteral("copy%1.vrkd").arg(n));
        if (c.answer == vk::MessageButton::Action)
            ui->answerFile(copy);
        second->Enregistre_Fichier(false, false, false);
        fileStepHook() = nullptr;

        ASSERT_TRUE(interleaved);
        EXPECT_FALSE(first->Fl_Fichiermodifie);
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        ASSERT_GT(ui->requests().size(), asked);
        EXPECT_TRUE(ui->requests().at(asked).message.Message.contains(name))
            << ui->requests().at(asked).message.Message.toStdString();
        EXPECT_EQ(lignes(name).value(2), QString::fromLatin1(c.inFile));
        EXPECT_EQ(second->Fl_Fichiermodifie, !c.secondSaved);
        if (c.answer == vk::MessageButton::Action) {
            EXPECT_EQ(second->MyFile.NativePath(), copy);
            EXPECT_EQ(lignes(QFileInfo(copy).fileName()).value(2), QStringLiteral("3"));
        } else {
            EXPECT_EQ(second->MyFile.NativePath(), path(name));
        }
        EXPECT_EQ(second->WName, c.secondSaved ? second->MyFile.Name() : nameBefore);
        first->close();
        second->close();
    }
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// What a stopped save of plan.vrkd left is known by its name alone: the file's name and the date
// of its own last change, then a number from 2. A second name that is the file itself goes; one
// that holds an earlier file goes to the trash; the user's own files of like names stay: another
// date than their own, a number 1, more after the date, a link, another file's name.
TEST_F(ReplaceTest, ASaveTakesAwayOnlyWhatAStoppedSaveOfItsFileLeft)
{
    const QDateTime earlierDate(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    const QDateTime fileDate(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC);
    const QByteArray earlier = "VRKD\r\n5.40\r\n0\r\n";
    QDir(trash()).removeRecursively();
    ecrit(QStringLiteral("plan.vrkd"), earlier);
    modified(path(QStringLiteral("plan.vrkd")), fileDate);
    ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("plan.vrkd"))).constData(),
                  QFile::encodeName(path(QStringLiteral("plan.vrkd_2022-1-2-3-4-5"))).constData()),
        0);
    const struct {
        const char* name;
        bool stays;
    } files[] = {
        { "plan.vrkd_2021-3-4-5-6-7", false },
        { "plan.vrkd_2021-3-4-5-6-7_3", false },
        { "plan.vrkd_2021-3-4-5-6-8", true },
        { "plan.vrkd_2021-3-4-5-6-7_1", true },
        { "plan.vrkd_2021-3-4-5-6-7 copy", true },
        { "plan.vrkd_2021-3-4-5-6", true },
        { "other.vrkd_2021-3-4-5-6-7", true },
    };
    for (const auto& file : files) {
        ecrit(QString::fromLatin1(file.name), QByteArray("kept ") + file.name);
        modified(path(QString::fromLatin1(file.name)), earlierDate);
    }
    ecrit(QStringLiteral("elsewhere"), "elsewhere");
    modified(path(QStringLiteral("elsewhere")), earlierDate);
    ASSERT_TRUE(
        QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral("plan.vrkd_2021-3-4-5-6-7_4"))));

    auto w = nouveau(true);
    ASSERT_TRUE(w->Open_File(vk::FileRef(path(QStringLiteral("plan.vrkd"))), false));
    segment(*w, 1, 1, 10, 10);
    w->Set_Fichiermodifie(true);
    w->Enregistre_Fichier(false, false, false);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();

    QStringList left { "elsewhere", "plan.vrkd", "plan.vrkd_2021-3-4-5-6-7_4" };
    for (const auto& file : files)
        if (file.stays)
            left << QString::fromLatin1(file.name);
    left.sort();
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
        left);
    EXPECT_EQ(lignes(QStringLiteral("plan.vrkd")).value(2), QStringLiteral("1"));
    QList<QByteArray> inTrash = trashed();
    std::sort(inTrash.begin(), inTrash.end());
    EXPECT_EQ(inTrash,
        (QList<QByteArray> { earlier, "kept plan.vrkd_2021-3-4-5-6-7", "kept plan.vrkd_2021-3-4-5-6-7_3" }));
}

// A program stopped in its save of plan.vrkd (SIGSTOP as it puts the earlier file aside, with the
// name's lock held): another program saves another file of that folder at once, while the name
// plan.vrkd stays locked, by any path to its folder; once the stopped program goes on, its save
// ends and the name is free again.
TEST_F(ReplaceTest, AStoppedSaveHoldsUpItsOwnFileAlone)
{
    const char* const stopInSave = "VK_TEST_STOP_IN_SAVE";
    if (!qEnvironmentVariableIsEmpty(stopInSave)) {
        bool stopped = false;
        fileStepHook() = [&stopped](const char* call) {
            if (!stopped && std::strcmp(call, "link") == 0) {
                stopped = true;
                ::raise(SIGSTOP);
            }
        };
        auto w = nouveau(true);
        segment(*w, 0, 0, 10, 10);
        ui->answerFile(qEnvironmentVariable(stopInSave));
        w->Enregistre_Fichier(true, false, false);
        fileStepHook() = nullptr;
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(w->Fl_Fichiermodifie);
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        return;
    }

    const QString plan = path(QStringLiteral("plan.vrkd"));
    ecrit(QStringLiteral("plan.vrkd"), "VRKD\r\n5.40\r\n0\r\n");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(stopInSave), plan);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=ReplaceTest.AStoppedSaveHoldsUpItsOwnFileAlone") });
    ASSERT_TRUE(child.waitForStarted());
    const auto state = [&child] {
        const QByteArray status = vktest::fileBytes(QStringLiteral("/proc/%1/stat").arg(child.processId()));
        const qsizetype end = status.lastIndexOf(')');
        return end < 0 || end + 2 >= status.size() ? '?' : status[end + 2];
    };
    while (state() != 'T' && child.state() == QProcess::Running && vktest::timeLeftMs() > 0)
        child.waitForFinished(20);
    ASSERT_EQ(state(), 'T') << child.readAll().toStdString();

    // Another file of the folder, saved here at once.
    auto other = nouveau(true);
    segment(*other, 0, 0, 10, 10);
    ui->answerFile(path(QStringLiteral("other.vrkd")));
    other->Enregistre_Fichier(true, false, false);
    EXPECT_FALSE(other->Fl_Fichiermodifie);
    EXPECT_EQ(lignes(QStringLiteral("other.vrkd")).value(2), QStringLiteral("1"));
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();

    // plan.vrkd's own name stays locked, also through a link to its folder.
    ASSERT_TRUE(QFile::link(folder.path(), path(QStringLiteral("via"))));
    for (const QString& name : { plan, path(QStringLiteral("via/plan.vrkd")) }) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW({ const vk::NameLock lock(vk::FileRef(name), name, std::chrono::milliseconds(0)); },
            vk::IOException);
    }

    ::kill(static_cast<pid_t>(child.processId()), SIGCONT);
    ASSERT_TRUE(child.waitForFinished(static_cast<int>(vktest::timeLeftMs())));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    EXPECT_EQ(lignes(QStringLiteral("plan.vrkd")).value(2), QStringLiteral("1"));
    const vk::NameLock free(vk::FileRef(plan), plan, std::chrono::milliseconds(0));
    EXPECT_TRUE(free.Held());
}

// The holder of a name's lock takes its lock file away as it lets go: one who waited on that file
// and gets it then holds nothing, and takes the next lock file of the name, here already held by a
// third, so that the name is never locked twice.
TEST_F(ReplaceTest, ALockWaitedOnAsItsHolderLetsGoIsNotHeldTwice)
{
    const vk::FileRef plan(path(QStringLiteral("plan.vrkd")));
    std::optional<vk::NameLock> first;
    std::optional<vk::NameLock> third;
    first.emplace(plan, plan.NativePath());
    ASSERT_TRUE(first->Held());
    bool turned = false;
    fileStepHook() = [&](const char* call) {
        if (turned || std::strcmp(call, "flock") != 0)
            return;
        turned = true;
        first.reset();
        third.emplace(plan, plan.NativePath());
    };
    EXPECT_THROW({ const vk::NameLock second(plan, plan.NativePath(), std::chrono::milliseconds(0)); },
        vk::IOException);
    fileStepHook() = nullptr;
    ASSERT_TRUE(turned);
    ASSERT_TRUE(third && third->Held());
    third.reset();
    const vk::NameLock free(plan, plan.NativePath(), std::chrono::milliseconds(0));
    EXPECT_TRUE(free.Held());
}

// Save As onto a named pipe, or a link to one, a script's text file and a picture export there:
// refused in words before anything is written (no report of a fault), the pipe left a pipe, the
// drawing still modified and unbound.
TEST_F(ReplaceTest, WhatIsNotAFileIsRefusedInWords)
{
    const QString pipe = path(QStringLiteral("pipe.vrkd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, path(QStringLiteral("link.vrkd"))));
    ASSERT_TRUE(QFile::link(pipe, path(QStringLiteral("link.png"))));
    const auto isPipe = [&pipe] {
        struct stat status {};
        return ::lstat(QFile::encodeName(pipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    };
    const struct {
        const char* what;
        const char* name;
        std::function<void(WDessin& w, const QString& file)> write;
    } cases[] = {
        { "drawing onto the pipe", "pipe.vrkd",
            [this](WDessin& w, const QString& file) {
                ui->answerFile(file);
                w.Enregistre_Fichier(true, false, false);
            } },
        { "drawing onto a link to it", "link.vrkd",
            [this](WDessin& w, const QString& file) {
                ui->answerFile(file);
                w.Enregistre_Fichier(true, false, false);
            } },
        { "text file onto the pipe", "pipe.vrkd",
            [](WDessin& w, const QString& file) {
                w.GlobalPathFile = vk::FileRef(file);
                w.WriteTextFile(false, QStringLiteral("notes"));
            } },
        { "picture onto a link to it", "link.png",
            [this](WDessin& w, const QString& file) {
                ui->answerFile(file);
                w.DoSaveasOther();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = nouveau(true);
        segment(*w, 0, 0, 10, 10);
        w->Set_Fichiermodifie(true);
        const qsizetype asked = ui->requests().size();
        c.write(*w, path(QString::fromLatin1(c.name)));
        ASSERT_GT(ui->requests().size(), asked);
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("The file could not be written."));
        EXPECT_TRUE(told.Explanation.startsWith(
            QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device: it cannot be written.")
                .arg(path(QString::fromLatin1(c.name)))))
            << told.Explanation.toStdString();
        EXPECT_TRUE(isPipe());
        EXPECT_EQ(QDir(folder.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            (QStringList { "link.png", "link.vrkd", "pipe.vrkd" }));
        EXPECT_TRUE(w->Fl_Fichiermodifie);
        EXPECT_FALSE(w->MyFile.isValid());
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        w->close();
    }

    // Reading the pipe as a script's text file would wait for a writer without end.
    auto w = nouveau(true);
    w->GlobalPathFile = vk::FileRef(pipe);
    EXPECT_EQ(w->ReadTextFile(false), QString());
    ASSERT_FALSE(ui->requests().isEmpty());
    EXPECT_EQ(ui->requests().last().message.Message,
        QStringLiteral("\"pipe.vrkd\" is not a file but a folder, a pipe or a device: it cannot be opened."));
}

} // namespace
