// The PDF libraries together: a page our PDF kit writes passes qpdf's own check, QtPdf draws it
// with the lines where they were drawn, and libqpdf reads its boxes.

#include "pdf/annotation/HandMadePdf.h"

#include "platform/files/FileRef.h"
#include "platform/graphics/GraphicsPath.h"
#include "platform/graphics/PdfKit.h"
#include "platform/pdf/PdfPages.h"
#include "platform/process/ProcessRunner.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using vk::Graphics;
using vk::PdfKit;
using vk::PdfPages;

namespace {

// One page of 300 by 200 points: a line across at y 40, a line down at x 60, the lower half of a
// circle of radius 40 around (200, 130) and a word, all in black, in top-down page coordinates.
QByteArray drawnPage()
{
    PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(200);
    kit.SetPageCoords(PdfKit::PageCoords::TopDown);
    EXPECT_TRUE(kit.Append());
    kit.SetLineWidth(4);
    kit.MoveTo(20, 40);
    kit.LineTo(280, 40);
    kit.StrokePath();

    Graphics& g = kit.PageGraphics();
    g.SetPenSize(4);
    g.DrawLine(60, 60, 60, 180);
    vk::GraphicsPath arc;
    arc.AddArc(200, 130, 40, 0, std::numbers::pi, true);
    g.DrawPath(arc);
    g.SetFontName(QStringLiteral("DejaVu Sans"));
    g.SetFontSize(14);
    g.DrawText(QStringLiteral("Vorkanda"), 90, 190);
    kit.CloseFile();
    return kit.GetBuffer();
}

bool dark(const QImage& image, double x, double y, double pixelsPerPoint)
{
    return qGray(image.pixel(int(x * pixelsPerPoint), int(y * pixelsPerPoint))) < 128;
}

TEST(PdfPagesTest, APageTheKitWritesPassesQpdfsCheck)
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    ASSERT_FALSE(qpdf.isEmpty()) << "qpdf is not installed: tools/install-deps.sh test installs it";
    vk::ProcessRunner checker { vk::FileRef(qpdf), 30'000 };
    const vk::FileRef file = checker.WorkFile(QStringLiteral("page.pdf"));
    QFile out(file.NativePath());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(drawnPage());
    out.close();

    const vk::ProgramRun run = checker.Run({ QStringLiteral("--check"), file.NativePath() });
    EXPECT_TRUE(run.ok()) << run.message.toStdString();
    EXPECT_TRUE(run.standardOutput.contains("No syntax or stream encoding errors"))
        << run.standardOutput.toStdString();
}

TEST(PdfPagesTest, DrawsThePageWithItsLinesWhereTheyWereDrawnAndReadsItsBox)
{
    PdfPages pdf;
    ASSERT_TRUE(pdf.Load(drawnPage())) << pdf.ErrorMessage().toStdString();
    ASSERT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(pdf.MediaBox(0), QRectF(0, 0, 300, 200));
    EXPECT_EQ(pdf.Rotation(0), 0);

    constexpr double scale = 2;
    EXPECT_TRUE(pdf.Render(0, QSize(600, 400)).isNull()) << "drawn before QtPdf was given the file";
    ASSERT_TRUE(pdf.LoadPictures()) << pdf.ErrorMessage().toStdString();
    const QImage image = pdf.Render(0, QSize(600, 400));
    ASSERT_EQ(image.size(), QSize(600, 400));
    struct Spot {
        double x, y;
        bool ink;
    };
    const std::vector<Spot> spots {
        { 30, 40, true },
        { 150, 40, true },
        { 270, 40, true }, // the line across
        { 60, 70, true },
        { 60, 170, true }, // the line down
        { 240, 130, true },
        { 200, 170, true },
        { 160, 130, true }, // the arc
        { 200, 90, false },
        { 200, 130, false },
        { 120, 100, false },
        { 150, 160, false },
        { 10, 10, false },
        { 290, 190, false },
    };
    for (const Spot& s : spots)
        EXPECT_EQ(dark(image, s.x, s.y, scale), s.ink) << "at " << s.x << ", " << s.y;
    int inkInWord = 0;
    for (int x = 90; x < 170; ++x)
        for (int y = 176; y < 190; ++y)
            inkInWord += dark(image, x, y, scale);
    EXPECT_GT(inkInWord, 20);

    EXPECT_TRUE(pdf.Render(1, QSize(600, 400)).isNull());
    EXPECT_TRUE(pdf.MediaBox(1).isEmpty());
}

// A file of two pages written by hand: the first inherits its media box from the page tree and
// is turned, the second has a box of its own away from the origin.
QByteArray handWrittenPdf()
{
    const std::vector<QByteArray> objects {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /Rotate -90 /Contents 5 0 R >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [842 20 10 615] /Contents 5 0 R >>",
        "<< /Length 0 >>\nstream\n\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1)) + " /Root 1 0 R >>\n";
    pdf += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(PdfPagesTest, ReadsInheritedBoxesAndTurnedPages)
{
    PdfPages pdf;
    ASSERT_TRUE(pdf.Load(handWrittenPdf())) << pdf.ErrorMessage().toStdString();
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_EQ(pdf.MediaBox(0), QRectF(0, 0, 612, 792));
    EXPECT_EQ(pdf.Rotation(0), 270);
    EXPECT_EQ(pdf.MediaBox(1), QRectF(10, 20, 832, 595));
    EXPECT_EQ(pdf.Rotation(1), 0);
}

// Pages of generation 7 that their kids name as generation 0 are read as those pages, as QtPdf
// reads them: their boxes and rotations, by Load and by Frames alike.
TEST(PdfPagesTest, ReadsPagesThatTheirKidsNameWithAnotherGeneration)
{
    QByteArray bytes = vktest::handMadePdf({ { 595, 842, 90 }, { 842, 595 } });
    for (const int number : { 4, 6 }) {
        bytes.replace(QByteArray(QByteArray::number(number) + " 0 obj"), QByteArray(QByteArray::number(number) + " 7 obj"));
        bytes.replace(bytes.indexOf("0000000000 65535 f") + 20 * number + 11, 5, "00007");
    }
    PdfPages pdf;
    ASSERT_TRUE(pdf.Load(bytes)) << pdf.ErrorMessage().toStdString();
    ASSERT_EQ(pdf.PageCount(), 2);
    std::vector<vk::PdfPageFrame> frames;
    QString error;
    ASSERT_TRUE(PdfPages::Frames(bytes, frames, error)) << error.toStdString();
    ASSERT_EQ(frames.size(), 2u);
    const QRectF boxes[] = { QRectF(0, 0, 595, 842), QRectF(0, 0, 842, 595) };
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(pdf.MediaBox(page), boxes[page]) << page;
        EXPECT_EQ(frames[page].box, boxes[page]) << page;
        EXPECT_EQ(frames[page].rotation, page == 0 ? 90 : 0) << page;
    }
}

TEST(PdfPagesTest, RefusesWhatIsNoPdf)
{
    PdfPages pdf;
    for (const QByteArray& bytes : { QByteArray(), QByteArray("Vorkanda\r\n"), handWrittenPdf().left(100) }) {
        EXPECT_FALSE(pdf.Load(bytes));
        EXPECT_FALSE(pdf.ErrorMessage().isEmpty());
        EXPECT_EQ(pdf.PageCount(), 0);
        EXPECT_TRUE(pdf.Bytes().isEmpty());
    }
}

} // namespace
