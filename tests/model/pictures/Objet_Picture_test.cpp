// The picture object: its copy and kind, its drawing on screen (checked on the pixels of a
// rendered picture) and on a PDF page (read back), the page pictures of an annotated PDF
// document rendered again from their own window within the pixel budget, and linked picture
// files found only inside the drawing's folder.

#include "model/ModelWindowTestSupport.h"
#include "model/boxes/Objet_Boites_TestSupport.h"

#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/pictures/Objet_Picture.h"
#include "palettes/edit/Edit_Palette.h"
#include "platform/files/FileRef.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PdfKit.h"
#include "platform/graphics/Picture.h"
#include "support/PdfReadBack.h"
#include "support/TestDrawing.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using vktest::boite;

const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor Blanc(255, 255, 255);

// A picture 100 wide and 50 high: its left half red, its right half blue.
std::shared_ptr<vk::Picture> rougeBleu()
{
    auto pict = std::make_shared<vk::Picture>(100, 50, 32);
    vk::Graphics& g = pict->Graphics();
    g.SetDrawingColor(vk::Color(255, 0, 0));
    g.FillRectangle(0, 0, 50, 50);
    g.SetDrawingColor(vk::Color(0, 0, 255));
    g.FillRectangle(50, 0, 50, 50);
    return pict;
}

vk::Ref<Objet_Picture> image(double x0, double y0, double x1, double y1, double angle = 0.0,
    std::shared_ptr<vk::Picture> pict = rougeBleu())
{
    auto p = boite<Objet_Picture>(x0, y0, x1, y1, angle);
    p->MPict = std::move(pict);
    return p;
}

class PictureObject : public modeltest::DessinTest {
protected:
    PictureObject()
        : DessinTest(8, 4, 0)
    {
    }

    // Renders on a white 240 x 240 picture without anti-aliasing, so that pixels are exact.
    void rendu(const std::function<void(vk::Graphics&)>& draw)
    {
        canvas.fill(Qt::white);
        vk::Graphics g(&canvas);
        g.SetAntiAliased(false);
        draw(g);
        g.Close();
    }
    void dessine(Objet_Dessin& o, int64_t dx = 0, int64_t dy = 0, double zoom = 1.0)
    {
        rendu([&](vk::Graphics& g) { o.Dessine(g, dx, dy, zoom, false); });
    }
    QColor at(int x, int y) const { return canvas.pixelColor(x, y); }

    QImage canvas { 240, 240, QImage::Format_ARGB32 };
};

// ---- Copy and kind

TEST_F(PictureObject, CopyOfAPageSharesItsPictureButIsNoPage)
{
    auto window = vktest::newDrawing();
    auto page = image(0, 0, 595, 842, 30.0);
    page->Texte = Marque_Page_PDF;
    page->pdf_data = QStringLiteral("JVBERi0=");
    page->numPDFPage = 3;
    page->pdf_coefZoom = 2.0;
    page->TrLine = 40;
    page->Attache_Fenetre(window.get());

    const vk::Ref<Objet_Dessin> copy = Module1::Copie_Objet(page);

    ASSERT_TRUE(vk::isa<Objet_Picture>(copy));
    const auto& c = static_cast<Objet_Picture&>(*copy);
    EXPECT_EQ(c.MPict.get(), page->MPict.get());
    EXPECT_EQ(c.pdf_data, page->pdf_data);
    EXPECT_EQ(c.Texte, QString(Marque_Page_PDF));
    EXPECT_EQ(c.numPDFPage, 0);
    EXPECT_EQ(c.pdf_coefZoom, -1.0);
    EXPECT_EQ(c.Fenetre_Page(), nullptr);
    EXPECT_EQ(c.angle, 30.0);
    EXPECT_EQ(c.TrLine, 40);
    EXPECT_EQ(c.LPointsX(1), 595.0);
    EXPECT_EQ(c.LPointsY(1), 842.0);
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PictureObject, NamesItselfAndTitlesTheEditPalette)
{
    Module1::Palette_Edit = vk::Ref<Edit_Palette>::make();
    Module1::Dessin_Courant->Tab_Layers.Append(std::make_shared<Layer>());
    auto p = image(0, 0, 10, 4);
    p->Ech_Obj = 2.5;

    EXPECT_EQ(p->Return_type(), 6);
    EXPECT_EQ(p->Return_Name(), QStringLiteral("Picture"));
    EXPECT_EQ(p->Affiche_Donnees(-1, 2, 2, 0, 0, false), 2.5);
    EXPECT_EQ(Module1::Palette_Edit->Label15.Text, QStringLiteral("Picture"));
    Module1::Palette_Edit = nullptr;
    EXPECT_TRUE(tags.isEmpty());
}

// ---- Screen

// The whole picture fills the whole box, its proportions not kept, under the view's offsets and
// zoom, and turns with the box about its centre; the graphics state is left as it was.
TEST_F(PictureObject, PictureIsStretchedOverTheBoxAndTurnsWithIt)
{
    auto flat = image(20, 20, 220, 220);
    dessine(*flat);
    EXPECT_EQ(at(60, 120), Rouge);
    EXPECT_EQ(at(180, 120), Bleu);
    EXPECT_EQ(at(60, 25), Rouge); // a 100 x 50 picture drawn 200 x 200
    EXPECT_EQ(at(180, 215), Bleu);
    EXPECT_EQ(at(15, 120), Blanc);
    EXPECT_EQ(at(225, 120), Blanc);

    // (x + dx) * zoom: the box (0, 0)-(50, 50) lands on (20, 10)-(120, 110).
    auto small = image(0, 0, 50, 50);
    dessine(*small, 10, 5, 2.0);
    EXPECT_EQ(at(40, 60), Rouge);
    EXPECT_EQ(at(100, 60), Bleu);
    EXPECT_EQ(at(15, 60), Blanc);
    EXPECT_EQ(at(125, 60), Blanc);
    EXPECT_EQ(at(60, 8), Blanc);

    // A quarter turn clockwise puts the left half on top.
    auto turned = image(20, 20, 220, 220, 90.0);
    rendu([&](vk::Graphics& g) {
        turned->Dessine(g, 0, 0, 1.0, false);
        g.SetDrawingColor(vk::Color(0, 0, 0));
        g.FillRectangle(0, 0, 3, 3);
    });
    EXPECT_EQ(at(120, 60), Rouge);
    EXPECT_EQ(at(120, 180), Bleu);
    EXPECT_EQ(at(1, 1), QColor(0, 0, 0)); // drawn unturned afterwards
    EXPECT_TRUE(tags.isEmpty());
}

TEST_F(PictureObject, SelectedPictureShowsItsHandles)
{
    auto p = image(20, 20, 220, 220);
    dessine(*p);
    EXPECT_EQ(at(17, 17), Blanc);
    p->isSelected = true;
    dessine(*p);
    EXPECT_NE(at(17, 17), Blanc);
    EXPECT_EQ(at(60, 120), Rouge);
}

// A picture object without a picture (a linked file that is gone) is a crossed grey box, drawn
// in silence at every repaint.
TEST_F(PictureObject, PictureWithoutPixelsIsACrossedBoxWithoutAnyMessage)
{
    auto p = image(20, 20, 220, 220, 0.0, nullptr);
    p->Texte = QStringLiteral("/gone/picture.png");
    dessine(*p);
    dessine(*p);

    const QColor gris(127, 127, 127);
    EXPECT_EQ(at(120, 20), gris); // top side
    EXPECT_EQ(at(20, 120), gris); // left side
    EXPECT_EQ(at(120, 120), gris); // the diagonals cross at the centre
    EXPECT_EQ(at(60, 60), gris);
    EXPECT_EQ(at(60, 120), Blanc);
    EXPECT_TRUE(tags.isEmpty());
    EXPECT_TRUE(ui->requests().isEmpty());
}

// ---- PDF page

vktest::PdfPageReading page(Objet_Dessin& o)
{
    vk::PdfKit kit;
    EXPECT_TRUE(kit.CreateNewPDF());
    kit.SetPageWidth(300);
    kit.SetPageHeight(300);
    EXPECT_TRUE(kit.Append());
    o.Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
    kit.CloseFile();
    return vktest::PdfReadBack(kit.GetBuffer()).read(0);
}

// The opacity that the screen ignores governs the picture on a page; no handles there.
TEST_F(PictureObject, PageDrawsThePictureAtItsOpacityWithoutHandles)
{
    for (const auto& [opacity, alpha] :
        std::vector<std::pair<int64_t, double>> { { 40, 0.4 }, { 100, 1.0 } }) {
        SCOPED_TRACE(opacity);
        auto p = image(20, 30, 220, 130);
        p->TrLine = opacity;
        p->isSelected = true;
        const vktest::PdfPageReading r = page(*p);
        ASSERT_EQ(r.images.size(), 1u);
        EXPECT_NEAR(r.images[0].fillAlpha, alpha, 0.01);
        EXPECT_NEAR(r.images[0].bounds.left(), 20, 0.01);
        EXPECT_NEAR(r.images[0].bounds.width(), 200, 0.01);
        EXPECT_NEAR(r.images[0].bounds.height(), 100, 0.01);
        EXPECT_NEAR(r.images[0].bounds.top(), 300 - 130, 0.01); // bottom-up page space
        EXPECT_TRUE(r.paints.empty());
    }
    auto none = image(20, 30, 220, 130, 0.0, nullptr);
    EXPECT_TRUE(page(*none).images.empty());
    EXPECT_TRUE(page(*none).paints.empty());
    EXPECT_TRUE(tags.isEmpty());
}

// A page holds a flat picture's own pixels, never a JPEG of them, whose blocks would run the red
// into the blue at their border; a photograph, which its pixels would make several times
// larger, goes as a JPEG.
TEST_F(PictureObject, APageHoldsAFlatPicturesPixelsAsTheyAre)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    uint32_t noise = 1;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = static_cast<int>(noise >> 27);
            photo.setPixel(x, y, qRgb(100 + x / 4 + n, 80 + y / 3 + n, 120 + n));
        }
    }
    for (const bool flat : { true, false }) {
        SCOPED_TRACE(flat ? "flat" : "photograph");
        auto p = image(20, 30, 220, 130, 0.0, flat ? rougeBleu() : std::make_shared<vk::Picture>(photo));
        vk::PdfKit kit;
        ASSERT_TRUE(kit.CreateNewPDF());
        kit.SetPageWidth(300);
        kit.SetPageHeight(300);
        ASSERT_TRUE(kit.Append());
        p->Dessine_inPDF(kit.PageGraphics(), kit, 0, 0, 1.0, true);
        kit.CloseFile();
        const QByteArray bytes = kit.GetBuffer();
        EXPECT_EQ(bytes.contains("/DCTDecode"), !flat);
        const vktest::PdfPageReading r = vktest::PdfReadBack(bytes).read(0);
        ASSERT_EQ(r.images.size(), 1u);
        EXPECT_EQ(r.images[0].pixelWidth, flat ? 100 : 400);
        EXPECT_EQ(r.images[0].pixelHeight, flat ? 50 : 300);
    }
}

TEST_F(PictureObject, TheScreenShowsThePictureAtItsOpacityToo)
{
    auto p = image(20, 20, 220, 220);
    p->TrLine = 40;
    dessine(*p);
    const QColor c = at(60, 120); // 40 % red over white
    EXPECT_NEAR(c.red(), 255, 2);
    EXPECT_NEAR(c.green(), 153, 3);
    EXPECT_NEAR(c.blue(), 153, 3);
}

// ---- Page pictures of an annotated PDF document

struct Rendu {
    QObject* window;
    int64_t page;
    double zoom;
};

class PicturePages : public PictureObject {
protected:
    void SetUp() override
    {
        PictureObject::SetUp();
        previous = Installe_Rendu_Page_PDF([this](QObject& w, int64_t page, double zoom) {
            rendus.push_back({ &w, page, zoom });
            if (echoue)
                throw vk::UnsupportedOperationException(QStringLiteral("no such page"));
            return std::make_shared<vk::Picture>(4, 4, 32);
        });
        front().fl_AnnotatePDF = true;
        front().Coef_Zoom = 1.0;
    }
    void TearDown() override
    {
        Installe_Rendu_Page_PDF(previous);
        PictureObject::TearDown();
    }
    WDessin& front() { return *Module1::Dessin_Courant; }
    // Page 2 of an A4 document held by `window`, never rendered yet.
    vk::Ref<Objet_Picture> pageA4(WDessin& window)
    {
        auto p = image(0, 0, 595, 842);
        p->Texte = Marque_Page_PDF;
        p->numPDFPage = 2;
        p->Attache_Fenetre(&window);
        return p;
    }
    void dessineA(Objet_Dessin& o, double zoom)
    {
        vk::Graphics g(&canvas);
        o.Dessine(g, 0, 0, zoom, false);
        g.Close();
    }

    Rendu_Page_PDF previous;
    std::vector<Rendu> rendus;
    bool echoue = false;
};

TEST_F(PicturePages, PageIsRenderedAgainOnlyWhenTheScaleChanges)
{
    auto p = pageA4(front());
    dessineA(*p, 1.0);
    ASSERT_EQ(rendus.size(), 1u);
    EXPECT_EQ(rendus[0].window, &front());
    EXPECT_EQ(rendus[0].page, 2);
    EXPECT_EQ(rendus[0].zoom, 1.0);
    EXPECT_EQ(p->pdf_coefZoom, 1.0);
    EXPECT_EQ(p->MPict->Width(), 4);

    dessineA(*p, 1.0);
    front().Coef_Zoom = 1.5;
    dessineA(*p, 1.5);
    dessineA(*p, 1.5);
    ASSERT_EQ(rendus.size(), 2u);
    EXPECT_EQ(rendus[1].zoom, 1.5);
    EXPECT_EQ(p->pdf_coefZoom, 1.5);
    EXPECT_TRUE(tags.isEmpty());
}

// Not in annotation mode, not a page, or held by no window (a copy): an ordinary picture.
TEST_F(PicturePages, PageOutsideAnnotationIsAnOrdinaryPicture)
{
    auto held = pageA4(front());
    front().fl_AnnotatePDF = false;
    dessineA(*held, 2.0);
    front().fl_AnnotatePDF = true;

    auto ordinary = image(0, 0, 595, 842);
    ordinary->numPDFPage = 2;
    ordinary->Attache_Fenetre(&front());
    dessineA(*ordinary, 2.0);

    auto copy = vk::Ref<Objet_Picture>::make();
    copy->Constructor(held);
    dessineA(*copy, 2.0);

    EXPECT_TRUE(rendus.empty());
    EXPECT_EQ(held->pdf_coefZoom, -1.0);
    EXPECT_TRUE(tags.isEmpty());
}

// A page renders from the document of the window that holds it, whichever window is in front,
// and follows that window's annotation mode and zoom.
TEST_F(PicturePages, PageRendersFromItsOwnWindowNotTheFrontOne)
{
    const vk::Ref<WDessin> inFront = Module1::Dessin_Courant;
    auto back = vktest::newDrawing();
    Module1::Dessin_Courant = inFront;
    back->fl_AnnotatePDF = true;
    back->Coef_Zoom = 3.0;
    auto p = pageA4(*back);
    dessineA(*p, 3.0);
    ASSERT_EQ(rendus.size(), 1u);
    EXPECT_EQ(rendus[0].window, back.get());
    EXPECT_EQ(rendus[0].zoom, 3.0);

    back->fl_AnnotatePDF = false;
    dessineA(*p, 4.0);
    EXPECT_EQ(rendus.size(), 1u);

    // A closed window leaves its pages on their own.
    Module1::Abandonne_Fenetre_Dessin(back, inFront);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p->Fenetre_Page(), nullptr);
    dessineA(*p, 5.0);
    EXPECT_EQ(rendus.size(), 1u);
}

// At a high zoom the rendering stays within the pixel budget and the drawing scales it; a
// higher zoom still does not render the page again.
TEST_F(PicturePages, HighZoomRendersWithinThePixelBudget)
{
    auto p = pageA4(front());
    front().Coef_Zoom = 1000.0;
    dessineA(*p, 1000.0);
    ASSERT_EQ(rendus.size(), 1u);
    const double z = rendus[0].zoom;
    const double pixels = std::ceil(595 * z) * std::ceil(842 * z);
    EXPECT_LT(pixels, Pixels_Max_Page);
    EXPECT_GT(pixels, Pixels_Max_Page * 0.999);

    front().Coef_Zoom = 900.0;
    dessineA(*p, 900.0);
    EXPECT_EQ(rendus.size(), 1u);
    EXPECT_EQ(p->pdf_coefZoom, 900.0);

    front().Coef_Zoom = 2.0;
    dessineA(*p, 2.0);
    ASSERT_EQ(rendus.size(), 2u);
    EXPECT_EQ(rendus[1].zoom, 2.0);
}

// An A4 page reaches the budget a little below zoom 10.944: (595 z)(842 z) = 60,000,000.
TEST(PicturePageZoom, ZoomIsKeptBelowTheBudgetAndCappedFromIt)
{
    EXPECT_EQ(Zoom_Rendu_Page(595, 842, 2.0), 2.0);
    EXPECT_EQ(Zoom_Rendu_Page(595, 842, 10.9), 10.9);
    EXPECT_EQ(Zoom_Rendu_Page(-595, 842, 10.9), 10.9);
    for (double zoom : { 10.95, 11.0, 1000.0 }) {
        const double z = Zoom_Rendu_Page(595, 842, zoom);
        EXPECT_GT(z, 10.93) << zoom;
        EXPECT_LT(std::ceil(595 * z) * std::ceil(842 * z), Pixels_Max_Page) << zoom;
    }
}

// A page that fails to render keeps its picture; the failure is reported once for that scale,
// not at every repaint.
TEST_F(PicturePages, FailingRenderingIsReportedOncePerScale)
{
    auto p = pageA4(front());
    const auto before = p->MPict;
    echoue = true;
    dessineA(*p, 1.0);
    dessineA(*p, 1.0);
    EXPECT_EQ(tags, QStringList { QStringLiteral("Objet_Picture:Dessine") });
    EXPECT_EQ(p->MPict.get(), before.get());
    EXPECT_EQ(rendus.size(), 1u);
}

// ---- Linked picture files

class PictureLinkedFiles : public modeltest::ObjetTest {
protected:
    void SetUp() override
    {
        ObjetTest::SetUp();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("drawing/sub"));
        QDir(root.path()).mkpath(QStringLiteral("drawing/dir.png"));
        QDir(root.path()).mkpath(QStringLiteral("outside"));
        for (const char* name : { "drawing/pic.png", "drawing/sub/b.png", "outside/o.png" })
            rougeBleu()->Save(chemin(name));
        folder = vk::FileRef(chemin("drawing"));
    }
    QString chemin(const char* relative) const { return root.path() + u'/' + QLatin1String(relative); }

    QTemporaryDir root;
    vk::FileRef folder;
};

TEST_F(PictureLinkedFiles, LinkedPathsResolveInsideTheDrawingsFolderOnly)
{
    struct Cas {
        QString path;
        const char* found; // relative to the root; nullptr for none
    };
    const std::vector<Cas> cases = {
        { QStringLiteral("pic.png"), "drawing/pic.png" },
        { QStringLiteral("sub/b.png"), "drawing/sub/b.png" },
        { QStringLiteral("sub\\b.png"), "drawing/sub/b.png" },
        { chemin("drawing/sub/b.png"), "drawing/sub/b.png" },
        // Elsewhere: the file of the same name beside the drawing, or nothing.
        { QStringLiteral("/elsewhere/pic.png"), "drawing/pic.png" },
        { QStringLiteral("C:\\Users\\me\\pic.png"), "drawing/pic.png" },
        { chemin("outside/o.png"), nullptr },
        { QStringLiteral("../outside/o.png"), nullptr },
        { QStringLiteral("dir.png"), nullptr },
        { QStringLiteral("missing.png"), nullptr },
        { QString(), nullptr },
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const vk::FileRef file = Fichier_Image_Liee(folder, c.path);
        if (c.found)
            EXPECT_EQ(file.NativePath(), QFileInfo(chemin(c.found)).canonicalFilePath());
        else
            EXPECT_FALSE(file.isValid());
    }
}

TEST_F(PictureLinkedFiles, OpeningALinkedPictureFillsItOrLeavesItEmpty)
{
    auto p = image(0, 0, 10, 10, 0.0, nullptr);
    p->Texte = QStringLiteral("sub/b.png");
    EXPECT_TRUE(p->Ouvre_Image_Liee(folder));
    ASSERT_TRUE(p->MPict);
    EXPECT_EQ(p->MPict->Width(), 100);

    p->Texte = chemin("outside/o.png");
    EXPECT_FALSE(p->Ouvre_Image_Liee(folder));
    EXPECT_FALSE(p->MPict);
    EXPECT_EQ(p->Texte, chemin("outside/o.png"));
}

// After reading a drawing, one message names every picture that could not be had.
TEST_F(PictureLinkedFiles, MissingPicturesAreReportedOnceTogether)
{
    auto gone = image(0, 0, 10, 10, 0.0, nullptr);
    gone->Texte = QStringLiteral("/gone/a.png");
    auto empty = image(0, 0, 10, 10, 0.0, nullptr);
    vk::Array<std::shared_ptr<Objet_Dessin>> list;
    list.Append(nullptr);
    list.Append(image(0, 0, 10, 10));
    list.Append(gone);
    list.Append(empty);

    EXPECT_EQ(Signale_Images_Manquantes(list), 2);
    ASSERT_EQ(ui->requests().size(), 1);
    const QString explanation = ui->requests()[0].message.Explanation;
    EXPECT_TRUE(explanation.contains(QStringLiteral("/gone/a.png")));
    EXPECT_TRUE(explanation.contains(QStringLiteral("Picture")));

    vk::Array<std::shared_ptr<Objet_Dessin>> complete;
    complete.Append(image(0, 0, 10, 10));
    EXPECT_EQ(Signale_Images_Manquantes(complete), 0);
    EXPECT_EQ(ui->requests().size(), 1);

    // A drawing moved without its folder of pictures: each name once, and a few of them only, so
    // that the message stays on the screen.
    vk::Array<std::shared_ptr<Objet_Dessin>> moved;
    for (int i = 0; i < 300; ++i) {
        auto missing = image(0, 0, 10, 10, 0.0, nullptr);
        missing->Texte = QStringLiteral("/gone/p%1.png").arg(i % 30);
        moved.Append(missing);
    }
    EXPECT_EQ(Signale_Images_Manquantes(moved), 300);
    ASSERT_EQ(ui->requests().size(), 2);
    const QStringList lines = ui->requests()[1].message.Explanation.split(u'\n');
    ASSERT_EQ(lines.size(), 14) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.at(1), QStringLiteral("/gone/p0.png"));
    EXPECT_EQ(lines.at(12), QStringLiteral("/gone/p11.png"));
    EXPECT_EQ(lines.last(), QStringLiteral("and 18 more."));
}

} // namespace
