// The PDF vector import on real PDF files: what each page becomes, where it lands, the count it
// reports, and damaged or hostile files, which never take the program down.

#include "pdf/PdfTestFiles.h"

#include "ApplicationAsFound.h"
#include "common/settings/Data_Prefs.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/texts/Objet_String.h"
#include "model/textures/Objet_Texture.h"
#include "pdf/contentparser/MyDynaPDFParseInterfaceMBS.h"
#include "pdf/kit/MyDynaPDFMBS.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/FileRef.h"
#include "platform/pdf/PdfPages.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TestDrawing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ImportPDFtoEdit : public vktest::ApplicationTest {
protected:
    ImportPDFtoEdit()
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { reported << tag; });
    }
    ~ImportPDFtoEdit() override { vk::setErrorReporter({}); }

    int64_t import(const vktest::PdfFile& pdf) { return importBytes(pdf.bytes()); }
    int64_t importBytes(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("in.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        return w->ImportPDFtoEdit(vk::FileRef(path));
    }
    Objet_Dessin& object(int64_t i) const { return *w->Liste_Objet(i); }
    std::vector<double> points(int64_t i) const
    {
        std::vector<double> p;
        for (int64_t k = 0; k <= object(i).LPointsX.LastIndex(); ++k)
            p.insert(p.end(), { object(i).LPointsX(k), object(i).LPointsY(k) });
        return p;
    }
    int64_t messages() const
    {
        int64_t n = 0;
        for (const auto& request : ui->requests())
            n += request.kind == vk::ScriptedUi::Kind::Message ? 1 : 0;
        return n;
    }

    QTemporaryDir folder;
    vk::ScopedUi ui;
    vktest::ScopedDrawing w { false };
    QStringList reported;
};

TEST_F(ImportPDFtoEdit, APageBecomesAPlanOfItsPathsCountedInLines)
{
    vktest::PdfFile pdf;
    pdf.page("0 0 m 100 0 l S\n10 10 50 50 re S\n200 200 m 210 200 l 210 210 l 200 210 l 200 220 l S\n"
             "300 300 m 310 300 l 320 320 m 330 320 l S");
    EXPECT_EQ(import(pdf), 12); // 1 + 4 + 5 + 4 / 2
    ASSERT_EQ(w->Dim_Liste, 4);
    // The page stands upright from y = 10 (842 high); the drawing then starts its objects at 5.
    const double dy = 852 - 320 - 5;
    EXPECT_EQ(object(1).Return_type(), 1);
    EXPECT_EQ(points(1), (std::vector<double> { 5, 852 - dy, 105, 852 - dy }));
    EXPECT_EQ(object(2).Return_type(), 2);
    EXPECT_EQ(object(3).Return_type(), 7);
    EXPECT_EQ(points(3),
        (std::vector<double> { 205, 652 - dy, 215, 652 - dy, 215, 642 - dy, 205, 642 - dy, 205, 632 - dy }));
    ASSERT_EQ(object(4).Return_type(), 10);
    const auto& segments = static_cast<Objet_Texture&>(object(4));
    EXPECT_EQ(segments.Tabx.size(), 4u);
    EXPECT_EQ(segments.Taby(0), 552 - dy);
    EXPECT_EQ(segments.Num_Layer, 0);
    for (int64_t i = 1; i <= 4; ++i)
        EXPECT_EQ(object(i).CLine, -1);

    EXPECT_TRUE(w->Fl_Plan);
    EXPECT_FALSE(w->fl_AnnotatePDF);
    EXPECT_FALSE(w->Fl_Fichiermodifie);
    EXPECT_EQ(w->Array_UndoData.size(), 1u);
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImportPDFtoEdit, EveryPageAfterTheFirstGetsALayerOfItsOwn)
{
    vktest::PdfFile pdf;
    for (int i = 0; i < 3; ++i)
        pdf.page("0 0 m 100 0 l S", QByteArray(), "0 0 200 100");
    EXPECT_EQ(import(pdf), 3);
    ASSERT_EQ(w->Tab_Layers.size(), 3u);
    EXPECT_EQ(w->Tab_Layers(1)->NameLayer.toStdString(), "Page 2");
    EXPECT_EQ(w->Tab_Layers(2)->NameLayer.toStdString(), "Page 3");
    EXPECT_EQ(w->Actif_Layer, 0);
    // In layer order, each page's line on its layer, one band of 110 below the other.
    ASSERT_EQ(w->Dim_Liste, 3);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(object(i).Num_Layer, i - 1);
        EXPECT_EQ(object(i).LPointsY(0), 5 + 110 * (i - 1));
    }
}

TEST_F(ImportPDFtoEdit, TextsTakeTheirFontSizeColourAndOpacityAlsoInsideForms)
{
    vktest::PdfFile pdf;
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>");
    const int alpha = pdf.add("<< /Type /ExtGState /ca 0.755 >>");
    const int form
        = pdf.addStream("<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Matrix [1 0 0 1 100 0]"
                        " /Resources << /Font << /F1 "
                + QByteArray::number(font) + " 0 R >> >> >>",
            "BT /F1 10 Tf 0 0 Td (Inside) Tj ET");
    pdf.page(
        "BT /F1 12 Tf 72 700 Td (Hel) Tj (lo) Tj ET /G gs 1 0 0 rg BT /F1 12 Tf 72 600 Td (Red) Tj ET /X Do",
        "/Font << /F1 " + QByteArray::number(font) + " 0 R >> /ExtGState << /G " + QByteArray::number(alpha)
            + " 0 R >> /XObject << /X " + QByteArray::number(form) + " 0 R >>",
        "0 0 612 792");
    import(pdf);
    ASSERT_EQ(w->Dim_Liste, 4);
    const QStringList texts { "Hel", "lo", "Red", "Inside" };
    for (int64_t i = 1; i <= 4; ++i) {
        auto& t = static_cast<Objet_String&>(object(i));
        ASSERT_EQ(t.Return_type(), 5);
        EXPECT_EQ(t.mFont.toStdString(), "Helvetica-Bold");
    }
    // The second piece follows the first by its width (Helvetica's default of half the size per
    // letter, three letters of 12); the red text is 100 lower, the form's 100 to the right.
    EXPECT_NEAR(object(2).LPointsX(0) - object(1).LPointsX(0), 18, 0.5);
    EXPECT_EQ(object(1).Ep_Trait, 12);
    EXPECT_EQ(object(4).Ep_Trait, 10);
    EXPECT_EQ(object(3).TrLine, 75);
    EXPECT_EQ(object(3).TrFond, 75);
    EXPECT_EQ(object(1).TrLine, 100);
    EXPECT_EQ(static_cast<const Objet_Dessin&>(object(3)).Rares().hexColorLine.toStdString(), "&h00FF0000");
    EXPECT_EQ(object(3).Min_y - object(1).Min_y, 100);
    EXPECT_NEAR(object(4).Min_x - object(1).Min_x, 100 - 72, 0.5);
}

TEST_F(ImportPDFtoEdit, TwoByteTextsAreReadThroughTheirCharacterMapAndTheCurrentMatrix)
{
    vktest::PdfFile pdf;
    const int map = pdf.addStream("<< >>",
        "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
        "1 begincodespacerange <0000> <FFFF> endcodespacerange\n"
        "1 beginbfchar <0001> <0041> endbfchar\n"
        "1 beginbfrange <0002> <0003> <00E9> endbfrange\n"
        "endcmap CMapName currentdict /CMap defineresource pop end end");
    const int cid = pdf.add("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /ABCDEF+Sans /DW 500 >>");
    const int font = pdf.add("<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+Sans /Encoding /Identity-H"
                             " /DescendantFonts ["
        + QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(map) + " 0 R >>");
    pdf.page("2 0 0 2 0 0 cm BT /F2 10 Tf 1 0 0 1 50 100 Tm <0001000200030009> Tj ET",
        "/Font << /F2 " + QByteArray::number(font) + " 0 R >>", "0 0 612 792");
    import(pdf);
    ASSERT_EQ(w->Dim_Liste, 1);
    auto& text = static_cast<Objet_String&>(object(1));
    ASSERT_EQ(text.Return_type(), 5);
    // The code without a mapping is left out.
    EXPECT_EQ(text.Texte.toStdString(), "A\u00e9\u00ea");
    EXPECT_EQ(text.Ep_Trait, 20);
    EXPECT_EQ(text.mFont.toStdString(), "ABCDEF+Sans");
}

// Composite fonts without a ToUnicode map, as CAD programs write them: their texts are glyph ids
// of the embedded program, read back through the program's own character map.
TEST_F(ImportPDFtoEdit, CompositeTextsWithoutMapAreReadThroughTheirEmbeddedProgram)
{
    const QByteArray program = vktest::PdfFile::trueTypeProgram();
    ASSERT_FALSE(program.isEmpty());
    const struct {
        const char* name;
        QString text;
        bool openType; // the program as OpenType (FontFile3) rather than TrueType (FontFile2)
        const char* cidMap; // "": none; "Identity"; "stream": CIDs 1, 2 ... mapped to the glyphs
    } cases[] = {
        { "TrueType, no CID map", QStringLiteral("\u00d8 12,5 \u00b10,1\u00b0"), false, "" },
        { "TrueType, Identity CID map", QStringLiteral("L\u00e4nge \u03c3 = 3"), false, "Identity" },
        { "OpenType, CID map stream", QStringLiteral("M12\u00d71,5"), true, "stream" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vktest::PdfFile pdf;
        const int file = pdf.addStream(c.openType ? "<< /Subtype /OpenType >>" : "<< >>", program);
        QByteArray shown = vktest::PdfFile::glyphString(program, c.text);
        QByteArray cidExtra;
        if (QByteArray(c.cidMap) == "Identity") {
            cidExtra = "/CIDToGIDMap /Identity";
        } else if (QByteArray(c.cidMap) == "stream") {
            // CID 0 stays .notdef; CID k + 1 is the k-th glyph of the text.
            const QByteArray glyphs = QByteArray::fromHex(shown.mid(1, shown.size() - 2));
            cidExtra = "/CIDToGIDMap "
                + QByteArray::number(pdf.addStream("<< >>", QByteArray(2, '\0') + glyphs)) + " 0 R";
            shown = "<";
            for (int k = 1; k <= glyphs.size() / 2; ++k)
                shown += QByteArray::number(k, 16).rightJustified(4, '0');
            shown += ">";
        }
        const int font = pdf.addCidFont(
            (c.openType ? "/FontFile3 " : "/FontFile2 ") + QByteArray::number(file) + " 0 R", cidExtra);
        pdf.page("100 200 m 150 200 l S 2 0 0 2 0 0 cm BT /F2 10 Tf 1 0 0 1 50 100 Tm " + shown + " Tj ET",
            "/Font << /F2 " + QByteArray::number(font) + " 0 R >>", "0 0 612 792");
        vktest::ScopedDrawing fresh(false);
        const QString path = folder.filePath(QStringLiteral("cid.pdf"));
        ASSERT_TRUE(pdf.save(path));
        fresh->ImportPDFtoEdit(vk::FileRef(path));
        ASSERT_EQ(fresh->Dim_Liste, 2);
        const Objet_Dessin& line = *fresh->Liste_Objet(1);
        auto& text = static_cast<Objet_String&>(*fresh->Liste_Objet(2));
        ASSERT_EQ(text.Return_type(), 5);
        EXPECT_EQ(text.Texte, c.text);
        // At the start of its baseline, where the line starts; its size through the matrix.
        EXPECT_NEAR(text.LPointsX(0), line.LPointsX(0), 1e-9);
        EXPECT_NEAR(text.LPointsY(1), line.LPointsY(0), 1e-9);
        EXPECT_EQ(text.Ep_Trait, 20);
        EXPECT_EQ(std::make_pair(fresh->pdfTextesOmis, fresh->pdfTextesIncomplets),
            std::make_pair(int64_t(0), int64_t(0)));
    }
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// The program with `bytes` written at `at` in its character map table.
QByteArray withCharacterMapBytes(QByteArray program, int at, const QByteArray& bytes)
{
    const auto number = [&program](int offset, int size) {
        int value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | static_cast<unsigned char>(program[offset + i]);
        return value;
    };
    for (int table = 0; table < number(4, 2); ++table) {
        if (program.mid(12 + 16 * table, 4) == "cmap")
            program.replace(number(12 + 16 * table + 8, 4) + at, bytes.size(), bytes);
    }
    return program;
}

// A text whose glyphs have no character is left out and counted; one that lacks some of them is
// made of the others and counted apart. Damaged programs and maps just leave their texts out, or
// give what can still be read of them.
TEST_F(ImportPDFtoEdit, CompositeTextsThatCannotBeReadAreLeftOutAndCounted)
{
    const QByteArray program = vktest::PdfFile::trueTypeProgram();
    ASSERT_FALSE(program.isEmpty());
    const QByteArray ab = vktest::PdfFile::glyphString(program, QStringLiteral("AB"));
    // The font's map: Unicode subtables of format 4 at 28, and a Mac Roman one of format 6.
    ASSERT_EQ(withCharacterMapBytes(program, 28, "\0\4"), program);
    const struct {
        const char* name;
        QByteArray stream; // the embedded program; none when empty
        QByteArray cidMap; // the CID map stream; none when empty
        QByteArray shown;
        const char* text; // what is made of it; nothing when null
        int64_t leftOut, inPart; // the counts of texts
    } cases[] = {
        { "no program embedded", QByteArray(), QByteArray(), ab, nullptr, 1, 0 },
        { "a program that is no font", QByteArray("this is no font program").repeated(50), QByteArray(), ab,
            nullptr, 1, 0 },
        { "a program cut short", program.left(4000), QByteArray(), ab, nullptr, 1, 0 },
        { "a map whose subtables run past its end", withCharacterMapBytes(program, 2, "\xff\xff"),
            QByteArray(), ab, nullptr, 1, 0 },
        { "Unicode subtables that run past the map's end: the Mac Roman one serves",
            withCharacterMapBytes(program, 28 + 6, "\xff\xfe"), QByteArray(),
            vktest::PdfFile::glyphString(program, QStringLiteral("A\u00e9")), "A\u00e9", 0, 0 },
        { "glyphs that the program's map does not name", program, QByteArray(), "<0000FFF0>", nullptr, 1, 0 },
        { "CIDs beyond the end of the CID map", program, QByteArray::fromHex("0000002400"), "<00050006>",
            nullptr, 1, 0 },
        { "a glyph among others that the map does not name", program, QByteArray(),
            ab.left(ab.size() - 1) + "FFF0>", "AB", 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vktest::PdfFile pdf;
        QByteArray descriptorExtra;
        if (!c.stream.isEmpty())
            descriptorExtra = "/FontFile2 " + QByteArray::number(pdf.addStream("<< >>", c.stream)) + " 0 R";
        QByteArray cidExtra;
        if (!c.cidMap.isEmpty())
            cidExtra = "/CIDToGIDMap " + QByteArray::number(pdf.addStream("<< >>", c.cidMap)) + " 0 R";
        const int font = pdf.addCidFont(descriptorExtra, cidExtra);
        pdf.page("0 0 m 10 0 l S BT /F2 10 Tf 50 100 Td " + c.shown + " Tj ET",
            "/Font << /F2 " + QByteArray::number(font) + " 0 R >>");
        vktest::ScopedDrawing fresh(false);
        const QString path = folder.filePath(QStringLiteral("unread.pdf"));
        ASSERT_TRUE(pdf.save(path));
        fresh->ImportPDFtoEdit(vk::FileRef(path));
        ASSERT_EQ(fresh->Dim_Liste, c.text != nullptr ? 2 : 1);
        if (c.text != nullptr) {
            EXPECT_EQ(static_cast<Objet_String&>(*fresh->Liste_Objet(2)).Texte.toStdString(), c.text);
        }
        EXPECT_EQ(fresh->pdfTextesOmis, c.leftOut);
        EXPECT_EQ(fresh->pdfTextesIncomplets, c.inPart);
    }
    EXPECT_EQ(messages(), 0);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImportPDFtoEdit, ACircleOfFourCurvesIsAnOvalAndAClipReplacesTheRectanglesUnderIt)
{
    vktest::PdfFile pdf;
    // Radius 50 around (100, 100), with the usual 0.5523 of the radius for the handles.
    pdf.page("100 150 m 127.61 150 150 127.61 150 100 c 150 72.39 127.61 50 100 50 c "
             "72.39 50 50 72.39 50 100 c 50 127.61 72.39 150 100 150 c h S\n"
             "0 0 200 200 re W n 10 10 300 300 re f");
    import(pdf);
    ASSERT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(object(1).Return_type(), 3);
    EXPECT_NEAR(object(1).Max_x - object(1).Min_x, 100, 0.2);
    EXPECT_NEAR(object(1).Max_y - object(1).Min_y, 100, 0.2);
    EXPECT_EQ(object(2).Return_type(), 2);
    EXPECT_TRUE(object(2).isRempli);
    EXPECT_EQ(object(2).Max_x - object(2).Min_x, 200);
}

TEST_F(ImportPDFtoEdit, AOnePageTurnedPdfIsTurnedWithIt)
{
    vktest::PdfFile pdf;
    pdf.page("0 0 m 100 0 l S", QByteArray(), "0 0 595 842", "/Rotate 90");
    import(pdf);
    ASSERT_EQ(w->Dim_Liste, 1);
    // The horizontal line stands upright now.
    EXPECT_NEAR(object(1).LPointsX(0), object(1).LPointsX(1), 1e-9);
    EXPECT_NEAR(std::fabs(object(1).LPointsY(1) - object(1).LPointsY(0)), 100, 1e-9);
}

TEST_F(ImportPDFtoEdit, AFileThatIsNoPdfIsReportedAndImportsNothing)
{
    EXPECT_EQ(importBytes("this is not a PDF"), -1);
    EXPECT_EQ(w->Dim_Liste, 0);
    ASSERT_EQ(messages(), 1);
    EXPECT_EQ(
        ui->requests().last().message.Message.toStdString(), "The file \"in.pdf\" cannot be read as a PDF.");
    EXPECT_TRUE(w->Fl_Plan);
}

// A polyline of 200,000 steps of a thousandth, which thins to one point every 1.5 units.
QByteArray tinySteps()
{
    QByteArray content = "0 0 m\n";
    for (int i = 1; i <= 200000; ++i)
        content += QByteArray::number(i / 1000.0, 'f', 3) + " 0 l\n";
    return content + "S";
}

// Contents that a damaged or hostile file may hold: the page keeps what can be read, and one
// warning box at most says that the rest was left out.
TEST_F(ImportPDFtoEdit, DamagedOrHostileContentKeepsWhatCanBeReadWithOneMessage)
{
    const struct {
        const char* name;
        QByteArray content;
        int64_t objects;
        int64_t boxes;
    } cases[] = {
        { "saves without end", QByteArray("q ").repeated(100000) + "0 0 m 10 0 l S", 1, 0 },
        { "restores without saves", QByteArray("Q ").repeated(1000) + "0 0 m 10 0 l S", 1, 0 },
        { "an endless number", "0 0 m " + QByteArray("9").repeated(400) + " 0 l S 0 0 m 10 0 l S", 1, 1 },
        { "operands of the wrong kind", "(a) (b) m 0 0 l S /N 1 0 0 1 cm 0 0 m 10 0 l S", 1, 1 },
        { "garbage", "0 0 m 10 0 l S \x01\x02 ]]>> <<< )( 12 0 m", 1, 1 },
        { "a form that draws itself", "/X Do 0 0 m 10 0 l S", 1, 1 },
        { "a long run of tiny steps", tinySteps(), 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vktest::PdfFile pdf;
        // The form of the last case is object 3, which calls itself.
        pdf.addStream(
            "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /XObject << /X 3 0 R >> >> >>",
            "/X Do 0 0 m 5 5 l S");
        pdf.page(c.content, "/XObject << /X 3 0 R >>");
        const int64_t before = messages();
        const QByteArray bytes = pdf.bytes();
        vktest::ScopedDrawing fresh(false);
        const QString path = folder.filePath(QStringLiteral("damaged.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        fresh->ImportPDFtoEdit(vk::FileRef(path));
        EXPECT_GE(fresh->Dim_Liste, c.objects);
        EXPECT_EQ(messages() - before, c.boxes);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
    }
}

// A page's content streams are one content, read within the bound together: two streams that
// each hold a little more than half the bound are too large to be read, with one message and
// nothing imported, while the streams of a page within the bound are read as one.
TEST_F(ImportPDFtoEdit, AContentOfSeveralStreamsPastTheBoundTogetherIsNotRead)
{
    vktest::PdfFile pdf;
    const QByteArray half = vktest::PdfFile::flateZeros(vk::PdfPages::MaxContentBytes / 2 + 1);
    pdf.pageOfStreams({ half, half }, "<< /Filter /FlateDecode >>");
    import(pdf);
    EXPECT_EQ(w->Dim_Liste, 0);
    ASSERT_EQ(messages(), 1);
    EXPECT_TRUE(ui->requests().last().message.Explanation.contains(
        QStringLiteral("The content of page 1 is too large to be read.")))
        << ui->requests().last().message.Explanation.toStdString();

    vktest::PdfFile within;
    within.pageOfStreams({ "0 0 m", "100 0 l", "S" });
    import(within);
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(object(1).Return_type(), 1);
    EXPECT_EQ(messages(), 1);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

// An operand that is no number of its operator's values makes the operator an error, which is
// skipped with the page's one warning: a line cap or join beyond 0 to 2, a render mode beyond 0
// to 7, an opacity beyond 0 to 1, numbers too long for any type. A fraction where a whole number
// belongs is cut, as other readers cut it. The line after the operator is drawn in every case.
TEST_F(ImportPDFtoEdit, AnOperandOutOfItsOperatorsRangeSkipsTheOperator)
{
    const QByteArray endless = QByteArray("9").repeated(400);
    const struct {
        QByteArray operators;
        QByteArray opacity; // of the graphics state /G
        int64_t boxes;
        int64_t trLine;
    } cases[] = {
        { "1 J 2 j", "1", 0, 100 },
        { "60000000000 J", "1", 1, 100 },
        { "60000000000 j", "1", 1, 100 },
        { "BT 60000000000 Tr ET", "1", 1, 100 },
        { "3 J", "1", 1, 100 },
        { "-1 j", "1", 1, 100 },
        { "BT 8 Tr ET", "1", 1, 100 },
        { "BT 7 Tr ET 1.7 j -0.5 J", "1", 0, 100 },
        { endless + " J", "1", 1, 100 },
        { "BT 1234567890123456789012 Tr ET", "1", 1, 100 },
        { "BT -" + endless + ".5 Tr ET", "1", 1, 100 },
        { "/N J (x) j", "1", 1, 100 },
        { "/G gs", "0.5", 0, 50 },
        { "/G gs", "1" + QByteArray("0").repeated(300) + ".", 1, 100 },
        { "/G gs", "-0.5", 1, 100 },
        { "/G gs", "/Half", 0, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operators.left(60).toStdString() + " " + c.opacity.left(20).toStdString());
        vktest::PdfFile pdf;
        const int state = pdf.add("<< /Type /ExtGState /CA " + c.opacity + " >>");
        pdf.page(
            c.operators + " 0 0 m 10 0 l S", "/ExtGState << /G " + QByteArray::number(state) + " 0 R >>");
        const int64_t before = messages();
        vktest::ScopedDrawing fresh(false);
        const QString path = folder.filePath(QStringLiteral("range.pdf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(pdf.bytes());
        file.close();
        fresh->ImportPDFtoEdit(vk::FileRef(path));
        ASSERT_EQ(fresh->Dim_Liste, 1);
        EXPECT_EQ(fresh->Liste_Objet(1)->TrLine, c.trLine);
        EXPECT_EQ(messages() - before, c.boxes);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(ImportPDFtoEdit, EscapeLeavesNothingHalfImported)
{
    vktest::PdfFile pdf;
    QByteArray content;
    for (int i = 0; i < 5000; ++i)
        content += QByteArray::number(i % 500) + " 0 m 0 10 l S\n";
    pdf.page(content);
    QCoreApplication::postEvent(
        w.operator->(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(import(pdf), -1);
    EXPECT_EQ(w->Dim_Liste, 0);
    EXPECT_EQ(w->Liste_Objet.LastIndex(), 0);
    EXPECT_EQ(messages(), 0);
    // The operation ends when the event loop waits again, and Escape with it.
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(vk::UserCancelled());
}

// A page whose content, small once compressed, makes more objects than a page may: the reading of
// the page keeps the first ones and stops there, without a word of damage, whether they come one
// painted path each or many from one path, and the next page is read whole; the summary's line
// names the pages cut. The import's bound is a million objects, too many for a test: its reader
// is driven here as the import drives it, with a bound of a thousand.
TEST_F(ImportPDFtoEdit, APageMakingTooManyObjectsKeepsTheFirstOnesAndIsNamed)
{
    QByteArray apart;
    QByteArray onePath;
    for (int i = 0; i < 20000; ++i) {
        apart += QByteArray::number(i % 500) + " 0 m 0 10 l S\n";
        onePath += QByteArray::number(i % 500) + " 0 m 5 10 l 9 3 l ";
    }
    onePath += "S\n";
    const auto deflated = [](const QByteArray& content) { return qCompress(content, 9).mid(4); };
    vktest::PdfFile pdf;
    pdf.page(deflated(apart), QByteArray(), "0 0 595 842", QByteArray(), "<< /Filter /FlateDecode >>");
    pdf.page("0 0 m 100 0 l S\n10 10 m 20 20 l S");
    pdf.page(deflated(onePath), QByteArray(), "0 0 595 842", QByteArray(), "<< /Filter /FlateDecode >>");
    ASSERT_LT(pdf.bytes().size(), 60000);

    MyDynaPDFMBS reader;
    ASSERT_TRUE(reader.Load(pdf.bytes()));
    // The paintings the reading sends, to see it stop at the bound.
    struct Counted : MyDynaPDFParseInterfaceMBS {
        int ClosePath(int mode) override
        {
            paintings += 1;
            return MyDynaPDFParseInterfaceMBS::ClosePath(mode);
        }
        int paintings = 0;
    } parser;
    parser.wDes = w.operator->();
    parser.pdf = &reader;
    parser.maxObjets = 1000;
    const vk::PdfPages::ParseResult expected[] = { vk::PdfPages::ParseResult::Bounded,
        vk::PdfPages::ParseResult::Done, vk::PdfPages::ParseResult::Bounded };
    const int64_t counts[] = { 1000, 1002, 2002 };
    const int paintings[] = { 1001, 2, 1 };
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        w->pdfHPage = 842;
        parser.Nouvelle_Page();
        parser.paintings = 0;
        EXPECT_EQ(reader.ParseContent(page, parser), expected[page]);
        EXPECT_EQ(parser.paintings, paintings[page]);
        EXPECT_EQ(w->Dim_Liste, counts[page]);
        EXPECT_EQ(w->Liste_Objet.LastIndex(), w->Dim_Liste);
    }
    EXPECT_EQ(object(1000).Return_type(), 1);
    EXPECT_EQ(object(2002).Return_type(), 7);
    EXPECT_EQ(parser.pagesTropGrandes, (QList<int64_t> { 1, 3 }));
    EXPECT_EQ(parser.Trop_Grand(), "Too large to be read: pages 1, 3, past their first 1000 objects.");
    EXPECT_EQ(messages(), 0);
    EXPECT_EQ(MyDynaPDFParseInterfaceMBS::Objets_Max_Page, 1000000);

    MyDynaPDFParseInterfaceMBS one;
    one.maxObjets = 1000;
    one.pagesTropGrandes = { 2 };
    EXPECT_EQ(one.Trop_Grand(), "Too large to be read: page 2, past its first 1000 objects.");
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char(' ')).toStdString();
}

} // namespace
