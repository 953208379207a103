// The composed-line style files: written at closing, read back at start-up.

#include "app/Vorkanda_TestFixture.h"
#include "app/tables/Defaults_TestSupport.h"

#include "app/preferences/Module1_OpenRecent.h"
#include "app/preferences/Vorkanda_Preferences.h"
#include "model/segments/Objet_Line.h"
#include "model/texts/Objet_String.h"
#include "platform/files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
        QDir(Dossier_Styles()).removeRecursively();
        QFile::remove(Dossier_Styles() + QStringLiteral(".new"));
    }
    static QStringList Fichiers() { return QDir(Dossier_Styles()).entryList(QDir::Files, QDir::Name); }
};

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

// As the program ends, two causes are told in two boxes: a folder where the preferences file goes,
// a file where the styles are first written; the recent files are written.
TEST_F(CompositeLinesTest, AtTheClosingEachCauseIsToldInABoxOfItsOwn)
{
    const QString preferences = vk::userDataFolder().Child(Preferences::Nom_Fichier).NativePath();
    const QString recent = vk::userDataFolder().Child(Module1::Nom_OpenRecent).NativePath();
    QFile::remove(preferences);
    QFile::remove(recent);
    ASSERT_TRUE(QDir().mkpath(preferences));
    QFile blocker(Dossier_Styles() + QStringLiteral(".new"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app.WriteSettingsAtClosing();
    QStringList told;
    for (const auto& request : ui->requests())
        told << request.message.Message;
    EXPECT_EQ(told.join(u'\n').toStdString(),
        "The preferences could not be written.\nThe folder of the composed-line styles could not be "
        "written.");
    EXPECT_TRUE(QFileInfo(recent).isFile());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u' ').toStdString();
    QDir(preferences).removeRecursively();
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
