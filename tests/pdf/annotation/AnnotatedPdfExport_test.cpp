// Export of an annotated drawing: the original pages with the drawing's objects drawn onto the
// page whose band each lies in, the original content kept, the file fit for qpdf's check.

#include "TestSupport.h"
#include "fileio/FileTestSupport.h"
#include "pdf/annotation/HandMadePdf.h"
#include "support/ManualClock.h"
#include "support/PdfReadBack.h"
#include "support/ResidentMemory.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/translation/Translation.h"
#include "dialogs/document/DialogRead.h"
#include "model/pictures/Objet_Picture.h"
#include "platform/base/FreedMemory.h"
#include "platform/files/FileRef.h"
#include "platform/files/WholeFiles.h"
#include "platform/pdf/PdfOverlay.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <cmath>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The most the export of 2,000 small pages may grow the program by, in megabytes, in a sanitized
// build (which gives each block room of its own): it grew by 79 MB when the whole new document
// was held to be written, and grows by 12 MB now that the original's bytes are followed by an
// update of the pages drawn on, the drawing read a piece at a time.
constexpr int kExportBoundMB = 24;

class AnnotatedPdfExport : public FileTest {
protected:
    AnnotatedPdfExport() { Bind_App_MenuHandlers(); }

    vk::Ref<WDessin> annote(const std::vector<vktest::HandPage>& pages)
    {
        ecrit("in.pdf", vktest::handMadePdf(pages));
        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(path("in.pdf")));
        return w;
    }

    // Exports through the handler, answering the save dialog with out.pdf; the file read back.
    vktest::PdfReadBack exporte(WDessin& w)
    {
        ui->answerFile(path(QStringLiteral("out.pdf")));
        EXPECT_TRUE(w._FileExportPDF_Action());
        if (ui->requests().last().kind == vk::ScriptedUi::Kind::Message)
            ADD_FAILURE() << ui->requests().last().message.Message.toStdString();
        EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
        return vktest::PdfReadBack(octets(QStringLiteral("out.pdf")));
    }

    // The strokes of a page that run between these two points (default space, one unit slack).
    static int strokes(const vktest::PdfReadBack& pdf, int page, QPointF a, QPointF b)
    {
        int found = 0;
        for (const vktest::PdfPaint& paint : pdf.read(page).paints) {
            if (paint.points.size() != 2)
                continue;
            const auto near = [](QPointF p, QPointF q) {
                return std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1;
            };
            if ((near(paint.points[0], a) && near(paint.points[1], b))
                || (near(paint.points[0], b) && near(paint.points[1], a)))
                ++found;
        }
        return found;
    }
};

// Each object lands on the page whose band it lies in, shifted onto the page; one across two
// bands is drawn on both, one outside every band on none. The pages keep their sizes and text,
// and the drawing keeps its objects.
TEST_F(AnnotatedPdfExport, ObjectsLandOnThePagesTheyLieOn)
{
    vktest::HandPage first;
    first.text = "First page";
    vktest::HandPage second { 842, 595 };
    second.text = "Second page";
    auto w = annote({ first, second });
    segment(*w, 110, 60, 310, 60); // page 1 only
    segment(*w, 400, 800, 400, 900); // across the gap, on both pages
    segment(*w, 0, 5, 5, 5); // outside every band
    w->Liste_Objet(1)->isSelected = true;
    w->NbSelected = 1;
    w->Liste_Selected.ResizeTo(1);
    w->Liste_Selected(1) = 1;

    const vktest::PdfReadBack pdf = exporte(*w);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageSize(0), QSizeF(595, 842));
    EXPECT_EQ(pdf.pageSize(1), QSizeF(842, 595));
    EXPECT_TRUE(pdf.read(0).text().contains(QStringLiteral("First page")));
    EXPECT_TRUE(pdf.read(1).text().contains(QStringLiteral("Second page")));

    EXPECT_EQ(strokes(pdf, 0, { 100, 792 }, { 300, 792 }), 1);
    EXPECT_EQ(strokes(pdf, 1, { 100, 595 + 852 - 792 }, { 300, 595 + 852 - 792 }), 0);
    EXPECT_EQ(strokes(pdf, 0, { 390, 52 }, { 390, -48 }), 1);
    EXPECT_EQ(strokes(pdf, 1, { 390, 657 }, { 390, 557 }), 1);
    int everyStroke = 0;
    for (int page = 0; page < 2; ++page)
        for (const vktest::PdfPaint& paint : pdf.read(page).paints)
            everyStroke += paint.op == "S" ? 1 : 0;
    EXPECT_EQ(everyStroke, 3);

    // The drawing is as it was, but for the selection; the export opens the file it wrote.
    EXPECT_EQ(w->Dim_Liste, 3);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 110);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(Module1::Fl_Printing);
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Url);
    EXPECT_EQ(ui->requests().last().path, QUrl::fromLocalFile(path(QStringLiteral("out.pdf"))).toString());
}

// A page on which nothing is drawn is the original's page as it was, with nothing laid over it;
// the page drawn on gets its objects.
TEST_F(AnnotatedPdfExport, APageNothingIsDrawnOnStaysAsItWas)
{
    vktest::HandPage page;
    page.text = "A page";
    auto w = annote({ page, page, page });
    ASSERT_EQ(w->Liste_PDFPages.Count(), 3);
    segment(*w, 110, 862 + 50, 310, 862 + 50); // page 2 only
    const vktest::PdfReadBack original(octets(QStringLiteral("in.pdf")));

    const vktest::PdfReadBack pdf = exporte(*w);
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.content(0), original.content(0));
    EXPECT_NE(pdf.content(1), original.content(1));
    EXPECT_EQ(strokes(pdf, 1, { 100, 792 }, { 300, 792 }), 1);
    EXPECT_EQ(pdf.content(2), original.content(2));
    w->Fl_Fichiermodifie = false;
}

// A page shown on its side gets the objects turned back onto its own, upright, space: what lies
// at the shown page's top-left corner lands at the page's bottom-left corner. The objects come
// back where they were, a locked one too.
TEST_F(AnnotatedPdfExport, APageShownOnItsSideGetsTheObjectsTurnedBack)
{
    auto w = annote({ { 595, 842, 90 }, { 595, 842, 180 } });
    auto near = segment(*w, 20, 20, 60, 20);
    near->isLocked = true;
    segment(*w, 20, 615 + 20, 60, 615 + 20);

    const vktest::PdfReadBack pdf = exporte(*w);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.pageSize(0), QSizeF(595, 842));
    // Turned by -90 about (431, 307.5) and drawn with dx -133, dy 113.
    EXPECT_EQ(strokes(pdf, 0, { 10.5, 10.5 }, { 10.5, 50.5 }), 1);
    // The first page shows 595 high, so the second's band starts at 615. Turned by -180 about the
    // band's centre, shifted by (-10, -615): the top-left of the shown
    // page is the page's own bottom-right.
    EXPECT_EQ(strokes(pdf, 1, { 585, 20 }, { 545, 20 }), 1);

    EXPECT_NEAR(near->LPointsX(0), 20, 1e-9);
    EXPECT_NEAR(near->LPointsY(0), 20, 1e-9);
    EXPECT_NEAR(near->LPointsX(1), 60, 1e-9);
    EXPECT_TRUE(near->isLocked);
    EXPECT_EQ(ui->beepCount(), 0);
}

// The export draws turned copies of what lies on a page shown turned: the drawing itself is not
// touched, and saves to the same bytes after the export as before it, lines, boxes and a text
// never laid out among them, on pages turned every way.
TEST_F(AnnotatedPdfExport, TheDrawingSavesTheSameAfterAnExport)
{
    auto w = annote({ { 595, 842, 90 }, { 595, 842, 270 }, { 595, 842, 180 } });
    for (const double band : { 10.0, 615.0, 1220.0 }) {
        segment(*w, 20.1, band + 30.3, 200.7, band + 90.9);
        w->Add_Rect(40.3, band + 50.1, 120.7, band + 130.9, 1, 0, 0, false, 100, 100);
        w->Add_String(QStringLiteral("Never laid out"), 60.7, band + 200.3, 12, 0, false, false, false, 0, 0,
            QStringLiteral("DejaVu Sans"), false, false, 0, 100, 100);
    }
    w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    w->Liste_Objet(1)->isLocked = true;
    sauveSous(*w, QStringLiteral("before"));
    const QByteArray before = octets(QStringLiteral("before.vrkd"));
    ASSERT_FALSE(before.isEmpty());

    const vktest::PdfReadBack pdf = exporte(*w);
    ASSERT_EQ(pdf.pageCount(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(pdf.read(page).text().contains(QStringLiteral("Never"))) << page;
    sauveSous(*w, QStringLiteral("after"));
    EXPECT_EQ(octets(QStringLiteral("after.vrkd")), before);
    EXPECT_TRUE(w->Liste_Objet(1)->isLocked);
}

// Arcs and ovals go into the page as curves, never as runs of short lines.
TEST_F(AnnotatedPdfExport, ArcsAndOvalsAreWrittenAsCurves)
{
    auto w = annote({ {} });
    w->Add_Arc(200, 200, 50, 30, 0, 90, 1, 0, 0, false, false, false, false, 100, 100);
    w->Add_Oval(300, 300, 400, 360, 1, 0, 0, false, 100, 100);
    const vktest::PdfReadBack pdf = exporte(*w);
    int curved = 0;
    for (const vktest::PdfPaint& paint : pdf.read(0).paints) {
        if (paint.op == "f")
            continue; // the page's own square
        EXPECT_FALSE(paint.pathOps.contains("ll")) << paint.pathOps.toStdString();
        curved += paint.pathOps.contains('c') ? 1 : 0;
    }
    EXPECT_EQ(curved, 2);
}

// A plan is refused, so is an annotated drawing without its PDF, and a cancelled save dialog
// writes nothing.
TEST_F(AnnotatedPdfExport, WhatCannotBeExported)
{
    auto plan = nouveau(true);
    EXPECT_TRUE(plan->_FileExportPDF_Action());
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("Only for annotated pdf!"));

    // No file gives such a drawing (an empty PDF file is refused, and so is a drawing whose PDF is
    // empty): the state is made here.
    auto empty = nouveau(false);
    empty->fl_AnnotatePDF = true;
    EXPECT_TRUE(empty->_FileExportPDF_Action());
    ASSERT_EQ(ui->requests().size(), 2);
    EXPECT_EQ(ui->requests().last().message.Message, QStringLiteral("No pdf data!"));

    auto w = annote({ {} });
    EXPECT_TRUE(w->_FileExportPDF_Action());
    ASSERT_EQ(ui->requests().size(), 3);
    EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::SaveFile);
    EXPECT_TRUE(ui->requests().last().path.endsWith(QStringLiteral(".pdf")));
    const QStringList written = QDir(folder.path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    EXPECT_EQ(written, (QStringList { "in.pdf" }));
}

// The road a user takes: File > "Annotate a pdf..." opens the PDF in a new notebook, a line is
// drawn on its first page, and the drawing's File > "Export as pdf..." writes the annotated PDF.
TEST_F(AnnotatedPdfExport, AnnotateThenExportFromTheMenus)
{
    ecrit("in.pdf", vktest::handMadePdf({ {}, { 842, 595 } }));
    ui->answerFile(path(QStringLiteral("in.pdf")));
    app.Menus->Bar->Refresh();
    app.Menus->Bar->Item(QStringLiteral("FileAnnotadePDF"))->trigger();
    vk::Ref<WDessin> w = Module1::Dernier_Dessin;
    ASSERT_TRUE(w);
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2);
    EXPECT_FALSE(w->Fl_Plan);
    w->Add_Line(110, 60, 310, 60, 1, 0, false, false, false, 100);

    Module1::Dessin_Courant = w;
    app.Menus->Bar->Refresh();
    QAction* item = app.Menus->Bar->Item(QStringLiteral("FileExportPDF"));
    ASSERT_TRUE(item->isEnabled());
    ui->answerFile(path(QStringLiteral("out.pdf")));
    item->trigger();
    EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
    const vktest::PdfReadBack pdf(octets(QStringLiteral("out.pdf")));
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(strokes(pdf, 0, { 100, 792 }, { 300, 792 }), 1);
    EXPECT_TRUE(pdf.read(0).text().contains(QStringLiteral("Hello")));
    EXPECT_EQ(ui->unansweredCount(), 0);
    w->close();
}

// What a page shows, as text: each paint with its path, points and stroke, each text and picture
// with its place; of a page's content, of the forms it draws and of what they draw.
QStringList shown(const vktest::PdfReadBack& pdf, int page)
{
    const auto at
        = [](QPointF p) { return QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3); };
    QStringList lines;
    const vktest::PdfPageReading reading = pdf.read(page);
    for (const vktest::PdfPaint& paint : reading.paints) {
        QString line = QString::fromLatin1(paint.op + ' ' + paint.pathOps)
            + QStringLiteral(" w%1 %2").arg(paint.width).arg(paint.stroke.name());
        for (const QPointF& p : paint.points)
            line += u' ' + at(p);
        lines << line;
    }
    for (const vktest::PdfText& text : reading.texts)
        lines << QStringLiteral("text %1 %2 %3").arg(text.text, at(text.origin)).arg(text.size);
    for (const vktest::PdfImage& image : reading.images)
        lines << QStringLiteral("picture %1,%2 %3x%4")
                     .arg(at(image.bounds.topLeft()), at(image.bounds.bottomRight()))
                     .arg(image.pixelWidth)
                     .arg(image.pixelHeight);
    return lines;
}

// Three pages, the second shown on its side, with lines and a box drawn over them: the file is
// the original's bytes as they were, followed by the drawn pages, and each page shows what the
// export has always made of them (tests/data/pdf/three_pages_annotated.pdf, written whole), its
// own content wrapped as it was and the same strokes drawn over it.
TEST_F(AnnotatedPdfExport, TheOriginalIsKeptAndEachPageShowsWhatItAlwaysShowed)
{
    auto w = nouveau(false);
    w->ImportPDFtoAnnotate(vk::FileRef(vktest::dataPath(QStringLiteral("pdf/three_pages.pdf"))));
    ASSERT_EQ(w->Liste_PDFPages.Count(), 3);
    w->Add_Line(110, 60, 310, 60, 1, 0, false, false, false, 100);
    w->Add_Rect(40.3, 862 + 50.1, 120.7, 862 + 130.9, 1, 0, 0, false, 100, 100);
    w->Add_Line(400, 1400, 400, 1500, 2, 0, false, false, false, 100); // across pages 2 and 3
    w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    QFile original(vktest::dataPath(QStringLiteral("pdf/three_pages.pdf")));
    QFile expected(vktest::dataPath(QStringLiteral("pdf/three_pages_annotated.pdf")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    const vktest::PdfReadBack before(expected.readAll());

    const vktest::PdfReadBack written = exporte(*w);
    const QByteArray bytes = octets(QStringLiteral("out.pdf"));
    EXPECT_TRUE(bytes.startsWith(original.readAll()));
    EXPECT_TRUE(bytes.contains("<< /Creator (Vorkanda) /Producer (Vorkanda annotated PDF) >>"));
    ASSERT_EQ(written.pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(written.pageSize(page), before.pageSize(page));
        EXPECT_EQ(written.content(page), before.content(page));
        EXPECT_EQ(shown(written, page), shown(before, page));
        EXPECT_FALSE(shown(written, page).filter(QStringLiteral("S ")).isEmpty()) << "a stroke drawn over it";
    }
    w->Fl_Fichiermodifie = false;
}

// Originals of every kind take the drawing, each page its text, its own string and the stroke
// drawn on it: one whose cross-references are a table or a stream keeps its bytes, the drawn
// pages after them, and so do one whose pages take their size from the node above them, one with
// an annotation (flattened into its page, under the drawing) and one encrypted by each method with
// an empty password (one of them forbidding changes, which the export writes all the same, one
// with an annotation), its update encrypted as the rest: read back decrypted, its pages' content
// is that of the plain original's; so does one whose /Info names the page tree or the encryption
// dictionary, the new information dictionary taking a number of its own. One that qpdf had to
// repair as it read it, its pages or their annotations (its trailer without /Size too), one whose
// page tree qpdf must mend, one whose object numbers reach the format's end and one whose kids
// name their pages with another generation are written again whole.
TEST_F(AnnotatedPdfExport, EveryKindOfOriginalTakesTheDrawing)
{
    const auto qpdf = [](const QStringList& arguments) {
        const vktest::ChildRun run = vktest::runChild(QStringLiteral("qpdf"), arguments);
        // 3: written, with warnings (those of a file qpdf repaired)
        EXPECT_TRUE(run.passed() || run.exitCode == 3) << run.verdict() << run.output.toStdString();
    };
    vktest::HandPage noted;
    // A string of whole blocks of AES, its last byte one that padding could end with.
    const QByteArray note = "/VkNote <" + QByteArray("Drawn on a page\x01").toHex() + ">";
    noted.entries = note;
    QByteArray plain = vktest::handMadePdf({ noted, noted });
    QByteArray damaged = plain;
    damaged.replace(damaged.lastIndexOf("startxref\n") + 10, 3, "100");
    // A square annotation on the page of that content, its appearance the object after it, with
    // `more` in its dictionary.
    const auto withSquare = [](QByteArray bytes, int page, int annotation, const QByteArray& more) {
        const QByteArray contents = "/Contents " + QByteArray::number(5 + 2 * page) + " 0 R";
        bytes.replace(
            contents, QByteArray("/Annots [" + QByteArray::number(annotation) + " 0 R] " + contents));
        bytes.insert(bytes.indexOf("xref\n"),
            QByteArray::number(annotation)
                + " 0 obj\n<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /F 4 /AP << /N "
                + QByteArray::number(annotation + 1) + " 0 R >> >>\nendobj\n"
                + QByteArray::number(annotation + 1) + " 0 obj\n<< /Type /XObject /Subtype /Form" + more
                + " /BBox [0 0 100 100] /Length 18 >>\nstream\n0 0 m 100 100 l S\nendstream\nendobj\n");
        return bytes;
    };
    const QByteArray annotated = withSquare(plain, 0, 8, {});
    const QByteArray annotatedTwice = withSquare(annotated, 1, 10, " /Name /Second");
    // The pages under a node of their own that gives their size and resources, its dictionary
    // starting with `type`.
    const QByteArray page = "<< /Type /Page /Parent 8 0 R /Contents ";
    const auto underANode = [&](const QByteArray& type) {
        return vktest::withUpdate(plain,
            { { 2, "<< /Type /Pages /Kids [8 0 R] /Count 2 >>" },
                { 8,
                    "<< " + type + "/Parent 2 0 R /Kids [4 0 R 6 0 R] /Count 2 /MediaBox [0 0 595 842] "
                    "/Resources << /Font << /F1 3 0 R >> >> >>" },
                { 4, page + "5 0 R " + note + " >>" }, { 6, page + "7 0 R " + note + " >>" } });
    };
    const QByteArray nested = underANode("/Type /Pages ");
    const QByteArray untypedNode = underANode({}); // the node not saying it is one
    const QByteArray untyped = vktest::withUpdate(plain,
        { { 6,
            "<< /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> >> /Contents 7 0 R "
                + note + " >>" } });
    // Whether the file's last cross-reference section is a stream.
    const auto endsWithAStream = [](const QByteArray& file) {
        const qsizetype at = file.lastIndexOf("startxref");
        const qsizetype offset = file.mid(at + 9).trimmed().split('\n').value(0).toLongLong();
        return !file.mid(offset, 4).startsWith("xref");
    };
    // Its trailer's /Info naming the page tree, an object of another kind.
    QByteArray infoOverTree = plain;
    infoOverTree.replace("/Root 1 0 R >>", "/Root 1 0 R /Info 2 0 R >>");
    // Repaired as it is read, its trailer without /Size.
    QByteArray sizeless = plain;
    sizeless.replace(sizeless.indexOf("/Size "), 8, "");
    // An object numbered just below the format's end, which the update's numbers would pass.
    const QByteArray farNumbers = vktest::withUpdate(plain, { { 2147483646, "(far)" } });
    // Its pages of generation 7, while the kids name them as generation 0.
    QByteArray otherGeneration = plain;
    for (const int number : { 4, 6 }) {
        otherGeneration.replace(QByteArray(QByteArray::number(number) + " 0 obj"),
            QByteArray(QByteArray::number(number) + " 7 obj"));
        const qsizetype row = otherGeneration.indexOf("0000000000 65535 f") + 20 * number;
        otherGeneration.replace(row + 11, 5, "00007");
    }
    const QStringList weak { "--allow-weak-crypto", "--encrypt", "", "owner" };
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList made; // what qpdf makes of in.pdf into made.pdf, which is annotated then
        bool kept;
        bool stream; // the new file's last cross-references
        bool astray = false; // in the made file, the second appearance's cross-reference entry points astray
        bool infoEncryption = false; // the made file's trailer names its encryption dictionary as /Info too
    } cases[] = {
        { "a cross-reference table", plain, {}, true, false },
        { "a cross-reference stream", plain, { "--object-streams=generate" }, true, true },
        { "pages under a node that gives their size", nested, {}, true, false },
        { "a page that does not say it is one", untyped, {}, false, false },
        { "pages under a node that does not say it is one", untypedNode, {}, false, false },
        { "repaired as it is read", damaged, {}, false, false },
        { "its information dictionary naming the page tree", infoOverTree, {}, true, false },
        { "repaired as it is read, its trailer without its size", sizeless, {}, false, false },
        { "objects numbered up to the format's end", farNumbers, {}, false, false },
        { "pages of another generation than their kids name", otherGeneration, {}, false, false },
        { "with an annotation", annotated, { "--object-streams=disable" }, true, false },
        { "with an annotation found by a repair", annotatedTwice, { "--object-streams=disable" }, false,
            false, true },
        { "encrypted by RC4 of 40 bits", plain, QStringList(weak) << "40" << "--", true, false },
        { "encrypted by RC4 of 128 bits", plain, QStringList(weak) << "128" << "--use-aes=n" << "--", true, false },
        { "encrypted by AES of 128 bits, no change allowed", plain,
            { "--encrypt", "", "owner", "128", "--use-aes=y", "--modify=none", "--" }, true, false },
        { "encrypted by AES of 256 bits, a cross-reference stream", plain,
            { "--object-streams=generate", "--encrypt", "", "owner", "256", "--" }, true, true },
        { "encrypted by AES of 128 bits, with an annotation", annotated,
            { "--object-streams=disable", "--encrypt", "", "owner", "128", "--use-aes=y", "--" }, true, false },
        { "encrypted by AES of 128 bits, its information dictionary naming the encryption", plain,
            { "--encrypt", "", "owner", "128", "--use-aes=y", "--" }, true, false, false, true },
    };
    QList<QByteArray> plainContent; // each page's, of the plain original's new file
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit("in.pdf", c.bytes);
        QString in = path(QStringLiteral("in.pdf"));
        if (!c.made.isEmpty()) {
            qpdf(QStringList(c.made) << in << path(QStringLiteral("made.pdf")));
            in = path(QStringLiteral("made.pdf"));
        }
        if (c.astray) {
            QByteArray made = octets(QStringLiteral("made.pdf"));
            const qsizetype object = made.lastIndexOf(" 0 obj", made.indexOf("/Name /Second"));
            const qsizetype start = made.lastIndexOf('\n', object) + 1;
            const int number = made.mid(start, object - start).toInt();
            ASSERT_GT(number, 0);
            made.replace(made.indexOf("0000000000 65535 f") + 20 * number, 10, "0000000009");
            ecrit("made.pdf", made);
        }
        if (c.infoEncryption) {
            QByteArray made = octets(QStringLiteral("made.pdf"));
            const qsizetype at = made.lastIndexOf("/Encrypt ");
            const QByteArray reference = made.mid(at + 9, made.indexOf(" R", at) + 2 - at - 9);
            made.insert(at, "/Info " + reference + ' ');
            ecrit("made.pdf", made);
        }
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        const bool encrypted = c.made.contains(QStringLiteral("--encrypt"));
        ASSERT_EQ(original.contains("/Encrypt"), encrypted);
        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(in));
        ASSERT_EQ(w->Liste_PDFPages.Count(), 2);
        // Each page its own stroke, so that each shows on its own page.
        segment(*w, 110, 60, 310, 60);
        segment(*w, 150, 862 + 50, 350, 862 + 50);

        ui->answerFile(path(QStringLiteral("out.pdf")));
        EXPECT_TRUE(w->_FileExportPDF_Action());
        EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Url) << ui->requests().last().message.Message.toStdString();
        EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
        const QByteArray out = octets(QStringLiteral("out.pdf"));
        EXPECT_EQ(out.startsWith(original), c.kept);
        EXPECT_EQ(endsWithAStream(out), c.stream);
        EXPECT_EQ(out.mid(original.size()).contains("/Encrypt"), encrypted && c.kept);
        if (c.bytes == infoOverTree) {
            EXPECT_FALSE(out.mid(original.size()).contains("\n2 0 obj")) << "the page tree written over";
        }
        // Read back as a plain file.
        qpdf({ QStringLiteral("--decrypt"), QStringLiteral("--object-streams=disable"),
            path(QStringLiteral("out.pdf")), path(QStringLiteral("plain.pdf")) });
        const QByteArray decrypted = octets(QStringLiteral("plain.pdf"));
        EXPECT_EQ(decrypted.count(note), 2);
        EXPECT_TRUE(decrypted.contains("/Creator (Vorkanda)"));
        const vktest::PdfReadBack pdf(decrypted);
        ASSERT_EQ(pdf.pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            EXPECT_TRUE(pdf.read(page).text().contains(QStringLiteral("Hello"))) << page;
            EXPECT_EQ(strokes(pdf, page, { 100.0 + 40 * page, 792 }, { 300.0 + 40 * page, 792 }), 1) << page;
            if (plainContent.size() < 2) {
                plainContent << pdf.content(page);
            } else if (encrypted && c.kept && c.bytes == plain) {
                EXPECT_EQ(pdf.content(page), plainContent[page]) << page;
            }
        }
        EXPECT_EQ(strokes(pdf, 0, { 300, 300 }, { 400, 400 }), c.bytes.contains("/Annots") ? 1 : 0);
        w->Fl_Fichiermodifie = false;
        w->close();
    }
}

// An original whose page tree names a page its file has not (which Annotate refuses, QtPdf not
// reading it, but a drawing may carry): the export refuses it in words, naming the page, and the
// earlier file of the name stays as it was.
TEST_F(AnnotatedPdfExport, AnOriginalWithAPageNotThereIsRefusedInWords)
{
    QByteArray missing = vktest::handMadePdf({ {}, {} });
    missing.replace("/Kids [4 0 R 6 0 R ]", "/Kids [4 0 R 9 0 R ]");
    ecrit("out.pdf", "earlier");
    const vk::DrawingSource bothPages = [](size_t first, size_t, vk::DrawingPiece& piece) {
        piece.next = 2;
        if (first == 0)
            piece.pdf = vktest::handMadePdf({ {}, {} });
        return true;
    };
    QString error;
    {
        QSaveFile file(path(QStringLiteral("out.pdf")));
        vk::OpenWhole(file);
        EXPECT_FALSE(vk::LayDrawingOverPages(missing, bothPages, {}, file, error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("Page 2 of the PDF is missing"))) << error.toStdString();
    EXPECT_EQ(octets(QStringLiteral("out.pdf")), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.pdf" });
}

// The hand-made pages with objects added: `entries` go into the pages' dictionaries (page i's
// before its /Contents), `objects` ("10 0 obj ... endobj") after the others; made whole again by
// qpdf, which writes their cross-references anew.
QByteArray withObjects(const std::vector<vktest::HandPage>& pages, const QStringList& entries,
    const QByteArray& catalog, const QByteArray& objects)
{
    QByteArray bytes = vktest::handMadePdf(pages);
    for (int i = 0; i < entries.size(); ++i) {
        const QByteArray contents = "/Contents " + QByteArray::number(5 + 2 * i) + " 0 R";
        bytes.replace(contents, QByteArray(entries[i].toLatin1() + ' ' + contents));
    }
    bytes.replace("/Type /Catalog /Pages 2 0 R", QByteArray("/Type /Catalog /Pages 2 0 R " + catalog));
    bytes.insert(bytes.indexOf("xref\n"), objects);
    return bytes;
}

// A stream object of that number, dictionary entries and data.
QByteArray streamObject(int number, const QByteArray& entries, const QByteArray& data)
{
    return QByteArray::number(number) + " 0 obj\n<< " + entries + " /Length "
        + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\nendobj\n";
}

// What qpdf reads of the file's form and of the annotations each page keeps: whether the catalog
// has a form and whether it needs appearances, then each page's annotations by their kinds.
QStringList formAndAnnotations(const QString& file)
{
    const vktest::ChildRun qpdf = vktest::runTool(QStringLiteral("qpdf"),
        { QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), QStringLiteral("--json-key=pages"),
            QStringLiteral("--json-key=acroform"), file });
    EXPECT_TRUE(qpdf.passed()) << qpdf.verdict() << qpdf.errors.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(qpdf.output.toUtf8()).object();
    const QJsonObject objects = json.value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const auto resolve = [&](const QJsonValue& value) {
        const QString text = value.toString();
        return text.endsWith(QStringLiteral(" R"))
            ? objects.value(QStringLiteral("obj:") + text).toObject().value(QStringLiteral("value"))
            : value;
    };
    const QJsonObject form = json.value(QStringLiteral("acroform")).toObject();
    QStringList lines { QStringLiteral("form %1, needs appearances %2")
                            .arg(form.value(QStringLiteral("hasacroform")).toBool())
                            .arg(form.value(QStringLiteral("needappearances")).toBool()) };
    for (const QJsonValue& page : json.value(QStringLiteral("pages")).toArray()) {
        QString line = QStringLiteral("page:");
        const QJsonObject dictionary = resolve(page.toObject().value(QStringLiteral("object"))).toObject();
        for (const QJsonValue& annotation : resolve(dictionary.value(QStringLiteral("/Annots"))).toArray())
            line += u' ' + resolve(annotation).toObject().value(QStringLiteral("/Subtype")).toString();
        lines << line;
    }
    return lines;
}

// The file's pages as poppler's pdftoppm draws them, at 36 dots an inch, in their order.
QList<QImage> pagePictures(const QString& file)
{
    const QString prefix = file + QStringLiteral("-page");
    const vktest::ChildRun run = vktest::runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), file, prefix });
    EXPECT_TRUE(run.passed()) << run.verdict() << run.errors.toStdString();
    const QFileInfo at(prefix);
    QList<QImage> pictures;
    // Named page-1.png ..., with as many digits as the last page's number takes.
    for (const QString& name :
        at.dir().entryList({ at.fileName() + QStringLiteral("-*.png") }, QDir::Files, QDir::Name)) {
        pictures << QImage(at.dir().filePath(name)).convertToFormat(QImage::Format_RGB32);
        QFile::remove(at.dir().filePath(name));
    }
    return pictures;
}

// How many pixels of the two pictures differ by more than a sixteenth in a colour; every pixel
// where their sizes differ.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 16 || std::abs(qGreen(p) - qGreen(q)) > 16
                    || std::abs(qBlue(p) - qBlue(q)) > 16
                ? 1
                : 0;
        }
    return differing;
}

// Annotations of every kind are flattened into an original that keeps its bytes and into one
// written again whole (qpdf repairs it as it reads it), each page showing, in its paints and
// texts and as poppler draws it, what the export shows of qpdf's own flattening of the original,
// and the form and the annotations kept being qpdf's: an appearance drawn under the drawing, on a
// page on its side too (one that does not turn with the page), on a page with
// nothing drawn on it, and after page content that leaves its graphics state changed; an
// appearance and an annotation that pages far apart share, on each of them; one without
// an appearance for its state, a hidden one and a link dropped; a widget's appearance taking the
// form's fonts, the form gone from the catalog; the widgets of a form that needs their
// appearances kept, with it, in their page's array of its own.
TEST_F(AnnotatedPdfExport, AnnotationsAreFlattenedAsQpdfFlattensThem)
{
    const QByteArray square
        = streamObject(20, "/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0 0 m 100 100 l S");
    const QByteArray noted = streamObject(21,
        "/Type /XObject /Subtype /Form /BBox [0 0 100 100] /Resources << /Font << /F1 3 0 R >> >>",
        "BT /F1 10 Tf 5 5 Td (Noted) Tj ET 0 0 m 100 50 l S");
    // A field's appearance that names a font of the form's alone, whose text reads in lower case.
    const QByteArray field
        = streamObject(22,
              "/Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /ProcSet [/PDF /Text] >>",
              "/Tx BMC BT /Helv 12 Tf 2 8 Td (FIELD) Tj ET EMC")
        + "18 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode 19 0 R >>\nendobj\n"
        + streamObject(19, "",
            "/CIDInit /ProcSet findresource begin 12 dict begin begincmap 1 begincodespacerange <00> <FF> "
            "endcodespacerange 1 beginbfrange <41> <5A> <0061> endbfrange endcmap end end")
        + "17 0 obj\n<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [100 400 300 430] /F 4 /AP << "
          "/N 22 0 R >> >>\nendobj\n";
    const QByteArray form
        = "/AcroForm << /Fields [17 0 R] /DR << /Font << /Helv 18 0 R >> >> /DA (/Helv 0 Tf 0 g) >>";
    const QByteArray annotations = square + noted
        + "10 0 obj\n<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /F 4 /AP << /N 20 0 R >> "
          ">>\nendobj\n"
          "11 0 obj\n<< /Type /Annot /Subtype /Square /Rect [100 500 200 600] /AP << /N << /On 20 0 R >> >> "
          "/AS /Off >>\nendobj\n"
          "12 0 obj\n<< /Type /Annot /Subtype /Square /Rect [100 600 200 700] /F 2 /AP << /N 20 0 R >> "
          ">>\nendobj\n"
          "13 0 obj\n<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] >>\nendobj\n"
          "14 0 obj\n<< /Type /Annot /Subtype /FreeText /Rect [300 300 400 400] /F 20 /AP << /N 21 0 R >> "
          ">>\nendobj\n"
          "16 0 obj\n<< /Type /Annot /Subtype /Square /Rect [50 50 150 150] /AP << /N 20 0 R >> >>\nendobj\n";
    const struct {
        const char* what;
        QByteArray bytes;
        int added; // what the pages show more than the original's: the two lines drawn and the appearances
    } cases[] = {
        // The first page's content ends with its graphics state changed, in two steps.
        { "appearances, dropped ones and a page on its side",
            withObjects({ {}, { 595, 842, 90 }, {} },
                { "/Annots [10 0 R 11 0 R 12 0 R 13 0 R]", "/Annots [14 0 R]", "/Annots [16 0 R 14 0 R]" }, {},
                annotations + streamObject(23, "", "q 0.5 0 0 0.5 0 0 cm q 1 0 0 1 20 20 cm"))
                .replace("/Contents 5 0 R", "/Contents [5 0 R 23 0 R]"),
            2 + 6 },
        { "a form", withObjects({ {}, {} }, { "/Annots [17 0 R]" }, form, field), 2 + 1 },
        { "a form that needs appearances",
            withObjects({ {}, {} }, { "/Annots 15 0 R" }, form.chopped(2) + " /NeedAppearances true >>",
                field + annotations + "15 0 obj\n[17 0 R 10 0 R]\nendobj\n"),
            2 + 1 },
    };
    const auto qpdf = [](const QStringList& arguments) {
        const vktest::ChildRun run = vktest::runChild(QStringLiteral("qpdf"), arguments);
        ASSERT_TRUE(run.passed() || run.exitCode == 3) << run.verdict() << run.output.toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit("hand.pdf", c.bytes);
        const QString in = path(QStringLiteral("in.pdf"));
        const QString flat = path(QStringLiteral("flat.pdf"));
        qpdf({ QStringLiteral("--object-streams=disable"), path(QStringLiteral("hand.pdf")), in });
        // The reference: qpdf's own flattening of the original, which the export then draws on.
        qpdf({ QStringLiteral("--flatten-annotations=all"), QStringLiteral("--object-streams=disable"), in,
            flat });
        // The original that qpdf must repair as it reads it, which the export writes again whole.
        QByteArray damaged = octets(QStringLiteral("in.pdf"));
        damaged.replace(damaged.lastIndexOf("startxref\n") + 10, 3, "100");
        ecrit("damaged.pdf", damaged);
        const auto exportOf = [&](const QString& original, const QString& name) {
            auto w = nouveau(false);
            w->ImportPDFtoAnnotate(vk::FileRef(original));
            segment(*w, 110, 60, 310, 60);
            segment(*w, 110, 862 + 50, 310, 862 + 50);
            ui->answerFile(path(name));
            EXPECT_TRUE(w->_FileExportPDF_Action());
            EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Url);
            EXPECT_EQ(vktest::qpdfCheckFault(path(name)), QString());
            w->Fl_Fichiermodifie = false;
            w->close();
        };
        exportOf(in, QStringLiteral("out.pdf"));
        exportOf(path(QStringLiteral("damaged.pdf")), QStringLiteral("whole.pdf"));
        exportOf(flat, QStringLiteral("reference.pdf"));

        QFile original(in);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray out = octets(QStringLiteral("out.pdf"));
        EXPECT_TRUE(out.startsWith(original.readAll()));
        EXPECT_FALSE(octets(QStringLiteral("whole.pdf")).startsWith(damaged));
        const QString referenceFile = path(QStringLiteral("reference.pdf"));
        const vktest::PdfReadBack reference(octets(QStringLiteral("reference.pdf")));
        const QList<QImage> referencePictures = pagePictures(referenceFile);
        const vktest::PdfReadBack before(octets(QStringLiteral("in.pdf")));
        for (const char* name : { "out.pdf", "whole.pdf" }) {
            SCOPED_TRACE(name);
            EXPECT_EQ(formAndAnnotations(path(QLatin1String(name))), formAndAnnotations(referenceFile));
            const vktest::PdfReadBack written(octets(QLatin1String(name)));
            ASSERT_EQ(written.pageCount(), reference.pageCount());
            qsizetype added = 0;
            for (int page = 0; page < written.pageCount(); ++page) {
                SCOPED_TRACE(page);
                EXPECT_EQ(shown(written, page), shown(reference, page));
                added += shown(written, page).size() - shown(before, page).size();
            }
            EXPECT_EQ(added, c.added);
            const QList<QImage> pictures = pagePictures(path(QLatin1String(name)));
            ASSERT_EQ(pictures.size(), written.pageCount());
            ASSERT_EQ(referencePictures.size(), written.pageCount());
            for (qsizetype page = 0; page < pictures.size(); ++page)
                EXPECT_EQ(differingPixels(pictures[page], referencePictures[page]), 0) << "page " << page;
        }
    }
}

// An encrypted original with a stream of its own crypt filter (/Identity: left clear, as a
// PDF 1.5 file may leave one): the field's appearance that the export writes again, with the form's
// fonts, keeps its filter and its clear data, read by qpdf as the original's, by either method.
TEST_F(AnnotatedPdfExport, AStreamWithACryptFilterOfItsOwnKeepsItsData)
{
    const QByteArray data = "BT /F1 12 Tf 2 8 Td (Left clear) Tj ET";
    const QByteArray hand = withObjects({ {} }, { "/Annots [10 0 R]" },
        "/AcroForm << /Fields [10 0 R] /DR << /Font << /F1 3 0 R >> >> >>",
        streamObject(
            11, "/Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /ProcSet [/PDF] >>", data)
            + "10 0 obj\n<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [100 400 300 430] /F 4 /AP "
              "<< /N 11 0 R >> >>\nendobj\n");
    const auto qpdfOutput = [](const QStringList& arguments) {
        const vktest::ChildRun run = vktest::runTool(QStringLiteral("qpdf"), arguments);
        EXPECT_TRUE(run.passed() || run.exitCode == 3) << run.verdict() << run.errors.toStdString();
        return run.output;
    };
    const QStringList encrypt { "--object-streams=disable", "--encrypt", "", "owner" };
    for (const QStringList& method : { QStringList { "128", "--use-aes=y" }, QStringList { "256" } }) {
        SCOPED_TRACE(method.join(u' ').toStdString());
        ecrit("hand.pdf", hand);
        qpdfOutput(QStringList(encrypt) << method << QStringLiteral("--") << path(QStringLiteral("hand.pdf"))
                                        << path(QStringLiteral("encrypted.pdf")));
        // The appearance's number in the encrypted file, the one form there.
        const QJsonObject objects = QJsonDocument::fromJson(
            qpdfOutput({ QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                           path(QStringLiteral("encrypted.pdf")) })
                .toUtf8())
                                        .object()
                                        .value(QStringLiteral("qpdf"))
                                        .toArray()
                                        .at(1)
                                        .toObject();
        int appearance = 0;
        for (auto at = objects.begin(); at != objects.end(); ++at)
            if (at.value()[QStringLiteral("stream")][QStringLiteral("dict")][QStringLiteral("/Subtype")]
                == QStringLiteral("/Form"))
                appearance = at.key().section(u':', 1).section(u' ', 0, 0).toInt();
        ASSERT_GT(appearance, 0);
        // The appearance given again in an update of its own, under its crypt filter, with the
        // encrypted file's trailer.
        QByteArray original = octets(QStringLiteral("encrypted.pdf"));
        const qsizetype trailer = original.lastIndexOf("trailer");
        const QByteArray entries
            = original.mid(trailer + 7, original.indexOf("startxref", trailer) - trailer - 7)
                  .trimmed()
                  .chopped(2);
        const QByteArray previous
            = original.mid(original.lastIndexOf("startxref") + 9).trimmed().split('\n').value(0);
        const qsizetype at = original.size();
        original += QByteArray::number(appearance)
            + " 0 obj\n<< /Type /XObject /Subtype /Form /BBox [0 0 200 30] "
            + "/Resources << /ProcSet [/PDF] >> /Filter /Crypt /DecodeParms << /Type /CryptFilterDecodeParms "
              "/Name /Identity >> "
            + "/Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream\nendobj\n";
        const qsizetype table = original.size();
        original += "xref\n" + QByteArray::number(appearance) + " 1\n"
            + QByteArray::number(at).rightJustified(10, '0') + " 00000 n \ntrailer\n" + entries + " /Prev "
            + previous + " >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        ecrit("in.pdf", original);
        const QStringList appearanceData { QStringLiteral("--show-object=%1").arg(appearance),
            QStringLiteral("--filtered-stream-data") };
        ASSERT_EQ(qpdfOutput(QStringList(appearanceData) << path(QStringLiteral("in.pdf"))),
            QString::fromLatin1(data));

        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(path(QStringLiteral("in.pdf"))));
        segment(*w, 110, 60, 310, 60);
        exporte(*w);
        const QByteArray out = octets(QStringLiteral("out.pdf"));
        EXPECT_TRUE(out.startsWith(original));
        EXPECT_TRUE(out.mid(original.size()).contains("/Filter /Crypt"));
        EXPECT_EQ(qpdfOutput(QStringList(appearanceData) << path(QStringLiteral("out.pdf"))),
            QString::fromLatin1(data));
        w->Fl_Fichiermodifie = false;
        w->close();
    }
}

// A drawing whose runs end before the original's pages do leaves the pages beyond them bare, their
// annotations flattened all the same, as the whole rewrite flattens every page's.
TEST_F(AnnotatedPdfExport, PagesBeyondTheDrawingHaveTheirAnnotationsFlattenedToo)
{
    ecrit("hand.pdf",
        withObjects({ {}, {} }, { "/Annots [10 0 R]", "/Annots [11 0 R]" }, {},
            streamObject(20, "/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0 0 m 100 100 l S")
                + "10 0 obj\n<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /AP << /N 20 0 R >> "
                  ">>\nendobj\n"
                  "11 0 obj\n<< /Type /Annot /Subtype /Square /Rect [100 300 200 400] /AP << /N 20 0 R >> "
                  ">>\nendobj\n"));
    const vktest::ChildRun made = vktest::runChild(QStringLiteral("qpdf"),
        { QStringLiteral("--object-streams=disable"), path(QStringLiteral("hand.pdf")),
            path(QStringLiteral("in.pdf")) });
    ASSERT_TRUE(made.passed() || made.exitCode == 3) << made.verdict() << made.output.toStdString();
    const QByteArray original = octets(QStringLiteral("in.pdf"));
    // Nothing drawn on the first page, and no run after it.
    const vk::DrawingSource firstPageOnly = [](size_t first, size_t, vk::DrawingPiece& piece) {
        piece.next = first == 0 ? 1 : first;
        return true;
    };
    QSaveFile file(path(QStringLiteral("out.pdf")));
    vk::OpenWhole(file);
    QString error;
    ASSERT_TRUE(vk::LayDrawingOverPages(original, firstPageOnly, {}, file, error)) << error.toStdString();
    vk::CommitWhole(file);

    EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
    EXPECT_EQ(formAndAnnotations(path(QStringLiteral("out.pdf"))),
        (QStringList { "form 0, needs appearances 0", "page:", "page:" }));
    const vktest::PdfReadBack pdf(octets(QStringLiteral("out.pdf")));
    EXPECT_TRUE(octets(QStringLiteral("out.pdf")).startsWith(original));
    EXPECT_EQ(strokes(pdf, 0, { 300, 300 }, { 400, 400 }), 1);
    EXPECT_EQ(strokes(pdf, 1, { 100, 300 }, { 200, 400 }), 1);
}

// Originals that the appended update must meet with care, each exported with a stroke on each of
// its two pages: one whose last line has no line end, the update starting on a line of its own
// (not glued to the original's %%EOF); one whose trailer holds its information dictionary
// directly, which keeps its entries under a number of the update's own (no object 0); one whose
// page both has an annotation flattened and is drawn on, its content's q and Q in balance.
TEST_F(AnnotatedPdfExport, TheUpdateMeetsEachOriginalWhereItLeftOff)
{
    const QByteArray plain = vktest::handMadePdf({ {}, {} });
    QByteArray directInfo = plain;
    directInfo.replace("/Root 1 0 R >>", "/Root 1 0 R /Info << /Title (Plan of the hall) >> >>");
    const QByteArray annotated = withObjects({ {}, {} }, { "/Annots [10 0 R]" }, {},
        streamObject(11, "/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "0 0 m 100 100 l S")
            + "10 0 obj\n<< /Type /Annot /Subtype /Square /Rect [300 300 400 400] /F 4 /AP << /N 11 0 R >> "
              ">>\nendobj\n");
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole; // made whole by qpdf first, its cross-references written anew
        bool kept = true;
    } cases[] = {
        { "without a line end after its last %%EOF", plain.chopped(1), false },
        { "its information dictionary direct in its trailer", directInfo, false },
        { "a page with an annotation flattened and drawn on", annotated, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit("in.pdf", c.bytes);
        if (c.whole) {
            const vktest::ChildRun run = vktest::runChild(QStringLiteral("qpdf"),
                { QStringLiteral("--object-streams=disable"), path(QStringLiteral("in.pdf")),
                    path(QStringLiteral("made.pdf")) });
            ASSERT_TRUE(run.passed() || run.exitCode == 3) << run.verdict() << run.output.toStdString();
            ecrit("in.pdf", octets(QStringLiteral("made.pdf")));
        }
        const QByteArray original = octets(QStringLiteral("in.pdf"));
        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(path(QStringLiteral("in.pdf"))));
        ASSERT_EQ(w->Liste_PDFPages.Count(), 2);
        segment(*w, 110, 60, 310, 60);
        segment(*w, 150, 862 + 50, 350, 862 + 50);
        const vktest::PdfReadBack written = exporte(*w);
        w->Fl_Fichiermodifie = false;
        w->close();

        const QByteArray out = octets(QStringLiteral("out.pdf"));
        EXPECT_EQ(out.startsWith(original), c.kept);
        for (qsizetype at = out.indexOf("%%EOF"); at >= 0; at = out.indexOf("%%EOF", at + 5)) {
            const char next = at + 5 < out.size() ? out[at + 5] : '\n';
            EXPECT_TRUE(next == '\n' || next == '\r') << "%%EOF followed by " << out.mid(at + 5, 12).constData();
        }
        EXPECT_FALSE(out.contains("\n0 0 obj")) << "an object numbered 0";
        if (c.bytes == directInfo)
            EXPECT_TRUE(out.mid(original.size()).contains("/Title (Plan of the hall)"));
        ASSERT_EQ(written.pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(page);
            EXPECT_TRUE(written.read(page).text().contains(QStringLiteral("Hello")));
            EXPECT_EQ(strokes(written, page, { 100.0 + 40 * page, 792 }, { 300.0 + 40 * page, 792 }), 1);
            const QList<QByteArray> tokens = vktest::pdfTokens(written.content(page));
            EXPECT_EQ(tokens.count("q"), tokens.count("Q"));
            EXPECT_GT(tokens.count("q"), 0);
        }
        EXPECT_EQ(strokes(written, 0, { 300, 300 }, { 400, 400 }), c.bytes.contains("/Annots") ? 1 : 0);
    }
}

// An original whose page tree holds two nodes that name each other (which Annotate refuses, but a
// drawing may carry): the export walks the tree to an end and refuses it in words. It runs in a
// process of its own whose address space is bound a little above what it maps, so that a walk
// round the loop, which grows its path at each step, ends the child soon rather than filling the
// machine's memory.
TEST_F(AnnotatedPdfExport, APageTreeThatLoopsIsWalkedToAnEnd)
{
    if (!vktest::inOwnProcess())
        return;
    const int64_t mapped = vktest::statusBytes("VmSize:");
    ASSERT_GT(mapped, 0);
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    limit.rlim_cur = static_cast<rlim_t>(mapped + (int64_t(512) << 20));
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    const QByteArray pages = vktest::handMadePdf({ {}, {} });
    const QByteArray cyclic = vktest::withUpdate(pages,
        { { 2, "<< /Type /Pages /Kids [4 0 R 8 0 R 6 0 R] /Count 2 >>" },
            { 8, "<< /Type /Pages /Parent 2 0 R /Kids [9 0 R] /Count 0 >>" },
            { 9, "<< /Type /Pages /Parent 8 0 R /Kids [8 0 R] /Count 0 >>" } });
    QString error;
    {
        QSaveFile file(path(QStringLiteral("out.pdf")));
        vk::OpenWhole(file);
        EXPECT_FALSE(vk::LayDrawingOverPages(cyclic, pages, {}, file, error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("Loop"), Qt::CaseInsensitive)) << error.toStdString();
}

// A clock that moves on by itself, `stride` milliseconds at each look, so that a small export
// runs as long as a large one.
class StridingClock : public vktest::ManualClock {
public:
    int64_t stride = 0;

    int64_t elapsed() const override
    {
        mPassed += stride;
        return ManualClock::elapsed() + mPassed;
    }

private:
    mutable int64_t mPassed = 0;
};

// Notes the progress window as it comes, its title, what it says and the steps of its bar; with `escape`,
// the user presses Escape in it then.
class ProgressWatch : public QObject {
public:
    bool escape = false;
    bool shown = false;
    QString title;
    QString label;
    int64_t steps = 0;

    ProgressWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ProgressWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !DialogRead::Existe())
            return false;
        DialogRead& window = DialogRead::Instance();
        if (watched != &window)
            return false;
        shown = true;
        title = window.windowTitle();
        label = window.Label1.text();
        steps = window.ProgressBar1.MaximumValue();
        if (escape)
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        return false;
    }
};

// Through the menus: an export that runs past a second shows the progress window, its bar
// counting each page drawn, copied and laid, and one that ends sooner shows none; Escape pressed
// in the window stops the export, which writes nothing and leaves the earlier file of the name as it
// was, without a box; the window is gone once the export ends.
TEST_F(AnnotatedPdfExport, ALongExportShowsItsProgressAndEscapeStopsIt)
{
    const struct {
        const char* what;
        int64_t stride;
        bool escape;
        bool shown;
        bool written;
    } cases[] = {
        { "a quick export", 0, false, false, true },
        { "a long export", 20, false, true, true },
        // The window comes at the first page, and the user's Escape reaches the export at once.
        { "a long export stopped", 600, true, true, false },
    };
    const int pages = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit("in.pdf", vktest::handMadePdf(std::vector<vktest::HandPage>(pages)));
        ecrit("out.pdf", "earlier");
        StridingClock clock;
        auto w = nouveau(false);
        w->ImportPDFtoAnnotate(vk::FileRef(path(QStringLiteral("in.pdf"))));
        ASSERT_EQ(w->Liste_PDFPages.Count(), pages);
        w->Add_Line(110, 60, 310, 60, 1, 0, false, false, false, 100);
        w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        QAction* item = app.Menus->Bar->Item(QStringLiteral("FileExportPDF"));
        ASSERT_TRUE(item->isEnabled());

        ProgressWatch watch;
        watch.escape = c.escape;
        // An operation ends, and its Escape with it, as the event loop waits: the export is an
        // operation of its own, whose first look at the keyboard runs the events.
        const auto waitForInput = [] {
            QEventLoop loop;
            QTimer::singleShot(5, &loop, &QEventLoop::quit);
            loop.exec();
        };
        waitForInput();
        clock.stride = c.stride;
        const qsizetype asked = ui->requests().size();
        ui->answerFile(path(QStringLiteral("out.pdf")));
        item->trigger();
        clock.stride = 0;
        waitForInput();

        EXPECT_EQ(watch.shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(watch.title, Translation::dc_ExportPDF());
            EXPECT_EQ(watch.label, Translation::dc_ExportPDFprogress());
            EXPECT_EQ(watch.steps, 3 * pages);
        }
        EXPECT_FALSE(DialogRead::Existe() && DialogRead::Instance().isVisible());
        const QByteArray out = octets(QStringLiteral("out.pdf"));
        if (c.written) {
            EXPECT_EQ(vktest::PdfReadBack(out).pageCount(), pages);
            EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Url);
        } else {
            EXPECT_EQ(out, QByteArray("earlier"));
            EXPECT_EQ(ui->requests().size(), asked + 1) << "the save dialog alone";
        }
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        w->Fl_Fichiermodifie = false;
        w->close();
    }
}

// A name the file cannot take, a folder or a named pipe standing there, or a disk too small for
// the file: the export says so in words, naming the file, and leaves what stood there as it was,
// with no part of the new file beside it.
TEST_F(AnnotatedPdfExport, AFileThatCannotBeWrittenIsToldAndLeavesNothingHalfWritten)
{
    QString disk;
    vktest::onSmallDisk(16, disk);
    if (disk.isEmpty())
        return;
    ASSERT_TRUE(QDir(disk).mkdir(QStringLiteral("folder.pdf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(disk + QStringLiteral("/pipe.pdf")).constData(), 0600), 0);
    QFile earlier(disk + QStringLiteral("/full.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    ASSERT_EQ(earlier.write("earlier"), 7);
    earlier.close();
    const QStringList before = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Thirty pages, each drawn on, a file larger than the disk.
    auto w = annote(std::vector<vktest::HandPage>(30));
    for (int page = 0; page < 30; ++page)
        w->Add_Line(110, 60 + page * 852, 310, 60 + page * 852, 1, 0, false, false, false, 100);
    w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    for (const char* name : { "folder.pdf", "pipe.pdf", "full.pdf" }) {
        SCOPED_TRACE(name);
        ui->answerFile(disk + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(w->_FileExportPDF_Action());
        expectToldCannotWrite({ QLatin1String(name) });
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
    EXPECT_TRUE(QFileInfo(disk + QStringLiteral("/folder.pdf")).isDir());
    EXPECT_FALSE(QFileInfo(disk + QStringLiteral("/pipe.pdf")).isFile());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    w->Fl_Fichiermodifie = false;
}

// An original that qpdf must repair as it reads it is written again whole, not appended to: on a
// disk too small for it, that rewrite stops as soon as the disk refuses and is told in words,
// naming the file and the system's reason, the file given up once; nothing of it is left on the
// disk.
TEST_F(AnnotatedPdfExport, AWholeRewriteOnAFullDiskIsToldInWords)
{
    QString disk;
    vktest::onSmallDisk(16, disk);
    if (disk.isEmpty())
        return;
    // A hundred pages, each drawn on: a file that the disk refuses as it is written, long before
    // the last bytes held back by the file.
    QByteArray damaged = vktest::handMadePdf(std::vector<vktest::HandPage>(100));
    damaged.replace(damaged.lastIndexOf("startxref\n") + 10, 3, "100");
    ecrit("in.pdf", damaged);
    auto w = nouveau(false);
    w->ImportPDFtoAnnotate(vk::FileRef(path(QStringLiteral("in.pdf"))));
    ASSERT_EQ(w->Liste_PDFPages.Count(), 100);
    for (int page = 0; page < 100; ++page)
        w->Add_Line(110, 60 + page * 852, 310, 60 + page * 852, 1, 0, false, false, false, 100);
    w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    const QString full = disk + QStringLiteral("/full.pdf");
    // What Qt says of the file as it is written: a file used after the export gave it up.
    static QStringList said;
    said.clear();
    const QtMessageHandler earlier
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
              if (text.contains(QStringLiteral("QFileDevice")) || text.contains(QStringLiteral("QSaveFile"))
                  || text.contains(QStringLiteral("QIODevice")))
                  said << text;
          });
    ui->answerFile(full);
    EXPECT_TRUE(w->_FileExportPDF_Action());
    qInstallMessageHandler(earlier);
    EXPECT_EQ(said, QStringList());
    expectToldCannotWrite({ full, QStringLiteral("No space left on device") });
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    w->Fl_Fichiermodifie = false;
}

// The export of 2,000 pages, in a process of its own, grows the program by less than the bound,
// and each line drawn lands on its page, on each side of where two pieces of the drawing meet,
// the pages between them kept as they were. The child gives freed memory back at once, as the
// program does: a sanitizer's quarantine would keep what the export let go and count it in its
// growth.
TEST_F(AnnotatedPdfExport, TwoThousandPagesExportWithinTheMemoryBound)
{
    if (!vktest::inOwnProcessWithoutQuarantine())
        return;
    auto w = nouveau(false);
    w->ImportPDFtoAnnotate(vk::FileRef(vktest::dataPath(QStringLiteral("pdf/pages_2000.pdf"))));
    ASSERT_EQ(w->Liste_PDFPages.Count(), 2000);
    // A line on the first and last pages and on each side of where the drawing's pieces meet.
    const int drawn[] = { 0, 1023, 1024, 1999 };
    for (const int page : drawn)
        segment(*w, 110, 10 + page * 802 + 50, 310, 10 + page * 802 + 50);
    ASSERT_TRUE(vktest::resetPeakResident());
    const int64_t start = vktest::statusBytes("VmRSS:");
    ASSERT_GT(start, 0);

    ui->answerFile(path(QStringLiteral("out.pdf")));
    EXPECT_TRUE(w->_FileExportPDF_Action());
    const int64_t grown = vktest::statusBytes("VmHWM:") - start;
    EXPECT_LE(grown, int64_t(kExportBoundMB) * 1024 * 1024) << grown / 1024 / 1024 << " MB";
    // What it freed goes back once the program is left alone (the sanitizer's heap does not
    // show it).
    EXPECT_TRUE(vk::MemoryReturnWaits());
    vk::EndMemoryReturnWait();
    const vktest::ChildRun pages = vktest::runChild(
        QStringLiteral("qpdf"), { QStringLiteral("--show-npages"), path(QStringLiteral("out.pdf")) });
    ASSERT_TRUE(pages.passed()) << pages.verdict() << pages.output.toStdString();
    EXPECT_EQ(pages.output.trimmed(), QStringLiteral("2000"));
    const vktest::PdfReadBack pdf(octets(QStringLiteral("out.pdf")));
    QFile file(vktest::dataPath(QStringLiteral("pdf/pages_2000.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const vktest::PdfReadBack original(file.readAll());
    for (const int page : drawn)
        EXPECT_EQ(strokes(pdf, page, { 100, 742 }, { 300, 742 }), 1) << page;
    for (const int page : { 1, 1022, 1025 })
        EXPECT_EQ(pdf.content(page), original.content(page)) << page;
    w->Fl_Fichiermodifie = false;
}

} // namespace
