// Annotation mode: a PDF file opened as page pictures stacked under a drawing, rendered again
// at each zoom, and carried inside the saved drawing.

#include "TestSupport.h"
#include "fileio/FileTestSupport.h"
#include "pdf/PdfTestFiles.h"
#include "pdf/annotation/HandMadePdf.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Picture.h"
#include "platform/pdf/PdfPages.h"
#include "platform/text/Base64.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class PdfAnnotation : public FileTest {
protected:
    vk::Ref<WDessin> annote(
        const std::vector<vktest::HandPage>& pages, const QString& name = QStringLiteral("in.pdf"))
    {
        ecrit(name, vktest::handMadePdf(pages));
        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(path(name)));
        return w;
    }

    static QRectF box(const Objet_Picture& page)
    {
        return QRectF(
            QPointF(page.LPointsX(0), page.LPointsY(0)), QPointF(page.LPointsX(1), page.LPointsY(1)));
    }

    // Draws the page as the window shows it at that zoom.
    static void dessine(Objet_Picture& page, double zoom)
    {
        QImage surface(64, 64, QImage::Format_ARGB32_Premultiplied);
        vk::Graphics g(&surface);
        page.Dessine(g, 0, 0, zoom, false);
        g.Close();
    }
};

// Pages stack from (10, 10), 10 units apart, at zoom 1 one pixel a PDF unit; the drawing grows
// round them; every page is marked and numbered, and the first alone carries the file.
TEST_F(PdfAnnotation, PagesStackUnderTheDrawingAndTheFirstCarriesTheFile)
{
    const QByteArray original
        = vktest::handMadePdf({ { 595, 842 }, { 842, 595 }, { 595, 842, 90 }, { 595, 841.89, 180 } });
    ecrit("in.pdf", original);
    auto w = nouveau(false);
    w->Largeur_Dessin_initiale = 1000;
    w->ImportPDFtoAnnotate(vk::FileRef(path("in.pdf")));

    EXPECT_TRUE(w->fl_AnnotatePDF);
    EXPECT_FALSE(w->Fl_Plan);
    EXPECT_FALSE(w->Cahier_Fl_NPage);
    EXPECT_EQ(w->Dim_Liste, 0);
    ASSERT_EQ(w->Liste_PDFPages.Count(), 4);
    const QRectF expected[] = { QRectF(10, 10, 595, 842), QRectF(10, 862, 842, 595),
        QRectF(10, 1467, 842, 595), QRectF(10, 2072, 595, 841) };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Objet_Picture& page = *w->Liste_PDFPages(i);
        EXPECT_EQ(box(page), expected[i]);
        // Its picture is made when the page is first drawn.
        EXPECT_FALSE(page.MPict);
        dessine(page, w->Coef_Zoom);
        ASSERT_TRUE(page.MPict);
        EXPECT_EQ(page.MPict->Width(), static_cast<int64_t>(expected[i].width()));
        EXPECT_EQ(page.MPict->Height(), static_cast<int64_t>(expected[i].height()));
        EXPECT_EQ(page.Texte, Marque_Page_PDF);
        EXPECT_EQ(page.numPDFPage, i + 1);
        EXPECT_EQ(page.pdf_data.isEmpty(), i > 0);
        EXPECT_EQ(page.Fenetre_Page(), w.get());
    }
    EXPECT_EQ(vk::DecodeBase64(w->Liste_PDFPages(0)->pdf_data), original);
    for (const QString& line : w->Liste_PDFPages(0)->pdf_data.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 76);
    EXPECT_EQ(w->Largeur_Dessin_initiale, 1000 + 20);
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 2072 + 841 + 10);

    // A narrower drawing takes the widest page.
    auto two = annote({ { 595, 842 }, { 842, 595 } }, QStringLiteral("two.pdf"));
    EXPECT_EQ(two->Hauteur_Dessin_initiale, 10 + 842 + 10 + 595 + 10);
    EXPECT_EQ(two->Largeur_Dessin_initiale, std::max<int64_t>(595, 842) + 20);
}

// The page is drawn on white paper, its square where the PDF puts it, turned as the PDF shows
// it; at zoom 2 the picture has twice the pixels each way.
TEST_F(PdfAnnotation, PagesAreRenderedOnWhiteAtTheWindowsZoom)
{
    vktest::HandPage upright;
    upright.squareX = 100;
    upright.squareY = 100;
    vktest::HandPage turned = upright;
    turned.rotate = 90;
    auto w = annote({ upright, turned });
    const QImage first = w->renderPDFPage(1)->image();
    // Bottom-up (125, 125) is top-down (125, 842 - 125).
    EXPECT_LT(qGray(first.pixel(125, 717)), 60);
    EXPECT_EQ(first.pixel(300, 400), QColor(Qt::white).rgb());
    // Turned clockwise by 90: the page's bottom-left corner comes to the top left.
    const QImage second = w->renderPDFPage(2)->image();
    ASSERT_EQ(second.width(), 842);
    EXPECT_LT(qGray(second.pixel(125, 125)), 60);

    w->Coef_Zoom = 2;
    const std::shared_ptr<vk::Picture> big = w->renderPDFPage(1);
    EXPECT_EQ(big->Width(), 1190);
    EXPECT_EQ(big->Height(), 1684);
    EXPECT_LT(qGray(big->image().pixel(250, 1434)), 60);
    EXPECT_THROW(w->renderPDFPage(3), vk::OutOfBoundsException);
}

// A file that is no PDF (empty, a PDF's first line alone, damaged) or none at all is an error that
// leaves the window without pages; File > PDF > Annotate tells an empty file in the very words it
// tells a file of a PDF's first line alone, and leaves no window behind.
TEST_F(PdfAnnotation, EmptyDamagedAndMissingFiles)
{
    ecrit("empty.pdf", QByteArray());
    ecrit("head.pdf", QByteArray("%PDF-1.4\n"));
    ecrit("bad.pdf", QByteArray("%PDF-1.4 this is not a PDF"));
    for (const char* name : { "empty.pdf", "head.pdf", "bad.pdf", "none.pdf" }) {
        SCOPED_TRACE(name);
        auto other = nouveau(false);
        EXPECT_THROW(
            other->ImportPDFtoAnnotate(vk::FileRef(path(QString::fromLatin1(name)))), vk::IOException);
        EXPECT_EQ(other->Liste_PDFPages.Count(), 0);
    }

    Bind_App_MenuHandlers();
    QStringList told;
    for (const char* name : { "head.pdf", "empty.pdf" }) {
        SCOPED_TRACE(name);
        const qsizetype windows = app.Service.Fenetres_Dessin().size();
        ui->answerFile(path(QString::fromLatin1(name)));
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileAnnotadePDF"))->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
        const vk::MessageDialog& message = ui->requests().last().message;
        EXPECT_EQ(
            message.Message, QStringLiteral("\u201C%1\u201D cannot be read.").arg(QString::fromLatin1(name)));
        EXPECT_TRUE(message.Explanation.startsWith(QStringLiteral("This file cannot be read as a PDF: ")))
            << message.Explanation.toStdString();
        told << QString(message.Explanation).replace(QString::fromLatin1(name), QStringLiteral("NAME"));
        EXPECT_EQ(app.Service.Fenetres_Dessin().size(), windows);
    }
    EXPECT_EQ(told[1], told[0]);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// A page that would decode to more than the content reader's bound is never handed to the page
// drawing: its content inflating past the bound, in one stream or in several that pass it only
// together; an image declaring more pixels than the bound holds at four bytes each (a few more
// than it holds, or fewer pixels than the bound has bytes); a form inflating past it. Each such
// page is said once, by its number, and shown as white paper of its size, at every zoom; the other
// pages are drawn, an image that fills the bound exactly among them. The check stops inflating at
// the bound, so it costs the bound's worth of inflation and no more memory than a page.
TEST_F(PdfAnnotation, APageTooLargeToDrawIsShownBlankWithOneMessage)
{
    Bind_App_MenuHandlers();
    const qint64 past = vk::PdfPages::MaxContentBytes + 1;
    vktest::PdfFile pdf;
    pdf.page(vktest::PdfFile::flateZeros(past), QByteArray(), "0 0 595 842", QByteArray(),
        "<< /Filter /FlateDecode >>");
    const QByteArray half = vktest::PdfFile::flateZeros(vk::PdfPages::MaxContentBytes / 2 + 1);
    pdf.pageOfStreams({ half, half }, "<< /Filter /FlateDecode >>");
    // A grey image of one bit a pixel, black throughout, its data of a width's bytes a row.
    const auto image = [&pdf](qint64 width, qint64 height, const QByteArray& data) {
        const int number = pdf.addStream("<< /Type /XObject /Subtype /Image /Width "
                + QByteArray::number(width) + " /Height " + QByteArray::number(height)
                + " /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /FlateDecode >>",
            data.isEmpty() ? vktest::PdfFile::flateZeros((width + 7) / 8 * height) : data);
        pdf.page(
            "q 100 0 0 100 100 100 cm /I Do Q", "/XObject << /I " + QByteArray::number(number) + " 0 R >>");
    };
    const QByteArray few = vktest::PdfFile::flateZeros(1);
    image(60000, 60000, few);
    image(10000, 10000, few);
    image(8193, 8192, few);
    const int form
        = pdf.addStream("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Filter /FlateDecode >>",
            vktest::PdfFile::flateZeros(past));
    pdf.page("/X Do", "/XObject << /X " + QByteArray::number(form) + " 0 R >>");
    const int tooLarge = 6;
    pdf.page("0 g 100 100 50 50 re f");
    image(8192, 8192, QByteArray()); // 8192 x 8192 x 4 bytes: the bound itself
    ecrit("large.pdf", pdf.bytes());

    ui->answerFile(path(QStringLiteral("large.pdf")));
    app.Menus->Bar->Refresh();
    app.Menus->Bar->Item(QStringLiteral("FileAnnotadePDF"))->trigger();
    vk::Ref<WDessin> w = Module1::Dernier_Dessin;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Liste_PDFPages.Count(), tooLarge + 2);
    QStringList said;
    for (const auto& request : ui->requests()) {
        if (request.kind == vk::ScriptedUi::Kind::Message)
            said << request.message.Explanation;
    }
    ASSERT_EQ(said.size(), tooLarge) << said.join(u'\n').toStdString();
    for (int page = 1; page <= tooLarge; ++page) {
        EXPECT_TRUE(said[page - 1].contains(QStringLiteral("page %1 is too large to be drawn").arg(page)))
            << said[page - 1].toStdString();
    }
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();

    const auto blank = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                if (qGray(picture.pixel(x, y)) < 250)
                    return false;
        return true;
    };
    for (const double zoom : { 1.0, 2.0 }) {
        SCOPED_TRACE(zoom);
        w->Coef_Zoom = zoom;
        for (int page = 1; page <= tooLarge; ++page) {
            const QImage picture = w->renderPDFPage(page)->image();
            EXPECT_EQ(picture.size(), QSize(595, 842) * zoom);
            EXPECT_TRUE(blank(picture)) << page;
        }
        for (int page = tooLarge + 1; page <= tooLarge + 2; ++page) {
            const QImage drawn = w->renderPDFPage(page)->image();
            EXPECT_LT(
                qGray(drawn.pixel(static_cast<int>(125 * zoom), static_cast<int>((842 - 125) * zoom))), 60)
                << page;
        }
    }
    EXPECT_EQ(ui->requests().size(), 1 + tooLarge); // the file dialog and a box a page
    w->Fl_Fichiermodifie = false;
    w->close();
}

// A page box far larger than any sheet (a file's MediaBox may say anything) keeps its place and
// size in the drawing, but its picture is made within the pixels a page picture may take, here
// and at any zoom; its square still shows where the page puts it. Before, the picture took one
// pixel a unit: 12,000 units square was 576 MB a copy, and a box past the largest picture came in
// as a page of no size.
TEST_F(PdfAnnotation, AHugePageBoxIsDrawnWithinThePixelsAPageMayTake)
{
    vktest::HandPage huge;
    huge.width = 12000;
    huge.height = 12000;
    huge.squareX = 0;
    huge.squareY = 0;
    huge.squareSide = 6000;
    vktest::HandPage beyond;
    beyond.width = 900'000;
    beyond.height = 600'000;
    auto w = annote({ huge, beyond });
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2);
    EXPECT_EQ(box(*w->Liste_PDFPages(0)), QRectF(10, 10, 12000, 12000));
    EXPECT_EQ(box(*w->Liste_PDFPages(1)), QRectF(10, 12020, 900'000, 600'000));
    EXPECT_EQ(w->Hauteur_Dessin_initiale, 12020 + 600'000 + 10);
    for (const double zoom : { 1.0, 0.5, 40.0 }) {
        SCOPED_TRACE(zoom);
        w->Coef_Zoom = zoom;
        for (int page = 1; page <= 2; ++page) {
            const QImage picture = w->renderPDFPage(page)->image();
            EXPECT_LE(double(picture.width()) * picture.height(), Pixels_Max_Page) << page;
            EXPECT_GT(picture.width(), 1) << page;
        }
        // The square fills the page's lower-left quarter: dark there, white in the upper right.
        const QImage first = w->renderPDFPage(1)->image();
        EXPECT_LT(qGray(first.pixel(first.width() / 4, first.height() * 3 / 4)), 60);
        EXPECT_EQ(qGray(first.pixel(first.width() * 3 / 4, first.height() / 4)), 255);
    }
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// File > PDF > Annotate and Extract given a named pipe, a link to a device or a folder refuse it
// in words at once, never waiting on the pipe or reading the device, and leave no window behind.
// (Nothing ever writes into that pipe; should an opening wait after all, a writer comes after a
// while and ends each wait, so that the test fails rather than hangs.)
TEST_F(PdfAnnotation, APipeOrADeviceIsRefusedInWordsWithoutWaiting)
{
    const QString pipe = path(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.pdf"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pages.pdf")));
    std::atomic<bool> done { false };
    std::atomic<bool> waited { false };
    std::thread writer([&] {
        for (int i = 0; !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (i < 200)
                continue;
            const int descriptor = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
                waited = true;
                ::close(descriptor);
            }
        }
    });
    Bind_App_MenuHandlers();
    const struct {
        const char* item;
        const char* title; // %1 the file's name
    } commands[] = {
        { "FileAnnotadePDF", "\u201C%1\u201D cannot be read." },
        { "FileExtractDF", "The file \"%1\" cannot be read as a PDF." },
    };
    for (const auto& command : commands) {
        for (const char* name : { "pipe.pdf", "zero.pdf", "pages.pdf" }) {
            SCOPED_TRACE(std::string(command.item) + ' ' + name);
            const qsizetype windows = app.Service.Fenetres_Dessin().size();
            const qsizetype asked = ui->requests().size();
            ui->answerFile(path(QString::fromLatin1(name)));
            app.Menus->Bar->Refresh();
            app.Menus->Bar->Item(QString::fromLatin1(command.item))->trigger();
            QCoreApplication::processEvents();
            ASSERT_GT(ui->requests().size(), asked);
            const vk::MessageDialog& told = ui->requests().last().message;
            EXPECT_EQ(told.Message, QString::fromUtf8(command.title).arg(QString::fromLatin1(name)));
            EXPECT_TRUE(told.Explanation.startsWith(
                QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device: it cannot be opened.")
                    .arg(QString::fromLatin1(name))))
                << told.Explanation.toStdString();
            EXPECT_EQ(app.Service.Fenetres_Dessin().size(), windows);
            EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        }
    }
    done = true;
    writer.join();
    EXPECT_FALSE(waited);
}

// File > PDF > Annotate shows page 1 at once: the window, shown before its pages came in, is
// drawn again with them, without a zoom or a scroll from the user.
TEST_F(PdfAnnotation, TheMenuShowsTheFirstPageAtOnce)
{
    vktest::HandPage first;
    first.squareX = 20;
    first.squareY = 842 - 220;
    first.squareSide = 200;
    Bind_App_MenuHandlers();
    ecrit("shown.pdf", vktest::handMadePdf({ first, vktest::HandPage {} }));
    ui->answerFile(path(QStringLiteral("shown.pdf")));
    app.Menus->Bar->Refresh();
    app.Menus->Bar->Item(QStringLiteral("FileAnnotadePDF"))->trigger();
    QCoreApplication::processEvents();
    vk::Ref<WDessin> w = Module1::Dernier_Dessin;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2);
    ASSERT_TRUE(w->Canvas1->isVisible());
    const QImage shown = w->Canvas1->grab().toImage();
    // A point of the page's square and one of its white paper, where the canvas shows them.
    const auto at = [&](double x, double y) {
        return shown.pixel(static_cast<int>((x + w->deltax) * w->Coef_Zoom * shown.devicePixelRatio()),
            static_cast<int>((y + w->deltay) * w->Coef_Zoom * shown.devicePixelRatio()));
    };
    EXPECT_LT(qGray(at(10 + 120, 10 + 120)), 60) << "the square of page 1";
    EXPECT_GT(qGray(at(10 + 300, 10 + 120)), 250) << "the paper of page 1";
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    w->Fl_Fichiermodifie = false;
    w->close();
}

// A document of 2,000 pages takes the memory of the pages shown, not of all of them: none has a
// picture as it comes in, and a walk down every page at the window's zoom, as a scroll shows
// them, keeps the pictures within the bound of the renderings kept, the page shown last among
// them and those shown longest ago given back (page 1 renders again when shown again). Before, each
// page kept a picture of 1.94 MB from the start, 3.8 GB in all. The annotated export still has
// every page.
TEST_F(PdfAnnotation, TwoThousandPagesKeepThePicturesOfThePagesShownAndExportWhole)
{
    Bind_App_MenuHandlers();
    auto w = nouveau(false);
    w->ImportPDFtoAnnotate(vk::FileRef(vktest::dataPath(QStringLiteral("pdf/pages_2000.pdf"))));
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2000);
    const auto kept = [&w] {
        int64_t bytes = 0;
        for (const auto& page : w->Liste_PDFPages) {
            if (page->MPict)
                bytes += page->MPict->Width() * page->MPict->Height() * 4;
        }
        return bytes;
    };
    const int64_t onePage = 612 * 792 * 4;
    EXPECT_LE(kept(), kPageRenderingBytes + onePage);
    int64_t most = 0;
    for (const auto& page : w->Liste_PDFPages) {
        dessine(*page, w->Coef_Zoom);
        ASSERT_TRUE(page->MPict) << page->numPDFPage;
        most = std::max(most, kept());
    }
    EXPECT_LE(most, kPageRenderingBytes + onePage);
    EXPECT_GT(most, kPageRenderingBytes - onePage) << "the walk fills the renderings kept";
    EXPECT_TRUE(w->Liste_PDFPages(1999)->MPict);
    EXPECT_FALSE(w->Liste_PDFPages(0)->MPict);
    dessine(*w->Liste_PDFPages(0), w->Coef_Zoom);
    EXPECT_TRUE(w->Liste_PDFPages(0)->MPict);

    ui->answerFile(path(QStringLiteral("out.pdf")));
    EXPECT_TRUE(w->_FileExportPDF_Action());
    const vktest::ChildRun pages = vktest::runChild(
        QStringLiteral("qpdf"), { QStringLiteral("--show-npages"), path(QStringLiteral("out.pdf")) });
    ASSERT_TRUE(pages.passed()) << pages.verdict() << pages.output.toStdString();
    EXPECT_EQ(pages.output.trimmed(), QStringLiteral("2000"));
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// The page the user looks at, drawn again at the same zoom between the pages a scroll shows, is
// the one shown last, and keeps its picture whatever the walk passes through the bound; so does a
// page placed in a drawing that annotates nothing, which could not draw it again there.
TEST_F(PdfAnnotation, APageShownAgainAndAPageOfAnotherDrawingKeepTheirPictures)
{
    Bind_App_MenuHandlers();
    const vk::Ref<WDessin> small = annote({ vktest::HandPage {} });
    Objet_Picture& placed = *small->Liste_PDFPages(0);
    dessine(placed, small->Coef_Zoom);
    ASSERT_TRUE(placed.MPict);
    const vk::Ref<WDessin> ordinary = nouveau(false);
    placed.Attache_Fenetre(ordinary.get());

    auto w = nouveau(false);
    w->ImportPDFtoAnnotate(vk::FileRef(vktest::dataPath(QStringLiteral("pdf/pages_2000.pdf"))));
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2000);
    Objet_Picture& looked = *w->Liste_PDFPages(0);
    dessine(looked, w->Coef_Zoom);
    ASSERT_TRUE(looked.MPict);
    const std::shared_ptr<vk::Picture> shown = looked.MPict;
    for (const auto& page : w->Liste_PDFPages) {
        dessine(*page, w->Coef_Zoom);
        ASSERT_EQ(looked.MPict, shown) << "given back at page " << page->numPDFPage;
        dessine(looked, w->Coef_Zoom);
    }
    EXPECT_FALSE(w->Liste_PDFPages(1)->MPict) << "the walk passed the bound";
    EXPECT_TRUE(placed.MPict) << "the page of the drawing that annotates nothing";
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
}

// Saved, the drawing names itself an annotated PDF and holds the file; reopened after the PDF
// itself is gone, it shows the same pages from the copy it carries.
TEST_F(PdfAnnotation, TheSavedDrawingBringsItsPdfAlong)
{
    auto w = annote({ { 595, 842 }, { 842, 595 } });
    segment(*w, 20, 30, 200, 30);
    sauveSous(*w, "annotated");
    ASSERT_TRUE(QFile::remove(path("in.pdf")));

    const QStringList l = lignes("annotated.vrkd");
    EXPECT_EQ(l.value(1), QStringLiteral("5.40-AnnotatePDF"));
    const qsizetype start = l.indexOf(QStringLiteral("String_Pdf"));
    ASSERT_GE(start, 0);
    EXPECT_GT(l.indexOf(QStringLiteral("The_End"), start), start + 1);

    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path("annotated.vrkd")));
    vk::Ref<WDessin> back = Module1::Dernier_Dessin;
    ASSERT_TRUE(back) << messages.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(back->fl_AnnotatePDF);
    ASSERT_EQ(back->Liste_PDFPages.Count(), 2);
    EXPECT_EQ(box(*back->Liste_PDFPages(1)), QRectF(10, 862, 842, 595));
    EXPECT_EQ(back->Liste_PDFPages(0)->pdf_data, w->Liste_PDFPages(0)->pdf_data);
    EXPECT_EQ(back->Dim_Liste, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(", ")).toStdString();
    // The reopened window is the test's to close: left open, it would paint during the next test.
    back->Fl_Fichiermodifie = false;
    back->close();
}

} // namespace
