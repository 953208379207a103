// Saving drawings and models: the file's frame and sections, the back-up of the earlier file and
// what a failed save leaves behind.

#include "fileio/FileTestSupport.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_FileDialogs.h"
#include "drawing/render/View_stored.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "fileio/Module1_SavedFilesLog.h"
#include "model/layers/Layout.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"
#include "platform/text/Text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/mount.h>

namespace {

class WriterTest : public FileTest {
protected:
    // A plan of one segment saved from File > Save as as "plan.vrkd" on a small disk of its own
    // (the test then runs in a child process); empty where no such disk can be made.
    QString planOnSmallDisk(int kilobytes, vk::Ref<WDessin>& w)
    {
        QString disk;
        vktest::onSmallDisk(kilobytes, disk);
        if (disk.isEmpty())
            return QString();
        const QString plan = disk + QStringLiteral("/plan.vrkd");
        w = nouveau(true);
        segment(*w, 0, 0, 10, 10);
        ui->answerFile(plan);
        w->Enregistre_Fichier(true, false, false);
        EXPECT_TRUE(vktest::fileBytes(plan).startsWith("VRKD"));
        return plan;
    }
    // The last message told the user that the save failed, with the system's reason, and no
    // failure went to the error log.
    void expectToldInWords(const char* reason)
    {
        ASSERT_FALSE(ui->requests().isEmpty());
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("The file could not be written."));
        EXPECT_TRUE(told.Explanation.contains(QString::fromLatin1(reason), Qt::CaseInsensitive))
            << told.Explanation.toStdString();
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
    }
};

// File > Save as > Vorkanda file, named "t1".
TEST_F(WriterTest, ANewPlanSavedUnderANameWithoutExtension)
{
    auto w = nouveau(true);
    Module1::Dessin_Courant = w;
    ui->answerFile(path("t1"));
    Menu& bar = *app.Menus->Bar;
    bar.Refresh();
    bar.Item(QStringLiteral("SaveasVorkandafile"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(path("t1.vrkd")));
    EXPECT_FALSE(QFileInfo::exists(path("t1")));
    EXPECT_TRUE(octets("t1.vrkd").endsWith("\r\n"));

    const QStringList l = lignes("t1.vrkd");
    ASSERT_EQ(l.size(), 5 + 17 + 2 + 1 + 1);
    EXPECT_EQ(l.mid(0, 4), (QStringList { "VRKD", "5.40", "0", "0 1 1" }));
    const vk::Array<QString> layer = vk::Split(l[4], QStringLiteral("\t"));
    EXPECT_EQ(layer(0), QStringLiteral("Layer0"));
    EXPECT_EQ((QStringList { layer(3), layer(4), layer(5) }), (QStringList { "1", "1", "0" }));
    EXPECT_EQ((QStringList { layer(6), layer(7), layer(8) }), (QStringList { "1", "0", "1" }));
    EXPECT_TRUE(l[4 + 16].startsWith(QStringLiteral("595 0 0 0 1 "))) << l[4 + 16].toStdString();
    EXPECT_TRUE(l[4 + 17].startsWith(QStringLiteral("842 0 0 0 "))) << l[4 + 17].toStdString();
    EXPECT_EQ(l.mid(l.size() - 4), (QStringList { "-1", "-1", "-1", "" }));

    // The drawing is bound to its real file and saved; it takes the file's name, as it does when
    // the file is opened again.
    EXPECT_EQ(w->MyFile.Name(), QStringLiteral("t1.vrkd"));
    EXPECT_EQ(w->WName, QStringLiteral("t1.vrkd"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("t1.vrkd-Layer0"));
    ASSERT_TRUE(MWindows::Entree(*w));
    EXPECT_EQ(MWindows::Entree(*w)->text(), QStringLiteral("t1.vrkd"));
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->Array_UndoData.Count(), 1);
    EXPECT_EQ(w->TimerPeriodicSave->RunMode(), vk::Timer::Multiple);
    EXPECT_EQ(w->TimerPeriodicSave->Period(), w->w_Data_Prefs->periodicSave_Time * 60000);
    EXPECT_EQ(Module1::Dernier_Dossier.NativePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(WriterTest, AWorkbookWritesItsPageNumberingInTheVersionLine)
{
    auto w = nouveau(false);
    sauveSous(*w, "book.VRKD");
    const QStringList l = lignes("book.VRKD");
    EXPECT_EQ(l[1], QStringLiteral("5.40cVVPage //1//4//"));
    EXPECT_TRUE(l[4].startsWith(QStringLiteral("Page 1\t")));
}

TEST_F(WriterTest, AModelDiffersOnlyInItsFirstLineAndExtension)
{
    auto w = nouveau(true);
    const vk::FileRef start = Module1::Dossier_Dialogue();
    sauveSous(*w, "base", true);
    sauveSous(*w, "plain");
    ASSERT_TRUE(QFileInfo::exists(path("base.mvrkd")));
    QStringList model = lignes("base.mvrkd");
    QStringList plain = lignes("plain.vrkd");
    EXPECT_EQ(model.takeFirst(), QStringLiteral("MVRKD"));
    EXPECT_EQ(plain.takeFirst(), QStringLiteral("VRKD"));
    EXPECT_EQ(model, plain);
    // The model's own name, offered in the file dialogs' start folder.
    EXPECT_EQ(ui->requests().at(0).path, start.Child(QStringLiteral("Untitled.mvrkd")).NativePath());
}

// The attribute lines of a segment record, as the worked example has them.
TEST_F(WriterTest, ASegmentRecordCarriesItsAttributeLines)
{
    auto w = nouveau(true);
    auto s = segment(*w, 1, 2, 3, 4);
    s->CLine = 3;
    s->TrLine = 100;
    s->FlecheD = vk::Ref<TArrow>::make();
    s->FlecheD->Affecte(5, 4, 4, 30, true, 1, 0);
    s->FlecheF = vk::Ref<TArrow>::make();
    s->APointille(true, vk::Array<double> { 6, 3 });
    s->isGrouped = true;
    s->isLocked = true;
    s->Num_Group = vk::Array<int64_t> { 4, 17 };
    sauveSous(*w, "seg");
    const QStringList l = lignes("seg.vrkd");
    EXPECT_EQ(l.mid(3, 22),
        (QStringList { "1", "1", "1", "3 100", "1", "2", "3", "4", "1", "6", "3", "0", "0", "1 1", "4 17",
            "1", "15 0", "30 0", "4 0 4 0 1 1 0 0", "1", "0", "0" }));
}

// A record that cannot be written abandons the save: the earlier file stays whole, the drawing
// stays modified with its undo history, and the failure is reported once.
TEST_F(WriterTest, AFailingRecordKeepsTheEarlierFileAndTheModifiedState)
{
    auto w = nouveau(true);
    segment(*w, 0, 0, 10, 10);
    sauveSous(*w, "plan");
    const QByteArray before = octets("plan.vrkd");

    auto broken = segment(*w, 5, 5, 6, 6);
    w->Set_Fichiermodifie(true);
    w->Empile_Undo();
    broken->LPointsY = vk::Array<double> { 0 };
    w->Enregistre_Fichier(false, false, false);

    EXPECT_EQ(octets("plan.vrkd"), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "plan.vrkd" });
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->Array_UndoData.Count(), 2);
    EXPECT_EQ(tags, QStringList { "WDessin:Enregistre_Fichier" });
    EXPECT_EQ(w->MyFile.Name(), QStringLiteral("plan.vrkd"));
}

// A save that fails as the new file takes the earlier one's place - a full disk refuses the last
// bytes at the commit, once the earlier file has its back-up name - leaves the earlier file
// under its own name with its own bytes, and the failure is reported.
TEST_F(WriterTest, AFailedCommitKeepsTheEarlierFileUnderItsName)
{
    vk::Ref<WDessin> w;
    const QString plan = planOnSmallDisk(64, w);
    if (plan.isEmpty())
        return;
    const QString disk = QFileInfo(plan).path();
    const auto bytesOf = [&plan] { return vktest::fileBytes(plan); };
    const QByteArray before = bytesOf();

    // Some 20 KB: more than the disk has left, less than the writer holds back until the commit.
    for (int i = 1; i <= 200; ++i)
        segment(*w, i, 0, i, 10);
    w->Set_Fichiermodifie(true);
    vktest::fillDisk(disk, 4096);
    w->Enregistre_Fichier(false, false, false);

    EXPECT_EQ(bytesOf(), before);
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { "filler", "plan.vrkd" }));
    expectToldInWords("No space left on device");
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->MyFile.NativePath(), plan);
}

// A name longer than the file system takes, and a folder that has become read-only since the
// drawing was saved there: the save says so in words, the earlier file and the folder stay as they
// were, and the drawing stays modified, bound to its file.
TEST_F(WriterTest, ASaveTheFileSystemRefusesIsToldAndKeepsTheEarlierFile)
{
    vk::Ref<WDessin> w;
    const QString plan = planOnSmallDisk(256, w);
    if (plan.isEmpty())
        return;
    const QString disk = QFileInfo(plan).path();
    const QByteArray before = vktest::fileBytes(plan);
    const QStringList entries = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    segment(*w, 5, 5, 20, 0);
    w->Set_Fichiermodifie(true);
    ui->answerFile(disk + u'/' + QString(300, u'n'));
    w->Enregistre_Fichier(true, false, false);
    expectToldInWords("File name too long");
    EXPECT_EQ(w->MyFile.NativePath(), plan);

    // File > Save of a file that cannot be written says why, then offers another name; the user
    // keeps it, and is told again why it cannot be written.
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const qsizetype asked = ui->requests().size();
    ui->answerFile(plan);
    w->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    ASSERT_EQ(ui->requests().size(), asked + 3);
    const auto& why = ui->requests()[asked];
    EXPECT_EQ(why.kind, vk::ScriptedUi::Kind::Message);
    EXPECT_EQ(why.message.Message, QStringLiteral("\u201Cplan.vrkd\u201D cannot be saved where it is."));
    EXPECT_TRUE(why.message.Explanation.startsWith(
        QStringLiteral("The folder \u201C%1\u201D cannot be written.").arg(disk)))
        << why.message.Explanation.toStdString();
    EXPECT_EQ(ui->requests()[asked + 1].kind, vk::ScriptedUi::Kind::SaveFile);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("The file could not be written."));
    EXPECT_TRUE(ui->requests().last().message.Explanation.contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(vktest::fileBytes(plan), before);
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->MyFile.NativePath(), plan);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
}

// Saving over a file moves the earlier one aside under its time-stamped name only once the new
// file is complete; here the trash takes it.
TEST_F(WriterTest, SavingAgainPutsTheEarlierFileAside)
{
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
    const auto inTrash = [&trash] { return trash.entryList({ "site.vrkd_*" }, QDir::Files).size(); };
    const qsizetype before = inTrash();
    auto w = nouveau(true);
    sauveSous(*w, "site.vrkd");
    segment(*w, 0, 0, 10, 10);
    w->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(ui->requests().size(), 1); // no dialog the second time
    EXPECT_EQ(lignes("site.vrkd").at(2), QStringLiteral("1"));
    // Nothing but the new file stays in the folder: the earlier one went to the trash.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "site.vrkd" });
    EXPECT_EQ(inTrash(), before + 1);
    EXPECT_TRUE(tags.isEmpty());
}

// Saving again, time after time, works for a drawing named by a link (the link stays a link, the
// file it leads to takes the drawing and its earlier versions go to the trash) and for a drawing
// whose name leaves no room for the time stamp of its backup (the backup's name gives way).
TEST_F(WriterTest, ADrawingNamedByALinkOrByALongNameIsSavedAgainAndAgain)
{
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
    const QString longName = QString(240, u'a') + QStringLiteral(".vrkd");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    const struct {
        const char* what;
        QString saved; // the name the drawing is saved under
        QString written; // the file that then holds it
    } cases[] = {
        { "link", QStringLiteral("link.vrkd"), QStringLiteral("real/plan.vrkd") },
        { "long name", longName, longName },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit(c.written, "VRKD\r\n5.40\r\n0\r\n");
        if (c.saved != c.written) {
            ASSERT_TRUE(QFile::link(path(c.written), path(c.saved)));
        }
        const QString stem = QFileInfo(c.written).fileName().left(20);
        const qsizetype earlier = trash.entryList({ stem + u'*' }, QDir::Files).size();
        auto w = nouveau(true);
        sauveSous(*w, c.saved);
        for (int round = 1; round <= 2; ++round) {
            segment(*w, 0, 0, 10, round);
            w->Set_Fichiermodifie(true);
            w->Enregistre_Fichier(false, false, false);
            EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
            EXPECT_FALSE(w->Fl_Fichiermodifie);
            EXPECT_EQ(lignes(c.written).value(2), QString::number(round));
        }
        EXPECT_EQ(QFileInfo(path(c.saved)).isSymLink(), c.saved != c.written);
        EXPECT_EQ(w->MyFile.NativePath(), path(c.saved));
        EXPECT_EQ(trash.entryList({ stem + u'*' }, QDir::Files).size(), earlier + 3);
        w->close();
    }
}

// The name an earlier file takes before it goes to the trash may be taken already: by a back-up
// left beside the drawing where its folder had no trash, or by that of a save in the same second.
// The earlier file then takes the next number after that name, and the file under the taken name
// keeps its bytes. The earlier file's time stamp, which the name is made of, is the test's own.
TEST_F(WriterTest, AnEarlierFileWhoseBackUpNameIsTakenTakesTheNextNumber)
{
    const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
    const QByteArray earlier = "VRKD\r\n5.40\r\n0\r\n";
    const QString backup = QStringLiteral("plan.vrkd_2021-3-4-5-6-7");
    const struct {
        QStringList taken; // after the back-up's name
        QString takes;
    } cases[] = {
        { { "" }, "_2" },
        { { "", "_2", "_3" }, "_4" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takes.toStdString());
        ecrit("plan.vrkd", earlier);
        {
            QFile file(path("plan.vrkd"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(
                QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
        }
        for (const QString& taken : c.taken)
            ecrit(backup + taken, "left " + taken.toUtf8());
        const QStringList trashed = trash.entryList(QDir::Files);
        const qsizetype asked = ui->requests().size();

        auto w = nouveau(true);
        segment(*w, 0, 0, 10, 10);
        sauveSous(*w, "plan.vrkd");
        EXPECT_EQ(ui->requests().size(), asked + 1) << "the save-file dialog alone, no message";
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
        EXPECT_FALSE(w->Fl_Fichiermodifie);
        EXPECT_EQ(lignes("plan.vrkd").value(2), QStringLiteral("1"));
        for (const QString& taken : c.taken)
            EXPECT_EQ(octets(backup + taken), "left " + taken.toUtf8());
        QStringList added = trash.entryList(QDir::Files);
        for (const QString& name : trashed)
            added.removeOne(name);
        ASSERT_EQ(added.size(), 1) << added.join(u' ').toStdString();
        EXPECT_TRUE(added.first().startsWith(backup + c.takes)) << added.first().toStdString();
        EXPECT_EQ(vktest::fileBytes(trash.filePath(added.first())), earlier);
        w->close();
        for (const QString& taken : c.taken)
            QFile::remove(path(backup + taken));
    }
}

// A file that another program wrote after the drawing read or saved it is not replaced unseen:
// the save asks; Cancel keeps that program's file, Replace writes over it, Save As writes the
// drawing under the name then chosen. Once saved, the next save asks nothing.
TEST_F(WriterTest, ASaveOverAFileChangedByAnotherProgramAsksFirst)
{
    const QByteArray theirs = "VRKD\r\n5.40\r\n0\r\n";
    const struct {
        const char* what;
        bool opened; // bound by opening the file, else by saving it
        vk::MessageButton answer;
        bool replaced;
        const char* saveAs; // the name given after Save As
    } cases[] = {
        { "saved, cancelled", false, vk::MessageButton::Cancel, false, nullptr },
        { "opened, cancelled", true, vk::MessageButton::Cancel, false, nullptr },
        { "opened, replaced", true, vk::MessageButton::Alternate, true, nullptr },
        { "saved, saved as", false, vk::MessageButton::Action, false, "copy" },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("site%1.vrkd").arg(++n);
        auto w = nouveau(true);
        sauveSous(*w, name);
        if (c.opened) {
            w = nouveau(true);
            ASSERT_TRUE(w->Open_File(vk::FileRef(path(name)), false));
        }
        segment(*w, 0, 0, 10, 10);
        w->Set_Fichiermodifie(true);
        ecrit(name, theirs);
        QFile changed(path(name));
        ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
        ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
        changed.close();

        const qsizetype asked = ui->requests().size();
        ui->answerMessage(c.answer);
        const QString copy = c.saveAs ? QString::fromLatin1(c.saveAs) + QString::number(n) : QString();
        if (c.saveAs)
            ui->answerFile(path(copy));
        w->Enregistre_Fichier(false, false, false);

        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        ASSERT_GT(ui->requests().size(), asked);
        const vk::MessageDialog& question = ui->requests().at(asked).message;
        EXPECT_EQ(question.Icon, vk::MessageIcon::Caution);
        EXPECT_TRUE(question.Message.contains(name)) << question.Message.toStdString();
        EXPECT_EQ(octets(name) == theirs, !c.replaced);
        if (c.saveAs) {
            EXPECT_EQ(w->MyFile.NativePath(), path(copy + QStringLiteral(".vrkd")));
            EXPECT_EQ(lignes(copy + QStringLiteral(".vrkd")).at(2), QStringLiteral("1"));
        } else {
            EXPECT_EQ(w->MyFile.NativePath(), path(name));
        }
        EXPECT_EQ(w->Fl_Fichiermodifie, !c.replaced && !c.saveAs);
        if (c.replaced || c.saveAs) {
            EXPECT_EQ(lignes(w->MyFile.Name()).at(2), QStringLiteral("1"));
            const qsizetype before = ui->requests().size();
            segment(*w, 5, 5, 10, 10);
            w->Enregistre_Fichier(false, false, false);
            EXPECT_EQ(ui->requests().size(), before) << "saved since: nothing to ask";
            EXPECT_EQ(lignes(w->MyFile.Name()).at(2), QStringLiteral("2"));
        }
    }
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// The drawing's file deleted by another program while the drawing is open: File > Save writes it
// again whole, asking nothing, and the drawing is saved.
TEST_F(WriterTest, AFileDeletedByAnotherProgramIsWrittenAgain)
{
    auto w = nouveau(true);
    segment(*w, 0, 0, 10, 10);
    sauveSous(*w, "plan");
    ASSERT_TRUE(QFile::remove(path("plan.vrkd")));
    segment(*w, 5, 5, 20, 0);
    w->Set_Fichiermodifie(true);
    const qsizetype asked = ui->requests().size();
    w->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(ui->requests().size(), asked);
    EXPECT_EQ(lignes("plan.vrkd").at(2), QStringLiteral("2"));
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(WriterTest, ACancelledSaveAsKeepsTheDrawingsFile)
{
    auto w = nouveau(true);
    sauveSous(*w, "keep");
    w->Enregistre_Fichier(true, false, false); // no answer: cancelled
    EXPECT_EQ(w->MyFile.Name(), QStringLiteral("keep.vrkd"));
    EXPECT_EQ(ui->requests().last().path, path("keep.vrkd"));
}

TEST_F(WriterTest, AFolderThatCannotBeWrittenIsReportedAndNothingChanges)
{
    auto w = nouveau(true);
    w->Set_Fichiermodifie(true);
    ecrit("locked", "a file, not a folder");
    sauveSous(*w, "locked/x");
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("The file could not be written."));
    EXPECT_TRUE(w->Fl_Fichiermodifie);
    EXPECT_FALSE(w->MyFile.isValid());
}

TEST_F(WriterTest, LayerTotalsThatDoNotMatchTheListBeepTwice)
{
    auto w = nouveau(true);
    segment(*w, 0, 0, 1, 1);
    w->Tab_Layers(0)->nombre_object = 5;
    sauveSous(*w, "sum");
    EXPECT_EQ(ui->beepCount(), 2);
    // The layers are regrouped from the list before the file is written.
    EXPECT_EQ(w->Tab_Layers(0)->first_object, 1);
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 1);
    EXPECT_EQ(w->Dim_Liste, 1);
}

TEST_F(WriterTest, TheLogOfSavedFilesPutsTheLatestFirstOnce)
{
    Module1::Fl_LogSavedFiles = true;
    auto w = nouveau(true);
    sauveSous(*w, "a");
    sauveSous(*w, "b");
    sauveSous(*w, "A"); // the same path as "a" but for its case: it moves up
    const QDir logs(vk::userDataFolder().NativePath());
    const QStringList names = logs.entryList({ "Saved Files *" }, QDir::Files);
    ASSERT_EQ(names.size(), 1);
    QFile log(logs.filePath(names.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), path("A.vrkd") + "\r\n" + path("b.vrkd") + "\r\n");
    log.remove();
}

// The log is written whole or not at all: on a disk too full for the new log, the drawing is
// saved, the earlier log keeps every byte, the user is told, and nothing of the new log is left.
TEST_F(WriterTest, ALogOfSavedFilesTheDiskCannotHoldKeepsTheEarlierLog)
{
    // The per-user folder, where the log lives, on the small disk; the drawing is saved beside
    // the test's other files.
    QString disk;
    const QString home = vktest::homeOnSmallDisk(256, disk);
    if (home.isEmpty())
        return;
    const QDir logs(vk::userDataFolder().NativePath());
    ASSERT_TRUE(logs.absolutePath().startsWith(home + u'/')) << logs.absolutePath().toStdString();
    Module1::Fl_LogSavedFiles = true;

    // Some 10 KB of paths saved earlier, which a file holds back until it is committed: the log of
    // today and that of tomorrow, whichever day the save falls on.
    QStringList saved;
    QByteArray earlier;
    for (int i = 0; earlier.size() <= 10000; ++i) {
        saved << path(QStringLiteral("earlier drawing number %1 of a long day.vrkd").arg(i, 4, 10, QLatin1Char('0')));
        earlier = saved.join(QStringLiteral("\r\n")).toUtf8();
    }
    const QDate today = QDate::currentDate();
    for (const QDate& day : { today, today.addDays(1) }) {
        QFile log(logs.filePath(Module1::Nom_Log_Saved_Files(QLocale().toString(day, QLocale::ShortFormat))));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        ASSERT_EQ(log.write(earlier), earlier.size());
    }
    const QStringList entries = logs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(entries.size(), 2);

    auto w = nouveau(true);
    segment(*w, 0, 0, 10, 10);
    vktest::fillDisk(disk, 0);
    const qsizetype asked = ui->requests().size();
    sauveSous(*w, "plan.vrkd");

    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_EQ(lignes("plan.vrkd").value(2), QStringLiteral("1"));
    for (const QString& name : entries) {
        const QByteArray now = vktest::fileBytes(logs.filePath(name));
        EXPECT_TRUE(now == earlier) << name.toStdString() << ": " << now.size() << " bytes where "
                                    << earlier.size() << " were";
    }
    EXPECT_EQ(logs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    ASSERT_EQ(ui->requests().size(), asked + 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("Error when writing log"));
    EXPECT_EQ(ui->requests().last().message.Icon, vk::MessageIcon::Caution);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u' ').toStdString();
}

} // namespace

namespace {

// The symbol library saves its hidden drawing to the library's file without renaming the
// window; the title still follows the active layer.
TEST_F(WriterTest, KeepingTheWindowNameLeavesTheNameButNotTheTitle)
{
    auto w = nouveau(true);
    const QString name = w->WName;
    w->MyFile = vk::FileRef(path("library.vrkd"));
    w->Enregistre_Fichier(false, true, false);
    EXPECT_EQ(w->WName, name);
    EXPECT_EQ(w->windowTitle(), name + QStringLiteral("-Layer0"));
    EXPECT_TRUE(ui->requests().isEmpty());
    EXPECT_EQ(lignes("library.vrkd").first(), QStringLiteral("VRKD"));

    // A model's file later saved as a drawing gets the drawing's extension after its own.
    sauveSous(*w, "base", true);
    w->Enregistre_Fichier(false, false, false);
    EXPECT_EQ(w->MyFile.Name(), QStringLiteral("base.mvrkd.vrkd"));
}

} // namespace
