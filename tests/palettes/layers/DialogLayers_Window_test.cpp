// The layers window as a window: opened from Window > Layers, hidden by its close box, its place
// and height kept, its fold, its collapse into the compact window and the way back (none once it
// is closed), and the compact window's row.

#include "palettes/LayersWindowFixture.h"

#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

using vktest::LayersWindowTest;

namespace {

using LayersWindow = LayersWindowTest;

TEST_F(LayersWindow, WindowLayersShowsTheWindowRefreshedAndItsCloseBoxOnlyHidesIt)
{
    named({ "A", "B" });
    w().Efface_Layers();
    app.Menus->WindowsLayers->setChecked(false);
    app._WindowsLayers_Action();
    EXPECT_TRUE(w().isVisible());
    EXPECT_TRUE(app.Menus->WindowsLayers->isChecked());
    EXPECT_EQ(rows(), (QStringList { "B", "A" }));

    list().SetCellTextAt(0, 0, "Roof");
    EXPECT_FALSE(w().close()) << "the close is cancelled";
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(app.Menus->WindowsLayers->isChecked());
    EXPECT_EQ(d->Tab_Layers(1)->NameLayer, "Roof") << "what the window showed is kept";

    // While the program quits, the window really closes.
    Module1::Quit_Ticks = vk::Ticks();
    EXPECT_TRUE(w().close());
}

TEST_F(LayersWindow, ItOpensAtItsPlaceWithAtLeastItsMinimumHeight)
{
    const QMargins m = Module1::Marges_Cadre(w());
    Module1::Left_DialogLayers = 120;
    Module1::Top_DialogLayers = 140;
    // A kept height below 300 is none: the window opens at its minimum.
    for (const auto& [kept, inside] :
        { std::pair { 299, -1 }, std::pair { 600, 600 - m.top() - m.bottom() } }) {
        Module1::DialogLayers_Height = kept;
        DialogLayers window;
        EXPECT_EQ(window.pos(), QPoint(120, 140));
        EXPECT_EQ(window.height(), inside < 0 ? window.minimumHeight() : inside) << kept;
        EXPECT_GE(window.minimumHeight(), DialogLayers::Hauteur);
        EXPECT_GE(window.width(), DialogLayers::Largeur) << "as built, or wider for its texts";
        EXPECT_FALSE(window.PushButton(2)->isEnabled());
        EXPECT_EQ(window.Row_Selected, -1);
    }
}

// Opened at its smallest, the window holds its controls as they grew to their texts: the layouts
// group at the bottom keeps the room below it that the design gives it (2 pixels), since the
// window grew by what moved it down. Each column of ticks has its heading over it, and the
// opacity column shows "100" whole.
TEST_F(LayersWindow, ItHoldsItsGrownControlsAndHeadsEachColumn)
{
    named({ "A", "B" });
    Module1::DialogLayers_Height = 0;
    w().Event_Opening();
    show();
    ASSERT_EQ(w().height(), w().minimumHeight());
    for (QWidget* control : w().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            EXPECT_TRUE(w().rect().contains(control->geometry())) << control->objectName().toStdString();
        }
    }
    EXPECT_GE(w().height() - 1 - w().GroupBox(1)->geometry().bottom(), 2);

    const auto heading = [this](int column) -> QString {
        const int left = list().x() + list().ColumnLeft(column);
        for (QLabel* label : w().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const int middle = label->geometry().center().x();
            if (label->isVisible() && label->geometry().bottom() < list().y() && middle >= left
                && middle < left + list().columnWidth(column))
                return label->text();
        }
        return QString();
    };
    EXPECT_EQ(heading(3), "A");
    EXPECT_EQ(heading(4), "V");
    EXPECT_EQ(heading(DialogLayers::kPrintedColumn), "P");
    EXPECT_FALSE(heading(5).isEmpty()) << "the tick that draws a layer in its colour";

    ASSERT_EQ(list().CellTextAt(0, 7), "100");
    const QRect cell = list().visualItemRect(list().item(0, 7));
    const int margin = list().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list()) + 1;
    EXPECT_GE(cell.width() - 2 * margin, list().fontMetrics().horizontalAdvance(QStringLiteral("100")));
    EXPECT_LE(cell.right(), list().viewport()->width() - 1) << "inside the list";

    // A notebook's pages are printed or not in the column a plan shows its layers in.
    d->Fl_Plan = false;
    w().Update();
    EXPECT_EQ(heading(4), "P");
    EXPECT_EQ(heading(DialogLayers::kPrintedColumn), "");
}

TEST_F(LayersWindow, TheTriangleFoldsTheLowerPartAndTheKeptHeightIsTheUnfoldedOne)
{
    show();
    w().Event_Activated();
    const int open = w().height();
    const int listBottom = list().geometry().bottom();
    QTest::mouseClick(w().DisclosureTriangle1(), Qt::LeftButton);
    EXPECT_FALSE(Module1::Fl_Layers_Expanded);
    EXPECT_EQ(w().height(), open - DialogLayers::Pli);
    EXPECT_EQ(w().minimumHeight(), 200);
    EXPECT_EQ(list().geometry().bottom(), listBottom) << "the controls stay where they are";
    w().Event_Deactivated();
    EXPECT_EQ(Module1::DialogLayers_Height, w().frameGeometry().height() + DialogLayers::Pli);

    QTest::mouseClick(w().DisclosureTriangle1(), Qt::LeftButton);
    EXPECT_TRUE(Module1::Fl_Layers_Expanded);
    EXPECT_EQ(w().height(), open);
    EXPECT_EQ(w().minimumHeight(), 380);

    // A resize by the user: the list stretches and the rest follows the bottom edge.
    const int buttonTop = w().PushButton(1)->y();
    w().resize(w().width(), open + 40);
    EXPECT_EQ(w().PushButton(1)->y(), buttonTop + 40);
    EXPECT_EQ(list().geometry().bottom(), listBottom + 40);
}

TEST_F(LayersWindow, AKeptFoldIsAppliedAtTheFirstActivationOnly)
{
    Module1::Fl_Layers_Expanded = false;
    DialogLayers window;
    const int open = window.height();
    window.Event_Activated();
    EXPECT_EQ(window.height(), open - DialogLayers::Pli);
    EXPECT_FALSE(window.DisclosureTriangle1()->isChecked());
    EXPECT_FALSE(Module1::Fl_Layers_Expanded) << "the triangle's change is not a second fold";
    window.Event_Activated();
    EXPECT_EQ(window.height(), open - DialogLayers::Pli);
}

TEST_F(LayersWindow, LeftByThePointerItCollapsesIntoTheCompactWindowAndComesBack)
{
    named({ "A", "B" });
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    show();
    w().move(200, 150);
    QCursor::setPos(5, 5);
    w().Event_MouseExit();
    EXPECT_TRUE(w().Fl_Ferme);
    EXPECT_EQ(w().TimerMinimize().RunMode(), vk::Timer::Single);
    EXPECT_EQ(w().TimerMinimize().Period(), 1000);

    w().TimerMinimize_Action();
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(little().isVisible());
    EXPECT_TRUE(w().Fl_minimize);
    EXPECT_EQ(little().geometry().topLeft(), w().geometry().topLeft());
    EXPECT_EQ(little().Label(1)->text(), "A");

    little().Event_MouseEnter();
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(little().isVisible());
    EXPECT_FALSE(w().Fl_minimize);

    // Back before the timer fires, or with the colour picker open: no collapse.
    w().Event_MouseExit();
    w().Event_MouseEnter();
    w().TimerMinimize_Action();
    EXPECT_TRUE(w().isVisible());
    w().Event_MouseExit();
    w().Fl_ColorPalette = true;
    w().TimerMinimize_Action();
    EXPECT_TRUE(w().isVisible());
    w().Fl_ColorPalette = false;
    Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
    w().TimerMinimize_Action();
    EXPECT_TRUE(w().isVisible()) << "palettes that do not retract stay";
}

// Start-up collapses the window into the compact one as one the pointer has left, and the collapse
// timer keeps ticking. The pointer coming over the compact window brings the full one up under it:
// a tick before the window system has told the full window that the pointer is over it leaves the
// window up.
TEST_F(LayersWindow, BroughtUpFromTheCompactWindowAtStartItStaysUnderThePointer)
{
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    show();
    w().Fl_Ferme = true;
    w().MinimizeDLayers();
    ASSERT_TRUE(little().isVisible());
    ASSERT_EQ(w().TimerMinimize().RunMode(), vk::Timer::Multiple);

    little().Event_MouseEnter();
    w().TimerMinimize_Action();
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(little().isVisible());
}

// While the compact window stands in for the full one, Window > Layers brings the full window up
// in its place at once; the next choice hides both.
TEST_F(LayersWindow, WindowLayersBringsTheFullWindowUpFromTheCompactOneInOneChoice)
{
    named({ "A", "B" });
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    show();
    w().Fl_Ferme = true;
    w().MinimizeDLayers();
    ASSERT_TRUE(little().isVisible());
    const QPoint at = little().geometry().topLeft();
    d->Tab_Layers(1)->NameLayer = QStringLiteral("Roof");

    app._WindowsLayers_Action();
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(little().isVisible());
    EXPECT_FALSE(w().Fl_minimize);
    EXPECT_TRUE(app.Menus->WindowsLayers->isChecked());
    EXPECT_EQ(w().geometry().topLeft(), at) << "where the compact window was";
    EXPECT_EQ(rows(), (QStringList { "Roof", "A" })) << "refreshed";
    w().TimerMinimize_Action();
    EXPECT_TRUE(w().isVisible()) << "no collapse before the pointer has come over it and left";

    app._WindowsLayers_Action();
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(little().isVisible());
    EXPECT_FALSE(app.Menus->WindowsLayers->isChecked());
}

// On its way to the close box, on the title bar, the pointer leaves the window and arms the
// collapse; closed before it is due, the window stays away and so does the compact window.
TEST_F(LayersWindow, ClosedBeforeItsCollapseIsDueItBringsNoCompactWindow)
{
    Module1::Gbl_Data_Prefs->fl_auto_retractable = true;
    show();
    QCursor::setPos(w().geometry().topRight() + QPoint(-12, -6));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w(), &leave);
    ASSERT_EQ(w().TimerMinimize().RunMode(), vk::Timer::Single) << "the collapse is armed";
    EXPECT_FALSE(w().close());

    w().TimerMinimize_Action();
    EXPECT_FALSE(little().isVisible());
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().Fl_minimize);
    EXPECT_FALSE(app.Menus->WindowsLayers->isChecked());
}

// A layer of an external reference carries the reference's name before its own: the compact
// window shows both ends of it and keeps its width; the tooltip gives the name whole.
TEST_F(LayersWindow, TheCompactWindowShortensALongLayerNameInItsMiddle)
{
    const char* longName = "Xref-Site-Survey-2026|A-WALL-EXTERIOR-CONCRETE-FULL-HEIGHT-NEW-WORK";
    named({ longName, "B" });
    little().show();
    const int narrow = little().width();
    w().Affiche_Layers();
    QCoreApplication::processEvents();

    const QString shown = little().Label(1)->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Xref"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("WORK"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(little().Label(1)->toolTip(), QString::fromLatin1(longName));
    EXPECT_EQ(little().width(), narrow);

    d->Tab_Layers(1)->Fl_Actif = true;
    d->Tab_Layers(0)->Fl_Actif = false;
    w().Affiche_Layers();
    EXPECT_EQ(little().Label(1)->text(), "B");
    EXPECT_EQ(little().Label(1)->toolTip(), QString());
}

TEST_F(LayersWindow, TheCompactWindowShowsTheActiveLayer)
{
    named({ "A", "B" });
    d->Tab_Layers(1)->Fl_Actif = true;
    d->Tab_Layers(0)->Fl_Actif = false;
    d->Tab_Layers(1)->Scale = 50;
    d->Tab_Layers(1)->Trans = 40;
    d->Tab_Layers(1)->Fl_Color = true;
    d->Tab_Layers(1)->Couleur = -1;
    d->Tab_Layers(1)->hexCouleur = "&h00FF8000";
    w().Affiche_Layers();
    EXPECT_EQ(little().Label(1)->text(), "B");
    EXPECT_EQ(little().Label(3)->text(), "50");
    EXPECT_EQ(little().Label(4)->text(), "40");
    EXPECT_TRUE(little().CheckBox(2)->isChecked());
    EXPECT_TRUE(little().CheckBox(3)->isChecked());
    QImage swatch(12, 12, QImage::Format_ARGB32);
    {
        vk::Graphics g(&swatch);
        little().Canvas1_Paint(g);
    }
    EXPECT_EQ(swatch.pixelColor(6, 6), QColor(255, 128, 0));

    d->Fl_Plan = false;
    d->Tab_Layers(1)->Fl_AImprimer = false;
    little().UpdateData();
    EXPECT_FALSE(little().CheckBox(2)->isChecked()) << "a page shows its print flag";
    EXPECT_FALSE(little().Canvas1()->isVisibleTo(&little()));

    Module1::Dessin_Courant = nullptr;
    little().UpdateData();
    EXPECT_EQ(little().Label(1)->text(), "");
    EXPECT_TRUE(little().CheckBox(1)->isChecked());
    EXPECT_EQ(little().Label(2)->text(), "1/");
}

TEST_F(LayersWindow, HelpTagsShowOnlyWhileThePreferenceIsOn)
{
    EXPECT_EQ(w().PushButton(1)->toolTip(), "Click to add a new layer.");
    EXPECT_EQ(w().PopupMenu1()->toolTip(), "List of layer's layouts.");
    Module1::Fl_HelpTags = false;
    DialogLayers window;
    for (const QWidget* control : window.findChildren<QWidget*>())
        EXPECT_EQ(control->toolTip(), "") << control->objectName().toStdString();
    d->Fl_Plan = false;
    window.Update();
    EXPECT_EQ(window.Label(14)->toolTip(), "") << "the refresh sets no help tag either";
    Module1::Fl_HelpTags = true;
    window.Update();
    EXPECT_EQ(window.Label(14)->toolTip(), "Active sheet");
}

TEST_F(LayersWindow, ClosingTheDrawingEmptiesTheWindowUnlessTheColourPickerIsOpen)
{
    named({ "A", "B" });
    auto layout = std::make_shared<Layout>();
    layout->Name = "Walls";
    d->Layers_Layout.Append(layout);
    d->Activ_Layout = 0;
    w().Update();
    w().Fl_ColorPalette = true;
    w().Efface_Layers();
    EXPECT_EQ(list().RowCount(), 2);
    w().Fl_ColorPalette = false;
    w().Efface_Layers();
    EXPECT_EQ(list().RowCount(), 0);
    EXPECT_EQ(w().PopupMenu1()->currentText(), "No layout");
    EXPECT_EQ(w().EditField(1)->text(), "");
    EXPECT_FALSE(w().PushButton(7)->isEnabled());
    EXPECT_EQ(little().Label(1)->text(), "");
}

} // namespace
