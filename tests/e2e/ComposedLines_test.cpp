// Composed lines in the running program: Window > Composite Lines shows the styles palette, a
// click on a style chooses the composed-line tool, a drag on the canvas draws a line of that
// style, which the file keeps; "+" opens a model drawing, and closing it with OK adds the style
// and opens the viewer on it.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "dialogs/composed/DialEditComposedLine.h"
#include "drawing/window/WDessin_Lifecycle.h"
#include "model/composed/Objet_ComposedLine.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/composed/Composed_Lines_Model.h"
#include "platform/graphics/Canvas.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

class ComposedLinesInTheProgram : public vktest::RunningProgram {
protected:
    Composed_Lines& palette() { return *Module1::Palette_ComposedLines; }
    // Shows the palette through its menu item when it is hidden.
    void showPalette()
    {
        if (!palette().isVisible()) {
            ASSERT_TRUE(choose("WindowsComposedLines"));
        }
        settle();
        ASSERT_TRUE(palette().isVisible());
        // Wherever an earlier run in this process left it, the palette starts well inside the
        // screen, where the way back from its parking place keeps it as it was.
        palette().move(300, 200);
        settle();
    }
    // Closes the model drawing, saving it as the style (OK), and answers the viewer that opens on
    // the style a moment later with OK. The window the question asked about, when it named one.
    const QWidget* closeModelWithOk(WDessin& model)
    {
        ui->answerMessage(vk::MessageButton::Action);
        ui->answerWindow(QStringLiteral("DialEditComposedLine")).press(QStringLiteral("Button1"));
        model.close();
        const QWidget* about = nullptr;
        for (const auto& request : ui->requests()) {
            if (request.kind == vk::ScriptedUi::Kind::Message)
                about = request.message.About.data();
        }
        settle();
        const bool shown = QTest::qWaitFor([this] { return !palette().Timer1.isActive(); }, 60000);
        EXPECT_TRUE(shown) << "the viewer never opened";
        settle();
        return about;
    }
    road::User user;
};

TEST_F(ComposedLinesInTheProgram, AStyleChosenInThePaletteDrawsALineThatTheFileKeeps)
{
    ASSERT_TRUE(Module1::Palette_ComposedLines);
    showPalette();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(choose("WindowsComposedLines"));
    EXPECT_FALSE(palette().isVisible()) << "the item hides the shown palette";
    showPalette();
    if (HasFatalFailure())
        return;
    ASSERT_GE(Module1::Tab_ComposedLines.Count(), 2);
    ASSERT_EQ(palette().nbCLCanvas, Module1::Tab_ComposedLines.Count());

    WDessin& w = user.drawing();
    user.activate();
    QTest::mouseClick(&palette().CLCanvas(1), Qt::LeftButton, {}, QPoint(20, 10));
    settle();
    EXPECT_EQ(palette().getSelectedCL(), 1);
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, -10);
    EXPECT_TRUE(palette().Button2().isEnabled());
    EXPECT_TRUE(palette().Button3().isEnabled());

    user.drag(QPoint(100, 200), QPoint(400, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    auto line = std::dynamic_pointer_cast<Objet_ComposedLine>(w.Liste_Objet(1));
    ASSERT_TRUE(line);
    const Objet_ComposedLine& style = *Module1::Tab_ComposedLines(1);
    EXPECT_EQ(line->baseLength, style.baseLength);
    EXPECT_EQ(line->listObjects.Count(), style.listObjects.Count());
    EXPECT_GT(line->Longueur_Objet(1.0), 100);
    line->Calcule_Pieces();
    EXPECT_GT(line->drawnObjects.Count(), 1) << "laid out along the line";
    const std::vector<int64_t> options(line->optionObjects.begin(), line->optionObjects.end());
    const double base = line->baseLength;
    const int64_t model = line->listObjects.Count();

    // Choosing another tool lets go of the style.
    user.chooseTool(Tools_Palette::Outil_Ligne);
    EXPECT_EQ(palette().getSelectedCL(), -1);

    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("composed.vrkd")));
    if (HasFatalFailure())
        return;
    WDessin& back = *Module1::Dessin_Courant;
    ASSERT_EQ(back.Dim_Liste, 1) << "no model object left in the drawing";
    auto read = std::dynamic_pointer_cast<Objet_ComposedLine>(back.Liste_Objet(1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->baseLength, base);
    EXPECT_EQ(read->listObjects.Count(), model);
    EXPECT_EQ(std::vector<int64_t>(read->optionObjects.begin(), read->optionObjects.end()), options);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

TEST_F(ComposedLinesInTheProgram, PlusDefinesANewStyleThroughItsModelDrawing)
{
    showPalette();
    if (HasFatalFailure())
        return;
    const int64_t styles = Module1::Tab_ComposedLines.Count();
    const QPoint place = palette().pos();
    QTest::mouseClick(&palette().Button1(), Qt::LeftButton);
    settle();
    WDessin& model = *Module1::Dessin_Courant;
    EXPECT_EQ(model.WName, QStringLiteral("Edit composite line number %1").arg(styles));
    ASSERT_GE(model.Dim_Liste, 1);
    Objet_Dessin& red = *model.Liste_Objet(1);
    EXPECT_EQ(red.Longueur_Objet(1.0), 150);
    EXPECT_EQ(red.CLine, 1);
    EXPECT_EQ(model.dx_origine, red.LPointsX(0));
    EXPECT_EQ(model.dy_origine, red.LPointsY(0));
    EXPECT_FALSE(palette().isVisible()) << "aside while the model is edited";
    EXPECT_TRUE(palette().Parquee());
    // Coming back to the program leaves it aside.
    App().Affiche_Palettes();
    EXPECT_FALSE(palette().isVisible());

    // A circle drawn on the model's layer, 10 above the red line's start.
    const double x0 = red.LPointsX(0);
    const double y0 = red.LPointsY(0);
    model.Add_Oval(x0, y0 - 15, x0 + 10, y0 - 5, 1, 7, 0, false, 100, 100);
    model.Ordonne_Liste();

    const QWidget* asked = closeModelWithOk(model);
    EXPECT_EQ(asked, &model) << "the question stands over the model drawing";
    // The frame active again, as the window system makes it when the model drawing has gone.
    user.activate();
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), styles + 1);
    const Objet_ComposedLine& style = *Module1::Tab_ComposedLines(styles);
    EXPECT_EQ(style.baseLength, 150);
    ASSERT_EQ(style.listObjects.Count(), 1);
    EXPECT_EQ(style.optionObjects(0), 1);
    EXPECT_EQ(style.listObjects(0)->Min_y, -15);
    EXPECT_TRUE(palette().isVisible()) << "back where it stood";
    EXPECT_EQ(palette().pos(), place);
    EXPECT_FALSE(palette().Parquee());
    EXPECT_EQ(palette().getSelectedCL(), styles);
    EXPECT_EQ(palette().nbCLCanvas, styles + 1);
    EXPECT_EQ(ui->unansweredCount(), 0) << "the viewer was shown and answered";
}

// A model holding only its red line: Store says what is wrong and keeps the model open; closed
// again with Don't Store, it is gone, from the Window menu and from the windows a quit asks,
// and the styles are as they were.
TEST_F(ComposedLinesInTheProgram, AModelClosedWithoutStoringIsGoneAndARefusalSaysWhy)
{
    showPalette();
    if (HasFatalFailure())
        return;
    const int64_t styles = Module1::Tab_ComposedLines.Count();
    QTest::mouseClick(&palette().Button1(), Qt::LeftButton);
    settle();
    const QPointer<WDessin> model = Module1::Dessin_Courant.get();
    ASSERT_TRUE(model && model->WName.startsWith(QStringLiteral("Edit composite line")));

    ui->answerMessage(vk::MessageButton::Action); // Store
    ui->answerMessage(vk::MessageButton::Action); // the refusal, read
    model->close();
    settle();
    ASSERT_TRUE(model);
    EXPECT_TRUE(drawings().contains(model.data())) << "kept open";
    const vk::MessageDialog& refusal = ui->requests().last().message;
    EXPECT_TRUE(refusal.Message.contains(model->WName)) << refusal.Message.toStdString();
    EXPECT_TRUE(refusal.Explanation.startsWith(QStringLiteral("It holds only its red line.")))
        << refusal.Explanation.toStdString();

    ui->answerMessage(vk::MessageButton::Alternate); // Don't Store
    model->close();
    settle();
    EXPECT_FALSE(model) << "the closed model is gone";
    EXPECT_FALSE(drawings().contains(model.data()));
    for (WDessin* open : drawings())
        EXPECT_LT(Style_Modele_Ligne_Composee(*open), 0) << open->WName.toStdString();
    EXPECT_EQ(Module1::Tab_ComposedLines.Count(), styles);
    EXPECT_TRUE(palette().isVisible()) << "back from its parking place";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// The model drawing's step field, in the model's points, shows at the display accuracy: a step of
// 2 mm read "5.66929133858268".
TEST_F(ComposedLinesInTheProgram, TheModelsStepShowsAtTheDisplayAccuracy)
{
    showPalette();
    if (HasFatalFailure())
        return;
    QTest::mouseClick(&palette().Button1(), Qt::LeftButton);
    settle();
    WDessin& model = *Module1::Dessin_Courant;
    ASSERT_TRUE(model.WName.startsWith(QStringLiteral("Edit composite line")));
    const QString shown = model.TextField1->text();
    const int64_t places = model.w_Data_Prefs->nb_virgule;
    const qsizetype mark = shown.indexOf(QLatin1Char('.'));
    EXPECT_LE(mark < 0 ? 0 : shown.size() - mark - 1, places) << shown.toStdString();
    EXPECT_NEAR(shown.toDouble(), model.dMoveArrow, 0.5 * std::pow(10.0, -static_cast<double>(places)))
        << shown.toStdString();
    EXPECT_GT(shown.toDouble(), 0);
    closeModelWithOk(model);
}

// A style whose model holds a composed line: the line is copied from the drawing, pasted into
// the model drawing that "+" opens, and the new style drawn with. Saved and opened again, the
// line drawn keeps the composed line of its model whole, its own model and options included.
TEST_F(ComposedLinesInTheProgram, AComposedLineInsideAStylesModelComesBackWhole)
{
    showPalette();
    if (HasFatalFailure())
        return;
    WDessin& w = user.drawing();
    user.activate();
    QTest::mouseClick(&palette().CLCanvas(1), Qt::LeftButton, {}, QPoint(20, 10));
    settle();
    user.drag(QPoint(100, 200), QPoint(250, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    const auto inner = std::dynamic_pointer_cast<Objet_ComposedLine>(w.Liste_Objet(1));
    ASSERT_TRUE(inner);
    const int64_t innerModel = inner->listObjects.Count();
    const std::vector<int64_t> innerOptions(inner->optionObjects.begin(), inner->optionObjects.end());
    ASSERT_GE(innerModel, 1);
    ASSERT_TRUE(choose("EditSelectAll"));
    ASSERT_TRUE(choose("EditCopy"));

    const int64_t styles = Module1::Tab_ComposedLines.Count();
    QTest::mouseClick(&palette().Button1(), Qt::LeftButton);
    settle();
    WDessin& model = *Module1::Dessin_Courant;
    ASSERT_NE(&model, &w);
    const int64_t before = model.Dim_Liste;
    // The line drawn at the drawing's scale 1:50 comes into the model at 1:1, its size kept.
    ui->answerMessage(vk::MessageButton::Alternate);
    ASSERT_TRUE(choose("EditPaste"));
    ASSERT_EQ(model.Dim_Liste, before + 1);
    closeModelWithOk(model);
    ASSERT_EQ(Module1::Tab_ComposedLines.Count(), styles + 1);
    ASSERT_EQ(palette().getSelectedCL(), styles);

    // The new style drawn in the first drawing, below the line it holds: the user brings that
    // drawing to the front from the Window menu.
    MWindows* entry = MWindows::Entree(w);
    ASSERT_NE(entry, nullptr);
    open(*entry);
    entry->trigger();
    settle();
    ASSERT_EQ(Module1::Dessin_Courant.get(), &w);
    user.activate();
    QTest::mouseClick(&palette().CLCanvas(styles), Qt::LeftButton, {}, QPoint(20, 10));
    settle();
    user.drag(QPoint(100, 350), QPoint(400, 350));
    ASSERT_EQ(w.Dim_Liste, 2);
    ASSERT_TRUE(std::dynamic_pointer_cast<Objet_ComposedLine>(w.Liste_Objet(2)));

    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("nested.vrkd")));
    if (HasFatalFailure())
        return;
    WDessin& back = *Module1::Dessin_Courant;
    ASSERT_EQ(back.Dim_Liste, 2) << "no model object left in the drawing";
    const auto outer = std::dynamic_pointer_cast<Objet_ComposedLine>(back.Liste_Objet(2));
    ASSERT_TRUE(outer);
    const Objet_ComposedLine& style = *Module1::Tab_ComposedLines(styles);
    ASSERT_EQ(outer->listObjects.Count(), style.listObjects.Count());
    int64_t found = 0;
    for (const vk::Ref<Objet_Dessin>& object : outer->listObjects) {
        const auto held = std::dynamic_pointer_cast<Objet_ComposedLine>(object.shared());
        if (!held)
            continue;
        found += 1;
        EXPECT_EQ(held->listObjects.Count(), innerModel);
        EXPECT_EQ(std::vector<int64_t>(held->optionObjects.begin(), held->optionObjects.end()), innerOptions);
    }
    EXPECT_EQ(found, 1) << "the model's composed line reads back as a composed line";
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
