// The view that Edit > Undo and Edit > Redo put back, in the running program: the zoom pop-up,
// the scroll bars and both rulers show it as they showed it when it was left, and View > Zoom
// drawing then fits the whole page.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "drawing/render/RulerCanvas.h"

#include <QComboBox>
#include <QImage>
#include <QScrollBar>

namespace {

class ViewAfterUndo : public vktest::RunningProgram {
protected:
    WDessin& w() const { return user.drawing(); }

    // What the window shows of its view.
    struct Vue {
        QString zoom; // the zoom pop-up's text
        int horizontalMaximum, horizontalValue, horizontalPage;
        int verticalMaximum, verticalValue, verticalPage;
        QImage top, left; // the rulers as painted
        friend bool operator==(const Vue&, const Vue&) = default;
    };
    Vue vue() const
    {
        settle();
        const QScrollBar& h = *w().ScrollBar1;
        const QScrollBar& v = *w().ScrollBar2;
        return { w().PopupMenuZoom->currentText(), h.maximum(), h.value(), h.pageStep(), v.maximum(),
            v.value(), v.pageStep(), w().topRuler->grab().toImage(), w().leftRuler->grab().toImage() };
    }
    static std::string describe(const Vue& v)
    {
        return v.zoom.toStdString() + " h " + std::to_string(v.horizontalValue) + "/"
            + std::to_string(v.horizontalMaximum) + " v " + std::to_string(v.verticalValue) + "/"
            + std::to_string(v.verticalMaximum);
    }
    // Zoomed in twice and scrolled right and down with the bars, as a user does before undoing.
    void zoomInAndScroll()
    {
        user.menu("MZoomIn");
        user.menu("MZoomIn");
        w().ScrollBar1->setValue(w().ScrollBar1->value() + 150);
        w().ScrollBar2->setValue(w().ScrollBar2->value() + 60);
        settle();
    }

    road::User user;
};

TEST_F(ViewAfterUndo, UndoAndRedoShowTheViewTheyPutBack)
{
    // A rectangle drawn at the first view: the change that undo takes back, made in this view.
    user.chooseTool(Tools_Palette::Outil_Rect);
    user.drag(QPoint(120, 100), QPoint(320, 220));
    ASSERT_EQ(w().Dim_Liste, 1);
    const Vue first = vue();

    zoomInAndScroll();
    ASSERT_FALSE(vue() == first);
    user.menu("EditUndo");
    EXPECT_EQ(w().Dim_Liste, 0);
    EXPECT_DOUBLE_EQ(w().Coef_Zoom, 1);
    EXPECT_TRUE(vue() == first) << describe(vue()) << " against " << describe(first);

    zoomInAndScroll();
    user.menu("EditRedo");
    EXPECT_EQ(w().Dim_Liste, 1);
    EXPECT_TRUE(vue() == first) << describe(vue()) << " against " << describe(first);

    // Zoom drawing after an undo fits the whole page into the canvas.
    zoomInAndScroll();
    user.menu("EditUndo");
    user.menu("MZoomDrawing");
    const double z = w().Coef_Zoom;
    const double left = (static_cast<double>(w().Print_dx) + w().deltax) * z;
    const double top = (static_cast<double>(w().Print_dy) + w().deltay) * z;
    const double right = left + static_cast<double>(w().Largeur_Dessin_initiale) * z;
    const double bottom = top + static_cast<double>(w().Hauteur_Dessin_initiale) * z;
    EXPECT_GE(left, -1);
    EXPECT_GE(top, -1);
    EXPECT_LE(right, w().Canvas1->width() + 1);
    EXPECT_LE(bottom, w().Canvas1->height() + 1);
    EXPECT_EQ(w().deltax, -w().ScrollBar1->value());
    EXPECT_EQ(w().deltay, -w().ScrollBar2->value());
}

} // namespace
