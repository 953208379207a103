#include "app/Vorkanda_TestFixture.h"

#include "common/translation/Translation.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/VectorShapes.h"
#include "platform/text/Encodings.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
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

} // namespace
