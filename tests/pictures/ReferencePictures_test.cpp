// Whole drawings rendered and compared with stored pictures: every kind of object, line widths,
// dashes, arrow heads, hatches, textures and texts, each drawing on screen at two zooms and in a
// PDF, printed and exported over an annotated page, whose page is drawn at two scales. A picture
// may differ from its reference by anti-aliasing levels only: any pixel with a channel further
// off than that fails, so a stroke that moved, thickened or went missing is caught wherever it is.
//
// The screen pictures go through the canvas paint (Canvas1_Paint) into an image of the canvas's
// size at one pixel a point, and with the anti-aliasing setting on at two (the program then draws
// its picture at twice the canvas's size). The PDF pictures go through File > Print into a PDF
// file and through File > PDF > Export over a blank page that the drawing annotates; QtPdf draws
// the page. Everything that would make the pixels depend on the machine is fixed: the offscreen
// platform, the pixel ratio, the anti-aliasing setting and the DejaVu fonts that
// tools/install-deps.sh installs.
//
// The references live in tests/data/pictures. After a wanted change of the rendering,
// tools/update-reference-pictures.sh writes them again (it runs this program with
// VK_WRITE_REFERENCE_PICTURES=1); a failing comparison leaves the picture drawn and a map of the
// differing pixels in the build's pictures-failed folder.

#include "drawing/SceneTestSupport.h"
#include "pdf/annotation/HandMadePdf.h"

#include "platform/files/FileRef.h"
#include "platform/graphics/Picture.h"
#include "support/PixelGap.h"

#include "model/composed/Objet_ComposedLine.h"
#include "model/pointlists/Objet_Bezier.h"
#include "model/styles/TArrow.h"
#include "model/styles/TTexture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPdfDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int CanvasWidth = 400;
constexpr int CanvasHeight = 300;
// How far a channel may stray from the reference: the steps of anti-aliased edges. A stroke
// that is not where the reference has it differs by far more.
constexpr int AntiAliasingLevel = 40;

constexpr int64_t Black = 7;

QString referenceFolder()
{
    return QStringLiteral(VK_TEST_DATA_DIR "/pictures");
}

bool writingReferences()
{
    return qEnvironmentVariableIntValue("VK_WRITE_REFERENCE_PICTURES") == 1;
}

// The pixels whose colours differ by more than the level in some channel, painted red on a
// faded copy of the reference; `count` gets their number.
QImage differences(const QImage& reference, const QImage& drawn, int& count)
{
    QImage map = reference.convertToFormat(QImage::Format_ARGB32);
    count = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb p = reference.pixel(x, y);
            const QRgb q = drawn.pixel(x, y);
            if (vktest::channelGap(p, q) > AntiAliasingLevel) {
                ++count;
                map.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int grey = 191 + qGray(p) / 4;
                map.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    return map;
}

// Compares the picture with its reference, or writes it as the reference.
void expectLikeReference(const QImage& picture, const QString& name)
{
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    const QString file = referenceFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (writingReferences()) {
        QDir().mkpath(referenceFolder());
        ASSERT_TRUE(drawn.save(file, "PNG")) << file.toStdString();
        return;
    }
    const QImage reference(file);
    ASSERT_FALSE(reference.isNull()) << file.toStdString()
                                     << " is missing: tools/update-reference-pictures.sh writes it";
    ASSERT_EQ(reference.size(), drawn.size()) << name.toStdString();
    int count = 0;
    const QImage map = differences(reference, drawn, count);
    const QString failed = QStringLiteral(VK_PICTURES_FAILED_DIR);
    if (count == 0) {
        // What an earlier failure of this picture left goes.
        QFile::remove(failed + QLatin1Char('/') + name + QStringLiteral(".png"));
        QFile::remove(failed + QLatin1Char('/') + name + QStringLiteral(".diff.png"));
        return;
    }
    QDir().mkpath(failed);
    drawn.save(failed + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    map.save(failed + QLatin1Char('/') + name + QStringLiteral(".diff.png"), "PNG");
    ADD_FAILURE() << name.toStdString() << ": " << count << " pixels differ from the reference by more than "
                  << AntiAliasingLevel << " levels; the picture drawn and the map of the differences are in "
                  << failed.toStdString();
}

// A texture of a brick bond: a long and a short line a tile.
vk::Ref<TTexture> bricks()
{
    auto t = vk::Ref<TTexture>::make();
    t->PasdeduplicationX = 12;
    t->PasdeduplicationY = 8;
    t->New_Line(0, 0, 12, 0);
    t->New_Line(0, 0, 0, 4);
    t->New_Line(6, 4, 6, 8);
    t->New_Line(0, 4, 12, 4);
    return t;
}

// The drawings, each within 400 by 300 units, built through the program's creation routines.
struct Drawing {
    const char* name;
    std::function<void(WDessin&)> build;
};

void kinds(WDessin& w)
{
    w.Add_Line(20, 20, 120, 60, 1, Black, false, false, false, 100);
    w.Add_Rect(140, 20, 240, 80, 2, Black, 0, false, 100, 100);
    w.Add_Oval(260, 20, 380, 90, 1, 3, 5, true, 100, 100);
    w.Add_RRect(20, 100, 130, 170, 20, 30, 1.5, Black, 4, true, 100, 60);
    w.Add_Arc(200, 140, 50, 30, 20, 250, 1, Black, 0, false, false, false, false, 100, 100);
    w.Add_Arc(320, 140, 40, 40, -30, 120, 1, 2, 6, true, false, false, false, 100, 100);
    w.Add_Polygon(20, 200, 1, Black, 0, false, false, 100, 100);
    for (const QPointF p : { QPointF(80, 190), QPointF(110, 260), QPointF(40, 280), QPointF(20, 200) })
        w.Add_PointToPolygon(p.x(), p.y());
    w.Add_Spline(140, 280, 240, 200, 1, Black, 0, false, false, 100, 100);
    for (const QPointF p : { QPointF(190, 270), QPointF(230, 290) })
        w.Add_PointToPolygon(p.x(), p.y());
    auto bezier = std::make_shared<Objet_Bezier>();
    bezier->Constructor(nullptr);
    bezier->Affecte_mPtsXY(vk::Array<QPointF> {
        { 250, 280 }, { 260, 280 }, { 300, 200 }, { 320, 210 }, { 340, 280 }, { 380, 260 } });
    bezier->CalculCubicBezier();
    bezier->Min_Max();
    w.Liste_Objet.Append(bezier);
    w.Dim_Liste = w.Liste_Objet.LastIndex();
    // A composed line whose model, a zigzag tooth 20 units long, repeats along it.
    w.Add_ComposedLine(-1, 260, 240, 380, 190, Black, QString(), 0, QString(), false, 100, 100);
    auto& composed = dynamic_cast<Objet_ComposedLine&>(*w.Liste_Objet(w.Dim_Liste));
    for (const QLineF tooth : { QLineF(0, 0, 10, 6), QLineF(10, 6, 20, 0) }) {
        auto side = std::make_shared<Objet_Line>();
        side->Constructor(nullptr);
        side->LPointsX = vk::Array<double> { tooth.x1(), tooth.x2() };
        side->LPointsY = vk::Array<double> { tooth.y1(), tooth.y2() };
        side->Min_Max();
        composed.listObjects.Append(side);
        composed.optionObjects.Append(2); // repeated
    }
    composed.baseLength = 20;
}

// A head 8 units long, 3 wide, drawn `copies` times 6 units apart.
vk::Ref<TArrow> head(int64_t type, bool filled, int64_t copies)
{
    auto arrow = vk::Ref<TArrow>::make();
    arrow->Type = type;
    arrow->Longueur1 = 8;
    arrow->Longueur2 = 3;
    arrow->Angle = 25;
    arrow->fl_rempli = filled;
    arrow->Nombre = copies;
    arrow->Delta = 6;
    return arrow;
}

void strokes(WDessin& w)
{
    const double widths[] = { 0.25, 0.5, 1, 2, 3.5, 6 };
    for (int i = 0; i < 6; ++i)
        w.Add_Line(20, 20 + 16 * i, 180, 30 + 16 * i, widths[i], Black, false, false, false, 100);
    const vk::Array<double> dashes[] = { { 6, 3 }, { 1, 2 }, { 10, 2, 2, 2 }, { 4, 4 } };
    for (int i = 0; i < 4; ++i) {
        w.Add_Line(200, 20 + 18 * i, 380, 20 + 18 * i, 1 + i, Black, false, false, false, 100);
        w.Liste_Objet(w.Dim_Liste)->APointille(true, dashes[i]);
    }
    w.Add_Rect(200, 100, 380, 130, 1, Black, 0, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->APointille(true, dashes[0]);
    w.Add_Arc(100, 230, 60, 40, 200, 140, 1.5, Black, 0, false, false, false, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->APointille(true, dashes[2]);
    // Every kind of head, open and filled, at both ends; the last one three times over.
    int row = 0;
    for (int64_t type = 1; type <= 7; ++type)
        for (const bool filled : { false, true }) {
            const double y = 155 + 9 * row++;
            w.Add_Line(200, y, 380, y, 1, Black, false, false, false, 100);
            w.Liste_Objet(w.Dim_Liste)->AArrow(head(type, filled, 1), true, true);
        }
    w.Add_Line(200, 285, 380, 285, 0.5, Black, false, false, false, 100);
    w.Liste_Objet(w.Dim_Liste)->AArrow(head(6, true, 3), false, true);
    w.Add_Arc(100, 230, 40, 40, 0, 120, 1, Black, 0, false, false, false, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->AArrow(head(2, false, 1), true, true);
}

void fills(WDessin& w)
{
    w.Add_Rect(20, 20, 130, 130, 1, Black, 0, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->Affecte_Hatch(45, 6, 0, 0, 0, 0, 0.25);
    w.Add_Rect(150, 20, 260, 130, 1, Black, 0, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->Affecte_Hatch(30, 8, 2, 120, 5, 0, 0.5);
    w.Add_Oval(280, 20, 380, 130, 1, Black, 0, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->Affecte_Texture(bricks(), 1, 0.5);
    w.Add_Arc(75, 220, 60, 60, 30, 270, 1, Black, 0, false, false, false, false, 100, 100);
    w.Liste_Objet(w.Dim_Liste)->Affecte_Texture(bricks(), 0.5, 0.25);
    w.Add_Polygon(160, 160, 1, Black, 4, true, false, 100, 50);
    for (const QPointF p : { QPointF(260, 170), QPointF(230, 280), QPointF(170, 260), QPointF(160, 160) })
        w.Add_PointToPolygon(p.x(), p.y());
    w.Add_Rect(280, 160, 380, 280, 2, 2, 3, true, 60, 100);
    w.Liste_Objet(w.Dim_Liste)->Affecte_Hatch(0, 10, 0, 90, 10, 0, 1);
}

// A picture object: a 16 by 12 checkerboard of four colours, stretched over its box.
void picture(WDessin& w)
{
    QImage image(16, 12, QImage::Format_ARGB32);
    const QRgb colours[] = { qRgb(200, 30, 30), qRgb(30, 160, 60), qRgb(40, 60, 200), qRgb(250, 250, 250) };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[(x / 4 + y / 3) % 4]);
    w.Add_Pict(std::make_shared<vk::Picture>(image), 290, 220, 380, 290, QString());
}

void texts(WDessin& w)
{
    const QString font = QStringLiteral("DejaVu Sans");
    w.Add_String(QStringLiteral("Plan 1:50 \u00e9t\u00e9"), 20, 40, 12, 0, false, false, false, Black, 0,
        font, false, false, 0, 100, 100);
    w.Add_String(
        QStringLiteral("Bold"), 20, 80, 18, 0, true, false, false, Black, 0, font, false, false, 0, 100, 100);
    w.Add_String(QStringLiteral("Italic underlined"), 20, 120, 14, 0, false, true, true, Black, 0, font,
        false, false, 0, 100, 100);
    w.Add_String(QStringLiteral("Centred"), 200, 160, 10, 1, false, false, false, 2, 0, font, false, false, 0,
        100, 100);
    w.Add_String(QStringLiteral("Right"), 380, 200, 10, 2, false, false, false, Black, 0, font, false, false,
        0, 100, 100);
    w.Add_String(QStringLiteral("Turned 30\u00b0"), 220, 60, 12, 0, false, false, false, Black, 5,
        QStringLiteral("DejaVu Serif"), false, true, 30, 100, 100);
    w.Add_String(QStringLiteral("small 6"), 20, 260, 6, 0, false, false, false, Black, 0, font, false, false,
        0, 100, 100);
    w.Add_String(QStringLiteral("Two\rlines"), 200, 250, 9, 0, false, false, false, Black, 0,
        QStringLiteral("DejaVu Sans Mono"), false, false, 0, 100, 100);
    picture(w);
}

const Drawing Drawings[]
    = { { "kinds", kinds }, { "strokes", strokes }, { "fills", fills }, { "texts", texts } };

class ReferencePictures : public scenetest::SceneTest {
protected:
    ReferencePictures()
    {
        for (const char* family : { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono" })
            EXPECT_TRUE(QFontDatabase::families().contains(QLatin1String(family)))
                << family << " is missing: tools/install-deps.sh installs it";
        setCanvas(CanvasWidth, CanvasHeight);
    }

    // The drawing in place of the one before, on the first layer; made without an error.
    void build(const Drawing& drawing)
    {
        w->Liste_Objet.ResizeTo(0);
        w->Dim_Liste = 0;
        drawing.build(*w);
        w->Tab_Layers(0)->nombre_object = w->Dim_Liste;
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
    }

    // The canvas painted at that zoom, with drawing point `centre` in its middle, into an image
    // of the canvas's size at one pixel a point, or, anti-aliased, at two, as a screen of that
    // pixel ratio shows the picture the program then draws at twice the canvas's size.
    QImage screen(double zoom, QPointF centre, bool antiAliased)
    {
        Module1::Fl_AntiAliasing = antiAliased;
        w->Coef_Zoom = zoom;
        w->deltax = CanvasWidth / 2.0 - centre.x() * zoom;
        w->deltay = CanvasHeight / 2.0 - centre.y() * zoom;
        w->WP_Coef_Zoom = -1; // a whole rebuild, not a scroll of the picture held
        const int ratio = antiAliased ? 2 : 1;
        QImage image(CanvasWidth * ratio, CanvasHeight * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            vk::Graphics g(&painter);
            w->Canvas1_Paint(w->Canvas1, g, {});
        }
        EXPECT_EQ(w->WPict->Width(), CanvasWidth * ratio);
        return image;
    }

    // The drawing printed at true scale on US Letter without margins, into a PDF file.
    QByteArray printed()
    {
        w->MySetupString = QStringLiteral("paper=Letter");
        w->fl_onePage = false;
        w->Largeur_Dessin_initiale = 612;
        w->Hauteur_Dessin_initiale = 792;
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        ui->answerPrint(pdf);
        w->Imprime_Dessin();
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing was printed";
        return file.readAll();
    }

    // The drawing exported over the one page, 400 by 300 points and blank, of a PDF that it
    // annotates: the page's band starts at (10, 10), where the objects are moved to for the
    // export and from where they are moved back.
    QByteArray exported()
    {
        vktest::HandPage blank { CanvasWidth, CanvasHeight, 0, "", -10, -10, 1 }; // its square off the page
        const QString in = folder.filePath(QStringLiteral("in.pdf"));
        QFile file(in);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(vktest::handMadePdf({ blank }));
        file.close();
        w->ImportPDFtoAnnotate(vk::FileRef(in));
        EXPECT_TRUE(w->fl_AnnotatePDF);
        const auto moveBy = [this](double d) {
            for (int64_t i = 1; i <= w->Dim_Liste; ++i)
                w->Liste_Objet(i)->Deplace(d, d);
        };
        moveBy(10);
        const QString out = folder.filePath(QStringLiteral("out.pdf"));
        ui->answerFile(out);
        EXPECT_TRUE(w->_FileExportPDF_Action());
        moveBy(-10);
        QFile written(out);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << "nothing was exported";
        return written.readAll();
    }

    // The first page of the PDF, its top left corner of the canvas's size drawn at one and at
    // three pixels a point, against the references `prefix`72dpi and `prefix`216dpi.
    static void expectPageLikeReferences(QByteArray bytes, const QString& prefix)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
        ASSERT_EQ(document.pageCount(), 1);
        for (const int scale : { 1, 3 }) {
            const QImage whole = document.render(0, (document.pagePointSize(0) * scale).toSize());
            expectLikeReference(whole.copy(0, 0, CanvasWidth * scale, CanvasHeight * scale),
                prefix + QStringLiteral("%1dpi").arg(72 * scale));
        }
    }

    // Each drawing made into a PDF by `write`, its page against the references named with `road`.
    void eachDrawingInPdf(const std::function<QByteArray()>& write, const char* road)
    {
        for (const Drawing& drawing : Drawings) {
            SCOPED_TRACE(drawing.name);
            ASSERT_NO_FATAL_FAILURE(build(drawing));
            expectPageLikeReferences(write(), QLatin1String(drawing.name) + QLatin1String(road));
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(ReferencePictures, EachDrawingOnScreenAtTwoZoomsPlainAndAntiAliased)
{
    for (const Drawing& drawing : Drawings) {
        SCOPED_TRACE(drawing.name);
        ASSERT_NO_FATAL_FAILURE(build(drawing));
        const QString name = QString::fromLatin1(drawing.name);
        for (const bool antiAliased : { false, true }) {
            const QString mode = antiAliased ? QStringLiteral("_screen_aa_") : QStringLiteral("_screen_");
            expectLikeReference(screen(1, { 200, 150 }, antiAliased), name + mode + QStringLiteral("100"));
            expectLikeReference(screen(2.5, { 120, 100 }, antiAliased), name + mode + QStringLiteral("250"));
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
}

// The printed page's top left corner, where the drawing lies.
TEST_F(ReferencePictures, EachDrawingPrintedIntoAPdf)
{
    eachDrawingInPdf([this] { return printed(); }, "_pdf_");
}

// File > PDF > Export of the drawing over a blank page of the drawing's size.
TEST_F(ReferencePictures, EachDrawingExportedOverAnAnnotatedPdf)
{
    eachDrawingInPdf([this] { return exported(); }, "_export_");
}

} // namespace
