// The drawing window's controls: creation order, places at the design size, settings, and
// the anchoring that keeps their distances to the window's edges on resize.

#include "drawing/WDessin.h"

#include "common/Module1_Globals.h"
#include "drawing/render/RulerCanvas.h"
#include "platform/base/Timer.h"
#include "platform/graphics/Canvas.h"
#include "support/TestDrawing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

QString describe(const QWidget* control)
{
    const QVariant index = control->property("Index");
    return control->objectName() + (index.isValid() ? QStringLiteral("(%1)").arg(index.toInt()) : QString());
}

// The place each control is made at in the 860 x 550 window, in creation order.
struct Place {
    const char* control;
    QRect rect;
};

std::vector<Place> designPlaces()
{
    std::vector<Place> places = {
        { "Canvas1", { 16, 16, 829, 473 } },
        { "PopupMenuZoom", { 35, 530, 65, 20 } },
        { "ScrollBar1", { 280, 535, 565, 15 } },
        { "ScrollBar2", { 845, 0, 15, 535 } },
        { "Canvas2", { 15, 530, 20, 20 } },
        { "Canvas3", { 100, 530, 20, 20 } },
        { "Canvas4", { 120, 530, 20, 20 } },
        { "Canvas5", { 140, 530, 20, 20 } },
        { "EditField1", { 566, -106, 40, 22 } },
        { "topRuler", { 16, 0, 844, 16 } },
        { "leftRuler", { 0, 16, 16, 534 } },
        { "Originator", { 0, 0, 16, 16 } },
        { "Canvas6", { 180, 530, 20, 20 } },
        { "Canvas7", { 160, 530, 20, 20 } },
        { "PopupMenu1", { 25, 510, 20, 18 } },
    };
    static const char* const inputs[] = { "Command_Input(8)", "Command_Input(7)", "Command_Input(6)",
        "Command_Input(5)", "Command_Input(4)", "Command_Input(3)", "Command_Input(2)" };
    for (int i = 8; i >= 2; --i)
        places.push_back({ inputs[8 - i], { 150 + 52 * i, 511, 50, 19 } });
    places.push_back({ "Command_Label", { 51, 514, 90, 13 } });
    places.push_back({ "Command_Input(1)", { 202, 511, 50, 19 } });
    places.push_back({ "Command_Input(0)", { 150, 511, 50, 19 } });
    static const char* const labels[]
        = { "data_Labels(8)", "data_Labels(7)", "data_Labels(6)", "data_Labels(5)", "data_Labels(4)",
              "data_Labels(3)", "data_Labels(2)", "data_Labels(1)", "data_Labels(0)" };
    for (int i = 8; i >= 0; --i)
        places.push_back({ labels[8 - i], { 150 + 52 * i, 494, 50, 13 } });
    places.push_back({ "Canvas8", { 200, 530, 20, 20 } });
    places.push_back({ "TextField1", { 240, 530, 40, 20 } });
    places.push_back({ "EditField_NoStyled", { 665, -178, 80, 22 } });
    places.push_back({ "Canvas9", { 220, 530, 20, 20 } });
    return places;
}

QWidget* control(const WDessin& w, const char* name)
{
    for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (describe(child) == QLatin1String(name))
            return child;
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
}

// What the constructor itself makes, before any opening lays the window out for its drawing.
TEST(WDessinControlsMade, InOrderAtTheirDesignPlaces)
{
    const auto w = std::make_unique<WDessin>();
    const std::vector<Place> places = designPlaces();
    QStringList expected;
    for (const Place& p : places)
        expected << QLatin1String(p.control);
    QStringList made;
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (expected.contains(describe(child)))
            made << describe(child);
    }
    // Creation order is also stacking order: Canvas1 lies beneath everything else.
    EXPECT_EQ(made, expected);
    for (const Place& p : places) {
        // The canvas, the rulers and their corner are laid out again when they open.
        auto* canvas = qobject_cast<vk::Canvas*>(control(*w, p.control));
        if (canvas && canvas->IsOpen()
            && (canvas == w->Canvas1 || canvas == w->Originator || canvas == w->topRuler
                || canvas == w->leftRuler))
            continue;
        const QRect at = control(*w, p.control)->geometry();
        // The bars along the bottom grow to their texts, upward, those after a grown one moving
        // right; the horizontal scroll bar gives up what it is pushed by.
        if (p.rect.top() >= 494) {
            EXPECT_GE(at.left(), p.rect.left()) << p.control;
            EXPECT_LE(at.bottom(), p.rect.bottom()) << p.control;
            EXPECT_GE(at.height(), p.rect.height()) << p.control;
            if (QLatin1String(p.control) == QLatin1String("ScrollBar1"))
                EXPECT_EQ(at.right(), p.rect.right());
            else
                EXPECT_GE(at.width(), p.rect.width()) << p.control;
            continue;
        }
        EXPECT_EQ(at, p.rect) << p.control;
    }
    // The lowest row on the bottom edge, the command bar above it.
    EXPECT_EQ(w->PopupMenuZoom->geometry().bottom(), 549);
    EXPECT_EQ(w->ScrollBar1->geometry().bottom(), 549);
    EXPECT_LT(w->Command_Input(0)->geometry().bottom(), w->PopupMenuZoom->y());
    EXPECT_LT(w->data_Labels(0)->geometry().bottom(), w->Command_Input(0)->y());
}

class WDessinControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new drawing without rulers: the bars and the canvas keep their design places.
        Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
        Module1::Gbl_Data_Prefs->fl_Rulers = false;
        w = vktest::newDrawing();
        w->resize(860, 550);
        w->show(); // delivers the resize, as the frame does
    }

    QRect at(const char* name) const
    {
        QWidget* c = control(*w, name);
        return c ? c->geometry() : QRect();
    }

    vktest::DrawingGlobals drawingGlobals;
    vk::Ref<WDessin> w;
};

TEST_F(WDessinControls, ResizeKeepsEachControlAtItsLockedEdges)
{
    // Where the canvas and the rulers lie at 860 x 550 depends on whether the rulers show.
    const QRect canvas = at("Canvas1");
    const QRect top = at("topRuler");
    const QRect left = at("leftRuler");
    const QRect corner = at("Originator");
    // The bars as grown to their texts at 860 x 550.
    const char* const bars[] = { "Canvas2", "Canvas9", "PopupMenuZoom", "TextField1", "PopupMenu1",
        "Command_Label", "Command_Input(8)", "data_Labels(0)" };
    std::map<QString, QRect> grown;
    for (const char* bar : bars)
        grown[QLatin1String(bar)] = at(bar);
    const QRect scroll = at("ScrollBar1");
    // Wider and taller, then down to the smallest size the window allows.
    struct Case {
        QSize asked;
        QSize got;
    };
    // The smallest width is 320, or what the bottom row needs with the vertical scroll bar.
    const int smallest = std::max(320, grown["TextField1"].right() + 1 + at("ScrollBar2").width());
    for (const Case& c : { Case { { 1000, 700 }, { 1000, 700 } }, Case { { 100, 50 }, { smallest, 150 } } }) {
        w->resize(c.asked);
        ASSERT_EQ(w->size(), c.got);
        const int W = c.got.width();
        const int H = c.got.height();
        // Bottom row and command bar: same distance to the left and bottom edges.
        for (const char* bar : bars)
            EXPECT_EQ(at(bar), grown[QLatin1String(bar)].translated(0, H - 550)) << bar;
        // Scroll bars on the right and bottom edges, stretched along them.
        EXPECT_EQ(at("ScrollBar1"), QRect(scroll.x(), H - 15, std::max(0, W - 860 + scroll.width()), 15));
        EXPECT_EQ(at("ScrollBar2"), QRect(W - 15, 0, 15, H - 15));
        // The canvas both ways, the rulers along their edge; the rest stays put.
        EXPECT_EQ(at("Canvas1"),
            QRect(canvas.x(), canvas.y(), W - 860 + canvas.width(), H - 550 + canvas.height()));
        EXPECT_EQ(at("topRuler"), QRect(top.x(), 0, W - 860 + top.width(), top.height()));
        EXPECT_EQ(at("leftRuler"), QRect(0, left.y(), left.width(), H - 550 + left.height()));
        EXPECT_EQ(at("Originator"), corner);
        EXPECT_EQ(at("EditField_NoStyled"), QRect(665, -178, 80, 22));
    }
}

TEST_F(WDessinControls, PlaceSetByTheProgramIsKeptThroughLaterResizes)
{
    // As the canvas's opening lays it beside the rulers, and an editor is put over a text.
    w->Canvas1->setGeometry(16, 16, w->width() - 16, w->height() - 16);
    w->EditField1->setGeometry(-200, 40, 20, 22);
    w->resize(900, 600);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(16, 16, 884, 584));
    EXPECT_EQ(w->EditField1->geometry(), QRect(-200, 40, 20, 22));
    w->resize(700, 500);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(16, 16, 684, 484));
}

TEST(WDessinControlsFrame, SubWindowInTheFrameCannotShrinkTheDrawingBelowItsMinimum)
{
    QMdiArea area;
    area.resize(1200, 900);
    const vktest::ScopedDrawing w;
    QMdiSubWindow* sub = area.addSubWindow(&*w);
    area.show();
    sub->show();
    sub->resize(50, 50);
    EXPECT_GE(w->width(), 320);
    EXPECT_GE(w->height(), 150);
    EXPECT_EQ(w->ScrollBar2->geometry().right(), w->width() - 1);
    EXPECT_EQ(w->ScrollBar1->geometry().bottom(), w->height() - 1);
    area.removeSubWindow(&*w);
    w->setParent(nullptr);
}

// The bottom row never wraps: a step field grown to a step of many digits shows it whole however
// narrow the window is made, which then stays as wide as its bottom row.
TEST_F(WDessinControls, AtItsSmallestTheWindowKeepsItsBottomRowWhole)
{
    w->TextField1->setText(QStringLiteral("0.352777777777778"));
    QCoreApplication::processEvents();
    const QRect field = at("TextField1");
    for (const int width : { 50, 330, 1000 }) {
        w->resize(width, 300);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        SCOPED_TRACE(width);
        EXPECT_EQ(at("TextField1").size(), field.size());
        EXPECT_LT(at("TextField1").right(), at("ScrollBar2").x());
        EXPECT_EQ(at("ScrollBar2").right(), w->width() - 1);
        EXPECT_EQ(w->width(), std::max(width, field.right() + 1 + at("ScrollBar2").width()));
    }
}

// What the constructor itself sets, before any opening sets the window up for its drawing.
TEST(WDessinControlsSettings, ControlsStartWithTheirSettings)
{
    const auto w = std::make_unique<WDessin>();

    ASSERT_EQ(w->PopupMenuZoom->count(), 10);
    EXPECT_EQ(w->PopupMenuZoom->itemText(0), "3200");
    EXPECT_EQ(w->PopupMenuZoom->itemText(8), "-");
    EXPECT_EQ(w->PopupMenuZoom->itemText(9), "Other...");
    ASSERT_EQ(w->PopupMenu1->count(), 10);
    EXPECT_EQ(w->PopupMenu1->itemText(3), "RdRect");
    EXPECT_EQ(w->PopupMenu1->itemText(9), "Circle by center");

    for (QScrollBar* bar : { w->ScrollBar1, w->ScrollBar2 }) {
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 1);
        EXPECT_EQ(bar->singleStep(), 50);
        EXPECT_EQ(bar->pageStep(), 150);
    }

    EXPECT_EQ(w->Canvas2->toolTip(), "Zoom out");
    EXPECT_EQ(w->Canvas5->toolTip(), "Save");
    EXPECT_EQ(w->Canvas7->toolTip(), "AutoSave");
    EXPECT_EQ(w->Canvas9->toolTip(), "Highlight objects");
    EXPECT_EQ(w->Originator->toolTip(), "Click and drag to change the drawing's origin");
    EXPECT_EQ(w->Canvas1->toolTip(), "");
    EXPECT_EQ(w->topRuler->dx, 0);
    EXPECT_EQ(w->leftRuler->dy, 0);

    EXPECT_TRUE(w->EditField1->acceptRichText());
    EXPECT_FALSE(w->EditField_NoStyled->acceptRichText());
    for (QTextEdit* editor : { w->EditField1, w->EditField_NoStyled }) {
        EXPECT_TRUE(editor->isHidden());
        EXPECT_FALSE(editor->isEnabled());
    }
    EXPECT_FALSE(w->EditField1->tabChangesFocus()); // Tab types a tab in the styled editor only
    EXPECT_TRUE(w->EditField_NoStyled->tabChangesFocus());

    EXPECT_EQ(w->TextField1->text(), "1");
    EXPECT_FALSE(w->TextField1->isEnabled());
    EXPECT_EQ(w->TextField1->toolTip(), "Value of move with arrows");
    EXPECT_EQ(w->TextField1->palette().color(QPalette::Base), QColor(145, 145, 145));

    EXPECT_EQ(w->Command_Label->text(), "Command");
    const char* const labels[] = { "x1", "y1", "x2", "y2", "rx", "ry", "WL", "CL", "CB" };
    for (int64_t i = 0; i <= 8; ++i) {
        EXPECT_EQ(w->data_Labels(i)->text(), labels[i]);
        EXPECT_EQ(w->data_Labels(i)->property("Index").toInt(), i);
        EXPECT_EQ(w->Command_Input(i)->property("Index").toInt(), i);
        EXPECT_EQ(w->Command_Input(i)->objectName(), "Command_Input");
    }
    // Tab order follows the tab indices, field 8 (12) after field 7 (10).
    const QList<QWidget*> tabOrder = { w->ScrollBar1, w->EditField1, w->ScrollBar2, w->Command_Input(0),
        w->Command_Input(1), w->Command_Input(2), w->Command_Input(3), w->Command_Input(4),
        w->Command_Input(5), w->Command_Input(6), w->Command_Input(7), w->Command_Input(8), w->PopupMenu1,
        w->TextField1, w->PopupMenuZoom, w->EditField_NoStyled };
    QList<QWidget*> chain;
    int steps = 0;
    for (QWidget* next = w->ScrollBar1; chain.size() < tabOrder.size() && ++steps < 1000;
         next = next->nextInFocusChain()) {
        if (tabOrder.contains(next) && !chain.contains(next))
            chain << next;
    }
    EXPECT_EQ(chain, tabOrder);

    EXPECT_EQ(w->TimerKeypressed->RunMode(), vk::Timer::Off);
    EXPECT_EQ(w->TimerKeypressed->Period(), 100);
    EXPECT_EQ(w->TimerHideScrollBar->RunMode(), vk::Timer::Single);
    EXPECT_EQ(w->TimerHideScrollBar->Period(), 1000);
    EXPECT_NE(w->TimerPeriodicSave->RunMode(), vk::Timer::Off);
}

TEST(WDessinControlsSettings, LibraryWindowArmsNoPeriodicSave)
{
    const vktest::DrawingGlobals drawingGlobals;
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Module1::Gbl_Data_Cote = vk::Ref<Data_Cote>::make();
    const vk::Ref<WDessin> w
        = Module1::Ouvre_Fenetre_Dessin(Module1::Genre_Fenetre::Bibliotheque, false, true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TimerPeriodicSave->RunMode(), vk::Timer::Off);
    EXPECT_FALSE(w->TimerPeriodicSave->isActive());
}

} // namespace
