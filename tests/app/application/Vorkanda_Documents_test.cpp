/*
 * Drives the hand-off folder from outside: files dropped into TempFilesKX are given to the open
 * service by Do_OpenKX and then removed. The fixture makes the folder before a test and deletes it
 * after, while callbacks put into app.Service record what would have been opened.
 * Module1::Fl_App_Ready is the shared gate, expected to be false during the opens and true once
 * the call returns, even after a failed removal. The last test leaves the folder aside and sends
 * the two document events straight to the application.
 */
#include "app/Vorkanda_TestFixture.h"

#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>

namespace {

class VorkandaHandOff : public VorkandaTest {
protected:
    VorkandaHandOff()
    {
        Module1::Fl_App_Ready = true;
        QDir().mkpath(folder());
    }
    ~VorkandaHandOff() override { QDir(folder()).removeRecursively(); }

    static QString folder()
    {
        return vk::preferencesFolder().Child(QStringLiteral("TempFilesKX")).NativePath();
    }
    static void put(const QString& name)
    {
        QFile file(folder() + QLatin1Char('/') + name);
        // ASSERT_TRUE leaves just this helper when the file cannot be made; the calling test goes
        // on and fails later on its own expectations.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VRKD\r\n");
    }
    static QStringList entries() { return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

TEST_F(VorkandaHandOff, OpensEveryEntryLastFirstThenEmptiesTheFolder)
{
    put(QStringLiteral("a.vrkd"));
    put(QStringLiteral("b.txt"));
    put(QStringLiteral("c.dxf"));
    bool gateDuringOpen = true;
    app.Service.Do_OpenFile = [&](const vk::FileRef& file) {
        opened.append(file.Name());
        // The flag is and-ed over the opens, so it ends false once one of them sees the gate shut,
        // and stays true if no open ran.
        gateDuringOpen = gateDuringOpen && Module1::Fl_App_Ready;
    };

    app.Do_OpenKX();

    EXPECT_EQ(opened, (QStringList { "c.dxf", "b.txt", "a.vrkd" }));
    EXPECT_FALSE(gateDuringOpen);
    EXPECT_TRUE(Module1::Fl_App_Ready);
    EXPECT_TRUE(QDir(folder()).exists());
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(VorkandaHandOff, AFileArrivingDuringTheOpensWaitsForTheNextCall)
{
    put(QStringLiteral("first.vrkd"));
    app.Service.Do_OpenFile = [&](const vk::FileRef& file) {
        opened.append(file.Name());
        // The size is tested after the append, so just the first open drops a file. In the second
        // call the size is already 2, nothing new arrives, and the folder can end empty.
        if (opened.size() == 1)
            put(QStringLiteral("late.vrkd"));
    };

    app.Do_OpenKX();
    EXPECT_EQ(opened, QStringList { "first.vrkd" });
    // The late file must survive the emptying that follows the first open, so removal may not
    // simply clear whatever the folder holds by then.
    EXPECT_EQ(entries(), QStringList { "late.vrkd" });

    app.Do_OpenKX();
    EXPECT_EQ(opened, (QStringList { "first.vrkd", "late.vrkd" }));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(VorkandaHandOff, AFailedRemovalIsReportedAndTheGateOpensAgain)
{
    // A folder with something in it cannot be removed.
    QDir(folder()).mkpath(QStringLiteral("a-folder/inside"));
    put(QStringLiteral("z.vrkd"));

    app.Do_OpenKX();

    EXPECT_EQ(reported, QStringList { "App1:Do_OpenKX" });
    EXPECT_TRUE(Module1::Fl_App_Ready);
    // The folder entry comes last in the reverse order, so z.vrkd is opened before the removal
    // that fails. The folder itself is handed to the open service like a file.
    EXPECT_EQ(opened, (QStringList { "z.vrkd", "a-folder" }));
}

TEST_F(VorkandaHandOff, AnEmptyOrMissingFolderDoesNothing)
{
    // The first call meets the empty folder made by the fixture, the second a folder that is gone.
    app.Do_OpenKX();
    QDir(folder()).removeRecursively();
    app.Do_OpenKX();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(Module1::Fl_App_Ready);
}

TEST_F(VorkandaTest, DocumentEventsMakeTheFirstDrawingOrOpenTheFile)
{
    QList<std::pair<bool, bool>> made;
    const vk::Ref<WDessin> window = drawing();
    app.Service.New_Dessin = [&](bool show, bool plan) {
        made.append({ show, plan });
        return window;
    };
    QStringList handed;
    app.Service.Test_and_Open = [&](const vk::FileRef& file) { handed.append(file.Name()); };

    app.Event_DocumentCreated();
    app.Event_DocumentOpened(vk::FileRef(QStringLiteral("/somewhere/plan.vrkd")));

    // One pair, not two: the opened event must hand its file on without making a drawing as well.
    EXPECT_EQ(made, (QList<std::pair<bool, bool>> { { true, true } }));
    EXPECT_EQ(Module1::Dernier_Dessin.get(), window.get());
    EXPECT_EQ(handed, QStringList { "plan.vrkd" });
}

} // namespace
