// The preview of a drag of many selected objects, checked on the surface's pixels against the
// frame that draws every selected object: the same at each whole-pixel step of the drag, along
// the surface's edges too, where objects just outside the view keep out of it; a step of a
// fraction of a pixel shows the selection at the nearest whole pixel; the drop draws the objects.
// A run of nudges by the arrow keys shows the selection alike, until the key timer ends it.

#include "drawing/WindowEvents_TestSupport.h"

#include "model/boxes/Objet_Oval.h"
#include "support/ManualClock.h"

#include <QMouseEvent>

#include <memory>

namespace {

class DragPreview : public WindowEvents {
protected:
    DragPreview()
    {
        w().w_Data_Prefs->fl_Rulers = false;
        w().Canvas1->setGeometry(0, 0, 400, 300);
        w().w_mode_display = 1;
        tool(0, 0);
        // A grid of boxes, ovals and lines of several strokes and colours over the surface and
        // past its edges, some just outside it; a long line across the middle to drag by.
        int colour = 1;
        for (int y = -40; y <= 340; y += 23) {
            for (int x = -40; x <= 440; x += 29) {
                const int kind = (x / 29 + y / 23) % 3;
                std::shared_ptr<Objet_Dessin> o;
                if (kind == 0) {
                    o = std::make_shared<Objet_Rect>();
                } else if (kind == 1) {
                    o = std::make_shared<Objet_Oval>();
                } else {
                    o = addLine(w(), x, y, x + 17, y + 11);
                }
                if (kind != 2) {
                    o->LPointsX.ResizeTo(1);
                    o->LPointsY.ResizeTo(1);
                    o->LPointsX(0) = x;
                    o->LPointsY(0) = y;
                    o->LPointsX(1) = x + 19;
                    o->LPointsY(1) = y + 13;
                    o->isRempli = colour % 2 == 0;
                    o->CFond = (colour * 7) % 250;
                    o->TrFond = colour % 4 == 0 ? 60 : 100;
                    o->Min_Max();
                    w().Liste_Objet.Append(o);
                }
                o->CLine = (colour * 13) % 250;
                o->Ep_Trait = 1 + colour % 5;
                ++colour;
            }
        }
        // Outside the view by less than its stroke, left and bottom.
        addLine(w(), -3, 100, -3, 160)->Ep_Trait = 8;
        addLine(w(), 150, 302, 250, 302)->Ep_Trait = 8;
        addLine(w(), 60, 150, 340, 150)->Ep_Trait = 2;
        w().Dim_Liste = w().Liste_Objet.LastIndex();
        w().Tab_Layers(0)->first_object = 1;
        w().Tab_Layers(0)->nombre_object = w().Dim_Liste;
        // Every other object is selected, the dragged line among them.
        for (int64_t i = 1; i <= w().Dim_Liste; i += 2)
            w().Selectionne_Objet(i, false);
        if (!w().Liste_Objet(w().Dim_Liste)->isSelected)
            w().Selectionne_Objet(w().Dim_Liste, false);
        w().Min_Selection_Image = 1;
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), w().Canvas1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Canvas1, &e);
    }

    std::shared_ptr<DragPicture>& picture() { return WDessinEventsProbe::DragPreview(w()); }

    // The surface as the preview paints it, and as drawing every selected object paints it; the
    // preview's picture is kept for the next step.
    std::pair<QImage, QImage> both()
    {
        const QImage preview = surface();
        const std::shared_ptr<DragPicture> kept = picture();
        w().Min_Selection_Image = 1 << 30;
        const QImage drawn = surface();
        w().Min_Selection_Image = 1;
        picture() = kept;
        return { preview, drawn };
    }

    // The largest difference of a colour channel between the two.
    static int difference(const QImage& a, const QImage& b)
    {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                most = std::max({ most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)) });
            }
        return most;
    }

    void startDrag()
    {
        clock.advance(600); // a press of its own, no double click
        surface();
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        // The first step draws the objects; from the second on the picture is taken.
        send(QEvent::MouseMove, press + QPoint(1, 1), Qt::LeftButton);
        surface();
        send(QEvent::MouseMove, press + QPoint(2, 1), Qt::LeftButton);
    }

    const QPoint press { 200, 150 };
    vktest::ManualClock clock;
};

} // namespace

// At whole-pixel steps, near and far, the preview shows what drawing every selected object shows,
// without and with anti-aliasing; the picture is drawn once for the whole drag.
TEST_F(DragPreview, EachWholePixelStepShowsWhatDrawingTheObjectsShows)
{
    for (const bool smooth : { false, true }) {
        SCOPED_TRACE(smooth ? "anti-aliased" : "plain");
        Module1::Fl_AntiAliasing = smooth;
        startDrag();
        // Anti-aliased and translucent pixels are blended once with the picture below instead of
        // at each object: a few levels of a colour channel.
        const int levels = smooth ? 12 : 0;
        auto [first, firstDrawn] = both();
        ASSERT_TRUE(picture() && picture()->drawn);
        EXPECT_LE(difference(first, firstDrawn), levels);
        const qint64 drawnOnce = picture()->image.cacheKey();
        for (const QPoint step :
            { QPoint(5, 3), QPoint(-7, 12), QPoint(60, -45), QPoint(-130, 90), QPoint(3, 0) }) {
            SCOPED_TRACE(testing::Message() << step.x() << "," << step.y());
            send(QEvent::MouseMove, press + step, Qt::LeftButton);
            auto [preview, drawn] = both();
            EXPECT_LE(difference(preview, drawn), levels);
            ASSERT_TRUE(picture());
            EXPECT_EQ(picture()->image.cacheKey(), drawnOnce);
        }
        const double before = w().Liste_Objet(w().Dim_Liste)->Min_x;
        send(QEvent::MouseButtonRelease, press + QPoint(3, 0), Qt::NoButton);
        surface();
        EXPECT_FALSE(picture());
        EXPECT_EQ(w().Liste_Objet(w().Dim_Liste)->Min_x, before);
        EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
    }
}

// A step of a fraction of a pixel (a snapped point) shows the selection moved by the nearest whole
// pixel, as far as the edges, where the objects are not culled; objects that no longer moved alike
// are drawn into a new picture.
TEST_F(DragPreview, AFractionOfAPixelGoesToTheNearestWholePixel)
{
    startDrag();
    const auto inside
        = [](const QImage& image) { return image.copy(30, 30, image.width() - 60, image.height() - 60); };
    const QImage atStart = surface();
    const qint64 drawnOnce = picture()->image.cacheKey();
    const auto moveSelection = [this](double dx, double dy) {
        for (int64_t k = 1; k <= w().NbSelected; ++k)
            w().Liste_Objet(w().Liste_Selected(k))->Deplace(dx, dy);
    };
    moveSelection(0.25, -0.375);
    EXPECT_EQ(difference(inside(surface()), inside(atStart)), 0);
    moveSelection(3.5, 2.375); // 3.75, 2 from the start
    const QImage rounded = surface();
    moveSelection(0.25, 0);
    auto [preview, drawn] = both();
    EXPECT_EQ(difference(inside(rounded), inside(drawn)), 0);
    EXPECT_EQ(difference(preview, drawn), 0);
    EXPECT_EQ(picture()->image.cacheKey(), drawnOnce);

    // One object reshaped: the selection is drawn anew.
    w().Liste_Objet(w().Liste_Selected(1))->LPointsX(1) += 5;
    w().Liste_Objet(w().Liste_Selected(1))->Min_Max();
    auto [reshaped, reshapedDrawn] = both();
    EXPECT_EQ(difference(reshaped, reshapedDrawn), 0);
    EXPECT_NE(picture()->image.cacheKey(), drawnOnce);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}

// Each nudge of a run of the arrow keys shows what drawing the selected objects shows, through the
// picture begun at the second; the end of the run draws the objects, and the surface then shows
// what a rebuild of the cached picture shows.
TEST_F(DragPreview, ARunOfNudgesMovesThePictureAndItsEndDrawsTheObjects)
{
    w().dMoveArrow = 3;
    const Objet_Dessin& lead = *w().Liste_Objet(w().Liste_Selected(1));
    const double before = lead.Min_x;
    surface();
    QTest::keyClick(&w(), Qt::Key_Right);
    surface();
    QTest::keyClick(&w(), Qt::Key_Right);
    auto [first, firstDrawn] = both();
    ASSERT_TRUE(picture() && picture()->drawn);
    EXPECT_EQ(difference(first, firstDrawn), 0);
    const qint64 drawnOnce = picture()->image.cacheKey();
    for (const Qt::Key k : { Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up }) {
        QTest::keyClick(&w(), k);
        auto [preview, drawn] = both();
        EXPECT_EQ(difference(preview, drawn), 0) << k;
        ASSERT_TRUE(picture());
        EXPECT_EQ(picture()->image.cacheKey(), drawnOnce);
    }
    EXPECT_EQ(lead.Min_x, before - 3);

    w().TimerKeypressed_Action(w().TimerKeypressed.get());
    const QImage ended = surface();
    EXPECT_FALSE(picture());
    w().WP_Coef_Zoom = -1;
    EXPECT_EQ(difference(ended, surface()), 0);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
}
