// Files and their names in the running program, through its File menu: a file that is not what
// its name says opens nothing and is told so, from File > Open and from the command line; a
// drawing that came back with other line ends opens as saved; an export typed without its ending
// takes it, and asks before it replaces a file of the longer name; Save as > DWG file, which the
// converter cannot write, says so before any file window.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"
#include "e2e/ShownWindows.h"
#include "support/LineEndVariants.h"

#include "common/Module1_Globals.h"
#include "dialogs/document/DialogRead.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/tools/Tools_Palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

using Kind = vk::ScriptedUi::Kind;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A binary DXF file of one line on layer 0, with group codes of two bytes.
QByteArray binaryDxf()
{
    QByteArray bytes("AutoCAD Binary DXF\r\n\x1a\0", 22);
    const auto code = [&bytes](quint16 group) {
        char two[2];
        qToLittleEndian(group, two);
        bytes.append(two, 2);
    };
    const auto text = [&](quint16 group, const char* value) {
        code(group);
        bytes.append(value, qsizetype(std::strlen(value)) + 1);
    };
    const auto number = [&](quint16 group, double value) {
        code(group);
        char eight[8];
        qToLittleEndian(value, eight);
        bytes.append(eight, 8);
    };
    text(0, "SECTION");
    text(2, "ENTITIES");
    text(0, "LINE");
    text(8, "0");
    number(10, 10);
    number(20, 20);
    number(11, 110);
    number(21, 70);
    text(0, "ENDSEC");
    text(0, "EOF");
    return bytes;
}

class FilesByTheirNames : public vktest::RunningProgram {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = place.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // The messages shown since the request numbered `from`, one a line.
    std::string messagesSince(qsizetype from) const
    {
        QStringList told;
        for (qsizetype i = from; i < ui->requests().size(); ++i)
            if (ui->requests()[i].kind == Kind::Message)
                told << ui->requests()[i].message.Message;
        return told.join(u'\n').toStdString();
    }
    // File > Open of the file: the front drawing after it.
    WDessin* opened(const QString& path)
    {
        ui->answerFile(path);
        EXPECT_TRUE(choose("FileOpen"));
        return Module1::Dessin_Courant.get();
    }
    // A line drawn in the front drawing, which is then saved as `name`: the file's bytes.
    QByteArray savedPlan(const QString& name)
    {
        user.chooseTool(Tools_Palette::Outil_Ligne);
        user.drag(QPoint(100, 100), QPoint(300, 200));
        ui->answerFile(place.filePath(name));
        EXPECT_TRUE(choose("SaveasVorkandafile"));
        return contents(place.filePath(name));
    }

    QTemporaryDir place;
    road::User user;
};

} // namespace

// A text named as a drawing, a DXF file or a DWG drawing, or an empty file, is refused in one
// message naming the file and what it is not, before any DXF options window or the converter,
// and no drawing is made; a drawing after a byte-order mark, and DXF files in their binary form
// and after a byte-order mark, open.
TEST_F(FilesByTheirNames, FileOpenTellsAFileThatIsNotWhatItsNameSays)
{
    const QString notADrawing
        = QStringLiteral("\u201C%1\u201D cannot be opened: it is not a drawing of this program.");
    const QString notADxfFile = QStringLiteral("\u201C%1\u201D cannot be opened: it is not a DXF file.");
    const QString notADwgDrawing
        = QStringLiteral("\u201C%1\u201D cannot be opened: it is not a DWG drawing.");
    const struct {
        const char* name;
        QByteArray bytes;
        const QString& told;
    } refused[] = {
        { "text.vrkd", "hello world\n", notADrawing },
        { "empty.vrkd", "", notADrawing },
        { "notes.txt", "VRKD is the drawings' format\n", notADrawing },
        { "text.dxf", "hello world\n", notADxfFile },
        { "empty.DXF", "", notADxfFile },
        { "bom.dxf", "\xEF\xBB\xBFhello\r\nworld\r\n", notADxfFile },
        { "text.dwg", "hello world\n", notADwgDrawing },
        { "empty.DWG", "", notADwgDrawing },
        { "short.dwg", "AC1\r\n", notADwgDrawing },
    };
    vktest::ShownWindows shown;
    const QList<WDessin*> before = drawings();
    for (const auto& [name, bytes, told] : refused) {
        SCOPED_TRACE(name);
        const qsizetype from = ui->requests().size();
        opened(write(QString::fromLatin1(name), bytes));
        EXPECT_EQ(messagesSince(from), told.arg(QLatin1String(name)).toStdString());
        EXPECT_EQ(drawings(), before);
    }
    EXPECT_FALSE(shown.names.contains(QStringLiteral("DialogDXF"))) << shown.names.join(u' ').toStdString();

    // What is what its name says opens, the options of a DXF file asked.
    const QByteArray plan = savedPlan(QStringLiteral("plan.vrkd"));
    const QByteArray text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n10\r\n20\r\n20\r\n"
                            "11\r\n110\r\n21\r\n70\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } opening[] = {
        { "bom.vrkd", "\xEF\xBB\xBF" + plan },
        { "binary.dxf", binaryDxf() },
        { "bomtext.dxf", "\xEF\xBB\xBF" + text },
    };
    for (const auto& [name, bytes] : opening) {
        SCOPED_TRACE(name);
        const QString path = write(QString::fromLatin1(name), bytes);
        const qsizetype from = ui->requests().size();
        ui->answerFile(path);
        if (QFileInfo(path).suffix() == QLatin1String("dxf"))
            ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(choose("FileOpen"));
        const WDessin* drawing = Module1::Dessin_Courant.get();
        ASSERT_NE(drawing, nullptr);
        EXPECT_TRUE(drawing->WName.startsWith(QFileInfo(path).completeBaseName()))
            << drawing->WName.toStdString();
        EXPECT_EQ(drawing->Dim_Liste, 1);
        // Its title names its active layer from the start.
        ASSERT_GE(drawing->Actif_Layer, 0);
        EXPECT_EQ(drawing->windowTitle(),
            drawing->WName + u'-' + drawing->Tab_Layers(drawing->Actif_Layer)->NameLayer);
        EXPECT_EQ(messagesSince(from), "");
    }
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// Given on the command line, a text named as a drawing is told in the same words, and the program
// goes on with no drawing of it, nor an empty one in its place.
TEST_F(FilesByTheirNames, TheCommandLineTellsATextNamedAsADrawing)
{
    const QString text = write(QStringLiteral("text.vrkd"), "hello world\n");
    stop();
    const qsizetype from = ui->requests().size();
    start({ text }, 0);
    EXPECT_NE(messagesSince(from).find(
                  "\u201Ctext.vrkd\u201D cannot be opened: it is not a drawing of this program."),
        std::string::npos)
        << messagesSince(from);
    EXPECT_TRUE(drawings().isEmpty());
}

// A saved drawing whose line ends came back otherwise (LF alone, or a CR put before each CR LF,
// once or twice, as a conversion for another system does to a file that had them already) opens as it was
// saved, without a word.
TEST_F(FilesByTheirNames, ADrawingWithOtherLineEndsOpensAsSaved)
{
    const QByteArray plan = savedPlan(QStringLiteral("plan.vrkd"));
    ASSERT_TRUE(plan.startsWith("VRKD\r\n")) << plan.left(40).toStdString();
    QByteArray lf = plan;
    lf.replace("\r\n", "\n");
    QByteArray crcrlf = plan;
    crcrlf.replace("\r\n", "\r\r\n");
    QByteArray twice = plan; // converted twice
    twice.replace("\r\n", "\r\r\r\n");
    for (const auto& [name, bytes] :
        { std::pair { "lf.vrkd", lf }, { "crcrlf.vrkd", crcrlf }, { "crcrcrlf.vrkd", twice } }) {
        SCOPED_TRACE(name);
        const qsizetype from = ui->requests().size();
        const WDessin* drawing = opened(write(QString::fromLatin1(name), bytes));
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->WName.toStdString(), name);
        EXPECT_EQ(drawing->Dim_Liste, 1);
        EXPECT_EQ(messagesSince(from), "");
    }
}

// A DXF file whose lines end in a lone CR (old Mac files) or in CRs before an LF (a CR LF file
// converted once more), or with blank lines before its first group, opens from File > Open and
// from the command line with its objects, without a word: neither refused as no DXF file nor read
// as an empty drawing cut short.
TEST_F(FilesByTheirNames, ADxfFileWithOtherLineEndsOrBlankLinesFirstOpensWithItsObjects)
{
    const QByteArray lf = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n"
                          " 21\n10.0\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n";
    int n = 0;
    for (const auto& [what, bytes] : vktest::LineEndVariants(lf)) {
        SCOPED_TRACE(what);
        const QString name = QStringLiteral("lines%1").arg(++n);
        const qsizetype from = ui->requests().size();
        ui->answerFile(write(name + QStringLiteral(".dxf"), bytes));
        ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
        ASSERT_TRUE(choose("FileOpen"));
        const WDessin* drawing = Module1::Dessin_Courant.get();
        ASSERT_NE(drawing, nullptr);
        EXPECT_TRUE(drawing->WName.startsWith(name)) << drawing->WName.toStdString();
        EXPECT_EQ(drawing->Dim_Liste, 1);
        EXPECT_EQ(messagesSince(from), "");
    }
    EXPECT_EQ(ui->pendingAnswerCount(), 0);

    // The file of lone CRs.
    const QString cr = write(QStringLiteral("cr.dxf"), QByteArray(lf).replace("\n", "\r"));
    stop();
    const qsizetype from = ui->requests().size();
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
    start({ cr }, 0);
    ASSERT_EQ(drawings().size(), 1) << messagesSince(from);
    EXPECT_EQ(drawings().first()->Dim_Liste, 1);
    EXPECT_EQ(messagesSince(from), "");
}

// A drawing that cannot be read is told with the reading's progress window gone: it does not stand
// behind the box as if the reading went on.
TEST_F(FilesByTheirNames, AReadingIsToldWithItsProgressWindowGone)
{
    // Shows each box as the fixture's windows do, noting whether the progress window shows.
    class Watching : public vk::ScriptedUi {
    public:
        explicit Watching(vk::ScriptedUi& answers)
            : mAnswers(answers)
        {
        }
        vk::MessageButton showMessage(const vk::MessageDialog& dialog) override
        {
            told << dialog.Message;
            withProgress << (DialogRead::Existe() && DialogRead::Instance().isVisible());
            return mAnswers.showMessage(dialog);
        }
        QString openFile(const QString& title, const QString& folder, const QList<vk::FileFilter>& filters) override
        {
            return mAnswers.openFile(title, folder, filters);
        }
        QStringList told;
        QList<bool> withProgress;

    private:
        vk::ScriptedUi& mAnswers;
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        { "damaged.vrkd", "VRKD\r\nno version\r\n" },
        { "count.vrkd", "VRKD\r\n5.40\r\nmany\r\n" },
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const QString path = write(QString::fromLatin1(name), bytes);
        auto* watching = new Watching(ui.ui());
        std::unique_ptr<vk::Ui> fixtures = vk::setUi(std::unique_ptr<vk::Ui>(watching));
        ui->answerFile(path);
        const bool chosen = choose("FileOpen");
        const QStringList told = watching->told;
        const QList<bool> withProgress = watching->withProgress;
        vk::setUi(std::move(fixtures));
        ASSERT_TRUE(chosen);
        ASSERT_FALSE(told.isEmpty()) << "the reading is told";
        EXPECT_EQ(withProgress, QList<bool>(told.size(), false)) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.first().contains(QLatin1String(name))) << told.join(u'\n').toStdString();
    }
}

// Save as > DXF file and Save as > Other… of a name typed without its ending write the file under
// the name with the ending of the type chosen in the file window, in its format; the dialog asked
// about the name typed only, so a file under the longer name is replaced only once the user says
// so. A name with one of the format's endings keeps it, whatever type the window shows.
TEST_F(FilesByTheirNames, AnExportTypedWithoutItsEndingTakesIt)
{
    savedPlan(QStringLiteral("plan.vrkd"));
    // The picture types in the order the window lists them.
    enum PictureType : qsizetype { Png, Jpeg, Bmp };
    const struct {
        const char* item;
        const char* typed;
        qsizetype type; // chosen in the window
        const char* written;
        QByteArray begins;
    } exports[] = {
        { "SaveasDXFfile", "lightdxf", 0, "lightdxf.dxf", "0\r\nSECTION" },
        { "SaveasDXFfile", "dotted.", 0, "dotted.dxf", "0\r\nSECTION" },
        { "SaveasDXFfile", "upper.DXF", 0, "upper.DXF", "0\r\nSECTION" },
        { "SaveasOther", "lightpic", Png, "lightpic.png", "\x89PNG" },
        { "SaveasOther", "jpgpic", Jpeg, "jpgpic.jpg", "\xFF\xD8\xFF" },
        { "SaveasOther", "bmppic.", Bmp, "bmppic.bmp", "BM" },
        { "SaveasOther", "photo.BMP", Png, "photo.BMP", "BM" },
        { "SaveasOther", "typed.png", Jpeg, "typed.png", "\x89PNG" },
    };
    for (const auto& [item, typed, type, written, begins] : exports) {
        SCOPED_TRACE(typed);
        const qsizetype from = ui->requests().size();
        ui->answerFile(place.filePath(QString::fromLatin1(typed)), type);
        ASSERT_TRUE(choose(item));
        EXPECT_EQ(messagesSince(from), "");
        EXPECT_TRUE(contents(place.filePath(QString::fromLatin1(written))).startsWith(begins))
            << contents(place.filePath(QString::fromLatin1(written))).left(12).toStdString();
        if (QLatin1String(typed) != QLatin1String(written)) {
            EXPECT_FALSE(QFileInfo::exists(place.filePath(QString::fromLatin1(typed))));
        }
    }

    // The longer name taken: asked, Cancel keeps the file, Replace writes over it.
    for (const char* item : { "SaveasDXFfile", "SaveasOther" }) {
        SCOPED_TRACE(item);
        const QString taken = write(QStringLiteral("taken.dxf"), "kept");
        const QString picture = write(QStringLiteral("taken.png"), "kept");
        const QString longer = QLatin1String(item) == QLatin1String("SaveasOther") ? picture : taken;
        const qsizetype from = ui->requests().size();
        ui->answerFile(place.filePath(QStringLiteral("taken")));
        ui->answerMessage(vk::MessageButton::Cancel);
        ASSERT_TRUE(choose(item));
        const QString question
            = QStringLiteral("A file named \u201C%1\u201D already exists. Do you want to replace it?")
                  .arg(QFileInfo(longer).fileName());
        EXPECT_EQ(messagesSince(from), question.toStdString());
        EXPECT_EQ(contents(longer), QByteArray("kept"));
        ui->answerFile(place.filePath(QStringLiteral("taken")));
        ui->answerMessage(vk::MessageButton::Action);
        ASSERT_TRUE(choose(item));
        EXPECT_NE(contents(longer), QByteArray("kept"));
        EXPECT_FALSE(QFileInfo::exists(place.filePath(QStringLiteral("taken"))));
    }

    // A link under the longer name that leads nowhere takes that name too: asked, and Cancel
    // writes nothing through it.
    const QString target = place.filePath(QStringLiteral("elsewhere"));
    for (const auto& [item, longer] :
        { std::pair { "SaveasDXFfile", "link.dxf" }, { "SaveasOther", "link.png" } }) {
        SCOPED_TRACE(item);
        const QString link = place.filePath(QString::fromLatin1(longer));
        ASSERT_TRUE(QFile::link(target, link));
        const qsizetype from = ui->requests().size();
        ui->answerFile(place.filePath(QStringLiteral("link")));
        ui->answerMessage(vk::MessageButton::Cancel);
        ASSERT_TRUE(choose(item));
        EXPECT_EQ(messagesSince(from),
            QStringLiteral("A file named \u201C%1\u201D already exists. Do you want to replace it?")
                .arg(QString::fromLatin1(longer))
                .toStdString());
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        QFile::remove(link);
    }
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// Save as > DWG file and File > Convert… say in one message, before any file or folder window,
// that DWG files cannot be written and what to do instead, naming no helper program; nothing is
// written.
TEST_F(FilesByTheirNames, DwgWritingIsToldBeforeAnyFileWindow)
{
    // The items are there when the start finds the converter.
    stop();
    Run_StartUp();
    App().Chemin_Convertisseur = QStringLiteral(VK_CONVERTER_PROGRAM);
    App().Duree_Splash = 0;
    App().Start({});
    settle();
    ASSERT_TRUE(Module1::Fl_DWG_Converter);
    for (const char* item : { "SaveasDWGfile", "FileConvert" }) {
        SCOPED_TRACE(item);
        const qsizetype from = ui->requests().size();
        ASSERT_TRUE(choose(item));
        ASSERT_EQ(ui->requests().size(), from + 1);
        const vk::ScriptedUi::Request& told = ui->requests().last();
        EXPECT_EQ(told.kind, Kind::Message);
        EXPECT_EQ(told.message.Message.toStdString(),
            "DWG files cannot be written yet: save as DXF, which other programs read.");
        EXPECT_TRUE(told.message.Explanation.isEmpty()) << told.message.Explanation.toStdString();
    }
    EXPECT_TRUE(QDir(place.path()).isEmpty());
}
