// Printing and page setup: the printer setup that a drawing keeps, a plan printed on one page or
// in true-scale tiles, a notebook's sheets with their page numbers, and the dialogs on the way.
// The print dialog's answer prints into a PDF file, which the tests read back: one drawing unit
// prints as 1/72 inch, one PDF unit.

#include "fileio/FileTestSupport.h"
#include "pdf/annotation/HandMadePdf.h"
#include "support/PdfReadBack.h"

#include "TestInChild.h"
#include "TestSupport.h"

#include "app/application/StartUp.h"
#include "app/menus/Menu.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "pdf/printing/PdfPrintFile.h"
#include "pdf/printing/PrinterSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

class Printing : public FileTest {
protected:
    Printing() { Bind_App_MenuHandlers(); }

    // A plan on US Letter paper without margins: 612 by 792 units, 10,200 by 13,200 printer dots.
    vk::Ref<WDessin> plan(int64_t width = 612, int64_t height = 792)
    {
        auto w = nouveau(true);
        w->MySetupString = QStringLiteral("paper=Letter");
        w->Largeur_Dessin_initiale = width;
        w->Hauteur_Dessin_initiale = height;
        return w;
    }

    // Prints through the menu item, answering the print dialog with out.pdf and the page range,
    // and with `asItIs` the question of objects outside the pages with its Print As It Is.
    vktest::PdfReadBack imprime(const vk::Ref<WDessin>& w, int from = 0, int to = 0, bool asItIs = false)
    {
        QFile::remove(path(QStringLiteral("out.pdf")));
        ui->answerPrint(path(QStringLiteral("out.pdf")), from, to);
        if (asItIs)
            ui->answerMessage(vk::MessageButton::Action);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
        return vktest::PdfReadBack(octets(QStringLiteral("out.pdf")));
    }

    // The lengths of the straight strokes of a page, each with its left or top end.
    static std::vector<QLineF> traits(const vktest::PdfReadBack& pdf, int page)
    {
        std::vector<QLineF> lines;
        for (const vktest::PdfPaint& paint : pdf.read(page).paints)
            if (paint.op == "S" && paint.points.size() == 2)
                lines.emplace_back(paint.points[0], paint.points[1]);
        return lines;
    }

    static bool trace(const vktest::PdfReadBack& pdf, int page, QPointF a, QPointF b)
    {
        for (const QLineF& l : traits(pdf, page)) {
            const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 0.5; };
            if ((near(l.p1(), a) && near(l.p2(), b)) || (near(l.p1(), b) && near(l.p2(), a)))
                return true;
        }
        return false;
    }
};

// The setup text gives back the same setup; what it does not give is the default (the test's
// locale has A4), and a paper of no size leaves the setup without a page.
TEST_F(Printing, ThePrinterSetupTravelsAsItsText)
{
    const PrinterSetup fresh;
    EXPECT_EQ(fresh.Width(), 595);
    EXPECT_EQ(fresh.Height(), 842);

    const struct {
        const char* text;
        double pageW, pageH;
        int64_t width, height;
    } cases[] = {
        { "paper=A3", 842, 1191, 842, 1191 },
        { "paper=Letter\norientation=landscape\nmargins=18 36 18 36", 792, 612, 756, 540 },
        { "paper=600 400\nnonsense\nprinter=Office", 600, 400, 600, 400 },
        { "printer=X", 595, 842, 595, 842 },
        { "paper=0 0", 0, 0, 0, 0 },
        { "paper=Nowhere", 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PrinterSetup setup;
        setup.SetSetupString(QString::fromLatin1(c.text));
        EXPECT_EQ(setup.PageWidth(), c.pageW);
        EXPECT_EQ(setup.PageHeight(), c.pageH);
        EXPECT_EQ(setup.Width(), c.width);
        EXPECT_EQ(setup.Height(), c.height);
        PrinterSetup again;
        again.SetSetupString(setup.SetupString());
        EXPECT_EQ(again.SetupString(), setup.SetupString());
        setup.SetMaxResolution(-1);
        EXPECT_EQ(setup.Width(), c.width * PrinterSetup::BestResolution / 72);
    }
}

// A print area as big as the page prints on one page at true scale, only the shown layers that
// are printed (a DXF file's definition points stay on screen); one a little wider takes two
// columns; the page range counts the tiles row by row.
TEST_F(Printing, APlanPrintsInTrueScaleTiles)
{
    auto w = plan();
    for (const char* name : { "Shown", "Defpoints" }) {
        w->Tab_Layers.Append(std::make_shared<Layer>());
        w->Tab_Layers(w->Tab_Layers.LastIndex())->Init(1, QString::fromLatin1(name));
    }
    w->Tab_Layers(2)->Fl_AImprimer = false;
    segment(*w, 100, 100, 200, 100, 0);
    segment(*w, 700, 50, 710, 50, 0); // top right of two by two tiles
    segment(*w, 50, 800, 60, 800, 0); // bottom left
    segment(*w, 700, 800, 730, 800, 0); // bottom right
    segment(*w, 300, 300, 400, 300, 1);
    segment(*w, 150, 400, 160, 400, 2);
    segment(*w, 700, 60, 720, 60, 2);
    w->Tab_Layers(1)->Fl_Visible = false;

    // The three segments past the page's edges of the printed layer are named first.
    vktest::PdfReadBack pdf = imprime(w, 0, 0, true);
    ASSERT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
    EXPECT_TRUE(ui->requests().last().message.Message.startsWith(
        QStringLiteral("3 objects lie outside the pages printed")));
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.pageSize(0), QSizeF(612, 792));
    EXPECT_TRUE(trace(pdf, 0, { 100, 692 }, { 200, 692 }));
    EXPECT_EQ(traits(pdf, 0).size(), 1u);

    // Two by two tiles; pages 2 and 3 are the top right and the bottom left.
    w->Largeur_Dessin_initiale = 613;
    w->Hauteur_Dessin_initiale = 793;
    w->Tab_Layers(1)->Fl_Visible = true;
    pdf = imprime(w);
    ASSERT_EQ(pdf.pageCount(), 4);
    EXPECT_EQ(traits(pdf, 0).size(), 2u);
    EXPECT_TRUE(trace(pdf, 3, { 700 - 612, 784 }, { 730 - 612, 784 }));
    pdf = imprime(w, 2, 3);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(trace(pdf, 0, { 700 - 612, 742 }, { 710 - 612, 742 }));
    EXPECT_TRUE(trace(pdf, 1, { 50, 792 - 8 }, { 60, 792 - 8 }));
    EXPECT_EQ(traits(pdf, 0).size() + traits(pdf, 1).size(), 2u);

    // A new A4 drawing on A4 paper: one page, though its size in dots passes the page's by a
    // fraction of a dot.
    auto a4 = nouveau(true);
    a4->MySetupString = QStringLiteral("paper=A4");
    EXPECT_EQ(imprime(a4).pageCount(), 1);
}

// The page range counts the tiles row by row from the top: of three tiles by two, pages 2 and 3
// are the middle and right tiles of the top row. Each tile holds a stroke whose length is its
// number in that count.
TEST_F(Printing, APageRangeCountsTheTilesRowByRow)
{
    auto w = plan(3 * 612, 793);
    for (int64_t row = 0; row < 2; ++row) {
        for (int64_t column = 0; column < 3; ++column) {
            const double x = 612.0 * static_cast<double>(column) + 100;
            const double y = 792.0 * static_cast<double>(row) + 100;
            segment(*w, x, y, x + 10.0 * static_cast<double>(1 + column + 3 * row), y, 0);
        }
    }
    ASSERT_EQ(imprime(w).pageCount(), 6);
    const vktest::PdfReadBack pdf = imprime(w, 2, 3);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(trace(pdf, 0, { 100, 692 }, { 120, 692 }));
    EXPECT_TRUE(trace(pdf, 1, { 100, 692 }, { 130, 692 }));
    EXPECT_EQ(traits(pdf, 0).size() + traits(pdf, 1).size(), 2u);
}

// A print area that passes the edge of its last tile by one dot takes no tile for that dot; by
// more it takes one. A paper 614 units wide is 10,233 whole dots at 1,200 dots an inch, and a
// drawing 1,228 units wide 20,467 dots: two tiles and one dot.
TEST_F(Printing, OneDotPastTheLastTileTakesNoTile)
{
    const struct {
        int64_t width;
        int columns;
    } cases[] = { { 1228, 2 }, { 1229, 3 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto w = plan(c.width, 792);
        w->MySetupString = QStringLiteral("paper=614 792");
        EXPECT_EQ(imprime(w).pageCount(), c.columns);
    }
}

// Arcs and ovals print as curves, never as runs of short lines: a filled arc's sector too, and
// on a tile at true scale as on one page scaled to fit.
TEST_F(Printing, ArcsAndOvalsPrintAsCurves)
{
    for (const bool onePage : { false, true }) {
        SCOPED_TRACE(onePage ? "one page" : "true scale");
        auto w = plan();
        w->fl_onePage = onePage;
        w->Add_Arc(200, 200, 50, 30, 0, 90, 1, 0, 0, false, false, false, false, 100, 100);
        w->Add_Arc(200, 400, 60, 60, 30, 200, 2, 0, 5, true, false, false, false, 100, 100);
        w->Add_Oval(300, 300, 400, 360, 1, 0, 0, false, 100, 100);
        w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
        const vktest::PdfReadBack pdf = imprime(w);
        ASSERT_EQ(pdf.pageCount(), 1);
        int curved = 0;
        for (const vktest::PdfPaint& paint : pdf.read(0).paints) {
            EXPECT_FALSE(paint.pathOps.contains("ll"))
                << paint.op.toStdString() << ' ' << paint.pathOps.toStdString();
            curved += paint.pathOps.contains('c') ? 1 : 0;
        }
        EXPECT_EQ(curved, 5); // the two outlines, the sector filled and stroked, the oval
    }
}

// A print job is compressed at zlib's fastest level.
TEST_F(Printing, APrintIsCompressedFast)
{
    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    const vktest::PdfReadBack pdf = imprime(w);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QList<int> levels = vktest::pdfDeflateLevels(octets(QStringLiteral("out.pdf")));
    EXPECT_GE(levels.size(), 1);
    EXPECT_EQ(levels.count(0), levels.size());
}

// On one page the whole area is scaled by the smaller ratio and placed at the top left; the
// window's zoom, offsets and sizes come back, and nothing stays selected.
TEST_F(Printing, OnOnePageTheAreaIsScaledToFit)
{
    auto w = plan(1224, 396);
    w->fl_onePage = true;
    auto l = segment(*w, 612, 100, 1224, 100);
    l->isSelected = true;
    w->NbSelected = 1;
    w->Liste_Selected.ResizeTo(1);
    w->Liste_Selected(1) = 1;
    w->Coef_Zoom = 3;
    w->ScrollBar1->setMaximum(1000);
    w->ScrollBar1->setValue(40);
    w->deltax = -40;
    const int64_t width = w->Largeur_Dessin;

    const vktest::PdfReadBack pdf = imprime(w);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(trace(pdf, 0, { 306, 742 }, { 612, 742 }));
    EXPECT_EQ(w->Coef_Zoom, 3);
    EXPECT_EQ(w->deltax, -40);
    EXPECT_EQ(w->Largeur_Dessin, width);
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_FALSE(l->isSelected);
    EXPECT_FALSE(Module1::Fl_Printing);
}

// Margins that leave no printable area on the page: nothing is printed, on one page scaled to
// fit (whose scale would be 0), at true scale or as a notebook; a beep and one message say why,
// and the window keeps its zoom.
TEST_F(Printing, APageWithNoPrintableAreaPrintsNothingAndSaysWhy)
{
    const struct {
        const char* what;
        bool plan;
        bool onePage;
        const char* setup;
    } cases[] = {
        { "one page, no width", true, true, "paper=400 600\nmargins=250 0 250 0" },
        { "one page, no height", true, true, "paper=400 600\nmargins=0 350 0 350" },
        { "true scale", true, false, "paper=400 600\nmargins=250 0 250 0" },
        { "notebook", false, false, "paper=400 600\nmargins=0 350 0 350" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = c.plan ? plan() : nouveau(false);
        w->MySetupString = QString::fromLatin1(c.setup);
        w->fl_onePage = c.onePage;
        w->Tab_Layers(0)->Fl_AImprimer = true;
        segment(*w, 100, 100, 200, 100);
        w->Coef_Zoom = 2;
        const int64_t beeps = ui->beepCount();
        const qsizetype asked = ui->requests().size();
        QFile::remove(path(QStringLiteral("out.pdf")));
        ui->answerPrint(path(QStringLiteral("out.pdf")));
        ui->answerMessage(vk::MessageButton::Action);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();

        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.pdf"))));
        EXPECT_EQ(ui->beepCount(), beeps + 1);
        ASSERT_EQ(ui->requests().size(), asked + 2); // the print dialog, the message
        EXPECT_EQ(ui->requests().last().kind, vk::ScriptedUi::Kind::Message);
        EXPECT_TRUE(ui->requests().last().message.Message.contains(QStringLiteral("no printable area")));
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(w->Coef_Zoom, 2);
        EXPECT_FALSE(Module1::Fl_Printing);
    }
}

// A plan whose tiles run to more than a hundred pages asks before printing them; the default
// button prints nothing and leaves the window as it was, its zoom and its selection, even for
// millions of pages.
// "Print All" prints every tile, and a page range that keeps the job small asks nothing.
TEST_F(Printing, AJobOfManyPagesAsksFirst)
{
    const QLocale locale;
    const struct {
        const char* what;
        int64_t across, down;
        int from, to;
        std::optional<vk::MessageButton> answer;
        int pages; // printed, -1 for none
    } cases[] = {
        { "twelve million pages, not printed", 4000, 3000, 0, 0, vk::MessageButton::Action, -1 },
        { "110 pages, not printed", 11, 10, 0, 0, vk::MessageButton::Action, -1 },
        { "110 pages, all printed", 11, 10, 0, 0, vk::MessageButton::Alternate, 110 },
        { "a range of 101 pages asks", 11, 10, 5, 105, vk::MessageButton::Action, -1 },
        { "a range of 100 pages", 11, 10, 3, 102, std::nullopt, 100 },
        { "100 pages", 10, 10, 0, 0, std::nullopt, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = plan(612 * c.across, 792 * c.down);
        segment(*w, 100, 100, 200, 100);
        w->Selectionne_Objet(w->Dim_Liste, false);
        w->Coef_Zoom = 2;
        const qsizetype asked = ui->requests().size();
        QFile::remove(path(QStringLiteral("out.pdf")));
        ui->answerPrint(path(QStringLiteral("out.pdf")), c.from, c.to);
        if (c.answer)
            ui->answerMessage(*c.answer);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();

        EXPECT_EQ(ui->unansweredCount(), 0);
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        ASSERT_EQ(ui->requests().size(), asked + (c.answer ? 2 : 1));
        if (c.answer) {
            const vk::MessageDialog& question = ui->requests().last().message;
            const double all = static_cast<double>(c.across * c.down);
            const double pages = c.to > 0 ? std::min<double>(c.to, all) - c.from + 1 : all;
            EXPECT_TRUE(question.Message.contains(QStringLiteral("%1 pages (%2 across, %3 down)")
                    .arg(locale.toString(pages, 'f', 0), locale.toString(c.across), locale.toString(c.down))))
                << question.Message.toStdString();
            EXPECT_EQ(question.AlternateCaption, QStringLiteral("Print All"));
        }
        if (c.pages < 0) {
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.pdf"))));
            // A print not made leaves the drawing as it was, its selection too.
            EXPECT_EQ(w->NbSelected, 1);
        } else {
            EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("out.pdf"))), QString());
            EXPECT_EQ(vktest::PdfReadBack(octets(QStringLiteral("out.pdf"))).pageCount(), c.pages);
        }
        EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
        EXPECT_EQ(w->Coef_Zoom, 2);
        EXPECT_FALSE(Module1::Fl_Printing);
    }
}

// A notebook prints each sheet marked for printing, shown or not, on a page of its own; the
// numbers follow the sheets' places, the first excepted.
TEST_F(Printing, ANotebookPrintsItsSheetsWithTheirNumbers)
{
    auto w = nouveau(false);
    w->MySetupString = QStringLiteral("paper=Letter");
    for (int i = 0; i < 2; ++i) {
        auto layer = std::make_shared<Layer>();
        layer->Fl_AImprimer = true;
        layer->first_object = 1;
        w->Tab_Layers.Append(layer);
    }
    for (int i = 0; i < 3; ++i)
        segment(*w, 100, 100 + 10 * i, 200, 100 + 10 * i, i);
    w->Tab_Layers(0)->Fl_AImprimer = true;
    w->Tab_Layers(1)->Fl_AImprimer = false;
    w->Tab_Layers(2)->Fl_Visible = false;
    ASSERT_TRUE(w->Cahier_Fl_NPage);
    ASSERT_TRUE(w->Cahier_Fl_Sauf1);
    w->Cahier_Intitule = QStringLiteral("Page ");
    w->Cahier_Number = 1;
    w->Cahier_Position = 4;

    const vktest::PdfReadBack pdf = imprime(w);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_TRUE(trace(pdf, 0, { 100, 692 }, { 200, 692 }));
    EXPECT_TRUE(trace(pdf, 1, { 100, 672 }, { 200, 672 }));
    EXPECT_EQ(pdf.read(0).text(), QString());
    // The number comes as one piece of text a glyph, its blanks read back as spaces.
    const vktest::PdfPageReading numbered = pdf.read(1);
    EXPECT_EQ(numbered.text(), QStringLiteral("Page 2 "));
    ASSERT_FALSE(numbered.texts.empty());
    const vktest::PdfText& number = numbered.texts.front();
    EXPECT_GT(number.origin.x(), 250);
    EXPECT_LT(number.origin.x(), 306);
    EXPECT_LT(number.origin.y(), 20);

    // Nothing marked for printing: no page, and the printer is left alone.
    for (int i = 0; i < 3; ++i)
        w->Tab_Layers(i)->Fl_AImprimer = false;
    QFile::remove(path(QStringLiteral("out.pdf")));
    ui->answerPrint(path(QStringLiteral("out.pdf")));
    app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.pdf"))));
}

// The road from File > Print with no setup kept: the page setup, the drawing-size window, then
// the print dialog. A cancelled print dialog beeps and changes nothing; a cancelled page setup
// keeps the setup as it was.
TEST_F(Printing, PrintingFirstSetsUpAPageThatTheDrawingKeeps)
{
    auto w = nouveau(true);
    ASSERT_TRUE(w->MySetupString.isEmpty());
    EXPECT_EQ(w->PageW, 595);
    Module1::Dessin_Courant = w;
    app.Menus->Bar->Refresh();

    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    ui->answerPageSetup(true, letter);
    ui->answerWindow(QStringLiteral("DDrawingSize")).press(QStringLiteral("PushButton2"));
    ui->answerPrint(QString());
    const double zoom = w->Coef_Zoom;
    app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
    ASSERT_EQ(ui->requests().size(), 3);
    EXPECT_EQ(ui->requests().at(0).kind, vk::ScriptedUi::Kind::PageSetup);
    EXPECT_EQ(ui->requests().at(1).window, QStringLiteral("DDrawingSize"));
    EXPECT_EQ(ui->requests().at(2).kind, vk::ScriptedUi::Kind::Print);
    EXPECT_EQ(ui->requests().at(2).layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(ui->beepCount(), 1);
    EXPECT_EQ(w->Coef_Zoom, zoom);
    EXPECT_EQ(w->PageW, 792);
    EXPECT_EQ(w->PageH, 612);
    PrinterSetup kept;
    kept.SetSetupString(w->MySetupString);
    EXPECT_EQ(kept.Layout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(kept.Layout().orientation(), QPageLayout::Landscape);

    // File > Page SetUp starts from the kept setup; Cancel keeps it.
    const QString setup = w->MySetupString;
    ui->answerPageSetup(false);
    app.Menus->Bar->Item(QStringLiteral("FileFimp"))->trigger();
    EXPECT_EQ(ui->requests().last().layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(w->MySetupString, setup);
    EXPECT_EQ(w->PageW, 792);
    EXPECT_TRUE(Module1::Fl_PaletteFocus);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.pdf"))));

    // With Alt held it starts from the default setup (this locale's A4) instead.
    QWidget receiver;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    ui->answerPageSetup(false);
    app.Menus->Bar->Item(QStringLiteral("FileFimp"))->trigger();
    QEvent deactivate(QEvent::ApplicationDeactivate); // forget the key
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(ui->requests().last().layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(w->MySetupString, setup);
}

// Printing into a PDF file replaces the file only with a whole one. On a full disk, or one that
// runs out of room half way, the earlier file keeps its bytes, the failure is said once in words,
// naming the file, and nothing of the print stays in the folder. A print that succeeds gets the
// permissions a new file gets, not those of the private file it was printed into.
TEST_F(Printing, APrintIntoAFileOnAFullDiskKeepsTheEarlierFile)
{
    QString disk;
    vktest::onSmallDisk(1024, disk);
    if (disk.isEmpty())
        return;
    const QString target = disk + QStringLiteral("/plan.pdf");
    const auto print = [this, &target](const vk::Ref<WDessin>& w) {
        ui->answerPrint(target);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
    };
    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    print(w);
    ASSERT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(vktest::qpdfCheckFault(target), QString());
    const QByteArray earlier = vktest::fileBytes(target);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat printed { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &printed), 0);
    EXPECT_EQ(printed.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList { "plan.pdf" });

    // Some 2,000 segments in no order: a print of more than the 16 KB left free.
    for (int i = 0; i < 2000; ++i)
        segment(*w, (i * 37) % 600, (i * 53) % 780, (i * 71) % 600, (i * 29) % 780);
    for (const qint64 free : { 16384, 0 }) {
        SCOPED_TRACE(free);
        vktest::fillDisk(disk, free);
        tags.clear();
        messages.clear();
        const auto unanswered = ui->unansweredCount();
        print(w);
        expectToldCannotWrite({ target });
        EXPECT_EQ(vktest::fileBytes(target), earlier);
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList { "filler", "plan.pdf" }));
        EXPECT_EQ(ui->unansweredCount(), unanswered + 1); // the box that tells it, and nothing else
    }
}

// Escape during a print into a PDF file stops it with nothing written: no file stands at the
// chosen name, one printed there before stays as it was, and no temporary file is left beside it.
// A folder that takes no file says so in words, naming the file, and changes nothing.
TEST_F(Printing, AStoppedPrintLeavesNoFileAndAFolderThatTakesNoneSaysSo)
{
    QString disk;
    vktest::onSmallDisk(8192, disk);
    if (disk.isEmpty())
        return;
    const QString target = disk + QStringLiteral("/plan.pdf");
    auto w = plan();
    for (int i = 0; i < 2000; ++i)
        segment(*w, (i * 37) % 600, (i * 53) % 780, (i * 71) % 600, (i * 29) % 780);
    int told = 0; // boxes shown, unanswered
    const auto print = [&](bool escape) {
        tags.clear();
        messages.clear();
        ui->answerPrint(target);
        if (escape)
            QCoreApplication::postEvent(w.operator->(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
        EXPECT_EQ(ui->unansweredCount(), told);
        // The operation ends when the event loop waits again, and its Escape with it.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const auto files = [&disk] { return QDir(disk).entryList(QDir::Files | QDir::Hidden); };

    print(true);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(files(), QStringList());

    print(false);
    ASSERT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(vktest::qpdfCheckFault(target), QString());
    const QByteArray earlier = vktest::fileBytes(target);
    print(true);
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(vktest::fileBytes(target), earlier);
    EXPECT_EQ(files(), QStringList { "plan.pdf" });

    ASSERT_EQ(
        ::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    told = 1; // the box that tells it
    print(false);
    expectToldCannotWrite({ target });
    EXPECT_EQ(vktest::fileBytes(target), earlier);
    EXPECT_EQ(files(), QStringList { "plan.pdf" });
}

// A print into out.pdf stopped with its program (killed while it printed, in a child process)
// leaves its hidden temporary file beside the target; the next print there takes it away, and
// leaves the temporary file of a print still under way there and the user's files of like names.
TEST_F(Printing, APrintTakesAwayWhatAKilledPrintOfItsFileLeft)
{
    const char* const killedPrint = "VK_TEST_KILLED_PRINT";
    if (!qEnvironmentVariableIsEmpty(killedPrint)) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(qEnvironmentVariable(killedPrint));
        const PdfPrintFile job(printer);
        ::kill(::getpid(), SIGKILL);
        return;
    }
    const QString target = path(QStringLiteral("out.pdf"));
    QProcessEnvironment added;
    added.insert(QString::fromLatin1(killedPrint), target);
    const vktest::ChildRun killed = vktest::runChild(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=Printing.APrintTakesAwayWhatAKilledPrintOfItsFileLeft") }, added);
    ASSERT_TRUE(killed.finished) << killed.verdict();
    EXPECT_EQ(killed.status, QProcess::CrashExit) << killed.output.toStdString();
    const auto temporaries = [this] {
        QStringList names = QDir(folder.path())
                                .entryList({ QStringLiteral(".out.pdf.*") },
                                    QDir::AllEntries | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    };
    const QStringList leftOver = temporaries();
    ASSERT_EQ(leftOver.size(), 1);
    EXPECT_EQ(leftOver[0].size(), qsizetype(strlen(".out.pdf.XXXXXX"))) << leftOver[0].toStdString();

    // Files of like names, and a print under way into the same file.
    const QStringList theUsers { ".out.pdf.old", ".out.pdf.ABCDEFG", "out.pdf.ABCDEF" };
    for (const QString& name : theUsers)
        ecrit(name, "the user's");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral(".out.pdf.Zz9Zz9"))));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    PdfPrintFile underWay(printer);
    const QString underWayFile = QFileInfo(printer.outputFileName()).fileName();
    ASSERT_NE(underWayFile, leftOver[0]);

    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    ui->answerPrint(target);
    Module1::Dessin_Courant = w;
    app.Menus->Bar->Refresh();
    app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
    EXPECT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(vktest::qpdfCheckFault(target), QString());
    QStringList expected { ".out.pdf.ABCDEFG", ".out.pdf.Zz9Zz9", ".out.pdf.old", underWayFile };
    expected.sort();
    EXPECT_EQ(temporaries(), expected);
    for (const QString& name : theUsers)
        EXPECT_EQ(octets(name), "the user's");
    underWay.Drop();
    expected.removeOne(underWayFile);
    EXPECT_EQ(temporaries(), expected);
}

// A print into a file named without ".pdf" (or with a dot alone) prints into the name with it;
// the print window asked about the name typed only, so a file under the longer name is replaced
// only once the user says so. A name with the ending keeps it, in any letter case, and a name
// typed without a folder is a file of the folder the window showed.
TEST_F(Printing, APrintIntoAFileNamedWithoutItsEndingTakesIt)
{
    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    const vk::FileRef lastFolder = Module1::Dernier_Dossier;
    const auto back = qScopeGuard([&] { Module1::Dernier_Dossier = lastFolder; });
    Module1::Dernier_Dossier = vk::FileRef(folder.path());
    const auto print = [&](const QString& typed, std::optional<vk::MessageButton> replace = std::nullopt) {
        ui->answerPrint(typed);
        if (replace)
            ui->answerMessage(*replace);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
    };
    const struct {
        const char* typed;
        const char* written;
    } names[] = {
        { "printout", "printout.pdf" },
        { "dotted.", "dotted.pdf" },
        { "upper.PDF", "upper.PDF" },
        { "notes.txt", "notes.txt.pdf" },
    };
    for (const auto& [typed, written] : names) {
        SCOPED_TRACE(typed);
        print(path(QString::fromLatin1(typed)));
        EXPECT_EQ(vktest::qpdfCheckFault(path(QString::fromLatin1(written))), QString());
        if (QLatin1String(typed) != QLatin1String(written)) {
            EXPECT_FALSE(QFileInfo::exists(path(QString::fromLatin1(typed))));
        }
    }
    print(QStringLiteral("relative"));
    EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("relative.pdf"))), QString());
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_TRUE(tags.isEmpty()) << messages.join(u'\n').toStdString();

    // The longer name taken: asked, Cancel prints nothing, Replace prints over it.
    ecrit(QStringLiteral("taken.pdf"), "kept");
    const qsizetype asked = ui->requests().size();
    print(path(QStringLiteral("taken")), vk::MessageButton::Cancel);
    ASSERT_EQ(ui->requests().size(), asked + 2);
    EXPECT_EQ(ui->requests().at(asked + 1).message.Message,
        QStringLiteral("A file named \u201Ctaken.pdf\u201D already exists. Do you want to replace it?"));
    EXPECT_EQ(octets(QStringLiteral("taken.pdf")), "kept");
    print(path(QStringLiteral("taken")), vk::MessageButton::Action);
    EXPECT_EQ(vktest::qpdfCheckFault(path(QStringLiteral("taken.pdf"))), QString());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("taken"))));
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
}

// A print into a named pipe, or into a link to one, is refused in words before anything is
// printed, and the pipe stays a pipe.
TEST_F(Printing, APrintIntoAPipeIsRefusedInWords)
{
    const QString pipe = path(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, path(QStringLiteral("link.pdf"))));
    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    for (const char* name : { "pipe.pdf", "link.pdf" }) {
        SCOPED_TRACE(name);
        const QString target = path(QString::fromLatin1(name));
        ui->answerPrint(target);
        ui->answerMessage(vk::MessageButton::Action);
        Module1::Dessin_Courant = w;
        app.Menus->Bar->Refresh();
        app.Menus->Bar->Item(QStringLiteral("FileImp"))->trigger();
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        expectToldCannotWrite({ QStringLiteral("\"%1\" is not a file but a folder, a pipe or a device").arg(target) });
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            (QStringList { "link.pdf", "pipe.pdf" }));
        EXPECT_FALSE(Module1::Fl_Printing);
    }
}

// What counts as a whole print: the file the printer finished, and none of its cuts, even one
// that a stray end-of-file mark closes.
TEST_F(Printing, OnlyAFinishedPdfFileCountsAsWhole)
{
    auto w = plan();
    segment(*w, 100, 100, 200, 100);
    imprime(w);
    const QByteArray whole = octets(QStringLiteral("out.pdf"));
    const qsizetype table = whole.lastIndexOf("\nxref") + 1;
    ASSERT_GT(table, 0);
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        { "as printed", whole, true },
        { "empty", QByteArray(), false },
        { "cut before its end mark", whole.first(whole.lastIndexOf("%%EOF")), false },
        { "cut in the middle", whole.first(whole.size() / 2), false },
        { "cut before its table, closed again",
            whole.first(table) + whole.sliced(whole.lastIndexOf("startxref")), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ecrit(QStringLiteral("test.pdf"), c.bytes);
        EXPECT_EQ(PdfPrintFile::IsWhole(path(QStringLiteral("test.pdf"))), c.whole);
    }
}

// What another program reads of a printed drawing's texts: the words as drawn, in Greek,
// Cyrillic and accented Latin, spaces and signs included, in each font the set-up installs, bold
// and italic too; each font embedded with its map to the characters, and the file sound.
TEST_F(Printing, ThePrintedTextsReadBackInOtherProgramsAsDrawn)
{
    auto w = plan();
    const struct {
        const char* text;
        const char* font;
        bool bold;
        bool italic;
    } texts[] = {
        { "\xe2\x8c\x80 20 mm \xc2\xb1 0,1 \xe2\x80\x94 \xc3\x89t\xc3\xa9 45\xc2\xb0 \xc3\xa4 \xc3\x98",
            "DejaVu Sans", false, false },
        { "\xce\xb1\xce\xb2\xce\xb3 \xce\x94 \xcf\x83\xcf\x87\xce\xad\xce\xb4\xce\xb9\xce\xbf",
            "Liberation Serif", false, false },
        { "\xd0\xa7\xd0\xb5\xd1\x80\xd1\x82\xd1\x91\xd0\xb6 \xe2\x84\x96 7", "DejaVu Sans Mono", false,
            false },
        { "office fine \xc5\x92uvre \xc3\x9f \xe2\x82\xac 1/2", "Liberation Sans", true, false },
        { "x^2 {a} \\P 5 % & 3", "DejaVu Serif", false, true },
    };
    for (size_t i = 0; i < std::size(texts); ++i)
        w->Add_String(QString::fromUtf8(texts[i].text), 100, 100 + 40 * double(i), 12, 0, texts[i].bold,
            texts[i].italic, false, 7, QString(), 0, QString(), QString::fromUtf8(texts[i].font), false,
            false, 0, 100, 100);
    w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
    imprime(w);

    const auto run = [&](const QString& program, const QStringList& arguments) {
        const vktest::ChildRun tool = vktest::runTool(program, arguments);
        EXPECT_TRUE(tool.passed()) << program.toStdString() << " " << tool.verdict() << "\n"
                                   << tool.errors.toStdString();
        return tool.output;
    };
    const QString read
        = run(QStringLiteral("pdftotext"), { path(QStringLiteral("out.pdf")), QStringLiteral("-") });
    QStringList lines;
    for (const QString& line : read.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    QStringList drawn;
    for (const auto& t : texts)
        drawn.append(QString::fromUtf8(t.text));
    EXPECT_EQ(lines, drawn) << read.toStdString();

    // pdffonts: a header of two lines, then a font a line, "emb" and "uni" its 5th and 4th
    // columns from the end.
    const QStringList fonts = run(QStringLiteral("pdffonts"), { path(QStringLiteral("out.pdf")) })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    EXPECT_EQ(fonts.size(), qsizetype(std::size(texts)));
    for (const QString& font : fonts) {
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "embedded: " << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 3], QStringLiteral("yes")) << "mapped: " << font.toStdString();
    }
}

} // namespace
