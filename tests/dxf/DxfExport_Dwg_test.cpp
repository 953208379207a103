// The DWG export through the converter program: only a DWG file that the converter wrote
// replaces the destination; without a converter, or with one that writes no DWG file, the user
// is told once and an existing destination stays as it was.

#include "DxfExportFixture.h"

#include "app/Vorkanda.h"

#include <QDir>

using namespace dxftest;

namespace {

class DwgExport : public DxfExport {
protected:
    DwgExport() { savedConverter = App().Chemin_Convertisseur; }
    ~DwgExport() override { App().Chemin_Convertisseur = savedConverter; }

    // A converter that writes a file beginning as a DWG file does, naming the version and kind
    // it was asked for, and keeps the DXF file it was given beside it.
    QString dwgWriter()
    {
        const QString path = folder.filePath(QStringLiteral("dwg-writer.sh"));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\ncp \"$1\" \"" + folder.filePath(QStringLiteral("given.dxf")).toUtf8()
            + "\"\nprintf 'AC1015 %s %s' \"$3\" \"$4\" > \"$2\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    void writeOld(const QString& path)
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("old drawing");
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString savedConverter;
};

} // namespace

TEST_F(DwgExport, TheConvertersDwgFileReplacesTheDestination)
{
    const int64_t hidden = addLayer(QStringLiteral("Hidden"), 3, false);
    line(0, 0, 10, 0);
    line(0, 0, 10, 10, hidden);
    App().Chemin_Convertisseur = dwgWriter();
    w().MyFile = vk::FileRef(folder.filePath(QStringLiteral("plan.VRKD")));
    const QString destination = folder.filePath(QStringLiteral("plan.dwg"));
    writeOld(destination);
    // Not asked (a folder conversion): beside the drawing's file, every layer.
    EXPECT_TRUE(w().DoSaveasDWGfile(false));
    EXPECT_EQ(contents(destination), QByteArray("AC1015 ACAD2000 DWG"));
    EXPECT_TRUE(scripted().requests().isEmpty());
    const auto entities = entitiesOf(groupsOf(contents(folder.filePath(QStringLiteral("given.dxf")))));
    EXPECT_EQ(entities.size(), 2u);
    EXPECT_TRUE(Module1::Fl_PaletteFocus);

    // Asked: the proposed name, the scope window, the destination chosen.
    const QString chosen = folder.filePath(QStringLiteral("chosen.dwg"));
    scripted().answerFile(chosen);
    scripted()
        .answerWindow(QStringLiteral("OptionsDXF_Write"))
        .check(QStringLiteral("Visible_Layers"))
        .press(QStringLiteral("PushButton1"));
    EXPECT_TRUE(w().DoSaveasDWGfile(true));
    ASSERT_EQ(scripted().requests().size(), 2);
    EXPECT_EQ(scripted().requests()[0].kind, vk::ScriptedUi::Kind::SaveFile);
    EXPECT_TRUE(scripted().requests()[0].path.endsWith(QStringLiteral("plan.dwg")));
    EXPECT_EQ(contents(chosen), QByteArray("AC1015 ACAD2000 DWG"));
    EXPECT_EQ(entitiesOf(groupsOf(contents(folder.filePath(QStringLiteral("given.dxf"))))).size(), 1u);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DwgExport, WithoutADwgFileTheDestinationStays)
{
    line(0, 0, 10, 0);
    const QString destination = folder.filePath(QStringLiteral("plan.dwg"));
    writeOld(destination);

    // No converter: two beeps and the message, after the destination was chosen.
    App().Chemin_Convertisseur = folder.filePath(QStringLiteral("no-such-converter"));
    scripted().answerFile(destination);
    EXPECT_FALSE(w().DoSaveasDWGfile(true));
    EXPECT_EQ(scripted().beepCount(), 2);
    ASSERT_EQ(scripted().requests().size(), 2);
    EXPECT_TRUE(scripted().requests()[0].path.endsWith(QStringLiteral("Untitled.dwg")));
    EXPECT_EQ(scripted().requests()[1].message.Message, QStringLiteral("DWG module not found."));
    EXPECT_EQ(scripted().requests()[1].message.Icon, vk::MessageIcon::Caution);
    EXPECT_EQ(contents(destination), QByteArray("old drawing"));

    // A converter that ends well but writes no DWG file (this one copies the DXF file).
    App().Chemin_Convertisseur = QString::fromUtf8(VK_FAKE_CONVERTER);
    scripted().answerFile(destination);
    EXPECT_FALSE(w().DoSaveasDWGfile(false));
    ASSERT_EQ(scripted().requests().size(), 4);
    EXPECT_TRUE(scripted().requests()[3].message.Message.startsWith(
        QStringLiteral("The drawing could not be saved as a DWG file.")))
        << scripted().requests()[3].message.Message.toStdString();
    EXPECT_EQ(scripted().requests()[3].message.Icon, vk::MessageIcon::Caution);
    EXPECT_EQ(contents(destination), QByteArray("old drawing"));

    // A cancelled dialog: nothing asked further, nothing written.
    scripted().answerFile(QString());
    EXPECT_FALSE(w().DoSaveasDWGfile(true));
    EXPECT_EQ(scripted().requests().size(), 5);
    EXPECT_TRUE(Module1::Fl_PaletteFocus);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// The destination of a DXF export that cannot be written is left alone and the user told why,
// the file named.
TEST_F(DxfExport, AnUnwritableDestinationIsTold)
{
    line(0, 0, 10, 0);
    const QString destination = folder.filePath(QStringLiteral("missing/plan.dxf"));
    EXPECT_FALSE(DXF_Module::DXF_Write_File(w(), vk::FileRef(destination)));
    ASSERT_EQ(scripted().requests().size(), 1);
    const vk::MessageDialog& told = scripted().requests()[0].message;
    EXPECT_EQ(told.Message, QStringLiteral("The file could not be written."));
    EXPECT_TRUE(told.Explanation.startsWith(QStringLiteral("Cannot create \"%1\": ").arg(destination)))
        << told.Explanation.toStdString();
    EXPECT_TRUE(told.Explanation.contains(QStringLiteral("No such file or directory")))
        << told.Explanation.toStdString();
    EXPECT_FALSE(QFile::exists(destination));
}
