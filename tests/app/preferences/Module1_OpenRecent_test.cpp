// The recent-files list: loading, the example drawings, recording closed drawings, the submenu,
// erasing and the number of files kept.

#include "app/Vorkanda_TestFixture.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/TFile.h"
#include "dialogs/options/Dialog_NbFilesOpenR.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

// Exercises the recent-files list from end to end: list files written on the disk are loaded into
// Module1::Tab_OpenRecent, shown in the application's FileOpenR submenu, changed by closed
// drawings or menu choices, then saved and loaded again. Most checks compare the submenu's texts
// with an expected list, so the slots, the count and the menu are tested together. The table and
// the count are globals, which is why the fixture resets them, along with the folders, around each
// test. The last groups cover the count dialog and the TFile record by themselves.
QString Dossier()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath();
}

QString Exemples()
{
    return vk::documentsFolder().NativePath() + QStringLiteral("/Vorkanda/Examples");
}

// Replaces the whole file and ends the last line too. It does not make the folder, so callers do
// that first; a failed assertion here leaves this helper, not the calling test.
void Ecrit(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((lines.join(u'\n') + u'\n').toUtf8());
}

class OpenRecentTest : public VorkandaTest {
protected:
    OpenRecentTest()
    {
        QDir(Dossier()).removeRecursively();
        QDir(Exemples()).removeRecursively();
        QDir().mkpath(Dossier());
        // The older list in the preferences folder is read when the program's own list is absent,
        // so one left behind would show up in the menus expected here.
        QFile::remove(vk::preferencesFolder().Child(Module1::Nom_OpenRecent).NativePath());
        Module1::Nb_Files_OpenRecent = 10;
        Module1::Tab_OpenRecent.RemoveAll();
    }
    ~OpenRecentTest() override
    {
        QDir(Dossier()).removeRecursively();
        QDir(Exemples()).removeRecursively();
        Module1::Nb_Files_OpenRecent = savedNumber;
        Module1::Tab_OpenRecent.RemoveAll();
    }

    // Reads the submenu as it stands, in order, including the separator and the two commands after
    // the files.
    QStringList menu() const
    {
        QStringList texts;
        // A separator reads "-", followed by any text it would show.
        for (QAction* item : app.Menus->FileOpenR->actions())
            texts.append(item->isSeparator() ? QStringLiteral("-") + item->text() : item->text());
        return texts;
    }

    // A list file of n entries "/d/f1.vrkd" / "f1" ... , oldest first.
    static void Liste(int n)
    {
        // The file starts with the count, then has two lines for each entry: Liste(2) writes 2,
        // /d/f1.vrkd, f1, /d/f2.vrkd, f2.
        QStringList lines { QString::number(n) };
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("/d/f%1.vrkd").arg(i) << QStringLiteral("f%1").arg(i);
        Ecrit(Dossier() + QStringLiteral("/VorkandaOpenRecent"), lines);
    }

    static vk::FileRef Fichier(const QString& name) { return vk::FileRef(QStringLiteral("/d/") + name); }

    // Initialised before the constructor's body sets the count to 10, so it holds the value to put
    // back.
    int64_t savedNumber = Module1::Nb_Files_OpenRecent;
};

// Adds the fixed end of the submenu to the expected names. With n files shown, the separator is
// action n, the erase command n + 1 and the number command n + 2; the tests trigger commands by
// these positions.
QStringList Fins(std::initializer_list<const char*> names)
{
    QStringList texts;
    for (const char* name : names)
        texts << QString::fromUtf8(name);
    return texts << QStringLiteral("-") << QStringLiteral("Erase the menu")
                 << QStringLiteral("Number of files...");
}

} // namespace

TEST_F(OpenRecentTest, ExamplesAreOfferedWhenNoListExists)
{
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "None" }));
    // The "None" entry is a disabled placeholder, not a file.
    EXPECT_FALSE(app.Menus->FileOpenR->actions().at(0)->isEnabled());

    QDir().mkpath(Exemples());
    for (const char* name : { "example1.vrkd", "example2.vrkd", "example3.vrkd" })
        Ecrit(Exemples() + QStringLiteral("/") + QString::fromUtf8(name), { QStringLiteral("x") });
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "example1", "example2", "example3" }));

    // Loading again replaces the list held: an entry of it that the file has not is gone.
    Module1::Update_OpenRecent(Fichier(QStringLiteral("stale.vrkd")));
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "example1", "example2", "example3" }));

    // A missing first example leaves its slot empty: nothing is saved, the next drawing goes there.
    QFile::remove(Exemples() + QStringLiteral("/example1.vrkd"));
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "example2", "example3" }));
    app.Save_OpenRecent();
    QFile saved(Dossier() + QStringLiteral("/VorkandaOpenRecent"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The count written is 0 although the menu shows two examples, because the first slot is
    // empty.
    EXPECT_EQ(saved.readLine().trimmed(), QByteArray("0"));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, ClosedDrawingsBecomeTheMostRecentEntry)
{
    Liste(10);
    Module1::Charge_OpenRecent();
    // All ten slots are taken, so the oldest entry, f1, leaves and the new drawing goes last.
    Module1::Update_OpenRecent(Fichier(QStringLiteral("new.vrkd")));
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "new" }));

    // A file already listed moves to the end instead of being added twice: still ten entries, and
    // f2 is not dropped.
    Module1::Update_OpenRecent(Fichier(QStringLiteral("f5.vrkd")));
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f10", "new", "f5" }));
    EXPECT_EQ(Module1::Tab_OpenRecent(9)->TAbsolutePath, QStringLiteral("/d/f5.vrkd"));

    // Saved and loaded again, nothing is lost or duplicated.
    app.Save_OpenRecent();
    // Emptied first, so that what is shown next can come from the saved file alone.
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f10", "new", "f5" }));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, CountsAreBoundedByTheSlotsAndTheFile)
{
    // With fifteen entries in the file and ten slots, loading keeps the first ten of the file, f1
    // to f10, not the newest.
    Liste(15);
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10" }));

    // Shortening works the other way from loading: the oldest entries go, and f7 to f10 stay.
    Module1::Change_Nb_Files_OpenRecent(4);
    EXPECT_EQ(menu(), Fins({ "f7", "f8", "f9", "f10" }));
    // The count has an upper bound of 50, which replaces the 99 asked for.
    Module1::Change_Nb_Files_OpenRecent(99);
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 50);

    // A damaged count does not read past the end of the file.
    Ecrit(Dossier() + QStringLiteral("/VorkandaOpenRecent"),
        { QStringLiteral("2000000000"), QStringLiteral("/d/a.vrkd"), QStringLiteral("a") });
    Module1::Nb_Files_OpenRecent = 10;
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "a" }));

    // With no slots, neither loading nor recording adds an entry, though the list file still holds
    // one.
    Module1::Nb_Files_OpenRecent = 0;
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    Module1::Update_OpenRecent(Fichier(QStringLiteral("b.vrkd")));
    EXPECT_EQ(menu(), Fins({ "None" }));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, ChoosingAnEntryOpensItAndEraseDeletesOnlyTheOwnList)
{
    QStringList handed;
    // Stands in for the opening of a drawing and notes the path, so /d/f2.vrkd need not exist.
    app.Service.Test_and_Open = [&](const vk::FileRef& file) { handed << file.NativePath(); };
    Liste(2);
    const QString older = vk::preferencesFolder().Child(Module1::Nom_OpenRecent).NativePath();
    QDir().mkpath(vk::preferencesFolder().NativePath());
    Ecrit(older, { QStringLiteral("1"), QStringLiteral("/d/old.vrkd"), QStringLiteral("old") });
    Module1::Charge_OpenRecent();
    app.Menus->FileOpenR->actions().at(1)->trigger();
    EXPECT_EQ(handed, QStringList { QStringLiteral("/d/f2.vrkd") });

    app.Menus->FileOpenR->actions().at(3)->trigger(); // Erase the menu
    EXPECT_FALSE(QFile::exists(Dossier() + QStringLiteral("/VorkandaOpenRecent")));
    EXPECT_TRUE(QFile::exists(older));
    // With the program's own list erased, the menu falls back on the older list, whose file is
    // left alone.
    EXPECT_EQ(menu(), Fins({ "old" }));
    // The fixture's destructor does not remove this file, so the test does.
    QFile::remove(older);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, EachEntryAnswersForWhatItStandsFor)
{
    Liste(1);
    Module1::Charge_OpenRecent();
    QList<int64_t> indexes;
    for (QAction* item : app.Menus->FileOpenR->actions()) {
        auto* entry = dynamic_cast<MOpenRecent*>(item);
        ASSERT_NE(entry, nullptr) << item->text().toStdString();
        indexes << entry->mIndex;
    }
    // Files carry their slot from 0; the separator, the erase command and the number command carry
    // -1, -2 and -3. The separator too has to be an MOpenRecent, or the cast above gives null.
    EXPECT_EQ(indexes, (QList<int64_t> { 0, -1, -2, -3 }));

    // The number-of-files window opens without waiting, with the number kept, selected; nothing
    // changes until its OK.
    app.Menus->FileOpenR->actions().at(3)->trigger();
    ASSERT_TRUE(Dialog_NbFilesOpenR::Existe());
    Dialog_NbFilesOpenR& window = Dialog_NbFilesOpenR::Instance();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.TextField1.text(), QStringLiteral("10"));
    // The whole number is selected, so typing replaces it.
    EXPECT_EQ(window.TextField1.selectedText(), QStringLiteral("10"));
    EXPECT_EQ(menu(), Fins({ "f1" }));
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 10);
    window.Close();
    EXPECT_TRUE(reported.isEmpty());
}

// The count window's OK: the number read from the text, and the list lengthened or its oldest
// entries dropped, with six files listed in a list of ten slots.
TEST_F(OpenRecentTest, TheNumberOfFilesKeepsTheNewestEntries)
{
    // The text is read as a number from its start, cut to a whole number and held between 0 and
    // 50; text that starts with no number gives 0. Since 1e300 does not fit an int64_t, the bound
    // has to apply before the conversion.
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("7")), 7);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("7.9")), 7);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("-3")), 0);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("120")), 50);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("1e300")), 50);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("12abc")), 12);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QStringLiteral("abc")), 0);
    EXPECT_EQ(Dialog_NbFilesOpenR::Number_Of(QString()), 0);

    const struct {
        const char* typed;
        // Lowering the count removes just enough of the oldest files and keeps the empty slots.
        // Six files in ten slots leave four empty: typing 3 drops three files, so 3 + 4 = 7 slots
        // remain, and typing 0 leaves the 4 empty ones. Typing 6 drops nothing, so there are still
        // 10.
        int64_t slots;
        std::initializer_list<const char*> shown;
    } cases[] = {
        { "3", 7, { "f4", "f5", "f6" } },
        { "6", 10, { "f1", "f2", "f3", "f4", "f5", "f6" } },
        { "10", 10, { "f1", "f2", "f3", "f4", "f5", "f6" } },
        { "12", 12, { "f1", "f2", "f3", "f4", "f5", "f6" } },
        { "0", 4, { "None" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The list is set up anew for each case, so none starts from the slots the previous OK
        // left.
        Module1::Nb_Files_OpenRecent = 10;
        Module1::Tab_OpenRecent.RemoveAll();
        Liste(6);
        Module1::Charge_OpenRecent();
        Dialog_NbFilesOpenR& window = Dialog_NbFilesOpenR::Instance();
        window.Show();
        window.TextField1.setText(QString::fromLatin1(c.typed));
        QTest::mouseClick(&window.PushButton1, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Module1::Tab_OpenRecent.Count(), c.slots);
        EXPECT_EQ(menu(), Fins(c.shown));
    }
    Dialog_NbFilesOpenR::Instance().Close();
    EXPECT_TRUE(reported.isEmpty());
}

// An entry names its file by the exact path, and shows its name without one final ".vrkd".
TEST(RecentFileRecord, TheNameLosesItsExtensionAndThePathIsComparedExactly)
{
    // The extension is matched in any letter case and removed once, with its dot: "Plan.vrkd.vrkd"
    // keeps one, ".vrkd" leaves an empty name, and "Plan.mvrkd" is untouched. The stored path
    // keeps its extension and letter case.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        { "/d/Plan.vrkd", "Plan" },
        { "/d/Plan.VRKD", "Plan" },
        { "/d/Plan.Vrkd", "Plan" },
        { "/d/Plan.vrkd.vrkd", "Plan.vrkd" },
        { "/d/.vrkd", "" },
        { "/d/Plan.mvrkd", "Plan.mvrkd" },
        { "/d/Plan.dxf", "Plan.dxf" },
        { "/d/Plän.vrkd", "Plän" },
    };
    for (const auto& c : cases) {
        TFile entry;
        entry.AffecteName(vk::FileRef(QString::fromUtf8(c.path)));
        EXPECT_EQ(entry.TDisplayName, QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(entry.TAbsolutePath, QString::fromUtf8(c.path));
        EXPECT_TRUE(entry.IsTheSame(vk::FileRef(QString::fromUtf8(c.path))));
    }
    TFile entry;
    entry.AffecteName(vk::FileRef(QStringLiteral("/d/plan.vrkd")));
    EXPECT_FALSE(entry.IsTheSame(vk::FileRef(QStringLiteral("/d/Plan.vrkd")))); // two files here
}

TEST_F(OpenRecentTest, ErasingBeforeAnyListWasWrittenIsNoError)
{
    // A first run: no list file, the example drawings offered.
    QDir().mkpath(Exemples());
    Ecrit(Exemples() + QStringLiteral("/example1.vrkd"), { QStringLiteral("x") });
    Module1::Charge_OpenRecent();
    ASSERT_EQ(menu(), Fins({ "example1" }));
    app.Menus->FileOpenR->actions().at(2)->trigger(); // Erase the menu
    // Erasing loads the menu again, and with no list file the example is offered once more.
    EXPECT_EQ(menu(), Fins({ "example1" }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// A path with a line end in it cannot stand on a line of the list: the file is not listed, and the
// list reads back as it was written, the entries around it whole.
TEST_F(OpenRecentTest, APathWithALineEndIsKeptOutOfTheList)
{
    Liste(2);
    Module1::Charge_OpenRecent();
    Module1::Update_OpenRecent(Fichier(QStringLiteral("new\nline.vrkd")));
    Module1::Update_OpenRecent(Fichier(QStringLiteral("new\rline.vrkd")));
    Module1::Update_OpenRecent(Fichier(QStringLiteral("after.vrkd")));
    EXPECT_EQ(menu(), Fins({ "f1", "f2", "after" }));
    app.Save_OpenRecent();
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "f1", "f2", "after" }));
    // Index 2 comes straight after f1 and f2: the two refused paths used up no slot.
    EXPECT_EQ(Module1::Tab_OpenRecent(2)->TAbsolutePath, QStringLiteral("/d/after.vrkd"));
    EXPECT_TRUE(reported.isEmpty());
    // The refusal is silent: no message is shown to the user.
    EXPECT_TRUE(ui->requests().isEmpty());
}
