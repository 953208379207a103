// Closing a drawing window: the save question and its answers (a save given up keeps the
// window and its changes), the last window quitting, the texture and composed-line model
// windows writing back into their tables, and the closing itself.

#include "drawing/WindowEvents_TestSupport.h"

#include "app/menus/Menu.h"
#include "common/Module1_Globals.h"
#include "model/composed/Objet_ComposedLine.h"
#include "model/styles/TTexture.h"
#include "palettes/composed/Composed_Lines.h"
#include "scripting/Command_Line.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

class WindowClosing : public WindowEvents {
protected:
    WindowClosing()
    {
        other = Module1::New_Dessin(false, true);
        addLine(w(), 0, 0, 10, 10);
        w().Set_Fichiermodifie(true);
    }
    ~WindowClosing() override { Module1::Tab_ComposedLines.ResizeTo(-1); }

    const vk::ScriptedUi::Request& lastMessage() const { return ui->requests().last(); }

    vk::Ref<WDessin> other;
};

} // namespace

// The question names the drawing and what the answer leads to: closing it, or quitting.
TEST_F(WindowClosing, AModifiedDrawingAsksBeforeClosing)
{
    const struct {
        bool quitting;
        const char* before;
    } cases[] = { { false, "closing it" }, { true, "quitting" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ui->answerMessage(vk::MessageButton::Alternate);
        EXPECT_FALSE(w().Event_CancelClosing(c.quitting));
        const vk::MessageDialog& box = lastMessage().message;
        EXPECT_EQ(box.Message,
            QStringLiteral("Do you want to save the changes to \u201C%1\u201D before %2?")
                .arg(w().WName, QString::fromLatin1(c.before)));
        EXPECT_EQ(box.Explanation, QStringLiteral("If you don't save them, the changes are lost."));
        EXPECT_EQ(box.ActionCaption, QStringLiteral("Save"));
        EXPECT_EQ(box.AlternateCaption, QStringLiteral("Don't save"));
        EXPECT_FALSE(box.CancelCaption.isEmpty());
        EXPECT_TRUE(Module1::Fl_PaletteFocus);
    }
    EXPECT_EQ(ui->requests().size(), 2);
}

// Edit > Undo back to the base gives back the mark the drawing had there: one never saved (as a
// drawing opened from the clipboard: no file, marked modified) stays marked and closing it still
// asks; a saved one is unmodified again and closes without a question. The stored view, which no
// undo takes back, keeps even a saved drawing marked.
TEST_F(WindowClosing, UndoBackToTheBaseKeepsTheMarkOfTheBase)
{
    Module1::Dessin_Courant = window;
    const auto undo = [this] {
        Menu& bar = *app.Menus->Bar;
        bar.Refresh();
        bar.Item(QStringLiteral("EditUndo"))->trigger();
    };
    for (const bool bornUnsaved : { true, false }) {
        w().Reset_UndoData();
        w().Set_Fichiermodifie(bornUnsaved);
        for (int round = 0; round < 2; ++round) { // a second change from the base, undone too
            w().Add_Line(20, 20, 60, 40, 1, 0, QString(), false, false, false, 100);
            w().Empile_Undo();
            EXPECT_TRUE(w().Fl_Fichiermodifie && w().isWindowModified());
            undo();
            EXPECT_EQ(w().Dim_Liste, 1);
            EXPECT_EQ(w().Fl_Fichiermodifie, bornUnsaved);
            EXPECT_EQ(w().isWindowModified(), bornUnsaved);
        }
    }
    w().Add_Line(20, 20, 60, 40, 1, 0, QString(), false, false, false, 100);
    w().Empile_Undo();
    w().Store_View(QStringLiteral("Detail"));
    undo();
    EXPECT_TRUE(w().Fl_Fichiermodifie && w().isWindowModified());

    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_FALSE(w().close());
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_TRUE(lastMessage().message.Message.contains(w().WName));
}

// "Save" on a drawing whose save is given up (its file dialog cancelled) keeps the window open
// with its changes, and stops a quit; a save that succeeds lets it close.
TEST_F(WindowClosing, ASaveGivenUpKeepsTheWindowOpen)
{
    ui->answerMessage(vk::MessageButton::Action);
    EXPECT_TRUE(w().Event_CancelClosing(true));
    EXPECT_TRUE(w().Fl_Fichiermodifie);
    EXPECT_EQ(w().Dim_Liste, 1);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.vrkd"));
    ui->answerMessage(vk::MessageButton::Action);
    ui->answerFile(path);
    Module1::Quit_Ticks = 0;
    EXPECT_FALSE(w().Event_CancelClosing(true));
    EXPECT_NE(Module1::Quit_Ticks, 0);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_FALSE(w().Fl_Fichiermodifie);
}

// "Cancel" keeps the window, empties the selection and brings back the arrow; during a quit the
// checked palettes show again.
TEST_F(WindowClosing, CancelKeepsTheWindowAndShowsThePalettesAgainDuringAQuit)
{
    QWidget& palette = *Module1::Palette_Edit;
    app.Menus->WindowsEdit->setCheckable(true);
    app.Menus->WindowsEdit->setChecked(true);
    app.Menus->WindowsCommandLine->setCheckable(true);
    app.Menus->WindowsCommandLine->setChecked(true);
    Module1::Command_Line().hide();
    tool(5, 256);
    w().Liste_Objet(1)->isSelected = true;
    w().NbSelected = 1;
    w().Liste_Selected.ResizeTo(1);
    w().Liste_Selected(1) = 1;
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_TRUE(w().Event_CancelClosing(false));
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(w().NbSelected, 0);
    EXPECT_FALSE(w().Liste_Objet(1)->isSelected);
    EXPECT_FALSE(palette.isVisible());

    ui->answerMessage(vk::MessageButton::Cancel);
    Module1::Quit_Ticks = 0;
    EXPECT_TRUE(w().Event_CancelClosing(true));
    EXPECT_TRUE(palette.isVisible());
    EXPECT_TRUE(Module1::Command_Line().isVisible()) << "its item is checked";
    EXPECT_EQ(Module1::Quit_Ticks, 0);
    Module1::Command_Line().Close();
    app.Menus->WindowsCommandLine->setChecked(false);
}

// Without changes, or untitled without objects, a drawing closes without a word. A drawing
// with a file whose every object was deleted asks: its file still holds them, where it closed
// without a question and the deletion and any other change were lost.
TEST_F(WindowClosing, UnchangedOrEmptyDrawingsCloseWithoutAQuestion)
{
    w().Set_Fichiermodifie(false);
    EXPECT_FALSE(w().Event_CancelClosing(false));
    w().Set_Fichiermodifie(true);
    w().Dim_Liste = 0;
    EXPECT_FALSE(w().Event_CancelClosing(false));
    EXPECT_TRUE(ui->requests().isEmpty());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    w().MyFile = vk::FileRef(folder.filePath(QStringLiteral("emptied.vrkd")));
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_TRUE(w().Event_CancelClosing(false));
    ASSERT_EQ(ui->requests().size(), 1);
    EXPECT_TRUE(lastMessage().message.Message.contains(w().WName));
}

// The last listed drawing window quits the program instead, which asks it again.
TEST_F(WindowClosing, ClosingTheLastWindowQuits)
{
    int asked = 0;
    app.Service.Fenetres_Dessin = [&] {
        ++asked;
        return QList<WDessin*>();
    };
    Module1::Nb_Fenetres_Dessin = 1;
    EXPECT_TRUE(w().Event_CancelClosing(false));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(ui->requests().isEmpty());
}

// A texture window asks whether to store the texture: Cancel keeps it open, Don't Store closes
// it as it was, Store rewrites the table entry from the frame rectangle and the lines, measured
// from the frame's first corner, and closes it.
TEST_F(WindowClosing, ATextureWindowStoresItsTextureOnOk)
{
    const vktest::Kept textures(Module1::Tab_Textures); // the texture window's OK writes its entry
    w().Liste_Objet.ResizeTo(0);
    w().Dim_Liste = 0;
    w().Add_Rect(5, 5, 45, 25, 1, 7, 0, false, 100, 100);
    addLine(w(), 5, 15, 45, 15);
    Module1::Tab_Textures = vk::Array<vk::Ref<TTexture>>(12);
    for (auto& t : Module1::Tab_Textures)
        t = vk::Ref<TTexture>::make();
    Module1::Tab_Textures(12)->PasdeduplicationX = 7;
    w().WName = QStringLiteral("Edit texture number 12");

    for (const auto answer : { vk::MessageButton::Cancel, vk::MessageButton::Alternate }) {
        ui->answerMessage(answer);
        EXPECT_EQ(w().Event_CancelClosing(false), answer == vk::MessageButton::Cancel);
        EXPECT_EQ(Module1::Tab_Textures(12)->PasdeduplicationX, 7);
    }
    const vk::MessageDialog& box = lastMessage().message;
    EXPECT_EQ(box.Message,
        QStringLiteral("Do you want to store \u201CEdit texture number 12\u201D in the textures before closing it?"));
    EXPECT_EQ(box.ActionCaption, QStringLiteral("Store"));
    EXPECT_EQ(box.AlternateCaption, QStringLiteral("Don't Store"));

    ui->answerMessage(vk::MessageButton::Action);
    EXPECT_FALSE(w().Event_CancelClosing(false));
    const TTexture& t = *Module1::Tab_Textures(12);
    EXPECT_EQ(t.PasdeduplicationX, 40);
    EXPECT_EQ(t.PasdeduplicationY, 20);
    ASSERT_EQ(t.TabLines.Count(), 1);
    EXPECT_EQ(t.TabLines(0).Pt1X, 0);
    EXPECT_EQ(t.TabLines(0).Pt1Y, 10);
    EXPECT_EQ(t.TabLines(0).Pt2X, 40);
    EXPECT_EQ(t.TabLines(0).Pt2Y, 10);
    EXPECT_EQ(w().Dim_Liste, 2) << "the drawing itself is unchanged";
}

// Without a frame rectangle the entry stays as it was: two beeps and a message.
TEST_F(WindowClosing, ATextureWindowWithoutFrameLeavesTheEntry)
{
    const vktest::Kept textures(Module1::Tab_Textures); // the texture window's OK writes its entry
    w().Liste_Objet.ResizeTo(0);
    w().Dim_Liste = 0;
    addLine(w(), 5, 15, 45, 15);
    Module1::Tab_Textures = vk::Array<vk::Ref<TTexture>>(3);
    for (auto& t : Module1::Tab_Textures)
        t = vk::Ref<TTexture>::make();
    Module1::Tab_Textures(3)->New_Line(1, 2, 3, 4);
    w().WName = QStringLiteral("Edit texture number 3");
    ui->answerMessage(vk::MessageButton::Action);
    EXPECT_FALSE(w().Event_CancelClosing(false));
    EXPECT_EQ(lastMessage().message.Message, QStringLiteral("Rectangle not found"));
    EXPECT_EQ(ui->beepCount(), 2);
    EXPECT_EQ(Module1::Tab_Textures(3)->TabLines.Count(), 1);
}

// A composed-line model replaces its style in place: the length line's rounded length, the
// other objects measured from its first point (a locked one too), the options kept by position.
TEST_F(WindowClosing, AComposedLineModelReplacesItsStyle)
{
    w().Liste_Objet.ResizeTo(0);
    w().Dim_Liste = 0;
    addLine(w(), 10, 20, 13, 24.2); // length 5.2
    addLine(w(), 15, 25, 20, 30);
    addLine(w(), 10, 40, 30, 40)->isLocked = true;
    w().Tab_Layers.Append(std::make_shared<Layer>());
    auto old = vk::Ref<Objet_ComposedLine>::make();
    old->optionObjects.Append(4);
    Module1::Tab_ComposedLines.ResizeTo(-1);
    Module1::Tab_ComposedLines.Append(vk::Ref<Objet_ComposedLine>::make());
    Module1::Tab_ComposedLines.Append(old);
    w().WName = QStringLiteral("Edit composite line number 1");
    Module1::Palette_ComposedLines = vk::Ref<Composed_Lines>::make();
    ui->answerMessage(vk::MessageButton::Action);

    EXPECT_FALSE(w().Event_CancelClosing(false));
    EXPECT_EQ(Module1::Palette_ComposedLines->getSelectedCL(), 1);
    EXPECT_TRUE(Module1::Palette_ComposedLines->Timer1.isActive()) << "the viewer opens next";
    Module1::Palette_ComposedLines->Timer1.stop();
    ASSERT_EQ(Module1::Tab_ComposedLines.LastIndex(), 1);
    const Objet_ComposedLine& style = *Module1::Tab_ComposedLines(1);
    EXPECT_EQ(style.baseLength, 5);
    ASSERT_EQ(style.listObjects.LastIndex(), 1);
    EXPECT_EQ(style.listObjects(0)->LPointsX(0), 5);
    EXPECT_EQ(style.listObjects(0)->LPointsY(0), 5);
    EXPECT_EQ(style.listObjects(1)->LPointsX(0), 0);
    EXPECT_EQ(style.listObjects(1)->LPointsY(0), 20);
    EXPECT_EQ(style.optionObjects(0), 4);
    EXPECT_EQ(style.optionObjects(1), 1);
    // The drawing's own objects stay where they are.
    EXPECT_EQ(w().Liste_Objet(3)->LPointsX(0), 10);
    EXPECT_EQ(currentTool(), -10);
    Module1::Palette_ComposedLines = nullptr;
}

TEST_F(WindowClosing, AComposedLineModelForANewStyleIsAppended)
{
    w().Liste_Objet.ResizeTo(0);
    w().Dim_Liste = 0;
    addLine(w(), 0, 0, 10, 0);
    addLine(w(), 0, 0, 5, 5);
    w().Tab_Layers.Append(std::make_shared<Layer>());
    Module1::Tab_ComposedLines.ResizeTo(-1);
    w().WName = QStringLiteral("Edit composite line number 0");
    ui->answerMessage(vk::MessageButton::Action);
    EXPECT_FALSE(w().Event_CancelClosing(false));
    ASSERT_EQ(Module1::Tab_ComposedLines.LastIndex(), 0);
    EXPECT_EQ(Module1::Tab_ComposedLines(0)->optionObjects(0), 1);
}

// A model that cannot be taken on Store stores nothing and keeps its window, and the user's
// drawing, open, with a beep and what is wrong: no base line first, nothing but the base line,
// the instruction layer active. Cancel keeps it open too; Don't Store closes and stores nothing.
TEST_F(WindowClosing, ARefusedModelKeepsItsWindowOpen)
{
    const struct {
        const char* name;
        bool rectFirst;
        bool onlyBaseLine;
        int64_t activeLayer;
        const char* why;
    } cases[] = { { "no base line", true, false, 0, "Its first object is not the red line" },
        { "empty model", false, true, 0, "It holds only its red line." },
        { "layer 1 active", false, false, 1, "Its active layer is the layer of the explanations" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w().Liste_Objet.ResizeTo(0);
        w().Dim_Liste = 0;
        w().Tab_Layers.ResizeTo(0);
        w().Tab_Layers.Append(std::make_shared<Layer>());
        if (c.rectFirst) {
            w().Liste_Objet.Append(std::make_shared<Objet_Rect>());
            w().Dim_Liste = 1;
        }
        addLine(w(), 0, 0, 10, 0);
        if (!c.onlyBaseLine)
            addLine(w(), 0, 0, 5, 5);
        const int64_t objects = w().Dim_Liste;
        w().Actif_Layer = c.activeLayer;
        Module1::Tab_ComposedLines.ResizeTo(-1);
        w().WName = QStringLiteral("Edit composite line number 0");
        const int beeps = ui->beepCount();
        const int64_t asked = ui->requests().size();
        ui->answerMessage(vk::MessageButton::Action);
        EXPECT_TRUE(w().Event_CancelClosing(false));
        EXPECT_EQ(ui->beepCount() - beeps, 1);
        EXPECT_EQ(ui->requests().size() - asked, 2);
        EXPECT_EQ(lastMessage().message.Message,
            QStringLiteral("\u201CEdit composite line number 0\u201D cannot be stored as a composite line style."));
        EXPECT_TRUE(lastMessage().message.Explanation.startsWith(QString::fromLatin1(c.why)))
            << lastMessage().message.Explanation.toStdString();
        EXPECT_EQ(Module1::Tab_ComposedLines.LastIndex(), -1);
        EXPECT_EQ(w().Dim_Liste, objects) << "the drawing is unchanged";
        w().Actif_Layer = 0;
    }
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_TRUE(w().Event_CancelClosing(false));
    ui->answerMessage(vk::MessageButton::Alternate);
    EXPECT_FALSE(w().Event_CancelClosing(false));
    EXPECT_EQ(Module1::Tab_ComposedLines.LastIndex(), -1);
}

// Closing the front drawing gives up its place and its Window-menu entry; the tool goes back to
// the arrow unless a composed-line style is being drawn.
TEST_F(WindowClosing, TheClosingGivesUpTheFrontDrawingAndTheMenuEntry)
{
    Module1::Dessin_Courant = window;
    Module1::Quit_Ticks = -1000;
    tool(5, 256);
    w().Event_Closing();
    EXPECT_FALSE(Module1::Dessin_Courant);
    EXPECT_EQ(MWindows::Entree(w()), nullptr);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 1);
    EXPECT_EQ(currentTool(), 0);

    Module1::Dessin_Courant = other;
    tool(-10, 256);
    other->Event_Closing();
    EXPECT_EQ(currentTool(), -10);
    EXPECT_EQ(Module1::Nb_Fenetres_Dessin, 0);
}

// The window's close box asks, and a refused close keeps the window shown.
TEST_F(WindowClosing, TheCloseBoxAsksTheWindow)
{
    ui->answerMessage(vk::MessageButton::Cancel);
    EXPECT_FALSE(w().close());
    EXPECT_TRUE(w().isVisible());
    ui->answerMessage(vk::MessageButton::Alternate);
    EXPECT_TRUE(w().close());
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(MWindows::Entree(w()), nullptr);
}
