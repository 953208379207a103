// The rulers' layout and scales, the mouse-position read-outs and the script conversions.

#include "drawing/SceneTestSupport.h"

#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "drawing/file/Module1_FileOpen.h"
#include "drawing/render/RulerCanvas.h"
#include "platform/base/Exceptions.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>

using scenetest::SceneTest;

namespace {

class Rulers : public SceneTest {
protected:
    vktest::Kept units { Module1::Points_Par_Metre };
    Rulers()
    {
        w->resize(800, 600);
        app.Menus->WindowsMouseposition->setChecked(true);
        Module1::Points_Par_Metre = 2834.6456692913384;
        w->w_Data_Prefs->unite = 1000;
        w->w_Data_Prefs->echelle = 1;
        w->w_Data_Prefs->nb_virgule = 2;
        w->w_Data_Prefs->unite_Angle = 2;
    }

    // The cursor at view position (x, y), the last click at drawing (lx, ly).
    const WMousePosition& readOuts(double x, double y, double lx = 0, double ly = 0)
    {
        Geometrie::X_Curseur = x;
        Geometrie::Y_Curseur = y;
        Module1::XClic = lx;
        Module1::YClic = ly;
        w->Affiche_MousePosition();
        return *Module1::Palette_MousePosition;
    }

    Vorkanda app;
};

} // namespace

TEST_F(Rulers, TheCanvasMakesRoomForTheRulers)
{
    w->w_Data_Prefs->fl_Rulers = true;
    w->UpDate_Ruler();
    EXPECT_EQ(w->Canvas1->geometry(), QRect(16, 16, 769, 564));
    EXPECT_EQ(w->ScrollBar2->y(), 16);
    EXPECT_EQ(w->ScrollBar2->height(), 569);
    EXPECT_TRUE(w->topRuler->ruler && w->leftRuler->ruler);
    EXPECT_EQ(w->WPict->Width(), 769); // laid out anew

    w->w_Data_Prefs->fl_Rulers = false;
    w->UpDate_Ruler();
    EXPECT_EQ(w->Canvas1->geometry(), QRect(0, 0, 785, 580));
    EXPECT_EQ(w->ScrollBar2->height(), 585);
    EXPECT_EQ(w->topRuler->height(), 0);
    EXPECT_EQ(w->leftRuler->width(), 0);
    EXPECT_FALSE(w->topRuler->ruler);
}

// A file opened through File > Open sets the rulers' origin as it is read, and the window is fitted
// to the drawing; the rulers, held from the window's making to the end, show what a drawing from
// their final state makes, the file's origin in it.
TEST_F(Rulers, AnOpenedFileShowsTheRulersItsReadingLeaves)
{
    Module1::Gbl_Data_Prefs->fl_Rulers = true;
    Module1::Gbl_Data_Prefs->unite = 1000;
    w->w_Data_Prefs->fl_Rulers = true;
    w->UpDate_Ruler();
    w->Add_Line(10, 10, 300, 200, 1, 0, QString(), false, false, false, 0);
    w->dx_origine = 120;
    w->dy_origine = 45;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("origin.vrkd"));
    ui->answerFile(path);
    w->Enregistre_Fichier(true, false, false);

    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path));
    const vk::Ref<WDessin> opened = Module1::Dernier_Dessin;
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->dx_origine, 120);
    for (RulerCanvas* control : { opened->topRuler, opened->leftRuler }) {
        ASSERT_TRUE(control->ruler && control->ruler->rulerPic);
        GraphicRuler& ruler = *control->ruler;
        EXPECT_NE(ruler.origin, 0);
        const QImage shown = ruler.rulerPic->image();
        ruler.Update();
        EXPECT_EQ(shown, ruler.rulerPic->image());
    }
    opened->Fl_Fichiermodifie = false;
    opened->close();
    Module1::Dernier_Dessin = nullptr;
    Module1::Dessin_Courant = w;
}

// Each ruler shows its band: white, or dark grey in dark mode, with a line along the edge that
// faces the drawing.
// A new window's set-up changes its rulers many times over and draws each once, at its end: the
// pictures are the ones a drawing from the rulers' final state makes.
TEST_F(Rulers, ANewWindowShowsTheRulersItsSetUpLeaves)
{
    Module1::Gbl_Data_Prefs->fl_Rulers = true;
    Module1::Gbl_Data_Prefs->unite = 1000;
    const vk::Ref<WDessin> fresh = Module1::New_Dessin(false, true);
    ASSERT_TRUE(fresh);
    for (RulerCanvas* control : { fresh->topRuler, fresh->leftRuler }) {
        ASSERT_TRUE(control->ruler && control->ruler->rulerPic);
        GraphicRuler& ruler = *control->ruler;
        const QImage held = ruler.rulerPic->image();
        ruler.Update();
        EXPECT_EQ(held, ruler.rulerPic->image());
        // Not a blank strip: the marks are drawn.
        bool marked = false;
        for (int y = 0; y < held.height() && !marked; ++y) {
            for (int x = 0; x < held.width() && !marked; ++x)
                marked = held.pixel(x, y) != held.pixel(0, 0);
        }
        EXPECT_TRUE(marked);
    }
    fresh->close();
}

TEST_F(Rulers, TheRulersShowTheirBands)
{
    w->w_Data_Prefs->fl_Rulers = true;
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark);
        Module1::Fl_DarkMode = dark;
        w->UpDate_Ruler(); // as the paint does when the appearance changes
        const QImage top = w->topRuler->grab().toImage();
        const QImage left = w->leftRuler->grab().toImage();
        ASSERT_EQ(top.height(), 16);
        ASSERT_EQ(left.width(), 16);
        const QRgb band = dark ? qRgb(80, 80, 80) : qRgb(255, 255, 255);
        const QRgb line = dark ? qRgb(238, 238, 238) : qRgb(0, 0, 0);
        EXPECT_EQ(top.pixel(100, 5) & 0xFFFFFF, band & 0xFFFFFF);
        EXPECT_EQ(top.pixel(100, 15) & 0xFFFFFF, line & 0xFFFFFF);
        EXPECT_EQ(left.pixel(5, 100) & 0xFFFFFF, band & 0xFFFFFF);
        EXPECT_EQ(left.pixel(15, 100) & 0xFFFFFF, line & 0xFFFFFF);
    }
    Module1::Fl_DarkMode = false;
}

TEST_F(Rulers, TheRulerScaleFollowsUnitScaleAndZoom)
{
    w->w_Data_Prefs->fl_Rulers = true;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double unit, scale, zoom;
        double L; // 0: no style, the rulers stay blank
    } cases[] = {
        { 1000, 1, 1, 0.1 },
        { 100, 1, 1, 1 },
        { 1, 1, 1, 100 },
        { -3, 1, 1, 2.54 },
        { -2, 1, 1, 30.480000000000004 },
        { -5, 1, 1, 30.480000000000004 },
        { -1, 1, 1, 0.03527777777777778 },
        { 100, 50, 2, 0.04 },
        { 7, 1, 1, 100.0 / 7 },
        { -7, 1, 1, 0 },
        { 100, 0, 1, 0 },
        { 100, -2, 1, 0 },
        { 100, inf, 1, 0 },
        { 100, 1e-320, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SCOPED_TRACE(c.scale);
        w->w_Data_Prefs->unite = c.unit;
        w->w_Data_Prefs->echelle = c.scale;
        w->Coef_Zoom = c.zoom;
        w->UpDate_Ruler();
        const GraphicRuler& top = *w->topRuler->ruler;
        EXPECT_EQ(static_cast<bool>(top.style), c.L != 0);
        EXPECT_NEAR(top.scale, c.L != 0 ? c.L : 1.0, 1e-12);
        EXPECT_EQ(w->leftRuler->ruler->ZCoef_Zoom, c.zoom);
        if (c.L == 0) { // blank: white, without marks or border
            EXPECT_EQ(top.rulerPic->image().pixel(0, 15), qRgb(255, 255, 255));
        }
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Rulers, TheRulersZeroSitsOnTheUserOrigin)
{
    w->w_Data_Prefs->fl_Rulers = true;
    w->dx_origine = 10;
    w->dy_origine = 20;
    w->deltax = -5;
    w->deltay = 0;
    w->Coef_Zoom = 2;
    Module1::Fl_AntiAliasing = true; // two pixels per point
    w->DoResized(false);
    w->UpDate_Ruler();
    EXPECT_EQ(w->topRuler->ruler->offset, 20);
    EXPECT_EQ(w->leftRuler->ruler->offset, 0);
    EXPECT_DOUBLE_EQ(w->topRuler->ruler->origin, 20);
    EXPECT_DOUBLE_EQ(w->leftRuler->ruler->origin, 80);
    EXPECT_EQ(w->topRuler->ruler->rulerPic->Height(), 32);
    w->w_Data_Prefs->unite = -4;
    w->UpDate_Ruler();
    EXPECT_EQ(w->topRuler->ruler->L_Unite, -4);
}

// The top ruler of a drawing in centimetres at 1 : 1 and zoom 1: a numbered mark every centimetre
// (28.35 points) across the strip, minor marks every 2 millimetres, the border along the bottom
// and the start; scrolling moves the scale with the drawing.
TEST_F(Rulers, TheTopRulerShowsCentimetresOnItsPixels)
{
    w->w_Data_Prefs->fl_Rulers = true;
    w->w_Data_Prefs->unite = 100;
    w->Coef_Zoom = 1;
    w->dx_origine = 0;
    w->deltax = 0;
    w->UpDate_Ruler();
    const GraphicRuler& ruler = *w->topRuler->ruler;
    const QImage image = ruler.rulerPic->image();
    ASSERT_EQ(image.height(), 16);
    ASSERT_EQ(image.width(), w->topRuler->width());
    const auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    for (int i = 0; i * 28.346456692913385 < image.width() - 1; ++i) {
        const int x = static_cast<int>(std::lround(i * 28.346456692913385));
        EXPECT_TRUE(black(x, 14) && black(x, 12)) << x;
    }
    for (const int x : { 0, 28, 57, 85, 113, 142 })
        EXPECT_TRUE(black(x, 12)) << x;
    EXPECT_TRUE(black(23, 11)); // 2 mm: 5 points long, from the bottom
    EXPECT_TRUE(black(23, 14));
    EXPECT_FALSE(black(23, 10));
    EXPECT_EQ(image.pixel(40, 5), qRgb(255, 255, 255));
    for (int x = 0; x < image.width(); ++x)
        ASSERT_TRUE(black(x, 15)) << x;
    EXPECT_TRUE(black(0, 3));

    // The label "1" after its mark, "2" after the next, in the space between.
    const auto inkFrom = [](const QImage& im, int from) {
        for (int x = from; x < from + 20; ++x)
            for (int y = 0; y < 10; ++y)
                if (qGray(im.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    EXPECT_GE(inkFrom(image, 29), 30);
    EXPECT_LE(inkFrom(image, 29), 34);
    EXPECT_GE(inkFrom(image, 58), 59);
    EXPECT_LE(inkFrom(image, 58), 63);

    // Scrolled right by 100 points: the zero at -100, the mark of 4 at 13.4.
    w->ScrollBar1->setMaximum(std::max(w->ScrollBar1->maximum(), 1000));
    w->ScrollBar1->setValue(100);
    EXPECT_DOUBLE_EQ(w->topRuler->ruler->origin, -100);
    const QImage scrolled = w->topRuler->ruler->rulerPic->image();
    EXPECT_EQ(scrolled.pixel(13, 8), qRgb(0, 0, 0));
    EXPECT_GE(inkFrom(scrolled, 14), 15);
    EXPECT_LE(inkFrom(scrolled, 14), 19);
}

// The control paints the ruler picture and the dotted mark where the mouse is; the mark moves
// without the picture being drawn again.
TEST_F(Rulers, TheMouseMarkFollowsThePointer)
{
    w->w_Data_Prefs->fl_Rulers = true;
    w->UpDate_Ruler();
    RulerCanvas& top = *w->topRuler;
    top.MousePosition(25, 0);
    EXPECT_EQ(top.dx, 25);
    EXPECT_EQ(top.dy, -1);
    const QImage shown = top.grab().toImage();
    EXPECT_EQ(shown.pixel(25, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(25, 2), qRgb(255, 0, 0));
    EXPECT_NE(shown.pixel(25, 1), qRgb(255, 0, 0));
    top.MousePosition(0, 0);
    EXPECT_EQ(top.dx, -1);
    EXPECT_NE(top.grab().toImage().pixel(25, 0), qRgb(255, 0, 0));
    w->leftRuler->MousePosition(0, 40);
    EXPECT_EQ(w->leftRuler->grab().toImage().pixel(0, 40), qRgb(255, 0, 0));

    // Without rulers the controls take nothing and paint nothing.
    w->w_Data_Prefs->fl_Rulers = false;
    w->UpDate_Ruler();
    top.MousePosition(30, 0);
    EXPECT_EQ(top.dx, -1);
    top.BlitRuler(5, 0);
    EXPECT_THROW(top.SetOrigin(10), vk::NilObjectException);
}

TEST_F(Rulers, TheReadOutsMeasureFromTheLastClickInTheUsersUnit)
{
    const WMousePosition& r = readOuts(100, 100);
    EXPECT_EQ(r.xMP.text(), QStringLiteral("35.28"));
    EXPECT_EQ(r.yMP.text(), QStringLiteral("35.28"));
    EXPECT_EQ(r.value_dx.text(), QStringLiteral("35.28"));
    EXPECT_EQ(r.value_dy.text(), QStringLiteral("35.28"));
    EXPECT_EQ(r.value_L.text(), QStringLiteral("49.89"));
    EXPECT_EQ(r.value_A.text(), QStringLiteral("45.00"));
    EXPECT_EQ(r.xLC.text(), QStringLiteral("0.00"));

    const struct {
        double angleUnit;
        double x, y;
        const char* angle;
    } cases[] = {
        { 2, 0, 100, "90.00" },
        { 3, 0, 100, "100.00" },
        { 2, 0, -100, "270.00" },
        { 2, -100, 0, "180.00" },
        { 1, 0, 100, "1.57" },
    };
    w->w_Data_Prefs->fl_invert_Y_axis = true; // plays no part here
    for (const auto& c : cases) {
        w->w_Data_Prefs->unite_Angle = c.angleUnit;
        EXPECT_EQ(readOuts(c.x + 50, c.y + 50, 50, 50).value_A.text(), QString::fromLatin1(c.angle))
            << c.angle;
    }
    EXPECT_EQ(readOuts(50, 150, 50, 50).value_dy.text(), QStringLiteral("35.28"));
}

// The read-outs show the drawing's decimals and never more than the 15 digits a double holds:
// 15000 km from the origin reads 15000000000.000002 mm once converted, and shows as the
// distance it is.
TEST_F(Rulers, TheReadOutsShowNoFloatNoise)
{
    w->w_Data_Prefs->nb_virgule = 6;
    const double pointsPerMillimetre = Module1::Points_Par_Metre / 1000;
    const WMousePosition& r = readOuts(1.5e10 * pointsPerMillimetre, 50 * pointsPerMillimetre);
    EXPECT_EQ(r.xMP.text(), QStringLiteral("15000000000.000000"));
    EXPECT_EQ(r.yMP.text(), QStringLiteral("50.000000"));
    EXPECT_EQ(r.value_dx.text(), QStringLiteral("15000000000.000000"));
}

TEST_F(Rulers, FractionalUnitsWriteEveryReadOutInTheirForm)
{
    w->w_Data_Prefs->unite = -5;
    w->w_Data_Prefs->frac_Denominator = 4;
    const WMousePosition& r = readOuts(72, 36);
    EXPECT_EQ(r.xMP.text(), QStringLiteral("1\""));
    EXPECT_EQ(r.yMP.text(), QStringLiteral("0 1/2\""));
    EXPECT_EQ(r.value_dx.text(), QStringLiteral("1\""));
    EXPECT_EQ(r.xLC.text(), QStringLiteral("0\""));
}

TEST_F(Rulers, NothingIsWrittenWhileTheWindowIsNotWanted)
{
    app.Menus->WindowsMouseposition->setChecked(false);
    Module1::Palette_MousePosition->xMP.setText(QStringLiteral("kept"));
    readOuts(100, 100);
    EXPECT_EQ(Module1::Palette_MousePosition->xMP.text(), QStringLiteral("kept"));
}

TEST_F(Rulers, ScriptsGetAbsoluteCoordinatesInTheUnit)
{
    w->dx_origine = 50;
    EXPECT_NEAR(w->Global_x(100), 35.277777777777779, 1e-12);
    w->deltay = -10;
    EXPECT_NEAR(w->Global_y(0), 3.5277777777777777, 1e-12);
}
