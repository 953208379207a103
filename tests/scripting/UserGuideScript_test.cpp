// The first script of the user guide, taken from the guide itself and made as the guide tells a
// newcomer: typed in the script editor, saved under a name without an ending, and started from
// its button in the scripts palette, in a new drawing as the program makes it; it must draw what
// the guide says it draws.

#include "drawing/ToolsFixture.h"
#include "scripting/ScriptsFolder.h"

#include "common/Module1_Units.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "model/segments/Objet_Line.h"
#include "palettes/scripts/ScriptTools.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using vktest::ScriptsFolder;

// The program of the first "```js" block of the guide's Scripts section; empty when there is none.
QString ScriptOfTheGuide()
{
    QFile guide(QStringLiteral(VK_USER_GUIDE));
    if (!guide.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(guide.readAll());
    const qsizetype section = text.indexOf(QStringLiteral("\n## Scripts\n"));
    const qsizetype nextSection = text.indexOf(QStringLiteral("\n## "), section + 1);
    const qsizetype start = text.indexOf(QStringLiteral("\n```js\n"), section);
    if (section < 0 || start < 0 || (nextSection >= 0 && start > nextSection))
        return {};
    const qsizetype body = start + 7;
    const qsizetype end = text.indexOf(QStringLiteral("\n```"), body - 1);
    return end < 0 ? QString() : text.mid(body, end - body + 1);
}

class GuideScript : public ToolsFixture {
protected:
    GuideScript()
    {
        // As the program's start sets it: a new drawing measures in metres at 1:50.
        Module1::Points_Par_Metre = 2834.6456692913384;
    }
    ~GuideScript() override
    {
        if (::ScriptEdit::Existe())
            ::ScriptEdit::Instance().Close();
        Module1::Palette_ScriptTools = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Where a value typed in the drawing's unit lies in the drawing, along x or y.
    double modelX(double typed) const { return w->dx_origine + typed * unitFactor(); }
    double modelY(double typed) const
    {
        return w->dy_origine + (w->w_Data_Prefs->fl_invert_Y_axis ? -typed : typed) * unitFactor();
    }
    double unitFactor() const
    {
        double scaleFactor = 0, unitFactor = 0;
        Module1::Calcul_Coef_Unite(
            scaleFactor, unitFactor, w->w_Data_Prefs->unite, w->w_Data_Prefs->echelle, true);
        return scaleFactor / unitFactor;
    }
    vktest::Kept units { Module1::Points_Par_Metre };
    ScriptsFolder folder;
};

TEST_F(GuideScript, TheGuidesFirstScriptDrawsABoxAndItsDiagonal)
{
    const QString source = ScriptOfTheGuide();
    ASSERT_FALSE(source.isEmpty()) << "no ```js block in the Scripts section of " VK_USER_GUIDE;
    ASSERT_TRUE(source.contains(QStringLiteral("Do_Command_Line"))) << source.toStdString();
    ASSERT_GT(unitFactor(), 0);

    Module1::Load_Scripts();
    Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
    ScriptTools& palette = *Module1::Palette_ScriptTools;
    palette.show();
    palette.PushButton1().click();
    ASSERT_TRUE(::ScriptEdit::Existe());
    ::ScriptEdit& editor = ::ScriptEdit::Instance();
    editor.EditField1().setPlainText(source);
    QTest::mouseClick(&editor.Immediatly(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(editor.Immediatly().isChecked());
    ui->answerFile(folder.path + QStringLiteral("/box"));
    editor.PushButton2().click();
    EXPECT_TRUE(QFile::exists(folder.path + QStringLiteral("/box.js")));
    ASSERT_EQ(Module1::Tab_Scripts.Count(), 1);
    ASSERT_EQ(palette.NbBScript(), 1);
    EXPECT_EQ(palette.BScript(0).toolTip(), QStringLiteral("box"));

    const int64_t undo = undoCount();
    QTest::mouseClick(&palette.BScript(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(w->Dim_Liste, 2) << source.toStdString();
    Objet_Dessin& box = *w->Liste_Objet(1);
    ASSERT_TRUE(dynamic_cast<const Objet_Rect*>(&box));
    EXPECT_DOUBLE_EQ(box.Min_x, modelX(1));
    EXPECT_DOUBLE_EQ(box.Max_x, modelX(5));
    EXPECT_DOUBLE_EQ(std::min(box.Min_y, box.Max_y), std::min(modelY(1), modelY(3)));
    EXPECT_DOUBLE_EQ(std::max(box.Min_y, box.Max_y), std::max(modelY(1), modelY(3)));
    Objet_Dessin& diagonal = *w->Liste_Objet(2);
    ASSERT_TRUE(dynamic_cast<const Objet_Line*>(&diagonal));
    EXPECT_DOUBLE_EQ(diagonal.LPointsX(0), modelX(1));
    EXPECT_DOUBLE_EQ(diagonal.LPointsY(0), modelY(1));
    EXPECT_DOUBLE_EQ(diagonal.LPointsX(1), modelX(5));
    EXPECT_DOUBLE_EQ(diagonal.LPointsY(1), modelY(3));
    // One selected group on the layer, in one undo step.
    EXPECT_EQ(w->NbSelected, 2);
    EXPECT_TRUE(box.isGrouped && diagonal.isGrouped);
    EXPECT_EQ(box.LastGroupNumber(), diagonal.LastGroupNumber());
    EXPECT_EQ(w->ObjetsHierarchises(), 2);
    EXPECT_EQ(undoCount(), undo + 1);
    w->_EditUndo_Action();
    EXPECT_EQ(w->Dim_Liste, 0);
}

// The guide's script saved with the line ends of each system, and with a CR put before each CR LF
// (a conversion for another system does that to a file that had them already): each shows its
// name on its button and draws the box and its diagonal.
TEST_F(GuideScript, TheGuidesScriptRunsFromItsButtonWhateverItsLineEnds)
{
    TScript script;
    script.Source = ScriptOfTheGuide();
    ASSERT_FALSE(script.Source.isEmpty());
    script.FlRunImmediatly = true;
    const QByteArray lf = Module1::ScriptFileText(script, QStringLiteral("box.js"));
    ASSERT_TRUE(lf.contains('\n') && !lf.contains('\r'));
    for (const char* end : { "\n", "\r\n", "\r", "\r\r\n" }) {
        SCOPED_TRACE(QByteArray(end).toPercentEncoding().toStdString());
        QByteArray bytes = lf;
        bytes.replace("\n", end);
        QFile file(folder.path + QStringLiteral("/box.js"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        Module1::Load_Scripts();
        Module1::Palette_ScriptTools = vk::Ref<ScriptTools>::make();
        ScriptTools& palette = *Module1::Palette_ScriptTools;
        palette.show();
        ASSERT_EQ(palette.NbBScript(), 1);
        EXPECT_EQ(palette.BScript(0).toolTip(), QStringLiteral("box"));
        QTest::mouseClick(&palette.BScript(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(w->Dim_Liste, 2);
        EXPECT_EQ(w->NbSelected, 2);
        w->_EditUndo_Action();
        ASSERT_EQ(w->Dim_Liste, 0);
    }
}

} // namespace
