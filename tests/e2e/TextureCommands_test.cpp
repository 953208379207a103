// The hatch and texture windows reached from the running program's menus and answered as a user
// does: Action > "Textures..." filling a selected rectangle (the drawing then saved and opened
// again), the periodic save falling due while a fill waits on its prompt, Action > "Hatches..."
// handing the chosen hatch to the hatching of the selection, and the Edit menu's editors of the
// dash, hatch and texture tables.

#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Dialog_Window.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/segments/Objet_Line.h"
#include "model/styles/THachure.h"
#include "model/styles/TPointille.h"
#include "model/styles/TTexture.h"
#include "model/textures/Objet_Texture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "platform/base/Timer.h"
#include "support/ManualClock.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

namespace {

// The scripted user interface, which also runs a step of the test once a window of that name is
// up, before its script plays: what a user's wait in front of it would let happen.
class WhileShownUi : public vk::ScriptedUi {
public:
    WhileShownUi(QString window, std::function<void()> step)
        : mWindow(std::move(window))
        , mStep(std::move(step))
    {
    }
    int runModal(QDialog& window) override
    {
        Activation spy(window.objectName() == mWindow ? std::exchange(mStep, {}) : std::function<void()>());
        window.installEventFilter(&spy);
        const int result = ScriptedUi::runModal(window);
        window.removeEventFilter(&spy);
        return result;
    }

private:
    struct Activation : QObject {
        explicit Activation(std::function<void()> then)
            : step(std::move(then))
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate && step)
                std::exchange(step, {})();
            return false;
        }
        std::function<void()> step;
    };
    QString mWindow;
    std::function<void()> mStep;
};

// Installs a user interface for its lifetime, the one before it coming back afterwards.
class InstalledUi {
public:
    explicit InstalledUi(std::unique_ptr<vk::ScriptedUi> ui)
        : mUi(ui.get())
        , mPrevious(vk::setUi(std::move(ui)))
    {
    }
    ~InstalledUi() { vk::setUi(std::move(mPrevious)); }
    InstalledUi(const InstalledUi&) = delete;
    InstalledUi& operator=(const InstalledUi&) = delete;
    vk::ScriptedUi* operator->() const { return mUi; }
    vk::ScriptedUi& operator*() const { return *mUi; }

private:
    vk::ScriptedUi* mUi;
    std::unique_ptr<vk::Ui> mPrevious;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TextureCommands : public vktest::RunningProgram {
protected:
    WDessin& front() { return *Module1::Dessin_Courant; }

    // A rectangle with corners (x1, y1), (x2, y2), alone in the drawing and selected.
    void selectedRectangle(double x1, double y1, double x2, double y2)
    {
        front().Add_Rect(x1, y1, x2, y2, 1, 7, 0, false, 100, 100);
        front().Ordonne_Liste();
        front().Empile_Undo();
        front().Selectionne_Objet(1, true);
        settle();
    }

    // The hatch chooser answered: one family at `angle` degrees, `spacing` apart, scale 1, OK.
    void answerHatch(const QString& angle, const QString& spacing)
    {
        ui->answerWindow(QStringLiteral("DialogHachure"))
            .fill(QStringLiteral("EditField1"), angle)
            .fill(QStringLiteral("EditField2"), spacing)
            .fill(QStringLiteral("EditField3"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField1"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField2"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField3"), QStringLiteral("0"))
            .fill(QStringLiteral("TextField4"), QStringLiteral("1"))
            .press(QStringLiteral("PushButton1"));
    }

    // Texture 3 of the table: a stroke (1, 1)-(2, 2) in tiles of 10 by 10.
    static void strokeTexture()
    {
        auto texture = vk::Ref<TTexture>::make();
        texture->PasdeduplicationX = 10;
        texture->PasdeduplicationY = 10;
        texture->New_Line(1, 1, 2, 2);
        Module1::Tab_Textures(3) = texture;
    }

    static void expectSegments(const Objet_Texture& t)
    {
        // 10 columns of 5 strokes (1, 1)-(2, 2) one tile of 10 apart, column by column.
        ASSERT_EQ(t.Tabx.Count(), 100);
        EXPECT_EQ(t.Tabx(0), 1);
        EXPECT_EQ(t.Taby(0), 1);
        EXPECT_EQ(t.Tabx(1), 2);
        EXPECT_EQ(t.Taby(1), 2);
        EXPECT_EQ(t.Tabx(98), 91);
        EXPECT_EQ(t.Taby(98), 41);
        EXPECT_EQ(t.Tabx(99), 92);
        EXPECT_EQ(t.Taby(99), 42);
    }
};

TEST_F(TextureCommands, TexturesFillsTheSelectedRectangleAndTheResultIsSavedAndReadBack)
{
    strokeTexture();
    selectedRectangle(0, 0, 100, 50);
    const int64_t states = front().Array_UndoData.Count();

    // Cancel changes nothing.
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(3)"))
        .press(QStringLiteral("PushButton2"));
    ASSERT_TRUE(choose("ActionTextures"));
    EXPECT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Array_UndoData.Count(), states);

    // Swatch 3 at a scale of 0, which means 1; the typed width goes to the new object.
    ui->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(3)"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("0"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("0.5"))
        .press(QStringLiteral("PushButton1"));
    ASSERT_TRUE(choose("ActionTextures"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(made);
    expectSegments(*made);
    EXPECT_EQ(made->Ep_Trait, 0.5);
    EXPECT_TRUE(made->isSelected);
    EXPECT_EQ(front().NbSelected, 1);
    EXPECT_EQ(front().Liste_Selected(1), 2);
    EXPECT_EQ(front().Tab_Layers(front().Actif_Layer)->nombre_object, 2);
    EXPECT_EQ(front().Array_UndoData.Count(), states + 1);
    EXPECT_EQ(front().Liste_Objet(1)->LPointsX(1), 100) << "the rectangle is unchanged";

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("texture.vrkd"));
    saveCloseAndReopen(file);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto read = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(read);
    expectSegments(*read);
}

// A single line filled asks "Convert to polygon" while the fill's temporary copies are among the
// objects. The periodic save that falls due meanwhile saves nothing then, and asks once the fill
// is done: the file gets the line once, with what the fill made.
TEST_F(TextureCommands, APeriodicSaveDueDuringTheFillsPromptWaitsForTheFillToEnd)
{
    strokeTexture();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("fill.vrkd"));
    ui->answerFile(file);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    const QByteArray saved = contentOf(file);
    ASSERT_FALSE(saved.isEmpty());

    // A line drawn since, and the periodic save armed on a clock the test moves on.
    vktest::ManualClock clock;
    front().w_Data_Prefs->fl_PeriodicSave = true;
    front().w_Data_Prefs->periodicSave_Time = 1;
    vk::Timer& periodic = *front().TimerPeriodicSave;
    periodic.setRunMode(vk::Timer::Multiple);
    periodic.setPeriod(60000);
    periodic.Reset();
    front().Add_Line(0, 0, 100, 0, 1, 7, false, false, false, 100);
    front().Ordonne_Liste();
    front().Empile_Undo();
    front().Set_Fichiermodifie(true);
    front().Selectionne_Objet(1, true);
    settle();

    bool prompted = false;
    QByteArray whilePrompted;
    int64_t asksWhilePrompted = -1;
    const auto saveAsks = [](const vk::ScriptedUi& u) {
        int64_t n = 0;
        for (const auto& r : u.requests())
            n += r.kind == vk::ScriptedUi::Kind::Message
                && r.message.Explanation == Translation::dc_PeriodicSave();
        return n;
    };
    InstalledUi shown(std::make_unique<WhileShownUi>(QStringLiteral("DialogEnterNumber"), [&] {
        prompted = true;
        clock.advance(60000); // the save's own timer fires, through its count
        whilePrompted = contentOf(file);
        asksWhilePrompted = saveAsks(static_cast<vk::ScriptedUi&>(vk::ui()));
    }));
    shown->answerWindow(QStringLiteral("DialogTexture"))
        .click(QStringLiteral("CTab_T(3)"))
        .press(QStringLiteral("PushButton1"));
    shown->answerWindow(QStringLiteral("DialogEnterNumber"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("4"))
        .press(QStringLiteral("PushButton1"));
    shown->answerMessage(vk::MessageButton::Action);
    ASSERT_TRUE(choose("ActionTextures"));
    clock.advance(2000); // the user pauses

    ASSERT_TRUE(prompted);
    EXPECT_EQ(asksWhilePrompted, 0);
    EXPECT_EQ(whilePrompted, saved) << "the file holds the drawing as it was before the fill";
    EXPECT_EQ(saveAsks(*shown), 1);
    EXPECT_EQ(shown->unansweredCount(), 0);
    EXPECT_NE(contentOf(file), saved);

    // What was saved is the drawing after the fill: one line, whatever the fill added.
    const int64_t objects = front().Dim_Liste;
    const QPointer<WDessin> filled = Module1::Dessin_Courant.get();
    ASSERT_TRUE(choose("CNewPlan"));
    filled->close();
    settle();
    shown->answerFile(file);
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_EQ(front().Dim_Liste, objects);
    int64_t lines = 0;
    for (int64_t i = 1; i <= front().Dim_Liste; ++i)
        lines += std::dynamic_pointer_cast<Objet_Line>(front().Liste_Objet(i)) != nullptr;
    EXPECT_EQ(lines, 1);
}

// Action > "Hatches...": Cancel in the chooser changes nothing; OK hatches the selected rectangle
// with one new hatch object on the active layer, selected, in one undo step.
TEST_F(TextureCommands, HatchesMakesOneHatchedObjectOnTheActiveLayer)
{
    front().w_Data_Prefs->unite_Angle = 2;
    selectedRectangle(0, 0, 100, 100);
    const int64_t states = front().Array_UndoData.Count();
    ui->answerWindow(QStringLiteral("DialogHachure")).press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("ActionHachures"));
    EXPECT_EQ(front().Dim_Liste, 1);
    EXPECT_EQ(front().Array_UndoData.Count(), states);

    answerHatch(QStringLiteral("0"), QStringLiteral("30"));
    ASSERT_TRUE(choose("ActionHachures"));
    ASSERT_EQ(front().Dim_Liste, 2);
    const auto made = std::dynamic_pointer_cast<Objet_Texture>(front().Liste_Objet(2));
    ASSERT_TRUE(made);
    EXPECT_EQ((std::vector<double>(made->Tabx.begin(), made->Tabx.end())),
        (std::vector<double> { 100, 0, 100, 0, 100, 0 }));
    EXPECT_EQ((std::vector<double>(made->Taby.begin(), made->Taby.end())),
        (std::vector<double> { 15, 15, 45, 45, 75, 75 }));
    EXPECT_EQ(made->Ep_Trait, Module1::Ep_Hatch_Texture);
    EXPECT_EQ(front().NbSelected, 1);
    EXPECT_EQ(front().Liste_Selected(1), 2);
    EXPECT_EQ(front().Liste_Objet(1)->LPointsX(1), 100) << "the rectangle is unchanged";
    EXPECT_EQ(front().Array_UndoData.Count(), states + 1);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

// Edit > "Dashes...", "Hatches..." and "Textures..." open their editors over the tables.
// A texture edited in its window and stored back with OK is the table's for what is filled next,
// the attributes palette's pick included. A rectangle filled with it before keeps the texture it
// was drawn with, in memory as in the file it was saved to: the edit changes no drawing behind
// the user's back.
TEST_F(TextureCommands, AnEditedTextureLeavesTheShapesFilledWithItBefore)
{
    strokeTexture();
    selectedRectangle(0, 0, 100, 50);
    WDessin& plan = front();
    Pallet_Hatch_Texture::Instance().CTab_T_MouseDown(Pallet_Hatch_Texture::Nb_Hachures + 3);
    const Objet_Dessin& rectangle = *plan.Liste_Objet(1);
    ASSERT_EQ(rectangle.Rares().mType_Texture.get(), Module1::Tab_Textures(3).get());
    // Nothing selected, the palette keeps the pick for the shapes drawn next.
    plan.Deselect_All(true);
    settle();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plan.vrkd"));
    ui->answerFile(file);
    ASSERT_TRUE(choose("SaveasVorkandafile"));
    ASSERT_FALSE(plan.Fl_Fichiermodifie);

    // Texture 3 opened for editing, a second stroke drawn in it, the window closed with OK.
    ui->answerWindow(QStringLiteral("DialogTexture")).doubleClick(QStringLiteral("CTab_T(3)"));
    ASSERT_TRUE(choose("EditTextures"));
    WDessin& editor = front();
    ASSERT_EQ(editor.WName, "Edit texture number 3");
    editor.Add_Line(20, 20, 30, 30, 0.5, 7, QString(), false, false, false, 100);
    editor.Ordonne_Liste();
    ui->answerMessage(vk::MessageButton::Action);
    ASSERT_TRUE(choose("FileClose"));
    EXPECT_EQ(Module1::Tab_Textures(3)->TabLines.Count(), 2);
    ASSERT_TRUE(Module1::Palette_Attributs);
    EXPECT_EQ(Module1::Palette_Attributs->mType_Texture.get(), Module1::Tab_Textures(3).get());

    ASSERT_EQ(&front(), &plan);
    const TTexture& kept = *rectangle.Rares().mType_Texture;
    ASSERT_EQ(kept.TabLines.Count(), 1);
    EXPECT_EQ(kept.TabLines(0).Pt2X, 2);
    EXPECT_FALSE(plan.Fl_Fichiermodifie);
    saveCloseAndReopen(file);
    if (HasFatalFailure())
        return;
    const Objet_Dessin& read = *front().Liste_Objet(1);
    ASSERT_TRUE(read.Rares().mType_Texture);
    EXPECT_EQ(read.Rares().mType_Texture->TabLines.Count(), 1);
}

TEST_F(TextureCommands, TheEditMenuOpensTheTableEditors)
{
    // The dash editor: rows typed and applied, then Close commits them, made whole.
    ui->answerWindow(QStringLiteral("DialogPointille"))
        .fill(QStringLiteral("TextField1"), QStringLiteral("axis"))
        .fill(QStringLiteral("LField(0)"), QStringLiteral("12.4"))
        .fill(QStringLiteral("EField(0)"), QStringLiteral("4"))
        .fill(QStringLiteral("LField(1)"), QStringLiteral(""))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("EditDottedlines"));
    const TPointille& dash = *Module1::Tab_Pointilles(0);
    EXPECT_EQ(dash.Name, "axis");
    ASSERT_GE(dash.valeurs.Count(), 2);
    EXPECT_EQ(dash.valeurs(0), 12);
    EXPECT_EQ(dash.valeurs(1), 4);

    // The hatch editor: entry 4's first angle, in the front drawing's degrees, folded.
    front().w_Data_Prefs->unite_Angle = 2;
    ui->answerWindow(QStringLiteral("DialogHachure"))
        .click(QStringLiteral("CTab_H(4)"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("135"))
        .press(QStringLiteral("PushButton1"))
        .press(QStringLiteral("PushButton3"));
    ASSERT_TRUE(choose("EditHatch"));
    EXPECT_NEAR(Module1::Tab_Hachures(4)->Angle1, -45, 1e-9);

    // The texture chooser: a double-click on swatch 12 opens that texture for editing.
    ui->answerWindow(QStringLiteral("DialogTexture")).doubleClick(QStringLiteral("CTab_T(12)"));
    ASSERT_TRUE(choose("EditTextures"));
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(front().windowTitle(), "Edit texture number 12");
}

} // namespace
