// File > PDF > Extract from a pdf in the running program: the file chosen, a new drawing of its
// objects, and the summary, which counts the texts that could not be read; a file that is no PDF
// leaves no drawing behind, nor does one chosen to annotate.

#include "drawing/WindowEvents_TestSupport.h"

#include "pdf/PdfTestFiles.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "dialogs/document/DialogRead.h"
#include "platform/EventWait.h"
#include "platform/base/ErrorGuard.h"
#include "platform/pdf/PdfPages.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class FileExtractPDF : public WindowEvents {
protected:
    FileExtractPDF() { Bind_App_MenuHandlers(); }
    ~FileExtractPDF() override
    {
        if (Module1::Dernier_Dessin && Module1::Dernier_Dessin != window)
            Module1::Abandonne_Fenetre_Dessin(Module1::Dernier_Dessin, window);
    }
    void extract(const QString& path, const QString& command = QStringLiteral("FileExtractDF"))
    {
        ui->answerFile(path);
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        QAction* item = bar.Item(command);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    // The last message: the file at that path cannot be read, for the reason given (when one is).
    void expectToldCannotRead(const QString& path, const QString& reason) const
    {
        ASSERT_FALSE(ui->requests().isEmpty());
        const vk::MessageDialog& told = ui->requests().last().message;
        EXPECT_EQ(told.Message, QStringLiteral("\u201C%1\u201D cannot be read.").arg(QFileInfo(path).fileName()));
        EXPECT_TRUE(told.Explanation.startsWith(reason)) << told.Explanation.toStdString();
    }
    // A file of the folder that starts as a PDF and is none; its path.
    QString noPdf(const QString& name) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 nothing else");
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(FileExtractPDF, APdfOpensAsANewPlanOfItsObjectsWithItsSize)
{
    vktest::PdfFile pdf;
    pdf.page("0 0 m 100 0 l S\n10 10 50 50 re S\n200 200 m 210 200 l 210 210 l 200 210 l 200 220 l S\n"
             "300 300 m 310 300 l 320 320 m 330 320 l S");
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    ASSERT_TRUE(pdf.save(path));
    extract(path);

    ASSERT_TRUE(Module1::Dernier_Dessin);
    WDessin& made = *Module1::Dernier_Dessin;
    ASSERT_NE(&made, &w());
    ASSERT_EQ(made.Dim_Liste, 4);
    Objet_Dessin& line = *made.Liste_Objet(1);
    EXPECT_EQ(line.Return_type(), 1);
    EXPECT_EQ(std::make_tuple(line.LPointsX(0), line.LPointsY(0), line.LPointsX(1), line.LPointsY(1)),
        std::make_tuple(5.0, 325.0, 105.0, 325.0));
    Objet_Dessin& rect = *made.Liste_Objet(2);
    EXPECT_EQ(std::make_tuple(rect.Min_x, rect.Min_y, rect.Max_x, rect.Max_y),
        std::make_tuple(15.0, 265.0, 65.0, 315.0));
    EXPECT_TRUE(made.Fl_Plan);
    EXPECT_FALSE(made.Fl_Fichiermodifie);

    ASSERT_FALSE(ui->requests().isEmpty());
    const QString said = ui->requests().last().message.Message;
    EXPECT_TRUE(said.startsWith(QStringLiteral("4 objects, equivalent to 12 lines, imported in ")))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("s."))) << said.toStdString();
    EXPECT_FALSE(DialogRead::Existe() && DialogRead::Instance().isVisible());
}

// Texts of composite fonts: one read through its embedded program, one whose font has no program
// (left out), one with a glyph its program does not name (made without it); the summary says so.
TEST_F(FileExtractPDF, TheSummarySaysHowManyTextsCouldNotBeRead)
{
    const QByteArray program = vktest::PdfFile::trueTypeProgram();
    ASSERT_FALSE(program.isEmpty());
    vktest::PdfFile pdf;
    const int embedded
        = pdf.addCidFont("/FontFile2 " + QByteArray::number(pdf.addStream("<< >>", program)) + " 0 R");
    const int bare = pdf.addCidFont(QByteArray());
    const QByteArray ab = vktest::PdfFile::glyphString(program, QStringLiteral("AB"));
    pdf.page("0 0 m 100 0 l S BT /E 10 Tf 50 100 Td " + ab + " Tj 0 20 Td " + ab.left(ab.size() - 1)
            + "FFF0> Tj /B 10 Tf 0 20 Td " + ab + " Tj ET",
        "/Font << /E " + QByteArray::number(embedded) + " 0 R /B " + QByteArray::number(bare) + " 0 R >>");
    const QString path = folder.filePath(QStringLiteral("texts.pdf"));
    ASSERT_TRUE(pdf.save(path));
    extract(path);

    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_EQ(Module1::Dernier_Dessin->Dim_Liste, 3);
    ASSERT_FALSE(ui->requests().isEmpty());
    const QString said = ui->requests().last().message.Message;
    EXPECT_TRUE(said.startsWith(QStringLiteral("3 objects, equivalent to 1 lines, imported in ")))
        << said.toStdString();
    EXPECT_TRUE(
        said.endsWith(QStringLiteral("s. 1 texts could not be read and were left out. 1 texts were imported "
                                     "without characters that could not be read.")))
        << said.toStdString();
}

TEST_F(FileExtractPDF, AFileThatIsNoPdfIsSaidAndLeavesNoDrawing)
{
    const QString path = noPdf(QStringLiteral("fake.pdf"));
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    extract(path);

    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
    EXPECT_EQ(Module1::Dessin_Courant.get(), &w());
    ASSERT_EQ(ui->requests().size(), 2); // the file, then the one message
    EXPECT_EQ(ui->requests().last().message.Message.toStdString(),
        "The file \"fake.pdf\" cannot be read as a PDF.");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// File > "Annotate a pdf..." with a file that cannot be read: told once in words naming it, and
// the new window goes again, the drawing in front staying in front.
TEST_F(FileExtractPDF, AFileThatCannotBeReadToAnnotateLeavesNoWindow)
{
    for (const QString& path :
        { noPdf(QStringLiteral("bad.pdf")), folder.filePath(QStringLiteral("none.pdf")) }) {
        SCOPED_TRACE(path.toStdString());
        reported.clear();
        const int64_t windows = Module1::Nb_Fenetres_Dessin;
        extract(path, QStringLiteral("FileAnnotadePDF"));
        EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
        EXPECT_EQ(Module1::Dessin_Courant.get(), &w());
        EXPECT_FALSE(Module1::Dernier_Dessin);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
        expectToldCannotRead(path, QString());
        EXPECT_FALSE(DialogRead::Existe());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* drawing = qobject_cast<WDessin*>(top)) {
                EXPECT_TRUE(drawing == &w() || !drawing->isVisible());
            }
    }
}

// Files on which QtPdf never finishes loading (tests/data/pdf): File > Annotate stops reading
// them at the time limit or on Escape, told once in words with the reason and no window left, and the program
// answers meanwhile; File > Extract, which does not draw pages, reads them. A PDF annotated
// afterwards is drawn: nothing of QtPdf stays stuck in the program.
TEST_F(FileExtractPDF, APdfWhosePagesQtPdfNeverFinishesIsStoppedAndSaid)
{
    const int limit = vk::PdfPages::PicturesCheck.timeLimitMs;
    const auto restore = qScopeGuard([limit] { vk::PdfPages::PicturesCheck.timeLimitMs = limit; });
    QStringList said;
    vk::setErrorReporter(
        [&](const std::exception* e, const QString& tag) { said << tag + QStringLiteral(": ") + e->what(); });
    const struct {
        const char* file;
        int limitMs;
        bool escape;
        const char* why;
    } cases[] = {
        { "qtpdf_never_finishes_1.pdf", 500, false, "QtPdf did not finish reading them within 0.5 seconds." },
        { "qtpdf_never_finishes_2.pdf", 600'000, true, "Reading them was stopped." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QStringLiteral(VK_TEST_DATA_DIR "/pdf/") + QLatin1String(c.file);
        vktest::runEventLoopFor(5); // the previous operation ends
        said.clear();
        vk::PdfPages::PicturesCheck.timeLimitMs = c.limitMs;
        const int64_t windows = Module1::Nb_Fenetres_Dessin;
        // Ticks while the command waits; Escape as long as it does, when the case asks for it.
        int ticks = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            if (c.escape)
                QCoreApplication::postEvent(&w(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        });
        tick.start();
        extract(path, QStringLiteral("FileAnnotadePDF"));
        tick.stop();
        EXPECT_GT(ticks, 0) << "the program answered while QtPdf read";
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        expectToldCannotRead(path, QStringLiteral("The pages of this PDF cannot be drawn. ") + QLatin1String(c.why));
        EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
        EXPECT_EQ(Module1::Dessin_Courant.get(), &w());

        vktest::runEventLoopFor(5);
        vk::PdfPages::PicturesCheck.timeLimitMs = 500;
        extract(path);
        ASSERT_TRUE(Module1::Dernier_Dessin);
        EXPECT_NE(Module1::Dernier_Dessin.get(), &w());
        EXPECT_TRUE(ui->requests().last().message.Message.contains(QLatin1String("imported in")))
            << ui->requests().last().message.Message.toStdString();
        Module1::Abandonne_Fenetre_Dessin(Module1::Dernier_Dessin, window);
        Module1::Dernier_Dessin = nullptr;
    }

    said.clear();
    vk::PdfPages::PicturesCheck.timeLimitMs = limit;
    vktest::PdfFile pdf;
    pdf.page("0 0 m 100 0 l S");
    const QString good = folder.filePath(QStringLiteral("good.pdf"));
    ASSERT_TRUE(pdf.save(good));
    extract(good, QStringLiteral("FileAnnotadePDF"));
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Module1::Dernier_Dessin);
    EXPECT_EQ(Module1::Dernier_Dessin->Liste_PDFPages.Count(), 1);
}

// A page whose drawing takes QtPdf more memory than VRKDPdfPages may take (a small file of
// 400,000 segments, compressed, against a limit of 100 MB set for the test): File > Annotate
// says so in words, as no fault of the program, and leaves no window.
TEST_F(FileExtractPDF, APdfWhosePagesTakeQtPdfTooMuchMemoryIsStoppedAndSaid)
{
    const long long limit = vk::PdfPages::PicturesCheck.memoryLimitBytes;
    const auto restore = qScopeGuard([limit] { vk::PdfPages::PicturesCheck.memoryLimitBytes = limit; });
    EXPECT_EQ(limit, 2LL << 30);
    QStringList said;
    vk::setErrorReporter(
        [&](const std::exception* e, const QString& tag) { said << tag + QStringLiteral(": ") + e->what(); });
    QByteArray content;
    for (int i = 0; i < 400000; ++i)
        content += QByteArray::number(i % 500) + " 0 m 0 10 l S\n";
    vktest::PdfFile pdf;
    pdf.page(qCompress(content, 9).mid(4), QByteArray(), "0 0 595 842", QByteArray(), "<< /Filter /FlateDecode >>");
    const QString path = folder.filePath(QStringLiteral("dense.pdf"));
    ASSERT_TRUE(pdf.save(path));
    vk::PdfPages::PicturesCheck.memoryLimitBytes = 100LL << 20;
    const int64_t windows = Module1::Nb_Fenetres_Dessin;
    extract(path, QStringLiteral("FileAnnotadePDF"));
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    expectToldCannotRead(path,
        QStringLiteral("The pages of this PDF cannot be drawn. QtPdf took more than 100 MB of memory reading them."));
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, windows);
    EXPECT_EQ(Module1::Dessin_Courant.get(), &w());
}

} // namespace
