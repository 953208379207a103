// The script editor on a real window: the form read into a script file and a file shown in the
// form, the icons it accepts, "New", "Run..." on the front drawing, and its closing.

#include "drawing/ToolsFixture.h"
#include "scripting/ScriptsFolder.h"

#include "dialogs/scripts/ScriptEdit.h"
#include "palettes/scripts/ScriptTools.h"
#include "platform/script/ScriptEngine.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace {

using vktest::ScriptsFolder;

// Drives the script editor through its own widgets and checks what reaches the script folder, the
// front drawing and the globals of Module1. The fixture makes a script palette and shows the
// editor before each test, then closes it and puts the window's place back. A test queues its
// answers on ui before the click that opens a file window or a message, and afterwards reads
// ui->requests() to see what was asked. tryScript() runs a source on the drawing w, while saved()
// reads back what a save wrote.
class ScriptEditor : public ToolsFixture {
protected:
    // The place is taken before the body shows the editor, because closing the editor writes its
    // position into these globals.
    ScriptEditor()
        : place { Module1::ScriptEdit_Left, Module1::ScriptEdit_Top }
    {
        // tryScript() sets flags in this palette and closing the editor clears FlEditScrip there,
        // so it has to outlive the editor.
        Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
        editor().Show();
    }
    ~ScriptEditor() override
    {
        // A test may have closed the editor itself, as the run test does.
        if (::ScriptEdit::Existe())
            ::ScriptEdit::Instance().Close();
        // Dropped after Close(), which still works on the palette's FlEditScrip.
        Module1::Palette_ScriptTools = nullptr;
        // No event loop runs between tests, so deletions put off with deleteLater() are delivered
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the closing, which would otherwise overwrite the restored place.
        Module1::ScriptEdit_Left = place[0];
        Module1::ScriptEdit_Top = place[1];
    }
    ::ScriptEdit& editor() { return Module1::ScriptEdit(); }
    // Searches from the newest request back and passes over file windows. Without any message it
    // gives an empty string, so a comparison with an expected text fails.
    QString lastMessage() const
    {
        for (auto r = ui->requests().rbegin(); r != ui->requests().rend(); ++r) {
            if (r->kind == vk::ScriptedUi::Kind::Message)
                return r->message.Message;
        }
        return QString();
    }
    // Types the script into the editor and tries it at once on the front drawing with "Run...".
    void tryScript(const QString& source)
    {
        ::ScriptEdit& e = editor();
        Module1::Palette_ScriptTools->FlEditScrip = true;
        Module1::Palette_ScriptTools->LFlRunImmediatly = true;
        e.Immediatly().setChecked(true);
        e.EditField1().setPlainText(source);
        e.PushButton1().click();
    }
    // Opened without the Text flag, so a carriage return in the file stays visible to the tests. A
    // file that cannot be opened gives an empty array; a check that something is absent would pass
    // on it and needs a second check beside it.
    QByteArray saved(const QString& name)
    {
        QFile f(folder.path + QLatin1Char('/') + name);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    std::array<int64_t, 2> place;
    ScriptsFolder folder;
};

TEST_F(ScriptEditor, SaveWritesTheFormAsAScriptFileAndTheListIsReadAgain)
{
    ::ScriptEdit& e = editor();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Script edit"));
    EXPECT_EQ(e.Immediatly().text(), QStringLiteral("Immediately"));
    // As built, or wider where its texts needed it.
    EXPECT_GE(e.width(), 621);
    EXPECT_EQ(e.height(), 489);
    e.PushButton4().click(); // New
    QTest::keyClicks(&e.EditField2(), QStringLiteral("12"));
    e.Data(0).setText(QStringLiteral("Width"));
    e.Default(0).setText(QStringLiteral("5"));
    e.Immediatly().setChecked(true);
    EXPECT_FALSE(e.RadioButton1().isEnabled()) << "a run at once takes no drag";
    e.EditField1().setPlainText(QStringLiteral("Add_Line(0, 0, 1, 1, 1, 0, false, false, false, 100);"));
    // Read after the 12 was typed, so the one beep counted below belongs to the save, which also
    // cuts the count to 10.
    const int64_t beeps = ui->beepCount();
    // A name typed without an ending.
    ui->answerFile(folder.path + QStringLiteral("/lines"));
    e.PushButton2().click();
    // The last request is still the Save window: no question followed, as lines.js did not exist
    // yet.
    const vk::ScriptedUi::Request asked = ui->requests().last();
    EXPECT_TRUE(asked.path.endsWith(QStringLiteral("/untitled script"))) << asked.path.toStdString();
    ASSERT_EQ(asked.filters.size(), 2);
    EXPECT_EQ(asked.filters[0].Name, QStringLiteral("Vorkanda scripts"));
    EXPECT_EQ(asked.filters[0].Extensions, QStringList { QStringLiteral("js") });
    EXPECT_EQ(asked.filters[1].Name, QStringLiteral("All files"));
    EXPECT_TRUE(asked.filters[1].Extensions.isEmpty());
    EXPECT_EQ(ui->beepCount(), beeps + 1) << "a count above 10";
    EXPECT_FALSE(QFile::exists(folder.path + QStringLiteral("/lines")));
    const QByteArray bytes = saved(QStringLiteral("lines.js"));
    EXPECT_FALSE(bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    // 29 lines that each end in a line feed split into 30 parts, the last one empty. The indexes
    // below rely on this size, hence the ASSERT.
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[2], "lines.js");
    EXPECT_EQ(lines[5], "10");
    EXPECT_EQ(lines[6], "1");
    // The first prompt stands at index 8, the first default ten lines on at 18, and the source
    // another ten on at 28.
    EXPECT_EQ(lines[8], "Width");
    EXPECT_EQ(lines[18], "5");
    EXPECT_EQ(lines[28], "Add_Line(0, 0, 1, 1, 1, 0, false, false, false, 100);");
    EXPECT_EQ(lines[29], "");
    // The save has read the folder again, so the new file is already in the list, under its file
    // name.
    ASSERT_EQ(Module1::Tab_Scripts.Count(), 1);
    EXPECT_EQ(Module1::Tab_Scripts(0)->NameScript, QStringLiteral("lines.js"));
    EXPECT_EQ(e.NameScript, QStringLiteral("untitled script")) << "the editor keeps its name";

    // A save that cannot be written says so.
    ui->answerFile(folder.path + QStringLiteral("/no such folder/x.txt"));
    // The parent folder does not exist, so the file cannot be opened for writing.
    e.PushButton2().click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The script could not be saved")))
        << lastMessage().toStdString();
}

// The Save window asked about replacing the name typed: the script files' ending is added only to
// a name that has none, and a file under the longer name is replaced only once the user says so.
TEST_F(ScriptEditor, ANameWithoutAnEndingGetsTheScriptsOneAndReplacesNothingUnasked)
{
    ::ScriptEdit& e = editor();
    e.EditField1().setPlainText(QStringLiteral("x = 1;"));
    // The ending is what follows the last dot. "c." has nothing there and becomes "c.js" without a
    // second dot, while "my.script" counts as having one and stays as typed.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = { { "a", "a.js" }, { "b.txt", "b.txt" }, { "c.", "c.js" }, { "my.script", "my.script" } };
    // Each case writes a different new name, so no question about replacing comes up and one
    // queued answer is enough.
    for (const auto& c : cases) {
        ui->answerFile(folder.path + QLatin1Char('/') + QLatin1String(c.typed));
        e.PushButton2().click();
        EXPECT_TRUE(saved(QLatin1String(c.written)).startsWith("VRKD script\n")) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(folder.path + QStringLiteral("/a")));

    folder.write(QStringLiteral("kept.js"), "VRKD script\n1.00\nkept.js\n");
    // Queues two answers in the order they are used: the Save window gets the name without its
    // ending, then the question about kept.js gets the given button. The request is returned as a
    // copy, so later ones cannot change it.
    const auto saveAsKept = [&](vk::MessageButton answer) {
        ui->answerFile(folder.path + QStringLiteral("/kept"));
        ui->answerMessage(answer);
        e.PushButton2().click();
        return ui->requests().last();
    };
    const vk::ScriptedUi::Request question = saveAsKept(vk::MessageButton::Cancel);
    EXPECT_EQ(question.kind, vk::ScriptedUi::Kind::Message);
    EXPECT_EQ(question.message.Message,
        QStringLiteral("A file named \u201Ckept.js\u201D already exists. Do you want to replace it?"));
    EXPECT_EQ(saved(QStringLiteral("kept.js")), "VRKD script\n1.00\nkept.js\n") << "cancelled";
    saveAsKept(vk::MessageButton::Action);
    // The form's text has no line end of its own; the save adds the one seen here.
    EXPECT_TRUE(saved(QStringLiteral("kept.js")).endsWith("x = 1;\n")) << "replaced";
    // A name typed whole was the Save window's own question.
    const qsizetype asked = ui->requests().size();
    ui->answerFile(folder.path + QStringLiteral("/kept.js"));
    e.PushButton2().click();
    // One request more is the Save window alone, although kept.js exists: the name was not
    // lengthened, so the editor has nothing to ask.
    EXPECT_EQ(ui->requests().size(), asked + 1);
}

TEST_F(ScriptEditor, EditShowsAScriptFileAndRefusesWhatIsNoScript)
{
    ScriptsFolder::Script s;
    s.name = QStringLiteral("from file");
    s.count = 2;
    // These two switches come back in the form as afterclicanddrag and RadioButton2 checked.
    s.now = false;
    s.line = false;
    s.prompts = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    s.source = QStringLiteral("x = 1;");
    folder.write(QStringLiteral("s.txt"), ScriptsFolder::file(s));
    ::ScriptEdit& e = editor();
    ui->answerFile(folder.path + QStringLiteral("/s.txt"));
    e.PushButton3().click();
    const vk::ScriptedUi::Request editWindow = ui->requests().last();
    ASSERT_EQ(editWindow.filters.size(), 2);
    EXPECT_EQ(editWindow.filters[0].Extensions, QStringList { QStringLiteral("js") });
    EXPECT_TRUE(editWindow.filters[1].Extensions.isEmpty()) << "all files: the older scripts too";
    EXPECT_EQ(e.NameScript, QStringLiteral("from file"));
    EXPECT_EQ(e.EditField2().text(), QStringLiteral("2"));
    EXPECT_EQ(e.Data(1).text(), QStringLiteral("b"));
    EXPECT_TRUE(e.afterclicanddrag().isChecked());
    EXPECT_TRUE(e.RadioButton2().isChecked());
    EXPECT_EQ(e.Source, QStringLiteral("x = 1;\r\n")) << "the file's last line end comes along";
    // The text field turns CR LF into a single line feed, while Source keeps both characters.
    EXPECT_EQ(e.EditField1().toPlainText(), QStringLiteral("x = 1;\n"));
    // Saved again, the script read with CR LF has line feeds alone.
    ui->answerFile(folder.path + QStringLiteral("/s.txt"));
    // s.txt exists but was typed whole, so no question needs an answer here.
    e.PushButton2().click();
    EXPECT_FALSE(saved(QStringLiteral("s.txt")).contains('\r'));
    // One line feed comes from the text "x = 1;\n" itself, the other is the line end the save
    // adds.
    EXPECT_TRUE(saved(QStringLiteral("s.txt")).endsWith("x = 1;\n\n"));

    folder.write(QStringLiteral("other.txt"), "not a script\r\n");
    ui->answerFile(folder.path + QStringLiteral("/other.txt"));
    // A file that can be read but is no script is refused silently and the form keeps its script.
    // A missing file, tried next, does bring a message.
    const int64_t asked = ui->requests().size();
    e.PushButton3().click();
    EXPECT_EQ(e.NameScript, QStringLiteral("from file"));
    EXPECT_EQ(ui->requests().size(), asked + 1) << "no message";

    ui->answerFile(folder.path + QStringLiteral("/missing.txt"));
    e.PushButton3().click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Not a Vorkanda script!"));
}

TEST_F(ScriptEditor, AnIconMustBeAPictureOf28By24Pixels)
{
    ::ScriptEdit& e = editor();
    // One row too many: the size must match exactly, and a picture that is merely large enough is
    // refused.
    QImage wrong(28, 25, QImage::Format_ARGB32);
    wrong.fill(Qt::blue);
    wrong.save(folder.path + QStringLiteral("/wrong.png"));
    QImage right(28, 24, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The blue is also what the last check looks for on the
    // button.
    right.fill(Qt::blue);
    right.save(folder.path + QStringLiteral("/right.png"));
    // The name promises a picture but the bytes are none, so the refusal must come from reading
    // the content.
    folder.write(QStringLiteral("text.png"), "hello");

    const auto choose = [&](const char* name) {
        ui->answerFile(folder.path + QLatin1Char('/') + QLatin1String(name));
        QTest::mouseClick(&e.IconUp(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    };
    choose("wrong.png");
    EXPECT_EQ(lastMessage(), QStringLiteral("Choose a picture with 28 x 24 pixels!"));
    // The last request is the message about the size; the one before it is the file window.
    const vk::ScriptedUi::Request dialog = ui->requests().at(ui->requests().size() - 2);
    ASSERT_EQ(dialog.kind, vk::ScriptedUi::Kind::OpenFile);
    ASSERT_FALSE(dialog.filters.isEmpty());
    EXPECT_TRUE(dialog.filters[0].Extensions.contains(QStringLiteral("png")))
        << "the usual icons are offered";
    choose("text.png");
    EXPECT_EQ(lastMessage(), QStringLiteral("Not a picture!"));
    // Neither refused file has left its name behind.
    EXPECT_TRUE(e.NameIconUp.isEmpty());
    choose("right.png");
    EXPECT_EQ(e.NameIconUp, QStringLiteral("right.png"));
    EXPECT_EQ(e.IconUp().grab().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(ScriptEditor, RunTriesTheScriptOnTheFrontDrawingAndTheEditorComesBack)
{
    ::ScriptEdit& e = editor();
    tryScript(QStringLiteral("Add_Oval(0, 0, 20, 10, 1, 0, 0, false, 100, 100);"));
    ASSERT_EQ(w->Dim_Liste, 1);
    EXPECT_EQ(w->ObjetsHierarchises(), 1);
    EXPECT_TRUE(e.isVisible()) << "shown again after the run";

    // Taken away for a single click and given back before anything else needs the front drawing.
    Module1::Dessin_Courant = nullptr;
    e.PushButton1().click();
    Module1::Dessin_Courant = w;
    EXPECT_EQ(w->Dim_Liste, 1) << "no drawing, no run";

    e.move(120, 130);
    // Read back instead of taking 120 for granted, as the platform may place the window elsewhere.
    const int left = e.x();
    // A tool other than 0, so that the 0 found after closing shows a real change.
    tool(5);
    // The script tried is no longer wanted.
    ui->answerMessage(vk::MessageButton::Alternate);
    e.close();
    // Delivers the pending deletion before Existe() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(::ScriptEdit::Existe());
    EXPECT_EQ(Module1::ScriptEdit_Left, left);
    EXPECT_FALSE(Module1::Palette_ScriptTools->FlEditScrip);
    EXPECT_EQ(currentTool(), 0);
}

// A script tried from the editor that loops for ever or takes memory without end is stopped
// with a message that says so; the drawing keeps what it held, with no undo step, and the editor
// comes back and runs the next script. The clock of the memory case never moves, so that only
// its memory can stop it.
TEST_F(ScriptEditor, ARunawayScriptTriedFromTheEditorIsStoppedAndTheEditorGoesOn)
{
    // The field said holds a fragment of the expected message, enough to tell the two reasons for
    // stopping apart.
    struct Case {
        const char* what;
        const char* loop;
        bool clockStands;
        const char* said;
    };
    // In the memory case kept holds on to every string, so none can be collected. At one byte a
    // character, some 67 strings of a million would fill the 64 MB set below.
    const Case cases[] = {
        { "a loop", "while (true) {}", false, "stopped (Escape" },
        { "memory", "var kept = [];\nwhile (true) kept.push('x'.repeat(1000000) + kept.length);", true,
            "memory" },
    };
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    const int64_t memory = vk::ScriptEngine::MemoryLimitMB;
    // These are static settings shared with other tests, so they are put back even when an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([=] {
        vk::ScriptEngine::TimeLimitMs = limit;
        vk::ScriptEngine::MemoryLimitMB = memory;
        vk::ScriptEngine::ClockMs = nullptr;
    });
    vk::ScriptEngine::TimeLimitMs = 300;
    vk::ScriptEngine::MemoryLimitMB = 64;
    // Gives the drawing an object to keep, and shows that a short script finishes within the
    // lowered limits.
    tryScript(QStringLiteral("Add_Oval(0, 0, 20, 10, 1, 0, 0, false, 100, 100);"));
    ASSERT_EQ(w->Dim_Liste, 1);
    for (const Case& c : cases) {
        // The type is spelled out because a lambda and nullptr have no common type for the
        // conditional. The empty function brings the ordinary clock back.
        vk::ScriptEngine::ClockMs
            = c.clockStands ? std::function<int64_t()>([] { return int64_t(0); }) : nullptr;
        const int64_t undo = undoCount();
        const qsizetype shown = ui->requests().size();
        // The line is added before the loop starts, so the run has already changed the drawing
        // when it is stopped. Dim_Liste must still read 1 afterwards, not 2.
        tryScript(QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);\n")
            + QString::fromUtf8(c.loop));
        // Without a new request, lastMessage() could return the message of the case before.
        EXPECT_GT(ui->requests().size(), shown) << c.what;
        EXPECT_TRUE(lastMessage().contains(QString::fromUtf8(c.said)))
            << c.what << ": " << lastMessage().toStdString();
        EXPECT_EQ(w->Dim_Liste, 1) << c.what;
        EXPECT_EQ(undoCount(), undo) << c.what;
        EXPECT_FALSE(vk::ScriptEngine::Running()) << c.what;
        EXPECT_TRUE(editor().isVisible()) << c.what;
    }
    // The memory case has left the standing clock in place.
    vk::ScriptEngine::ClockMs = nullptr;
    tryScript(QStringLiteral("Add_Line(0, 0, 10, 0, 1, 0, false, false, false, 100);"));
    // The oval and this line make 2; a line left over from a stopped run would make it more.
    EXPECT_EQ(w->Dim_Liste, 2) << "the next script runs";
}

} // namespace
