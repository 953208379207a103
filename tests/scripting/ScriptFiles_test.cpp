// Script files: where the scripts folder is, what the loader takes from it, the file format as
// read and written, and the names of button pictures.

#include "ScriptsFolder.h"

#include "ApplicationAsFound.h"

#include "platform/files/FileRef.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using vktest::ScriptsFolder;

// Writes files into a private scripts folder and checks what Load_Scripts, Lit_Script and
// Ecrit_Script make of them. A script is a marker line, a version, the name, two picture names, a
// prompt count, two flags, ten prompts and ten defaults, then the program. The loader replaces the
// global list Module1::Tab_Scripts, which the folder object empties again when the test ends. The
// scripted ui records message requests, so a test can prove that loading stayed silent.
class ScriptFiles : public vktest::ApplicationTest {
protected:
    ScriptsFolder folder;
    vk::ScopedUi ui;
};

TEST_F(ScriptFiles, TheLoaderTakesTheScriptsOfTheFolderInListingOrderAndPassesOverTheRest)
{
    ScriptsFolder::Script a;
    a.name = QStringLiteral("first");
    a.source = QStringLiteral("a\r\nb");
    folder.write(QStringLiteral("a.txt"), ScriptsFolder::file(a));
    // A picture may lie beside the scripts that use it; the loader must pass over it without a
    // message.
    folder.write(QStringLiteral("b.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QDir(folder.path).mkdir(QStringLiteral("c-folder"));
    // The marker differs by one letter, "scripts" for "script", which is enough for the file to be
    // passed over.
    folder.write(QStringLiteral("d.txt"), "VRKD scripts\r\n1.00\r\n");
    // The content is the same as that of a.txt, so only the missing permissions can keep this file
    // out.
    const QString locked = folder.write(QStringLiteral("e.txt"), ScriptsFolder::file(a));
    QFile::setPermissions(locked, QFileDevice::Permissions());
    ScriptsFolder::Script f;
    f.name = QStringLiteral("last");
    folder.write(QStringLiteral("f.txt"), ScriptsFolder::file(f));

    Module1::Load_Scripts();
    // (Run as root, the locked file can still be read.)
    const bool lockedRead = QFile(locked).open(QIODevice::ReadOnly);
    // The readable scripts are a.txt and f.txt, with e.txt as a third where the permissions do not
    // hold.
    ASSERT_EQ(Module1::Tab_Scripts.Count(), lockedRead ? 3 : 2);
    EXPECT_EQ(Module1::Tab_Scripts(0)->NameScript, QStringLiteral("first"));
    EXPECT_EQ(Module1::Tab_Scripts(0)->Source, QStringLiteral("a\r\nb")) << "no line end after the last line";
    EXPECT_EQ(Module1::Tab_Scripts(Module1::Tab_Scripts.LastIndex())->NameScript, QStringLiteral("last"));

    // Holding the reference keeps the old record alive, so a new record cannot land at the same
    // address and pass for the old one.
    const vk::Ref<TScript> before = Module1::Tab_Scripts(0);
    Module1::Load_Scripts();
    EXPECT_EQ(Module1::Tab_Scripts.Count(), lockedRead ? 3 : 2);
    EXPECT_NE(Module1::Tab_Scripts(0).get(), before.get()) << "new records";
    EXPECT_EQ(ui->unansweredCount() + static_cast<int64_t>(ui->requests().size()), 0) << "no message";
}

TEST_F(ScriptFiles, AnEmptyScriptsFolderOfTheUserHidesTheProgramsOwnAndNoneGivesNoScript)
{
    // The user's folder exists but is empty, and it is still the one chosen; the fallback comes
    // only once it is removed.
    Module1::Load_Scripts();
    EXPECT_EQ(Module1::Tab_Scripts.Count(), 0);
    EXPECT_EQ(Module1::Dossier_Scripts().NativePath(), folder.path);
    QDir(folder.path).removeRecursively();
    EXPECT_EQ(Module1::Dossier_Scripts().Name(), QStringLiteral("scripts")) << "beside the program";
    Module1::Load_Scripts();
    EXPECT_EQ(Module1::Tab_Scripts.Count(), 0);
}

TEST_F(ScriptFiles, HeaderLinesReadAsTheFormatSays)
{
    struct Case {
        const char* count;
        int64_t expected;
        const char* flag;
        // Both flags get the same text, and only exactly "1" sets them: "true" and "1 " with its
        // space do not.
        bool set;
    };
    // A count outside the ten prompts is kept within them.
    const Case cases[] = { { "3", 3, "1", true }, { "2.9", 2, "0", false }, { "-1.5", 0, "", false },
        { "", 0, "true", false }, { "abc", 0, "1 ", false }, { "12", 10, "1", true } };
    for (const Case& c : cases) {
        // The file stops after the second flag, the eighth line, so the prompts, the defaults and
        // the program are all missing, and reading must still succeed. The fraction of a count is
        // dropped and the result kept within 0 to 10: 2.9 gives 2, -1.5 gives 0 and 12 gives 10.
        const QByteArray bytes = QByteArray("VRKD script\r\n2.00\r\nn\r\nu\r\nd\r\n") + c.count + "\r\n"
            + c.flag + "\r\n" + c.flag + "\r\n";
        folder.write(QStringLiteral("x.txt"), bytes);
        TScript s;
        ASSERT_TRUE(Module1::Lit_Script(vk::FileRef(folder.path + QStringLiteral("/x.txt")), s, false));
        EXPECT_EQ(s.NumberUserInput, c.expected) << c.count;
        EXPECT_EQ(s.FlRunImmediatly, c.set) << c.flag;
        EXPECT_EQ(s.Fl_TLine, c.set) << c.flag;
        EXPECT_EQ(s.NameScript, QStringLiteral("n"));
        EXPECT_TRUE(s.DataInput(9).isEmpty()) << "lines past the end read empty";
        EXPECT_TRUE(s.Source.isEmpty());
    }
}

TEST_F(ScriptFiles, TheWriterWrites28HeaderLinesAndEachSaveAndEditAddsOneLineEnd)
{
    TScript s;
    // NameScript is left empty on purpose: the name written is the file's own, "my script.txt".
    s.NameIconUp = QStringLiteral("up.png");
    s.NumberUserInput = 2;
    s.FlRunImmediatly = true;
    s.DataInput(0) = QStringLiteral("width\nheight"); // a line break pasted into a prompt
    s.DefaultInput(0) = QStringLiteral("10");
    s.Source = QStringLiteral("Add_Line(0,0,1,1,1,0,false,false,false,100)\nx = 1");
    const vk::FileRef file(folder.path + QStringLiteral("/my script.txt"));
    Module1::Ecrit_Script(file, s);

    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Eight lines, ten prompts and ten defaults make the 28. The pasted line break has become a
    // space, since a real one would push every later line down by one.
    const QByteArray expected = "VRKD script\n1.00\nmy script.txt\nup.png\n\n2\n1\n0\n"
                                "width height\n\n\n\n\n\n\n\n\n\n"
                                "10\n\n\n\n\n\n\n\n\n\n"
                                "Add_Line(0,0,1,1,1,0,false,false,false,100)\nx = 1\n";
    EXPECT_EQ(f.readAll(), expected);

    TScript back;
    ASSERT_TRUE(Module1::Lit_Script(file, back, true));
    EXPECT_EQ(back.NameScript, QStringLiteral("my script.txt"));
    EXPECT_EQ(back.DataInput(0), QStringLiteral("width height"));
    // The line end that closes the file is read as part of the program here, so a read and a save
    // together add one.
    EXPECT_EQ(back.Source, QStringLiteral("Add_Line(0,0,1,1,1,0,false,false,false,100)\nx = 1\n"));
    // A program typed with CR LF goes out with line feeds too.
    back.Source.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    Module1::Ecrit_Script(file, back);
    TScript again;
    Module1::Lit_Script(file, again, true);
    // The program came back with one line end and the second save added another, hence two.
    EXPECT_TRUE(again.Source.endsWith(QStringLiteral(")\nx = 1\n\n")));
    // The loader takes the lines: the one line end of the file is no line.
    Module1::Load_Scripts();
    ASSERT_EQ(Module1::Tab_Scripts.Count(), 1);
    // The file ends in two line ends: the last closes the file, the other stays in the program,
    // and the loader joins lines with CR LF.
    EXPECT_EQ(Module1::Tab_Scripts(0)->Source,
        QStringLiteral("Add_Line(0,0,1,1,1,0,false,false,false,100)\r\nx = 1\r\n"));
}

TEST_F(ScriptFiles, APictureNameReachesOnlyAFileOfTheScriptsFolder)
{
    // The name alone decides: up.png was never written, yet its path comes back.
    EXPECT_EQ(Module1::Fichier_Dossier_Scripts(QStringLiteral("up.png")).NativePath(),
        folder.path + QStringLiteral("/up.png"));
    // Names with a folder part, the dot names and the empty name give an invalid reference, so a
    // script cannot point outside the folder or at the folder itself.
    for (const char* name : { "../up.png", "/etc/passwd", "a/b.png", "..", ".", "" })
        EXPECT_FALSE(Module1::Fichier_Dossier_Scripts(QLatin1String(name)).isValid()) << name;
}

} // namespace
