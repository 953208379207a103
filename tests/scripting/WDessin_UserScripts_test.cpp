// Running a user script on a real drawing window: at once and after drags, its prompts, what it
// created made the selection, grouped and placed on its layer, one undo step a run, its errors
// with their lines, and a runaway script stopped with the drawing as it was.

#include "drawing/ToolsFixture.h"
#include "drawing/layers/Runs_Coherents.h"

#include "model/texts/Objet_String.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/script/ScriptEngine.h"
#include "scripting/ScriptBinding.h"
#include "scripting/TScript.h"
#include "scripting/WDessin_ScriptContext.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "TestInChild.h"
#include "TestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The scripted user interface, also noting the height of each window it is shown.
class MeasuringUi : public vk::ScriptedUi {
public:
    int runModal(QDialog& window) override
    {
        heights.push_back(window.height());
        return ScriptedUi::runModal(window);
    }
    std::vector<int> heights;
};

// The scripted user interface, where the user does one thing more while the first message box
// is open (which its modal loop lets them do), before answering it.
class ActsWhileABoxIsOpen : public vk::ScriptedUi {
public:
    vk::MessageButton showMessage(const vk::MessageDialog& dialog) override
    {
        if (const std::function<void()> act = std::exchange(meanwhile, {}))
            act();
        return ScriptedUi::showMessage(dialog);
    }
    std::function<void()> meanwhile;
};

class UserScripts : public ToolsFixture {
protected:
    UserScripts()
    {
        w->w_Data_Prefs->unite = -1;
        w->w_Data_Prefs->echelle = 1;
        w->Tab_Layers(0)->Scale = 1;
        Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
        w->Reset_UndoData();
    }
    ~UserScripts() override
    {
        Module1::Palette_ScriptTools = nullptr;
        if (keptUi)
            vk::setUi(std::move(keptUi));
    }

    // A scripted user interface of the test's own in place of the fixture's, until the test ends.
    template <class Own> Own& ownUi()
    {
        auto own = std::make_unique<Own>();
        Own& installed = *own;
        keptUi = vk::setUi(std::move(own));
        return installed;
    }

    // Layers holding these numbers of rectangles, layer `active` active; the undo stack starts
    // from them.
    void layers(std::initializer_list<int64_t> counts, int64_t active)
    {
        ToolsFixture::layers(counts, active);
        w->Reset_UndoData();
    }

    // A script that runs at once, started as the scripts palette starts one.
    void runNow(const QString& source)
    {
        TScript s;
        s.FlRunImmediatly = true;
        s.Source = source;
        Module1::Palette_ScriptTools->LFlRunImmediatly = true;
        tool(-2000);
        w->Init_GlobalScript();
        s.ExecuteScript();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& r : ui->requests()) {
            if (r.kind == vk::ScriptedUi::Kind::Message)
                texts << r.message.Message;
        }
        return texts;
    }
    // The drawing as the records of its layers and objects tell it.
    std::string drawing() const
    {
        QString text;
        for (int64_t i = 0; i <= w->Tab_Layers.LastIndex(); ++i)
            text += w->Tab_Layers(i)->Fichier_Texte() + u'\n';
        for (int64_t i = 1; i <= w->Dim_Liste; ++i)
            text += w->Liste_Objet(i)->Return_As_String() + u'\n';
        return text.toStdString();
    }
    int64_t layerSum() const
    {
        int64_t n = 0;
        for (int64_t i = 0; i <= w->Tab_Layers.LastIndex(); ++i)
            n += w->Tab_Layers(i)->nombre_object;
        return n;
    }
    std::unique_ptr<vk::Ui> keptUi; // the fixture's, while the test has a user interface of its own
    static constexpr const char* twoLines = "Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n"
                                            "add_line(0, 5, 10, 5, 1, 0, false, false, false, 100);\n";
};

TEST_F(UserScripts, WhatARunCreatesJoinsTheActiveLayerAsOneSelectedGroupInOneUndoStep)
{
    layers({ 5, 0, 3 }, 1);
    const int64_t undo = undoCount();
    runNow(QString::fromLatin1(twoLines));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    ASSERT_EQ(w->Dim_Liste, 10);
    EXPECT_EQ(layerSum(), w->Dim_Liste);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 6);
    EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 2);
    EXPECT_EQ(w->Tab_Layers(2)->first_object, 8);
    ASSERT_EQ(w->NbSelected, 2);
    EXPECT_EQ(w->Liste_Selected(1), 6);
    EXPECT_EQ(w->Liste_Selected(2), 7);
    for (int64_t i : { 6, 7 }) {
        const Objet_Dessin& o = *w->Liste_Objet(i);
        EXPECT_TRUE(o.isSelected && o.isGrouped);
        EXPECT_EQ(o.Num_Layer, 1);
    }
    EXPECT_EQ(w->Liste_Objet(6)->LPointsY(0), 0) << "creation order kept";
    EXPECT_EQ(undoCount(), undo + 1) << "one step for the run, the group included";
    EXPECT_EQ(currentTool(), 0) << "a script run at once ends with the arrow tool";

    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 8);
    EXPECT_EQ(layerSum(), 8);
}

TEST_F(UserScripts, OneObjectIsSelectedUngroupedAndNoneLeavesTheSelectionEmpty)
{
    runNow(QStringLiteral("Add_Rect(0, 0, 20, 10, 1, 0, 0, false, 100, 100);"));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 1);
    EXPECT_FALSE(w->Liste_Objet(1)->isGrouped);
    const int64_t undo = undoCount();
    runNow(QStringLiteral("GlobalScript2 = 3;"));
    EXPECT_EQ(w->NbSelected, 0);
    EXPECT_EQ(w->GlobalScript2, 3);
    EXPECT_EQ(undoCount(), undo) << "nothing changed, no undo step";
}

// A text without a character is no object of a drawing (a file drops it, the text editor
// deletes it): a run's Add_String with an empty text, or a typed Text command without a text,
// leaves none, and the run's other objects save and open again as they are.
TEST_F(UserScripts, ARunLeavesNoTextWithoutACharacter)
{
    const QString text = QStringLiteral("Add_String('%1', 10, 10, 12, 0, false, false, false, 0, 7, 'DejaVu "
                                        "Sans', false, false, 0, 100, 100);\n");
    runNow(text.arg(QString()) + QStringLiteral("Do_Command_Line('Text');\n") + text.arg(QStringLiteral("a"))
        + text.arg(QString()));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    ASSERT_EQ(w->Dim_Liste, 1);
    const auto* kept = dynamic_cast<const Objet_String*>(w->Liste_Objet(1).get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Texte, QStringLiteral("a"));
    EXPECT_EQ(layerSum(), 1);
    ASSERT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 1);

    const vk::Ref<WDessin> reopened = saveAndReopen(QStringLiteral("texts.vrkd"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Dim_Liste, w->Dim_Liste);
    reopened->Fl_Fichiermodifie = false;
    reopened->close();
}

TEST_F(UserScripts, TypedCommandLinesOfAScriptKeepTheScriptsOtherObjects)
{
    layers({ 2, 1 }, 0);
    runNow(QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n"
                          "Do_Command_Line('Rect 0 0 20 10');\n"
                          "Add_Line(0, 5, 10, 5, 1, 0, false, false, false, 100);"));
    ASSERT_EQ(w->Dim_Liste, 6);
    EXPECT_EQ(layerSum(), 6) << "every object counted once";
    EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 5);
    EXPECT_EQ(w->Tab_Layers(1)->first_object, 6);
    EXPECT_EQ(w->Liste_Objet(6)->Num_Layer, 1) << "the other layer's object stays on its layer";
    EXPECT_EQ(w->NbSelected, 3);
}

TEST_F(UserScripts, ErrorsAreShownWithTheirLineAndWhatRanBeforeARunTimeErrorStays)
{
    runNow(QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n\nAdd_Line(0, 0, ;"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("RBScript CompilerError ")))
        << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral(" at line 3"))) << messages()[0].toStdString();
    EXPECT_EQ(w->Dim_Liste, 0) << "a script that does not compile creates nothing";
    EXPECT_EQ(currentTool(), 0);

    runNow(QString::fromLatin1(twoLines) + QStringLiteral("Add_Line(1, 2);\n"));
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].startsWith(QStringLiteral("RBScript RuntimeError ")))
        << messages()[1].toStdString();
    EXPECT_TRUE(messages()[1].endsWith(QStringLiteral(" at line 3"))) << messages()[1].toStdString();
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(w->Liste_Objet(2)->isGrouped);
    EXPECT_EQ(layerSum(), 2);
}

TEST_F(UserScripts, ARunawayScriptIsStoppedAndTheDrawingStaysAsItWas)
{
    layers({ 2 }, 0);
    const int64_t undo = undoCount();
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    vk::ScriptEngine::TimeLimitMs = 200;
    runNow(QString::fromLatin1(twoLines) + QStringLiteral("Group_Selection();\nwhile (true) {}\n"));
    vk::ScriptEngine::TimeLimitMs = limit;
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("RBScript RuntimeError ")))
        << messages()[0].toStdString();
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(layerSum(), 2);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_TRUE(w->Array_RedoData.empty()) << "nothing to redo into the half-done run";
}

// A script stopped by its own run-time error keeps what it made before it, as one undo step,
// however deep the error was raised (a recursion past the engine's depth); one stopped for its
// memory is taken back whole, as one stopped for its time or by Escape is (the tests above).
TEST_F(UserScripts, ARunStoppedByItsOwnErrorKeepsItsWorkAndOneStoppedForItsMemoryDoesNot)
{
    const struct {
        const char* what;
        const char* script;
        const char* told;
        bool kept;
    } cases[] = {
        { "a thrown error", "throw new Error('mine');", "mine", true },
        { "a recursion past the engine's depth",
            "function f(n) { Add_Line(n, 0, n, 10, 1, 0, false, false, false, 100); return f(n + 1) + 1; }\nf(0);",
            "RangeError", true },
        { "its memory", "var kept = [];\nwhile (true) kept.push('x'.repeat(1000000) + kept.length);", "memory",
            false },
    };
    const int64_t limit = vk::ScriptEngine::MemoryLimitMB;
    vk::ScriptEngine::MemoryLimitMB = 64;
    const auto restore = qScopeGuard([limit] { vk::ScriptEngine::MemoryLimitMB = limit; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layers({ 2 }, 0);
        const int64_t undo = undoCount();
        const qsizetype shown = messages().size();
        runNow(QString::fromLatin1(twoLines) + QLatin1String(c.script));
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_TRUE(messages().last().contains(QLatin1String(c.told))) << messages().last().toStdString();
        EXPECT_EQ(layerSum(), w->Dim_Liste);
        if (c.kept) {
            EXPECT_GE(w->Dim_Liste, 4);
            EXPECT_EQ(undoCount(), undo + 1);
            w->_EditUndo_Action();
        } else {
            EXPECT_EQ(undoCount(), undo);
        }
        EXPECT_EQ(w->Dim_Liste, 2);
        EXPECT_EQ(layerSum(), 2);
    }
}

// A script that releases the mouse in a script's tool (DoMouseUp) would start a run of the
// script inside its own: that run is refused with a beep, and the run under way keeps its
// watchdog, which stops it at its limit. Before, the inner run took the watchdog with it when it
// ended, and the outer run's loop went on for ever, deaf to Escape.
TEST_F(UserScripts, AScriptCannotStartARunInsideItsOwn)
{
    layers({ 2 }, 0);
    const int64_t undo = undoCount();
    const int64_t beeps = ui->beepCount();
    w->GblScriptString1.clear();
    w->GblScriptString2.clear();
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    vk::ScriptEngine::TimeLimitMs = 300;
    runNow(QStringLiteral("var inner = GblScriptString2 == 'started';\n"
                          "GblScriptString2 = 'started';\n"
                          "if (!inner) { MMouseDown = 1; DoMouseUp(10, 10); }\n"
                          "GblScriptString1 = GblScriptString1 + (inner ? 'inner;' : 'outer;');\n"
                          "Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n"
                          "while (true) {}\n"));
    vk::ScriptEngine::TimeLimitMs = limit;
    EXPECT_EQ(w->GblScriptString1, QStringLiteral("outer;"));
    EXPECT_EQ(ui->beepCount(), beeps + 1);
    ASSERT_EQ(messages().size(), 1) << messages().join(" | ").toStdString();
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("stopped"))) << messages()[0].toStdString();
    EXPECT_EQ(w->Dim_Liste, 2);
    EXPECT_EQ(layerSum(), 2);
    EXPECT_EQ(undoCount(), undo);
    EXPECT_FALSE(vk::ScriptEngine::Running());
}

// A script started (from the scripts palette) while a run waits in one of its message boxes is
// refused with a beep before anything of it happens: its prompts are not asked, and the run
// under way keeps its program and ends as it would have.
TEST_F(UserScripts, AScriptStartedWhileARunWaitsAsksNothingAndLeavesTheRunAlone)
{
    ActsWhileABoxIsOpen& user = ownUi<ActsWhileABoxIsOpen>();
    TScript other;
    other.FlRunImmediatly = true;
    other.NumberUserInput = 1;
    other.DataInput(0) = QStringLiteral("Width");
    other.Source = QStringLiteral("GblScriptString2 = 'other';");
    user.answerWindow(QStringLiteral("InputScript")).key(Qt::Key_Return);
    user.meanwhile = [&other] { other.ExecuteScript(); };
    w->GblScriptString1.clear();
    w->GblScriptString2.clear();

    const QString outer = QStringLiteral("_WindowsInfo_Action();\n"
                                         "GblScriptString1 = 'outer';\n"
                                         "Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n");
    runNow(outer);
    EXPECT_EQ(user.beepCount(), 1);
    for (const auto& r : user.requests())
        EXPECT_NE(r.kind, vk::ScriptedUi::Kind::Window) << "a prompt was asked: " << r.window.toStdString();
    EXPECT_EQ(user.pendingAnswerCount(), 1);
    ASSERT_TRUE(w->RbScript1);
    EXPECT_EQ(w->RbScript1->Source.toStdString(), outer.toStdString());
    EXPECT_EQ(w->GblScriptString1.toStdString(), "outer");
    EXPECT_TRUE(w->GblScriptString2.isEmpty()) << w->GblScriptString2.toStdString();
    EXPECT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->NbSelected, 1);
}

// Closes every dialog with Escape as soon as it is shown, on the program's own windows and
// message boxes, noting each one's text; past a few it stops the run itself, so that a script
// that Escape does not stop cannot hold the test.
class EscapeEveryDialog : public QObject {
public:
    EscapeEveryDialog() { qApp->installEventFilter(this); }
    ~EscapeEveryDialog() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || dialog == nullptr)
            return false;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        shown << (box ? box->text() : dialog->objectName());
        if (shown.size() > 4)
            vk::ScriptEngine::StopRunning();
        const QPointer<QDialog> open(dialog);
        QTimer::singleShot(0, dialog, [open] {
            if (open)
                QTest::keyClick(open->focusWidget() ? open->focusWidget() : open.data(), Qt::Key_Escape);
        });
        return false;
    }
};

// A script that opens a message box or one of the program's windows in a loop ends at the first
// Escape, which closes the dialog as always: the run is stopped and taken back, and said so.
// Before, the time a dialog waits was not counted and Escape only closed it: the next one came
// up at once, for ever.
TEST_F(UserScripts, EscapeInADialogThatAScriptOpensInALoopStopsTheRun)
{
    const struct {
        const char* what;
        const char* call;
        const char* window;
    } cases[] = {
        { "a message box", "_WindowsInfo_Action()", "Elapsed Time" },
        { "a window of the program", "_ActionDivise_Action()", "DialogEnterNumber" },
    };
    std::unique_ptr<vk::Ui> fixtureUi = vk::setUi(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layers({ 2 }, 0);
        const int64_t undo = undoCount();
        EscapeEveryDialog user;
        runNow(QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n"
                              "while (true) { %1; }\n")
                   .arg(QLatin1String(c.call)));
        ASSERT_EQ(user.shown.size(), 2) << user.shown.join(" | ").toStdString();
        EXPECT_TRUE(user.shown[0].startsWith(QLatin1String(c.window))) << user.shown[0].toStdString();
        EXPECT_TRUE(user.shown[1].contains(QStringLiteral("stopped"))) << user.shown[1].toStdString();
        EXPECT_EQ(w->Dim_Liste, 2);
        EXPECT_EQ(layerSum(), 2);
        EXPECT_EQ(undoCount(), undo);
        EXPECT_FALSE(vk::ScriptEngine::Running());
    }
    vk::setUi(std::move(fixtureUi));
}

// Edit > Undo called by a script takes back the run's own steps, and beeps past them: the user's
// steps before the run stay. Before, the script's Undo took them back too, and after the run
// neither Undo nor Redo could bring back the line the user had drawn.
TEST_F(UserScripts, AScriptsUndoTakesBackItsOwnStepsNeverTheUsers)
{
    const struct {
        const char* script;
        int64_t beeps;
    } cases[] = {
        { "_EditUndo_Action(); _EditUndo_Action();", 2 },
        { "Select_All(); _EditClear_Action(); _EditUndo_Action(); _EditUndo_Action();", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        layers({ 2 }, 0);
        w->Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);
        w->Ordonne_Liste();
        w->Empile_Undo();
        const auto drawing = [this] {
            QString text;
            for (int64_t i = 1; i <= w->Dim_Liste; ++i)
                text += w->Liste_Objet(i)->Return_As_String();
            return text.toStdString();
        };
        const std::string before = drawing();
        const int64_t undo = undoCount();
        const int64_t beeps = ui->beepCount();
        runNow(QLatin1String(c.script));
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        EXPECT_EQ(ui->beepCount(), beeps + c.beeps);
        EXPECT_EQ(drawing(), before);
        ASSERT_LE(undoCount(), undo + 1) << "the run is one step at most";
        if (undoCount() == undo + 1)
            w->_EditUndo_Action();
        EXPECT_EQ(drawing(), before);
        w->_EditUndo_Action();
        EXPECT_EQ(w->Dim_Liste, 2) << "the user's own Undo takes the line back";
    }
}

TEST_F(UserScripts, EachDragInTheArmedStateRunsTheScriptWithTheDraggedPoints)
{
    TScript s;
    s.Fl_TLine = true;
    s.Source = QStringLiteral(
        "GblScriptString1 = GblScriptString1 + Firstx + ',' + Firsty + ',' + Lastx + ',' + Lasty + ',' + "
        "GlobalScript1 + ';';\n"
        "GlobalScript1 = GlobalScript1 + 1;\n"
        "Add_Line(Firstx, Firsty + 100, Lastx, Lasty + 100, 1, 0, false, false, false, 100);");
    Module1::Palette_ScriptTools->LFlRunImmediatly = false;
    tool(-1000);
    w->Init_GlobalScript();
    s.ExecuteScript();
    EXPECT_EQ(w->Dim_Liste, 0) << "armed, not run";
    const int64_t undo = undoCount();
    for (int i = 0; i < 3; ++i)
        drag(QPoint(10, 10), { QPoint(60, 10) });
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(w->GblScriptString1, QStringLiteral("10,10,60,10,-1000;10,10,60,10,-999;10,10,60,10,-998;"));
    ASSERT_EQ(w->Dim_Liste, 3) << "the dragged line is gone, the script's lines stay";
    EXPECT_EQ(w->Liste_Objet(3)->LPointsY(0), 110);
    EXPECT_EQ(layerSum(), 3);
    EXPECT_EQ(undoCount(), undo + 3);
    EXPECT_EQ(currentTool(), -1000) << "the state stays armed";
}

TEST_F(UserScripts, ThePromptsAnswersReachTheScriptAndCancelRunsNothing)
{
    MeasuringUi& m = ownUi<MeasuringUi>();
    TScript s;
    s.FlRunImmediatly = true;
    s.NumberUserInput = 3;
    for (int i = 0; i < 3; ++i) {
        s.DataInput(i) = QStringLiteral("p%1").arg(i);
        s.DefaultInput(i) = QStringLiteral("d%1").arg(i);
    }
    s.Source = QStringLiteral("GblScriptString2 = UserInput1 + UserInput2 + UserInput3 + '|' + UserInput4;");
    w->UserInput4 = QStringLiteral("old");
    m.answerWindow(QStringLiteral("InputScript"))
        .fill(QStringLiteral("Edit_Input(1)"), QStringLiteral("b"))
        .key(Qt::Key_Return);
    s.ExecuteScript();
    EXPECT_EQ(w->GblScriptString2, QStringLiteral("d0bd2|"));
    EXPECT_TRUE(w->UserInput4.isEmpty());

    s.NumberUserInput = 1;
    m.answerWindow(QStringLiteral("InputScript"))
        .fill(QStringLiteral("Edit_Input(0)"), QStringLiteral("x"))
        .key(Qt::Key_Escape);
    tool(-2000);
    w->GblScriptString2.clear();
    s.ExecuteScript();
    EXPECT_TRUE(w->GblScriptString2.isEmpty()) << "cancelled: no run";
    EXPECT_EQ(w->UserInput1, QStringLiteral("d0")) << "the answers stay";
    EXPECT_EQ(currentTool(), 0);
    EXPECT_EQ(m.unansweredCount(), 0);
    for (const auto& r : m.requests()) {
        if (r.kind == vk::ScriptedUi::Kind::Window) {
            EXPECT_EQ(r.title, QStringLiteral("InputScript"));
        }
    }
    ASSERT_EQ(m.heights.size(), 2u);
    EXPECT_EQ(m.heights[0], 325 - 26 * 7);
    EXPECT_EQ(m.heights[1], 91);
}

TEST_F(UserScripts, AScriptEditsTheSelectionWithTheDrawingsCommands)
{
    layers({ 2 }, 0);
    runNow(QStringLiteral("Selectionne_Objet(2, false);\n"
                          "Liste_Move(100, 50, false, false);\n"
                          "EpaisseurTrait_Change(4, false);\n"
                          "Selectionne_Objet(99, false);"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    const Objet_Dessin& moved = *w->Liste_Objet(2);
    EXPECT_EQ(moved.LPointsX(0), 610);
    EXPECT_EQ(moved.LPointsY(0), 550);
    EXPECT_EQ(moved.Ep_Trait, 4);
    EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 500);
    EXPECT_EQ(w->Dim_Liste, 2);
}

TEST_F(UserScripts, AScriptReachesTheDrawingsQueriesWithTheirArgumentsInOrder)
{
    runNow(QStringLiteral("Add_Rect(0, 0, 20, 10, 1, 3, 0, false, 100, 100);\n"
                          "GlobalScript1 = Object_ColorLine(1);\n"
                          "GlobalScript2 = XValueObjet_Point(1, 1, -1) + YValueObjet_Point(1, 1, -1) / 100;\n"
                          "BoundRectLastObject();\n"
                          "GlobalScript3 = boundrectmaxx;\n"
                          "GlobalScript4 = Return_Surface_Object(1, -1);\n"
                          "GlobalScript5 = Object_LayerNumber(5) + Group_Ayant(0);\n"
                          "GblScriptString1 = typeof Dim_Liste + Dim_Liste;\n"
                          "Dim_Liste = 0;"));
    ASSERT_EQ(messages().size(), 1) << "the count cannot be changed";
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral(" at line 9"))) << messages()[0].toStdString();
    EXPECT_EQ(w->GlobalScript1, 3);
    EXPECT_EQ(w->GlobalScript2, 20.1);
    EXPECT_EQ(w->GlobalScript3, 20);
    EXPECT_EQ(w->GlobalScript4, 200);
    EXPECT_EQ(w->GlobalScript5, -1);
    EXPECT_EQ(w->GblScriptString1, QStringLiteral("number1"));
    EXPECT_EQ(w->Dim_Liste, 1);
}

// A script works on the drawing it runs in: it walks the objects and changes their colours,
// reads the layers, adds one and makes it active, selects everything and zooms; the whole run
// is one step that Edit > Undo takes back.
TEST_F(UserScripts, AScriptWalksAndChangesTheDrawingInOneUndoStep)
{
    layers({ 2, 1 }, 0);
    const int64_t undo = undoCount();
    const double zoom = w->Coef_Zoom;
    runNow(QStringLiteral("for (var i = 1; i <= Dim_Liste; i++) {\n"
                          "    var o = liste_objet(i);\n"
                          "    o.CLine = 10 + i; o.TrFond = 50;\n"
                          "    GblScriptString1 += o.Num_Layer + ':' + o.LPointsX(0) + ';';\n"
                          "}\n"
                          "GlobalScript1 = Tab_Layers(1).first_object + Tab_Layers(1).nombre_object / 10;\n"
                          "New_Layer(false, true);\n"
                          "ACTIF_LAYER = 2;\n"
                          "Select_All();\n"
                          "DoZoomIn(2, false);\n"
                          "GlobalScript2 = NbSelected;\n"
                          "Liste_Objet(0);"));
    ASSERT_EQ(messages().size(), 1) << "only objects 1 to Dim_Liste";
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral(" at line 12"))) << messages()[0].toStdString();
    EXPECT_EQ(w->GblScriptString1, QStringLiteral("0:500;0:510;1:500;"));
    EXPECT_EQ(w->GlobalScript1, 3.1);
    EXPECT_EQ(w->GlobalScript2, 3);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->Liste_Objet(i)->CLine, 10 + i);
        EXPECT_EQ(w->Liste_Objet(i)->TrFond, 50);
    }
    ASSERT_EQ(w->Tab_Layers.LastIndex(), 2);
    EXPECT_EQ(w->Actif_Layer, 2);
    EXPECT_EQ(w->Coef_Zoom, zoom * 2);
    EXPECT_EQ(undoCount(), undo + 1);

    w->_EditUndo_Action();
    EXPECT_EQ(w->Tab_Layers.LastIndex(), 1);
    for (int64_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->Liste_Objet(i)->CLine, 7) << i;
        EXPECT_EQ(w->Liste_Objet(i)->TrFond, 100) << i;
    }
    EXPECT_EQ(layerSum(), 3);
}

TEST_F(UserScripts, AScriptHatchesAShapeIntoTheHatchLinesClippedToIt)
{
    Module1::Tab_Texture_X.RemoveAll();
    Module1::Tab_Texture_Y.RemoveAll();
    runNow(QStringLiteral("Add_Rect(0, 0, 20, 10, 1, 3, 0, false, 100, 100);\n"
                          "Hachure_Spline(0, 0, 20, 10, 0, 2, 2, Math.PI / 2, 4, 4, 1);\n"
                          "Hachure_Spline(0, 0, 20, 10, 0, 2, 2, Math.PI / 2, 4, 4, 2);"));
    ASSERT_EQ(messages().size(), 1) << "only objects of the drawing can be hatched";
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral(" at line 3"))) << messages()[0].toStdString();
    // Both families (angles in radians) were laid over the widened box and cut back to the
    // rectangle.
    const int64_t ends = Module1::Tab_Texture_X.Count();
    ASSERT_GT(ends, 4);
    bool horizontal = false, vertical = false;
    for (int64_t i = 0; i + 1 < ends; i += 2) {
        for (const int64_t k : { i, i + 1 }) {
            EXPECT_GE(Module1::Tab_Texture_X(k), -1e-9);
            EXPECT_LE(Module1::Tab_Texture_X(k), 20 + 1e-9);
            EXPECT_GE(Module1::Tab_Texture_Y(k), -1e-9);
            EXPECT_LE(Module1::Tab_Texture_Y(k), 10 + 1e-9);
        }
        horizontal |= Module1::Tab_Texture_Y(i) == Module1::Tab_Texture_Y(i + 1);
        vertical |= std::abs(Module1::Tab_Texture_X(i) - Module1::Tab_Texture_X(i + 1)) < 1e-9;
    }
    EXPECT_TRUE(horizontal && vertical);
    EXPECT_EQ(w->NbSelected, 1) << "what the script created is selected; the clipping left nothing else";
    Module1::Tab_Texture_X.RemoveAll();
    Module1::Tab_Texture_Y.RemoveAll();
}

// A script's text file that the disk cannot take leaves the earlier file as it was, none of its
// back-up nor of the new text behind, and the failure said once in words, naming the file and the
// system's reason, no fault reported: a short text, which the file holds back until it is
// committed, and a long one, which fails as it is written.
TEST_F(UserScripts, AScriptsTextFileOnAFullDiskKeepsTheEarlierFile)
{
    QString disk;
    vktest::onSmallDisk(256, disk);
    if (disk.isEmpty())
        return;
    QStringList reports;
    vk::setErrorReporter([&reports](const std::exception* e, const QString& tag) {
        reports << tag + u' ' + (e != nullptr ? QString::fromUtf8(e->what()) : QString());
    });
    const QString notes = disk + QStringLiteral("/notes.txt");
    ui->answerFile(notes);
    runNow(QStringLiteral("WriteTextFile(true, 'earlier');"));
    ASSERT_EQ(vktest::fileBytes(notes), "earlier");
    vktest::fillDisk(disk, 0);
    for (const char* text : { "'a new text'", "'x'.repeat(100000)" }) {
        SCOPED_TRACE(text);
        reports.clear();
        ui->answerFile(notes);
        const qsizetype told = ui->requests().size();
        runNow(QStringLiteral("WriteTextFile(true, %1);").arg(QLatin1String(text)));
        EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
        ASSERT_GT(ui->requests().size(), told);
        const vk::MessageDialog& box = ui->requests().last().message;
        EXPECT_EQ(box.Message, QStringLiteral("The file could not be written."));
        EXPECT_TRUE(box.Explanation.contains(notes)) << box.Explanation.toStdString();
        EXPECT_TRUE(box.Explanation.contains(QStringLiteral("No space left on device"))) << box.Explanation.toStdString();
        EXPECT_EQ(vktest::fileBytes(notes), "earlier");
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList { "filler", "notes.txt" }));
    }
}

// Members that the table written from WDessin.h brings: a field written and read back in any
// case, a method with arguments, one that answers an object whose handle answers in any case and
// is given back as an argument, a field that the program keeps in step with others refused; the
// run is one undo step.
TEST_F(UserScripts, AScriptReachesTheWindowsPublicMembersInAnyCase)
{
    const int64_t undo = undoCount();
    runNow(
        QStringLiteral("Cahier_Intitule = 'Sheet';\n"
                       "GblScriptString1 = CAHIER_INTITULE + typeof cahier_intitule;\n"
                       "var h = Add_Ligne_Attache(0, 0, 40, 30);\n"
                       "h.cline = 9; h.TRLINE = 40;\n"
                       "GblScriptString2 = Return_Type_Objet(h) + ',' + return_type_objet(Dim_Liste) + ',' "
                       "+ h.lpointsx(1) + ',' + h.LPointsY(1) + ',' + h.Cline;\n"
                       "GlobalScript1 = Set_Drawing_Size(2000, 1000) ? largeur_dessin_initiale : -1;\n"
                       "GlobalScript2 = Set_Drawing_Size(0, 1000) ? 1 : Hauteur_Dessin_initiale;\n"
                       "Largeur_Dessin_initiale = 5;"));
    ASSERT_EQ(messages().size(), 1) << "the drawing's size is set through Set_Drawing_Size";
    EXPECT_TRUE(messages()[0].endsWith(QStringLiteral(" at line 8"))) << messages()[0].toStdString();
    EXPECT_EQ(w->Cahier_Intitule, QStringLiteral("Sheet"));
    EXPECT_EQ(w->GblScriptString1, QStringLiteral("Sheetstring"));
    EXPECT_EQ(w->GblScriptString2, QStringLiteral("O_Line,O_Line,40,30,9"));
    EXPECT_EQ(w->GlobalScript1, 2000);
    EXPECT_EQ(w->GlobalScript2, 1000) << "a size of 0 is refused";
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->Liste_Objet(1)->CLine, 9);
    EXPECT_EQ(w->Liste_Objet(1)->TrLine, 40);
    EXPECT_EQ(w->NbSelected, 1) << "the object the script made is the selection";
    EXPECT_EQ(undoCount(), undo + 1);
    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
}

// The view's offsets take what the scroll bars can reach: a place that is no number, or further
// than any drawing, is refused with a message and the view stays.
TEST_F(UserScripts, TheViewsOffsetsTakeOnlyPlacesTheScrollBarsReach)
{
    for (const char* wild : { "NaN", "Infinity", "-1e300", "2000000001" }) {
        SCOPED_TRACE(wild);
        const qsizetype shown = messages().size();
        const double x = w->deltax;
        const double y = w->deltay;
        runNow(QStringLiteral("deltax = %1;").arg(QLatin1String(wild)));
        runNow(QStringLiteral("DeltaY = -(%1);").arg(QLatin1String(wild)));
        EXPECT_EQ(messages().size(), shown + 2);
        EXPECT_EQ(w->deltax, x);
        EXPECT_EQ(w->deltay, y);
    }
    const qsizetype shown = messages().size();
    runNow(QStringLiteral("deltax = -120.5; deltay = -2000000000;"));
    EXPECT_EQ(messages().size(), shown);
    EXPECT_EQ(w->deltax, -120.5);
    EXPECT_EQ(w->deltay, -2e9);
}

// A command given what no drawing holds - a number that is none or infinite, a whole number
// beyond what a double holds exactly, no object where it works on one - stops the script with a
// message on its line, and creates or changes nothing; a field takes no such number either. So
// do the steps a script does not reach: a gesture's steps, which change the drawing outside the
// undo steps or keep Undo from working, and the parallels of one kind, which have no bound on
// what they add.
TEST_F(UserScripts, ImpossibleArgumentsAndUnreachableStepsStopTheScriptAtTheirLine)
{
    layers({ 2 }, 0);
    const int64_t undo = undoCount();
    const struct {
        const char* call;
        const char* says; // what the message tells, where the row is about it
    } rows[] = {
        { "Add_Line(NaN, 0, 10, 0, 1, 0, false, false, false, 100);", nullptr },
        { "Add_Rect(0, 0, 1 / 0, 10, 1, 0, 0, false, 100, 100);", nullptr },
        { "Liste_Move(-Infinity, 0, false, false);", nullptr },
        // An object's number past the whole numbers that a double counts exactly, on either
        // side: 1e300 would reach a conversion whose result is undefined.
        { "Liste_Objet(1e300).CLine = 9;", "argument 1 of Liste_Objet is not a whole number" },
        { "Selectionne_Objet(-1e16, false);", "argument 1 of Selectionne_Objet is not a whole number" },
        { "AddToTextureWithPolygon(null, 0, 0, 10, 10);", nullptr },
        { "CutTextureWithPolygon(null, true, false);", nullptr },
        { "CutLinesWithSpline(1, Liste_Objet(1), true, false, false);", nullptr },
        { "sensitivity = 0 / 0;", nullptr },
        { "Fl_Create = true;", nullptr },
        { "ClicWithText();", nullptr },
        { "DoMouseDrag_Lasso(0, 0);", nullptr },
        { "DoParalleleLine(1, 3, 1, 0, 1);", nullptr },
    };
    for (const auto& [call, says] : rows) {
        SCOPED_TRACE(call);
        const qsizetype shown = messages().size();
        const double sensitivity = w->sensitivity;
        runNow(QStringLiteral("GlobalScript1 = 1;\n") + QLatin1String(call)
            + QStringLiteral("\nGlobalScript1 = 2;"));
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_TRUE(messages().last().startsWith(QStringLiteral("RBScript RuntimeError ")))
            << messages().last().toStdString();
        EXPECT_TRUE(messages().last().endsWith(QStringLiteral(" at line 2")))
            << messages().last().toStdString();
        if (says != nullptr) {
            EXPECT_TRUE(messages().last().contains(QLatin1String(says))) << messages().last().toStdString();
        }
        EXPECT_EQ(w->GlobalScript1, 1);
        EXPECT_EQ(w->Dim_Liste, 2);
        EXPECT_EQ(w->Liste_Objet(1)->LPointsX(0), 500);
        EXPECT_EQ(w->sensitivity, sensitivity);
        EXPECT_EQ(undoCount(), undo);
    }
}

// A script reaches the steps that commands are built of, which leave the object list, the
// layers' runs or the selection disagreeing when called alone: such a run is taken back whole,
// with what it did before, and the user is told; the drawing is as it was, with no undo step.
TEST_F(UserScripts, ARunThatLeavesTheDrawingInDisorderIsTakenBack)
{
    const char* const steps[] = {
        "Delete_Objet(1, false);", // out of the list, not of its layer's run
        "Hierarchise_Objets(1);", // the objects already in their runs placed once more
        "New_Layer(false, false);", // a layer in front, the objects' layers not renumbered
        "ChangeNumLayer(0, 1);", // the objects' layers swapped, not their runs
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        layers({ 2, 1 }, 0);
        const int64_t undo = undoCount();
        const qsizetype shown = messages().size();
        runNow(QStringLiteral(
                   "Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\nListe_Objet(1).CLine = 9;\n")
            + QLatin1String(step));
        ASSERT_EQ(messages().size(), shown + 1);
        EXPECT_TRUE(messages().last().contains(QStringLiteral("undone"))) << messages().last().toStdString();
        ASSERT_EQ(w->Dim_Liste, 3);
        EXPECT_EQ(w->Liste_Objet.LastIndex(), 3);
        ASSERT_EQ(w->Tab_Layers.LastIndex(), 1);
        EXPECT_EQ(w->Tab_Layers(0)->nombre_object, 2);
        EXPECT_EQ(w->Tab_Layers(1)->first_object, 3);
        EXPECT_EQ(w->Tab_Layers(1)->nombre_object, 1);
        for (int64_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(w->Liste_Objet(i)->Num_Layer, i <= 2 ? 0 : 1) << i;
            EXPECT_NE(w->Liste_Objet(i)->CLine, 9) << i;
        }
        EXPECT_EQ(undoCount(), undo);
    }
}

// What a script selects itself is left unselected with the rest, as the selection after a run
// holds what the run created only.
TEST_F(UserScripts, NoObjectStaysMarkedSelectedOutsideTheSelection)
{
    layers({ 3 }, 0);
    runNow(QStringLiteral("Select_All();\nGlobalScript1 = NbSelected;"));
    EXPECT_EQ(w->GlobalScript1, 3);
    EXPECT_EQ(w->NbSelected, 0);
    for (int64_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(w->Liste_Objet(i)->isSelected) << i;
    runNow(QStringLiteral("Select_All();\nAdd_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);"));
    ASSERT_EQ(w->NbSelected, 1);
    EXPECT_EQ(w->Liste_Selected(1), 4);
    for (int64_t i = 1; i <= 4; ++i)
        EXPECT_EQ(w->Liste_Objet(i)->isSelected, i == 4) << i;
}

// Every public member of WDessin.h is either reachable from a script or left out with a reason,
// and what is left out is out of reach: among it every road to files, processes and the
// program's other windows. The header is read here on its own terms (a declaration starts one
// indent deep; its name is the word before its first parenthesis, or the last word before its
// semicolon or initialiser), so a member the table's writer failed to read shows up.
TEST_F(UserScripts, EveryPublicMemberIsBoundOrLeftOutWithItsReason)
{
    QFile header(QStringLiteral(VK_TEST_DATA_DIR "/../../src/drawing/WDessin.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList declared;
    bool inClass = false, isPublic = false;
    static const QRegularExpression access(QStringLiteral("^(public|protected|private):"));
    static const QRegularExpression method(QStringLiteral("(~?[A-Za-z_]\\w*|operator=)\\s*\\("));
    static const QRegularExpression field(QStringLiteral("([A-Za-z_]\\w*)\\s*(=[^;]*)?;"));
    int depth = 0;
    for (const QString& line : QString::fromUtf8(header.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("class WDessin "))) {
            inClass = true;
            continue;
        }
        if (!inClass)
            continue;
        if (line.startsWith(QStringLiteral("};")))
            break;
        const QRegularExpressionMatch a = access.match(line);
        if (a.hasMatch()) {
            isPublic = a.captured(1) == u"public";
            continue;
        }
        const bool starts = depth == 0 && line.startsWith(QStringLiteral("    ")) && line.size() > 4
            && line[4] != u' ' && line[4] != u'}' && !line.trimmed().startsWith(QStringLiteral("//"));
        depth += line.count(u'(') - line.count(u')');
        if (!starts || !isPublic)
            continue;
        const QString code = line.section(QStringLiteral("//"), 0, 0).trimmed();
        // A nested class declared here is a kind, no member a script could call.
        if (code.startsWith(QStringLiteral("friend")) || code.startsWith(QStringLiteral("using"))
            || code.startsWith(QStringLiteral("template")) || code.startsWith(QStringLiteral("class "))
            || code == u"Q_OBJECT")
            continue;
        const QRegularExpressionMatch m = method.match(code);
        const QRegularExpressionMatch f = field.match(code);
        if (m.hasMatch())
            declared << m.captured(1);
        else if (f.hasMatch())
            declared << f.captured(1);
        else
            ADD_FAILURE() << "cannot read: " << code.toStdString();
    }
    ASSERT_GT(declared.size(), 900);

    Contexte_Script context(*w);
    const QStringList members = context.Members();
    const QSet<QString> bound(members.cbegin(), members.cend());
    QMap<QString, QString> leftOut;
    for (const liaison::Omis& o : liaison::Membres_Omis())
        leftOut.insert(QString::fromUtf8(o.nom), QString::fromUtf8(o.raison));
    for (const QString& name : declared) {
        EXPECT_TRUE(bound.contains(name) != leftOut.contains(name)) << name.toStdString();
        if (leftOut.contains(name)) {
            EXPECT_FALSE(leftOut[name].isEmpty()) << name.toStdString();
        }
    }

    // The roads out of the drawing, each left out.
    for (const char* road : { "Enregistre_Fichier", "Open_File", "DoSaveasOther", "_FileSave_Action",
             "_SaveasDXFfile_Action", "_SaveasDWGfile_Action", "DoSaveasDWGfile", "Imprime_Dessin",
             "_FileImp_Action", "_FileExportPDF_Action", "ImportPDFtoEdit", "ImportPDFtoAnnotate",
             "_FileImportPicture_Action", "Importe_PDF_Stocke", "DoSaveTexture", "TimerPeriodicSave_Action",
             "Cherche_Image_Manquante", "_FileClose_Action", "Event_Closing", "Call_RBScript", "RbScript1",
             "MenuFile", "FileQuit", "GlobalPathFile", "MyFile" }) {
        EXPECT_TRUE(leftOut.contains(QString::fromLatin1(road))) << road;
    }

    // What is bound is reachable, and nothing left out is, in any case.
    QStringList probes;
    for (const QString& name : bound)
        probes << QStringLiteral("(typeof %1 === 'undefined' ? '%1;' : '')").arg(name);
    for (const QString& name : leftOut.keys()) {
        if (QRegularExpression(QStringLiteral("^[A-Za-z_]\\w*$")).match(name).hasMatch())
            probes << QStringLiteral("(typeof %1 !== 'undefined' || typeof %2 !== 'undefined' ? '%1;' : '')")
                          .arg(name, name.toLower());
    }
    runNow(QStringLiteral("var wrong = '';\nwrong += ") + probes.join(QStringLiteral(";\nwrong += "))
        + QStringLiteral(";\nGblScriptString1 = wrong;"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_EQ(w->GblScriptString1, QString()) << "the names wrongly reached or not";
}

} // namespace

// Steps that a script may call alone leave the object list and the layers' runs apart (objects
// appended past every run, then ordered, selected and moved between layers, onto a layer made in
// front too). Such a run is taken back from the state saved before it, never from the list it
// changed, and Edit > Undo and Redo afterwards go on from there: the drawing is whole at every
// step. Before, the take-back recorded the list the run had left and read past its end.
TEST_F(UserScripts, ARunThatUnsettledTheListIsTakenBackFromTheStateBeforeIt)
{
    const char* const scripts[] = {
        "for (var k = 0; k < 5; k++) Add_Line(k, 0, k + 1, 1, 0, 0, 0, 0, 0, 0);\n"
        "Ordonne_Liste(); Select_All(); Update_Tab_Layers(false);",
        "for (var k = 0; k < 5; k++) Add_Line(k, 0, k + 1, 1, 0, 0, 0, 0, 0, 0);\n"
        "Ordonne_Liste(); New_Layer(false, true); ACTIF_LAYER = 1; Select_All(); Update_Tab_Layers(false);",
    };
    const auto whole = [this] {
        return w->Dim_Liste == w->Liste_Objet.LastIndex() && layerSum() == w->Dim_Liste
            && Runs_Coherents(*w, false);
    };
    const auto choose = [this](const char* item) {
        const WDessin::MenuHandler handler = WDessin::Bind(QString::fromLatin1(item));
        ASSERT_NE(handler, nullptr) << item;
        EXPECT_TRUE(((*w).*handler)()) << item;
    };
    for (const char* script : scripts) {
        for (const int64_t objects : { 0, 3 }) {
            SCOPED_TRACE(testing::Message() << script << " on " << objects << " objects");
            layers({ objects, 1 }, 0);
            const std::string base = drawing();
            // A step of the user's own before the run, which Edit > Undo takes back after it.
            w->Add_Line(0, 20, 10, 20, 1, 0, false, false, false, 100);
            w->Ordonne_Liste();
            w->Empile_Undo();
            const std::string before = drawing();
            const int64_t undo = undoCount();
            runNow(QLatin1String(script));
            ASSERT_TRUE(whole());
            const bool takenBack = undoCount() == undo;
            if (takenBack) {
                EXPECT_EQ(drawing(), before);
                EXPECT_TRUE(messages().last().contains(QStringLiteral("undone"))) << messages().last().toStdString();
            }
            choose("EditUndo");
            ASSERT_TRUE(whole());
            EXPECT_EQ(drawing(), takenBack ? base : before);
            choose("EditRedo");
            ASSERT_TRUE(whole());
            choose("EditUndo");
            EXPECT_EQ(drawing(), takenBack ? base : before);
        }
    }
}

// A run that leaves a tool's gesture under way, its press made without its release, is one undo
// step like any other: Edit > Undo takes back the object the press began with the rest.
TEST_F(UserScripts, ARunEndingInTheMiddleOfAGestureIsUndoneWhole)
{
    const char* const scripts[] = {
        "_ActionSymetrie_Action(); ClicWithDraw();",
        "Select_All(); _ActionSymetrie_Action(); ClicWithDraw();",
        "ClicWithDraw();",
        // The press counted as the canvas counts it.
        "MMouseDown = 1; ClicWithDraw();",
        "Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100); _ActionSymetrie_Action(); ClicWithDraw();",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        layers({ 2, 1 }, 0);
        const std::string before = drawing();
        const int64_t undo = undoCount();
        runNow(QLatin1String(script));
        EXPECT_TRUE(Runs_Coherents(*w, false));
        EXPECT_LE(undoCount(), undo + 1);
        // No gesture is left under way: no button held, no action going on.
        EXPECT_FALSE(w->Fl_Create);
        EXPECT_EQ(w->MMouseDown, 0);
        EXPECT_FALSE(Module1::Fl_Action_En_Cours);
        w->_EditUndo_Action();
        EXPECT_EQ(drawing(), before);
        EXPECT_EQ(w->Dim_Liste, 3);
    }
}

// A run while the user's own gesture is under way (a polygon's first side drawn, then Run in the
// script editor, which leaves the tool as it is) leaves the gesture as it was.
TEST_F(UserScripts, ARunLeavesTheUsersGestureUnderWay)
{
    layers({ 1 }, 0);
    tool(7);
    Module1::Time_Last_Clic = -1000;
    drag(QPoint(0, 0), { QPoint(100, 0) });
    ASSERT_TRUE(w->Fl_Create && w->Fl_Polygone);
    TScript s;
    s.FlRunImmediatly = true;
    s.Source = QStringLiteral("GlobalScript1 = 5;");
    s.ExecuteScript();
    EXPECT_EQ(w->GlobalScript1, 5);
    EXPECT_TRUE(w->Fl_Create);
    EXPECT_TRUE(w->Fl_Polygone);
}
