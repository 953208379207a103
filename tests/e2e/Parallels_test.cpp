// The parallels in the running program: a line drawn on the canvas, Action > Parallels answered
// in its window, then the parallels tool's dynamic drag from the tools palette, and the drawing
// saved through the File menu and opened again.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "common/settings/Data_Prefs.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/object/Objet_Dessin.h"
#include "platform/files/FileRef.h"

#include <QTemporaryDir>

#include <vector>

namespace {

class ParallelsInTheProgram : public vktest::RunningProgram {
protected:
    // These three settings live in Module1, not in the fixture, so they outlast the test.
    // Resetting them in the destructor works even when a failed ASSERT leaves the test body early.
    ~ParallelsInTheProgram() override
    {
        Module1::Mode_Parallel = 0;
        Module1::Type_Offset = 0;
        Module1::Nb_Offset = 1;
    }
    road::User user;
};

// The two ends as x0, y0, x1, y1, so that a whole segment compares in one expectation; elements 1
// and 3 are the heights.
std::vector<double> segment(const Objet_Dessin& o)
{
    return { o.LPointsX(0), o.LPointsY(0), o.LPointsX(1), o.LPointsY(1) };
}

TEST_F(ParallelsInTheProgram, TheCommandAndTheToolMakeParallelsThatTheFileKeeps)
{
    WDessin& w = user.drawing();
    // Lengths typed in drawing units.
    w.w_Data_Prefs->unite = -1;
    w.w_Data_Prefs->echelle = 1;
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(100, 200), QPoint(300, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    ASSERT_EQ(w.NbSelected, 1);
    const std::vector<double> drawn = segment(*w.Liste_Objet(1));
    const double y = drawn[1];
    // The line must be level: the expected parallels below then differ from it in y alone.
    ASSERT_EQ(drawn[3], y);
    const int64_t undo = w.Array_UndoData.Count();

    // The answers are given before the menu command, since the window opens and is answered while
    // that command runs.
    ui->answerWindow(QStringLiteral("DialogParallel"))
        .check(QStringLiteral("CheckBox1"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("2"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("20"))
        .check(QStringLiteral("CheckBox2"))
        .fill(QStringLiteral("EditField3"), QStringLiteral("1"))
        .fill(QStringLiteral("EditField4"), QStringLiteral("30"))
        .press(QStringLiteral("PushButton1"));
    user.menu("ActionParallels");
    EXPECT_EQ(ui->unansweredCount(), 0);
    ASSERT_EQ(w.Dim_Liste, 4);
    // Two parallels 20 apart on one side, one at 30 on the other: a line at y = 200 gives 180, 160
    // and 230.
    EXPECT_EQ(segment(*w.Liste_Objet(2)), (std::vector<double> { drawn[0], y - 20, drawn[2], y - 20 }));
    EXPECT_EQ(segment(*w.Liste_Objet(3)), (std::vector<double> { drawn[0], y - 40, drawn[2], y - 40 }));
    EXPECT_EQ(segment(*w.Liste_Objet(4)), (std::vector<double> { drawn[0], y + 30, drawn[2], y + 30 }));
    EXPECT_EQ(w.NbSelected, 0);
    // The three parallels together add a single undo entry.
    EXPECT_EQ(w.Array_UndoData.Count(), undo + 1);

    // The tool's dynamic mode, "Interactive offset", two parallels: a drag from the line down.
    Module1::Mode_Parallel = 1;
    Module1::Type_Offset = 0;
    Module1::Nb_Offset = 2;
    user.chooseTool(Tools_Palette::Outil_Paralleles);
    // The press lands on the middle of the line drawn from x = 100 to 300.
    user.drag(QPoint(200, 200), QPoint(200, 212));
    ASSERT_EQ(w.Dim_Liste, 6);
    ASSERT_EQ(w.NbSelected, 2);
    const Objet_Dessin& first = *w.Liste_Objet(w.Liste_Selected(1));
    const Objet_Dessin& second = *w.Liste_Objet(w.Liste_Selected(2));
    // The step is measured, not assumed to equal the pointer's 12 pixels; whatever it is, the
    // second parallel lies twice as far: 12 would give 24.
    const double s = first.LPointsY(0) - y;
    EXPECT_GT(s, 5);
    EXPECT_DOUBLE_EQ(second.LPointsY(0) - y, 2 * s);
    EXPECT_EQ(first.LPointsX(0), drawn[0]);
    EXPECT_EQ(w.Array_UndoData.Count(), undo + 2);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parallels.vrkd"));
    ui->answerFile(path);
    user.menu("SaveasVorkandafile");
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    std::vector<QString> records;
    for (int64_t i = 1; i <= w.Dim_Liste; ++i)
        records.push_back(w.Liste_Objet(i)->Return_As_String());
    // Cleared first, so that an opening that yields no drawing fails the check below instead of
    // comparing an earlier drawing.
    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path));
    const vk::Ref<WDessin> back = Module1::Dernier_Dessin;
    ASSERT_TRUE(back);
    // Equal counts keep the loop inside records, where object 1 is element 0.
    ASSERT_EQ(back->Dim_Liste, w.Dim_Liste);
    for (int64_t i = 1; i <= back->Dim_Liste; ++i)
        EXPECT_EQ(back->Liste_Objet(i)->Return_As_String().toStdString(), records[i - 1].toStdString()) << i;
}

} // namespace
