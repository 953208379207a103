// The recent-files list: loading, the example drawings, recording closed drawings, the submenu,
// erasing and the number of files kept.

#include "app/Vorkanda_TestFixture.h"

#include "app/menus/Menu_ItemClasses.h"
#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/TFile.h"
#include "platform/base/Exceptions.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

QString Dossier()
{
    return vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath();
}

QString Exemples()
{
    return vk::documentsFolder().NativePath() + QStringLiteral("/Vorkanda/Examples");
}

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

    QStringList menu() const
    {
        QStringList texts;
        for (QAction* item : app.Menus->FileOpenR->actions())
            texts.append(item->text());
        return texts;
    }

    // A list file of n entries "/d/f1.vrkd" / "f1" ... , oldest first.
    static void Liste(int n)
    {
        QStringList lines { QString::number(n) };
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("/d/f%1.vrkd").arg(i) << QStringLiteral("f%1").arg(i);
        Ecrit(Dossier() + QStringLiteral("/VorkandaOpenRecent"), lines);
    }

    static vk::FileRef Fichier(const QString& name) { return vk::FileRef(QStringLiteral("/d/") + name); }

    int64_t savedNumber = Module1::Nb_Files_OpenRecent;
};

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
    EXPECT_FALSE(app.Menus->FileOpenR->actions().at(0)->isEnabled());

    QDir().mkpath(Exemples());
    for (const char* name : { "example1.vrkd", "example2.vrkd", "example3.vrkd" })
        Ecrit(Exemples() + QStringLiteral("/") + QString::fromUtf8(name), { QStringLiteral("x") });
    Module1::Tab_OpenRecent.RemoveAll();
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
    EXPECT_EQ(saved.readLine().trimmed(), QByteArray("0"));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, ClosedDrawingsBecomeTheMostRecentEntry)
{
    Liste(10);
    Module1::Charge_OpenRecent();
    Module1::Update_OpenRecent(Fichier(QStringLiteral("new.vrkd")));
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "new" }));

    Module1::Update_OpenRecent(Fichier(QStringLiteral("f5.vrkd")));
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f10", "new", "f5" }));
    EXPECT_EQ(Module1::Tab_OpenRecent(9)->TAbsolutePath, QStringLiteral("/d/f5.vrkd"));

    // Saved and loaded again, nothing is lost or duplicated.
    app.Save_OpenRecent();
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f10", "new", "f5" }));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, CountsAreBoundedByTheSlotsAndTheFile)
{
    Liste(15);
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10" }));

    Module1::Change_Nb_Files_OpenRecent(4);
    EXPECT_EQ(menu(), Fins({ "f7", "f8", "f9", "f10" }));
    Module1::Change_Nb_Files_OpenRecent(99);
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 50);

    // A damaged count does not read past the end of the file.
    Ecrit(Dossier() + QStringLiteral("/VorkandaOpenRecent"),
        { QStringLiteral("2000000000"), QStringLiteral("/d/a.vrkd"), QStringLiteral("a") });
    Module1::Nb_Files_OpenRecent = 10;
    Module1::Tab_OpenRecent.RemoveAll();
    Module1::Charge_OpenRecent();
    EXPECT_EQ(menu(), Fins({ "a" }));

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
    EXPECT_EQ(menu(), Fins({ "old" }));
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
    EXPECT_EQ(indexes, (QList<int64_t> { 0, -1, -2, -3 }));

    // The number-of-files window is not there yet: said so, nothing else changes.
    QStringList unavailable;
    vk::setErrorReporter([&](const std::exception* e, const QString& tag) {
        if (dynamic_cast<const vk::NotAvailableException*>(e))
            unavailable << tag;
        else
            reported << tag;
    });
    app.Menus->FileOpenR->actions().at(3)->trigger();
    EXPECT_EQ(unavailable, QStringList { QStringLiteral("MOpenRecent") });
    EXPECT_EQ(menu(), Fins({ "f1" }));
    EXPECT_EQ(Module1::Nb_Files_OpenRecent, 10);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(OpenRecentTest, ErasingBeforeAnyListWasWrittenIsNoError)
{
    // A first run: no list file, the example drawings offered.
    QDir().mkpath(Exemples());
    Ecrit(Exemples() + QStringLiteral("/example1.vrkd"), { QStringLiteral("x") });
    Module1::Charge_OpenRecent();
    ASSERT_EQ(menu(), Fins({ "example1" }));
    app.Menus->FileOpenR->actions().at(2)->trigger(); // Erase the menu
    EXPECT_EQ(menu(), Fins({ "example1" }));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}
