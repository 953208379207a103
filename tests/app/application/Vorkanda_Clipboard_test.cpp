#include "app/Vorkanda_TestFixture.h"

#include "TestInChild.h"
#include "common/translation/Translation.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/text/Encodings.h"
#include "platform/ui/ClipboardText.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Genre = Vorkanda::Genre_Texte;

struct TextCase {
    const char* text;
    Genre genre;
};

const char* const kDxfHeader = "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1009\r\n";

TEST(VorkandaClipboardText, RecognisesDrawingAndDxfText)
{
    const TextCase cases[] = {
        { "VRKD", Genre::Dessin },
        { "vrkd\r\n1\r\n2", Genre::Dessin },
        // Lines ending in LF or a lone CR count too: text copied from programs of this system.
        { "VRKD\n1\n2", Genre::Dessin },
        { "VRKD\r1", Genre::Dessin },
        { "VRKD \r\n1", Genre::Aucun },
        { "VRKDX", Genre::Aucun },
        { kDxfHeader, Genre::DXF },
        { "0\nSECTION\n2\nHEADER\n9\n$acadver\n", Genre::DXF },
        { "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n $ACADVER\r\n", Genre::Aucun },
        { "0\r\n1\r\n2\r\n3\r\n4", Genre::Aucun },
        { "VRKD\r\n1\r\n2\r\n3\r\n4\r\n$ACADVER", Genre::Dessin },
        { "", Genre::Aucun },
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Vorkanda::Genre_Texte_PressePapiers(QString::fromUtf8(c.text)), c.genre) << c.text;
}

// The kind is read from the text's start alone, whatever follows: each text here runs on into
// memory that may not be read, so a look at more than its start ends the test program. A first
// line that runs on past the start is no drawing's, however it begins.
TEST(VorkandaClipboardText, TheKindIsReadFromTheStartOfTheTextAlone)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t readable = (256 * 1024 / page + 1) * page;
    const size_t forbidden = 64 * 1024 / page * page + page;
    void* memory
        = mmap(nullptr, readable + forbidden, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    const auto unmap = qScopeGuard([&] { munmap(memory, readable + forbidden); });
    auto* chars = static_cast<QChar*>(memory);
    const qsizetype length = static_cast<qsizetype>((readable + forbidden) / sizeof(QChar));
    ASSERT_EQ(mprotect(static_cast<char*>(memory) + readable, forbidden, PROT_NONE), 0);

    const TextCase cases[] = {
        { "VRKD\r\n", Genre::Dessin },
        { kDxfHeader, Genre::DXF },
        { "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", Genre::Aucun },
        // Its line goes on with the filling.
        { "VRKD", Genre::Aucun },
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::fill(chars, chars + readable / sizeof(QChar), QChar(u'x'));
        const QString start = QString::fromLatin1(c.text);
        std::copy(start.begin(), start.end(), chars);
        const QString text = QString::fromRawData(chars, length);
        EXPECT_EQ(Vorkanda::Genre_Texte_PressePapiers(text), c.genre);
    }
}

class VorkandaClipboard : public VorkandaTest {
protected:
    VorkandaClipboard()
    {
        Module1::Fl_App_Ready = true;
        // The temporary file must never be made in the working folder.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(workFolder.path());
        app.Service.Do_OpenVRKDFile = [this](const vk::FileRef& file) { open(file, QString()); };
        app.Service.Do_Open_DWg_DXF_File
            = [this](const vk::FileRef& file, const QString& extension) { open(file, extension); };
    }
    ~VorkandaClipboard() override
    {
        QDir::setCurrent(previousFolder);
        QGuiApplication::clipboard()->clear();
    }

    // What an opener does: reads the file, and when it succeeds makes a window bound to it.
    void open(const vk::FileRef& file, const QString& extension)
    {
        openedPath = file.NativePath();
        openedExtension = extension;
        QFile f(openedPath);
        if (f.open(QIODevice::ReadOnly))
            openedBytes = f.readAll();
        if (!openSucceeds)
            return;
        madeWindow = drawing();
        madeWindow->MyFile = file;
        Module1::Dernier_Dessin = madeWindow;
    }

    static void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    QTemporaryDir workFolder;
    QString previousFolder;
    bool openSucceeds = true;
    QString openedPath;
    QString openedExtension;
    QByteArray openedBytes;
    vk::Ref<WDessin> madeWindow;
};

TEST_F(VorkandaClipboard, AcceptedDrawingTextBecomesAnUnsavedDrawingWithoutFile)
{
    QFile userFile(workFolder.filePath(QStringLiteral("TempClipBoardFile")));
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.write("the user's own file");
    userFile.close();
    const QString text = QStringLiteral("VRKD\r\nété");
    setClipboardText(text);
    ui->answerMessage(vk::MessageButton::Action);

    app.Event_Activated();

    ASSERT_EQ(ui->requests().size(), 1);
    const vk::MessageDialog& question = ui->requests().front().message;
    EXPECT_EQ(question.Message, Translation::dc_VRKD_clipboard());
    EXPECT_EQ(question.ActionCaption, Translation::dc_yes());
    EXPECT_EQ(question.AlternateCaption, Translation::dc_No());
    EXPECT_EQ(openedBytes, text.toUtf8());
    EXPECT_FALSE(openedPath.startsWith(workFolder.path()));
    EXPECT_FALSE(QFile::exists(openedPath));
    EXPECT_TRUE(userFile.exists());
    ASSERT_TRUE(madeWindow);
    EXPECT_FALSE(madeWindow->MyFile.isValid());
    EXPECT_TRUE(madeWindow->Fl_Fichiermodifie);
    EXPECT_TRUE(clipboardText().isEmpty());
}

TEST_F(VorkandaClipboard, AcceptedDxfTextIsWrittenInWindows1252)
{
    const QString text = QString::fromUtf8(kDxfHeader) + QStringLiteral("999\r\nCafé");
    setClipboardText(text);
    ui->answerMessage(vk::MessageButton::Action);

    app.Event_Activated();

    EXPECT_EQ(ui->requests().front().message.Message, Translation::dc_DXF_clipboard());
    EXPECT_EQ(openedExtension, QStringLiteral(".dxf"));
    EXPECT_EQ(openedBytes, vk::encodeWindows1252(text));
    ASSERT_TRUE(madeWindow);
    EXPECT_TRUE(madeWindow->Fl_Fichiermodifie);
    EXPECT_TRUE(clipboardText().isEmpty());
}

TEST_F(VorkandaClipboard, AFailedOpenLeavesTheEarlierDrawingAndTheClipboardAlone)
{
    const vk::Ref<WDessin> earlier = drawing();
    const vk::FileRef earlierFile(workFolder.filePath(QStringLiteral("plan.vrkd")));
    earlier->MyFile = earlierFile;
    Module1::Dernier_Dessin = earlier;
    openSucceeds = false;
    setClipboardText(QStringLiteral("VRKD\r\nbroken"));
    ui->answerMessage(vk::MessageButton::Action);

    app.Event_Activated();

    EXPECT_FALSE(openedPath.isEmpty());
    EXPECT_EQ(earlier->MyFile, earlierFile);
    EXPECT_FALSE(earlier->Fl_Fichiermodifie);
    EXPECT_EQ(clipboardText(), QStringLiteral("VRKD\r\nbroken"));
}

// A drawing text of 10,000,000 lines after its first (20 MB) declined: nothing opens, and the
// activations after it take nothing from the clipboard and ask nothing, until the text is copied
// again. Before, the question came back at every activation.
TEST_F(VorkandaClipboard, ADeclinedTextIsNotOfferedAgainUntilTheClipboardChanges)
{
    QString text = QStringLiteral("VRKD");
    text.reserve(4 + 10'000'000 * 2);
    for (int i = 0; i < 10'000'000; ++i)
        text += QLatin1StringView(i % 2 == 0 ? "\n1" : "\n2");
    setClipboardText(text);
    ui->answerMessage(vk::MessageButton::Alternate);
    ui->answerMessage(vk::MessageButton::Cancel);
    ui->answerMessage(vk::MessageButton::Alternate);

    app.Event_Activated();
    app.Event_Activated();
    app.Event_Activated();
    EXPECT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().front().message.Message, Translation::dc_VRKD_clipboard());
    EXPECT_TRUE(openedPath.isEmpty());
    EXPECT_EQ(clipboardText().size(), text.size());

    // Copied again: a new offer.
    setClipboardText(text);
    app.Event_Activated();
    app.Event_Activated();
    EXPECT_EQ(ui->requests().size(), 2);
    EXPECT_TRUE(openedPath.isEmpty());
}

TEST_F(VorkandaClipboard, AVectorPictureIsImportedOncePerClipboardChange)
{
    int readings = 0;
    int imports = 0;
    app.Service.Lit_Image_Vectorielle = [&](const QByteArray&) {
        ++readings;
        auto picture = std::make_shared<vk::Picture>(1, 1);
        picture->Objects = std::make_shared<vk::Group2D>();
        return picture;
    };
    app.Service.Copie_Image_Vectorielle = [&](const std::shared_ptr<vk::Picture>&) { ++imports; };
    auto setPicture = [](const QByteArray& svg) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/svg+xml"), svg);
        data->setText(QStringLiteral("VRKD"));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    setPicture("<svg/>");
    ui->answerMessage(vk::MessageButton::Alternate);
    ui->answerMessage(vk::MessageButton::Alternate);
    ui->answerMessage(vk::MessageButton::Alternate);

    app.Event_Activated();
    // The user copies objects inside the program meanwhile; the same picture stays out.
    app.Event_Activated();
    EXPECT_EQ(imports, 1);
    // The same picture copied again in another program counts as new.
    setPicture("<svg/>");
    app.Event_Activated();

    EXPECT_EQ(readings, 2);
    EXPECT_EQ(imports, 2);
    // The drawing text beside the picture is offered once per change too.
    EXPECT_EQ(ui->requests().size(), 2);
}

TEST_F(VorkandaClipboard, ABitmapIsIgnored)
{
    int readings = 0;
    app.Service.Lit_Image_Vectorielle = [&](const QByteArray&) {
        ++readings;
        return std::shared_ptr<vk::Picture>();
    };
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(bitmap);

    app.Event_Activated();

    EXPECT_EQ(readings, 0);
    EXPECT_TRUE(ui->requests().isEmpty());
}

// Another program that holds a text on the system clipboard of a virtual X server, as long as it
// lives: xclip, which sends a text of more than a megabyte in pieces.
class OtherProgramsText {
public:
    explicit OtherProgramsText(const QByteArray& text)
    {
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        owner.start(QStringLiteral("xclip"),
            { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-quiet"),
                QStringLiteral("-i") });
        if (!owner.waitForStarted(int(vktest::timeLeftMs())))
            return;
        owner.write(text);
        owner.closeWriteChannel();
        // Held once the clipboard tells of its text: the end of an earlier owner tells of a change
        // too.
        const auto offered = [] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data != nullptr && data->hasText();
        };
        while (!(!changed.isEmpty() && offered()) && owner.state() == QProcess::Running
            && vktest::timeLeftMs() > 0)
            changed.wait(50);
        holds = !changed.isEmpty() && offered();
        EXPECT_TRUE(holds) << owner.readAllStandardError().toStdString();
    }
    ~OtherProgramsText()
    {
        owner.kill();
        owner.waitForFinished(5000);
    }
    bool holds = false;

private:
    QProcess owner;
};

// What a third program pastes from the clipboard. xclip serves one transfer at a time and drops
// the requests that come meanwhile, so a paste asked while the pieces of a text are still let pass
// is asked again.
QByteArray pastedElsewhere()
{
    vktest::ChildRun paste;
    for (int attempt = 0; attempt < 20 && !paste.passed() && vktest::timeLeftMs() > 0; ++attempt) {
        paste = vktest::runTool(QStringLiteral("timeout"),
            { QStringLiteral("5"), QStringLiteral("xclip"), QStringLiteral("-selection"),
                QStringLiteral("clipboard"), QStringLiteral("-o") });
    }
    EXPECT_TRUE(paste.passed()) << paste.verdict();
    return paste.output.toUtf8();
}

QByteArray lines(const char* first, int count)
{
    QByteArray text(first);
    text.reserve(text.size() + 2 * count);
    for (int i = 0; i < count; ++i)
        text += "1\n";
    return text;
}

// The process's resident memory ("VmRSS") or its peak ("VmHWM"), in kilobytes.
qint64 memoryKb(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(QByteArray(name).append(':')))
                return line.mid(name.size() + 1).trimmed().split(' ').front().toLongLong();
        }
    }
    return -1;
}

// Sets the peak of the process's resident memory back to what it holds, which it gives.
qint64 resetMemoryPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    return memoryKb("VmRSS");
}

// True in the child on a virtual X server, where xclip is to be found.
bool onDisplayWithXclip(bool& here)
{
    vktest::onVirtualDisplay(here);
    if (here && QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
        ADD_FAILURE() << "xclip is not installed (tools/install-deps.sh test installs it)";
        return false;
    }
    return here;
}

// Another program's text is read from its start, and whole only when the start asks for it,
// with no character cut at the start's end; a text sent in pieces is let pass to its end, so that
// its owner serves the next program whole.
TEST(ClipboardText, ReadsAnotherProgramsTextWholeOnlyWhenItsStartAsks)
{
    bool here = false;
    if (!onDisplayWithXclip(here))
        return;
    const qsizetype start = 256 * 1024;
    QByteArray accented("ab");
    for (int i = 0; i < 200'000; ++i)
        accented += "x\xc3\xa9";
    struct Case {
        const char* what;
        QByteArray text;
        bool wanted;
    };
    const Case cases[] = {
        { "short", QByteArray("VRKD\r\n\xc3\xa9t\xc3\xa9"), false },
        { "one piece", lines("0\n", 300'000), false },
        { "one piece, wanted", lines("VRKD\n", 300'000), true },
        { "in pieces", lines("0\n", 2'500'000), false },
        { "in pieces, wanted", lines("VRKD\n", 2'500'000), true },
        // Three bytes a pair of characters after two: the start ends within an "é".
        { "in pieces, cut in a character", accented, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OtherProgramsText owner(c.text);
        ASSERT_TRUE(owner.holds);
        QString asked;
        const vk::ClipboardText read = vk::ReadClipboardText(start, [&](const QString& text) {
            asked = text;
            return c.wanted;
        });
        ASSERT_EQ(read.outcome, vk::ClipboardText::Outcome::Read);
        const QString whole = QString::fromUtf8(c.text);
        if (c.wanted || c.text.size() <= start) {
            EXPECT_TRUE(read.whole);
            EXPECT_EQ(read.text, whole);
        } else {
            EXPECT_FALSE(read.whole);
            EXPECT_EQ(read.text, asked);
            EXPECT_TRUE(whole.startsWith(read.text));
            EXPECT_GE(read.text.toUtf8().size(), start - 3);
            EXPECT_LE(read.text.toUtf8().size(), start);
        }
        EXPECT_EQ(pastedElsewhere().size(), c.text.size());
    }
}

// Another program's long text that is no drawing's is not taken whole (10,000,000 short lines,
// 20 MB, of which the start alone comes into this process's memory); a drawing's text is,
// once accepted, and opens with all its lines.
TEST_F(VorkandaClipboard, AnotherProgramsTextIsTakenWholeOnlyWhenItIsADrawing)
{
    bool here = false;
    if (!onDisplayWithXclip(here))
        return;
    {
        const OtherProgramsText owner(lines("", 10'000'000));
        ASSERT_TRUE(owner.holds);
        const qint64 before = resetMemoryPeak();
        ASSERT_GT(before, 0) << "the peak of the memory cannot be set back here";
        app.Event_Activated();
        // The whole text takes 60 MB: its bytes and its characters.
        EXPECT_LT(memoryKb("VmHWM") - before, 10'000) << "kilobytes";
        EXPECT_TRUE(ui->requests().isEmpty());
    }
    const QByteArray drawingText = lines("VRKD\n", 1'000'000);
    const OtherProgramsText owner(drawingText);
    ASSERT_TRUE(owner.holds);
    ui->answerMessage(vk::MessageButton::Action);
    app.Event_Activated();
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().front().message.Message, Translation::dc_VRKD_clipboard());
    EXPECT_EQ(openedBytes, drawingText);
}

} // namespace
