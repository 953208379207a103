// The composed-line style files: written at closing, read back at start-up.
//
// A save stopped between two of its steps on the disk is seen through the calls that change a
// folder's names (mkdir, link, rename, unlink, rmdir): this test program stands in for the C library's
// entries of those calls, handing each on to the library's own once the test's hook has seen it;
// no hook is set outside the test of a stopped save.

#include "app/Vorkanda_TestFixture.h"

#include "TestInChild.h"
#include "app/tables/Defaults_TestSupport.h"

#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "platform/files/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Called before each step while set.
std::function<void()>& folderStepHook()
{
    static std::function<void()> hook;
    return hook;
}

template <typename Function> Function* realCall(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

void seeStep()
{
    if (auto& hook = folderStepHook())
        hook();
}

} // namespace

extern "C" {

int link(const char* from, const char* to) noexcept
{
    seeStep();
    static auto* real = realCall<int(const char*, const char*)>("link");
    return real(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    seeStep();
    static auto* real = realCall<int(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    seeStep();
    static auto* real = realCall<int(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int rename(const char* from, const char* to) noexcept
{
    seeStep();
    static auto* real = realCall<int(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    seeStep();
    static auto* real = realCall<int(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    seeStep();
    static auto* real = realCall<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept
{
    seeStep();
    static auto* real = realCall<int(const char*)>("unlink");
    return real(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept
{
    seeStep();
    static auto* real = realCall<int(int, const char*, int)>("unlinkat");
    return real(folder, path, flags);
}

int rmdir(const char* path) noexcept
{
    seeStep();
    static auto* real = realCall<int(const char*)>("rmdir");
    return real(path);
}

} // extern "C"

namespace {

QString Dossier_Styles()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()
        + QStringLiteral("/CompositeLines");
}

QByteArray Contenu(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CompositeLinesTest : public VorkandaTest {
protected:
    const vktest::SettingsKept settings; // the defaults write them
    CompositeLinesTest()
    {
        QDir(Dossier_Styles()).removeRecursively();
        vktest::Tables_Au_Depart();
        app.Init_Defaut();
    }
    ~CompositeLinesTest() override
    {
        for (const QString& left : { QString(), QStringLiteral(".new"), QStringLiteral(".old") }) {
            QDir(Dossier_Styles() + left).removeRecursively();
            QFile::remove(Dossier_Styles() + left);
        }
    }
    static QStringList Fichiers() { return QDir(Dossier_Styles()).entryList(QDir::Files, QDir::Name); }
};

// The styles' folders on the disk (the folder and whatever beside it has its name at the start):
// their folders and their files with the bytes of each, by their paths from the program's folder.
struct DiskState {
    QStringList folders;
    QMap<QString, QByteArray> files;
};

QString StylesParentFolder()
{
    return QFileInfo(Dossier_Styles()).path();
}

QStringList StylesNames(const QDir& program)
{
    return program.entryList(QStringList { QStringLiteral("CompositeLines*") },
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

DiskState ReadDiskState()
{
    DiskState state;
    const QDir program(StylesParentFolder());
    for (const QString& name : StylesNames(program)) {
        if (!QFileInfo(program.filePath(name)).isDir()) {
            state.files.insert(name, Contenu(program.filePath(name)));
            continue;
        }
        state.folders << name;
        QDirIterator it(program.filePath(name), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isDir())
                state.folders << program.relativeFilePath(path);
            else
                state.files.insert(program.relativeFilePath(path), Contenu(path));
        }
    }
    return state;
}

// Puts the styles' folders back as they were.
void RestoreDiskState(const DiskState& state)
{
    const QDir program(StylesParentFolder());
    for (const QString& name : StylesNames(program))
        ASSERT_TRUE(QDir(program.filePath(name)).removeRecursively() && !QFile::exists(program.filePath(name)))
            << name.toStdString();
    for (const QString& folder : state.folders)
        ASSERT_TRUE(QDir().mkpath(program.filePath(folder))) << folder.toStdString();
    for (auto it = state.files.begin(); it != state.files.end(); ++it) {
        QFile file(program.filePath(it.key()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << it.key().toStdString();
        ASSERT_EQ(file.write(it.value()), it.value().size());
    }
}

} // namespace

TEST_F(CompositeLinesTest, BuiltInStylesAreWrittenAndReadBack)
{
    app.Save_CompositeLines();
    EXPECT_EQ(Fichiers().size(), 8);
    const QByteArray first = Contenu(Dossier_Styles() + QStringLiteral("/CompositeLine0"));
    EXPECT_TRUE(first.startsWith("150\r\n2\r\n") || first.startsWith("150\n2\n"))
        << first.left(20).toStdString();

    Module1::Tab_ComposedLines.RemoveAll();
    app.Charge_CompositeLines();
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), 8);
    const auto& style0 = Module1::Tab_ComposedLines(0);
    EXPECT_EQ(style0->baseLength, 150);
    ASSERT_EQ(style0->listObjects.Count(), 2);
    auto text = std::dynamic_pointer_cast<Objet_String>(style0->listObjects(1).shared());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Texte, QStringLiteral("ABC"));
    EXPECT_EQ(Module1::Tab_ComposedLines(6)->optionObjects(1), 3);
    auto last = std::dynamic_pointer_cast<Objet_Line>(Module1::Tab_ComposedLines(1)->listObjects(2).shared());
    ASSERT_TRUE(last && last->FlecheF);
    EXPECT_EQ(last->FlecheF->Type, 2);

    // Written again, every file is the same, byte for byte.
    QStringList before;
    for (const QString& name : Fichiers())
        before << QString::fromUtf8(Contenu(Dossier_Styles() + QStringLiteral("/") + name));
    app.Save_CompositeLines();
    QStringList after;
    for (const QString& name : Fichiers())
        after << QString::fromUtf8(Contenu(Dossier_Styles() + QStringLiteral("/") + name));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(CompositeLinesTest, TwelveStylesKeepTheirOrder)
{
    for (int i = 8; i < 12; ++i) {
        auto extra = vk::Ref<Objet_ComposedLine>::make();
        extra->Constructor(nullptr);
        extra->baseLength = 200 + i;
        Module1::Tab_ComposedLines.Append(extra);
    }
    app.Save_CompositeLines();
    EXPECT_TRUE(QFile::exists(Dossier_Styles() + QStringLiteral("/CompositeLine11")));
    Module1::Tab_ComposedLines.RemoveAll();
    app.Charge_CompositeLines();
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), 12);
    for (int i = 8; i < 12; ++i) {
        EXPECT_EQ(Module1::Tab_ComposedLines(i)->baseLength, 200 + i);
        EXPECT_TRUE(Module1::Tab_ComposedLines(i)->listObjects.empty());
    }
    EXPECT_EQ(Module1::Tab_ComposedLines(2)->baseLength, 100);
}

TEST_F(CompositeLinesTest, DamagedItemsAreSkippedAndTheOthersRead)
{
    app.Save_CompositeLines();
    auto write = [](const QString& name, const QByteArray& bytes) {
        QFile file(Dossier_Styles() + QStringLiteral("/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write(QStringLiteral("CompositeLine1"), "100\n2000000000\n");
    write(QStringLiteral("CompositeLine2"), "1e-9\n0\n");
    QDir().mkpath(Dossier_Styles() + QStringLiteral("/CompositeLine30"));
    write(QStringLiteral("notes"), "50\n0\n");
    Module1::Tab_ComposedLines.RemoveAll();
    app.Charge_CompositeLines();
    // Styles 0, 3 to 7, then the foreign file "notes".
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), 7);
    EXPECT_EQ(Module1::Tab_ComposedLines(1)->optionObjects(0), 3); // style 3
    EXPECT_EQ(Module1::Tab_ComposedLines(2)->optionObjects.Count(), 2); // style 4
    EXPECT_EQ(Module1::Tab_ComposedLines(6)->baseLength, 50);

    // An empty folder leaves no style.
    QDir(Dossier_Styles()).removeRecursively();
    QDir().mkpath(Dossier_Styles());
    app.Charge_CompositeLines();
    EXPECT_TRUE(Module1::Tab_ComposedLines.empty());
}

TEST_F(CompositeLinesTest, AFailedWriteKeepsTheStylesOfTheLastRun)
{
    app.Save_CompositeLines();
    // Something in the way of the folder written aside.
    QFile blocker(Dossier_Styles() + QStringLiteral(".new"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Module1::Tab_ComposedLines.RemoveAll();
    // The user is told in words once in the run, naming the folder in the way; a second write
    // that fails says nothing more.
    for (int write = 1; write <= 2; ++write) {
        app.Save_CompositeLines();
        ASSERT_EQ(ui->requests().size(), 1) << write;
        const vk::MessageDialog& told = ui->requests().first().message;
        EXPECT_EQ(
            told.Message, QStringLiteral("The folder of the composed-line styles could not be written."));
        EXPECT_TRUE(told.Explanation.startsWith(
            QStringLiteral("The folder %1 cannot be made").arg(Dossier_Styles() + QStringLiteral(".new"))))
            << told.Explanation.toStdString();
        EXPECT_EQ(Fichiers().size(), 8);
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A file where the old folder is put aside: the old folder stays under its name, whole, with nothing
// of the new one beside it, and the user is told which folder could not be replaced.
TEST_F(CompositeLinesTest, AFileInTheWayOfTheOldFolderKeepsTheStylesOfTheLastRun)
{
    app.Save_CompositeLines();
    const DiskState before = ReadDiskState();
    QFile blocker(Dossier_Styles() + QStringLiteral(".old"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Module1::Tab_ComposedLines.RemoveAll();
    app.Save_CompositeLines();
    ASSERT_EQ(ui->requests().size(), 1);
    const QString told = ui->requests().first().message.Explanation;
    EXPECT_TRUE(told.startsWith(QStringLiteral("The folder %1 cannot be replaced").arg(Dossier_Styles())))
        << told.toStdString();
    DiskState after = ReadDiskState();
    EXPECT_TRUE(after.files.remove(QStringLiteral("CompositeLines.old")));
    EXPECT_EQ(after.files, before.files);
    EXPECT_EQ(after.folders, before.folders);
    app.Charge_CompositeLines();
    EXPECT_EQ(Module1::Tab_ComposedLines.Count(), 8);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// On a full disk the save of more styles stops at the first file the disk refuses: the styles of
// the last run stay whole under the folder's name, nothing of the new ones is left beside them,
// and the user is told why.
TEST_F(CompositeLinesTest, AFullDiskKeepsTheStylesOfTheLastRun)
{
    QString disk;
    if (vktest::homeOnSmallDisk(256, disk).isEmpty())
        return; // the child has run the body, or the test is skipped
    ASSERT_TRUE(Dossier_Styles().startsWith(disk + u'/')) << Dossier_Styles().toStdString();
    app.Save_CompositeLines();
    const DiskState before = ReadDiskState();
    ASSERT_EQ(before.files.size(), 8);
    vktest::fillDisk(disk, 0);
    auto extra = vk::Ref<Objet_ComposedLine>::make();
    extra->Constructor(nullptr);
    extra->baseLength = 250;
    Module1::Tab_ComposedLines.Append(extra);
    app.Save_CompositeLines();
    ASSERT_EQ(ui->requests().size(), 1);
    const QString told = ui->requests().first().message.Explanation;
    EXPECT_TRUE(told.contains(QStringLiteral("No space left on device"))) << told.toStdString();
    const DiskState after = ReadDiskState();
    EXPECT_EQ(after.folders, before.folders);
    EXPECT_EQ(after.files, before.files);
    Module1::Tab_ComposedLines.RemoveAll();
    app.Charge_CompositeLines();
    EXPECT_EQ(Module1::Tab_ComposedLines.Count(), 8);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A link in the place of the styles' folder (the user's own, leading to a folder elsewhere) or of a
// folder beside it: the save takes the link away, never what the folder it leads to holds, and
// leaves the new styles alone under the folder's name.
TEST_F(CompositeLinesTest, ALinkInTheWayGoesWithoutWhatItLeadsTo)
{
    for (const char* linked : { "", ".old", ".new" }) {
        SCOPED_TRACE(std::string("a link as CompositeLines") + linked);
        const QString elsewhere = StylesParentFolder() + QStringLiteral("/elsewhere");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        QFile kept(elsewhere + QStringLiteral("/CompositeLine0"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("the user's own\n");
        kept.close();
        ASSERT_TRUE(QFile::link(elsewhere, Dossier_Styles() + QString::fromLatin1(linked)));
        app.Save_CompositeLines();
        EXPECT_TRUE(ui->requests().isEmpty());
        EXPECT_EQ(Contenu(elsewhere + QStringLiteral("/CompositeLine0")), "the user's own\n");
        EXPECT_EQ(StylesNames(QDir(StylesParentFolder())), QStringList { QStringLiteral("CompositeLines") });
        EXPECT_FALSE(QFileInfo(Dossier_Styles()).isSymLink());
        EXPECT_EQ(Fichiers().size(), 8);
        ASSERT_TRUE(QDir(Dossier_Styles()).removeRecursively());
        ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// A save killed before any of its steps on the disk, the disk as it was at that moment: the next
// start reads one whole set of styles, the earlier one or the new one. The next save puts that set
// with what was added since alone under the folder's name, and where it had first to put a set
// back, that save killed at any step leaves one whole set in its turn.
TEST_F(CompositeLinesTest, ASaveStoppedAtAnyStepLeavesOneWholeSetForTheNextStart)
{
    const auto addStyle = [](double base) {
        auto extra = vk::Ref<Objet_ComposedLine>::make();
        extra->Constructor(nullptr);
        extra->baseLength = base;
        Module1::Tab_ComposedLines.Append(extra);
    };
    // A save of the styles held, with the states of the disk before each of its steps.
    const auto save = [this](bool seeSteps) {
        QList<DiskState> states;
        if (seeSteps)
            folderStepHook() = [&states] { states << ReadDiskState(); };
        app.Save_CompositeLines();
        folderStepHook() = nullptr;
        return states;
    };
    // The set that a start reads.
    const auto readAtStart = [this] {
        Module1::Tab_ComposedLines.RemoveAll();
        app.Charge_CompositeLines();
        return app.Textes_CompositeLines();
    };

    app.Save_CompositeLines();
    const QList<QByteArray> earlier = app.Textes_CompositeLines();
    for (int i = 0; i < 3; ++i)
        addStyle(300 + i);
    const QList<QByteArray> later = app.Textes_CompositeLines();
    const QList<DiskState> states = save(true);
    ASSERT_EQ(readAtStart(), later);
    // The new folder made, its files written, the old folder aside, the new in place, the old gone.
    ASSERT_GE(states.size(), 5);

    bool sawEarlier = false, sawLater = false, sawNoFolder = false;
    for (qsizetype i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("stopped before step " + std::to_string(i + 1));
        ASSERT_NO_FATAL_FAILURE(RestoreDiskState(states[i]));
        const QList<QByteArray> read = readAtStart();
        ASSERT_TRUE(read == earlier || read == later) << read.size() << " styles read";
        sawEarlier |= read == earlier;
        sawLater |= read == later;
        const bool noFolder = !states[i].folders.contains(QStringLiteral("CompositeLines"));
        sawNoFolder |= noFolder;
        // Stopped between its two renames, the save leaves the new set whole beside the old one
        // put aside: the styles changed last are kept.
        if (noFolder && states[i].folders.contains(QStringLiteral("CompositeLines.new")))
            EXPECT_TRUE(read == later) << read.size() << " styles read between the two renames";

        addStyle(400);
        const QList<QByteArray> next = app.Textes_CompositeLines();
        const QList<DiskState> again = save(noFolder);
        EXPECT_EQ(ReadDiskState().folders, QStringList { QStringLiteral("CompositeLines") });
        EXPECT_EQ(readAtStart(), next);
        for (qsizetype j = 0; j < again.size(); ++j) {
            ASSERT_NO_FATAL_FAILURE(RestoreDiskState(again[j]));
            const QList<QByteArray> readAgain = readAtStart();
            EXPECT_TRUE(readAgain == read || readAgain == next)
                << "then stopped before step " << j + 1 << ": " << readAgain.size() << " styles read";
        }
    }
    EXPECT_TRUE(sawEarlier);
    EXPECT_TRUE(sawLater);
    EXPECT_TRUE(sawNoFolder);
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// The first save ever (no earlier set on the disk) stopped at any step: a new folder alone, which
// may hold a part of the set, is no set; the next start reads none, or once it is in place, the
// whole new one.
TEST_F(CompositeLinesTest, AFirstSaveStoppedAtAnyStepLeavesNoPartOfASetForTheNextStart)
{
    auto extra = vk::Ref<Objet_ComposedLine>::make();
    extra->Constructor(nullptr);
    extra->baseLength = 300;
    Module1::Tab_ComposedLines.Append(extra);
    const QList<QByteArray> saved = app.Textes_CompositeLines();
    ASSERT_TRUE(ReadDiskState().folders.isEmpty());
    QList<DiskState> states;
    folderStepHook() = [&states] { states << ReadDiskState(); };
    app.Save_CompositeLines();
    folderStepHook() = nullptr;
    bool sawPartOfTheSet = false;
    for (qsizetype i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("stopped before step " + std::to_string(i + 1));
        ASSERT_NO_FATAL_FAILURE(RestoreDiskState(states[i]));
        sawPartOfTheSet |= !states[i].files.isEmpty() && states[i].files.size() < saved.size();
        Module1::Tab_ComposedLines.RemoveAll();
        app.Charge_CompositeLines();
        const QList<QByteArray> read = app.Textes_CompositeLines();
        EXPECT_TRUE(read.isEmpty() || read == saved) << read.size() << " styles read";
    }
    EXPECT_TRUE(sawPartOfTheSet);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// Two programs of one home that save their styles at once (two children of this test, each saving
// one set and another in turn as fast as it can), while a third starts again and again (this test,
// reading the folder in a loop): every reading, and the folder they leave, holds one whole set,
// and nothing is told. A style's file half-written, as a save that takes no lock may leave one
// among the styles, is no style.
TEST_F(CompositeLinesTest, TwoProgramsSavingAtOnceLeaveOneWholeSet)
{
    const char* const savingVariable = "VK_TEST_STYLES_SAVER";
    const char* const homeVariable = "VK_TEST_STYLES_HOME";
    constexpr int kSaves = 150;
    const auto hold = [this](int count, double first) {
        Module1::Tab_ComposedLines.RemoveAll();
        for (int i = 0; i < count; ++i) {
            auto style = vk::Ref<Objet_ComposedLine>::make();
            style->Constructor(nullptr);
            style->baseLength = first + i;
            Module1::Tab_ComposedLines.Append(style);
        }
        return app.Textes_CompositeLines();
    };
    const QList<QByteArray> sets[] = { hold(8, 100), hold(12, 500) };
    const QString home
        = qEnvironmentVariableIsEmpty(homeVariable) ? QDir::homePath() : qEnvironmentVariable(homeVariable);
    const auto readyFile
        = [&](int saver) -> QString { return home + QStringLiteral("/saver-%1-ready").arg(saver); };
    // Waits, at most the test's time, for what the other processes make.
    const auto waitFor = [](const std::function<bool()>& done) {
        while (!done() && vktest::timeLeftMs() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };

    if (const int saver = qEnvironmentVariableIntValue(savingVariable); saver != 0) {
        QList<std::pair<const char*, QByteArray>> saved;
        for (const char* name :
            { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR" })
            saved.append({ name, qgetenv(name) });
        vktest::usePrivateHome(home);
        QFile(readyFile(saver)).open(QIODevice::WriteOnly);
        waitFor([&] { return QFile::exists(readyFile(3 - saver)); });
        for (int i = 0; i < kSaves; ++i) {
            const int count = (i + saver) % 2 == 0 ? 8 : 12;
            hold(count, count == 8 ? 100 : 500);
            app.Save_CompositeLines();
        }
        // The fixture's clean-up takes away the folders of the child's own home, not the test's.
        for (const auto& [name, value] : saved)
            qputenv(name, value);
        EXPECT_TRUE(ui->requests().isEmpty());
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
        return;
    }

    hold(8, 100);
    app.Save_CompositeLines();
    vktest::ChildRun children[2];
    std::atomic<int> running { 2 };
    std::thread threads[2];
    const QString program = QCoreApplication::applicationFilePath();
    for (int saver = 1; saver <= 2; ++saver) {
        QProcessEnvironment added;
        added.insert(QString::fromLatin1(savingVariable), QString::number(saver));
        added.insert(QString::fromLatin1(homeVariable), home);
        threads[saver - 1] = std::thread([&, added, saver] {
            children[saver - 1] = vktest::runChild(program,
                { QStringLiteral(
                    "--gtest_filter=CompositeLinesTest.TwoProgramsSavingAtOnceLeaveOneWholeSet") },
                added);
            --running;
        });
    }
    waitFor([&] { return running == 0 || (QFile::exists(readyFile(1)) && QFile::exists(readyFile(2))); });
    QStringList cut;
    int readings = 0;
    const auto read = [&] {
        Module1::Tab_ComposedLines.RemoveAll();
        app.Charge_CompositeLines();
        return app.Textes_CompositeLines();
    };
    while (running > 0) {
        const QList<QByteArray> styles = read();
        ++readings;
        if (styles != sets[0] && styles != sets[1])
            cut << QString::number(styles.size());
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const vktest::ChildRun& child : children)
        ASSERT_TRUE(child.passed()) << child.verdict() << '\n' << child.output.toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " of " << readings << " readings found no whole set, of "
                               << cut.mid(0, 12).join(QStringLiteral(", ")).toStdString() << " styles";
    QFile::remove(readyFile(1));
    QFile::remove(readyFile(2));
    const QList<QByteArray> left = read();
    EXPECT_TRUE(left == sets[0] || left == sets[1]) << left.size() << " styles";
    EXPECT_EQ(StylesNames(QDir(StylesParentFolder())), QStringList { QStringLiteral("CompositeLines") });

    // A style's file half-written beside the styles, whole as far as its bytes go.
    const QByteArray style = Contenu(Dossier_Styles() + QStringLiteral("/CompositeLine0"));
    ASSERT_FALSE(style.isEmpty());
    for (const char* stray : { "CompositeLine3.lhvfDx", "CompositeLine12.A1b2C3" }) {
        QFile file(Dossier_Styles() + u'/' + QString::fromLatin1(stray));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(style);
    }
    EXPECT_TRUE(read() == left) << "a half-written file was read as a style";
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// As the program ends, each cause is told in a box of its own, with every setting it stopped: on a
// full disk, the preferences and the list of recent files in one box, each file's reason under the
// title; a file where the styles are first written in another.
TEST_F(CompositeLinesTest, AtTheClosingEachCauseIsToldInABoxOfItsOwn)
{
    QString disk;
    if (vktest::homeOnSmallDisk(256, disk).isEmpty())
        return; // the child has run the body, or the test is skipped
    const QString preferences = vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath();
    const QString recent = vk::userDataFolder().Child(Module1::Nom_OpenRecent).NativePath();
    ASSERT_TRUE(preferences.startsWith(disk + u'/')) << preferences.toStdString();
    QFile blocker(Dossier_Styles() + QStringLiteral(".new"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    vktest::fillDisk(disk, 0);
    app.WriteSettingsAtClosing();
    ASSERT_EQ(ui->requests().size(), 2);
    const vk::MessageDialog& full = ui->requests().at(0).message;
    EXPECT_EQ(full.Message.toStdString(), "The preferences and the list of recent files could not be written.");
    for (const QString& file : { preferences, recent })
        EXPECT_TRUE(full.Explanation.contains(QStringLiteral("\"%1\": No space left on device").arg(file)))
            << full.Explanation.toStdString();
    const vk::MessageDialog& inTheWay = ui->requests().at(1).message;
    EXPECT_EQ(inTheWay.Message.toStdString(), "The folder of the composed-line styles could not be written.");
    EXPECT_TRUE(inTheWay.Explanation.startsWith(
        QStringLiteral("The folder %1 cannot be made").arg(Dossier_Styles() + QStringLiteral(".new"))))
        << inTheWay.Explanation.toStdString();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
}

// An option code that no whole number can be reads as 0, as a code that is no number does.
TEST_F(CompositeLinesTest, OptionCodesBeyondWholeNumbersReadAsZero)
{
    app.Save_CompositeLines();
    const QString path = Dossier_Styles() + QStringLiteral("/CompositeLine0");
    QStringList lines = QString::fromUtf8(Contenu(path)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.takeLast(), QString());
    const struct {
        const char* code;
        int64_t read;
    } cases[] = { { "3.3e29", 0 }, { "-1e300", 0 }, { "NaN", 0 }, { "INF", 0 }, { "1e15", 0 }, { "-7.9", -7 },
        { "x", 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        lines.last() = QString::fromLatin1(c.code);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        file.close();
        Module1::Tab_ComposedLines.RemoveAll();
        app.Charge_CompositeLines();
        ASSERT_EQ(Module1::Tab_ComposedLines.Count(), 8);
        EXPECT_EQ(Module1::Tab_ComposedLines(0)->optionObjects.LastIndex(), 1);
        EXPECT_EQ(Module1::Tab_ComposedLines(0)->optionObjects(1), c.read);
    }
    EXPECT_TRUE(reported.isEmpty());
}
