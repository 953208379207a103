// A plan at 1:50 in metres sent out through File > Save as > DXF file and opened again through
// File > Open: the file records the drawing's scale where other readers pass it by, and the
// options window proposes it, so that OK alone brings the plan back as it went, its hatch as
// drawn. A scale typed in its place still holds, and a hatch that then fills its shape solid is
// told. Cancel (or Escape) opens nothing, from the menu and from the command line.

#include "DxfRoundTripRoad.h"

#include "dxf/import/DialogDXF.h"
#include "model/styles/THachure.h"
#include "support/EzdxfReport.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

class DxfScaleRoad : public dxftest::DxfRoundTripRoad {
protected:
    // A plan at 1:50 in metres: two walls and a hatched room, saved as plan.dxf; its path.
    QString sentPlan()
    {
        WDessin& w = *Module1::Dessin_Courant;
        w.w_Data_Prefs->unite = 1;
        w.w_Data_Prefs->echelle = 50;
        w.Tab_Layers(0)->Scale = 50;
        w.Add_Line(100, 100, 400, 100, 1, 7, false, false, false, 100);
        w.Add_Line(400, 100, 400, 300, 1, 7, false, false, false, 100);
        w.Add_Rect(150, 150, 250, 250, 1, 7, 7, false, 100, 100);
        w.Liste_Objet(w.Dim_Liste)->Affecte_Hatch(45, 5, 0, 0, 0, 0, 0.25);
        w.show();
        w.grab();
        const QString path = documents.filePath(QStringLiteral("plan.dxf"));
        ui->answerFile(path);
        EXPECT_TRUE(choose("SaveasDXFfile"));
        return path;
    }

    // File > Open of `path`, the options window played by `answer`; the drawing made, or null.
    WDessin* opened(const QString& path, const std::function<void(vk::WindowScript&)>& answer)
    {
        const WDessin* before = Module1::Dernier_Dessin.get();
        const qsizetype windows = drawings().size();
        ui->answerFile(path);
        answer(ui->answerWindow(QStringLiteral("DialogDXF")));
        EXPECT_TRUE(choose("FileOpen"));
        EXPECT_EQ(ui->pendingAnswerCount(), 0);
        if (drawings().size() == windows)
            return nullptr;
        EXPECT_NE(Module1::Dernier_Dessin.get(), before);
        return Module1::Dernier_Dessin.get();
    }

    // The messages shown since the request numbered `from`.
    QStringList messagesFrom(qsizetype from) const
    {
        QStringList shown;
        for (qsizetype i = from; i < ui->requests().size(); ++i)
            if (ui->requests()[i].kind == vk::ScriptedUi::Kind::Message)
                shown.append(ui->requests()[i].message.Message);
        return shown;
    }
};

// Whether a message says that a hatch draws solid.
bool toldSolid(const QStringList& messages)
{
    return std::any_of(messages.begin(), messages.end(),
        [](const QString& m) { return m.contains(QLatin1String("solid fill")); });
}

} // namespace

TEST_F(DxfScaleRoad, TheOptionsWindowProposesTheScaleThePlanWentOutAt)
{
    const WDessin& sent = *Module1::Dessin_Courant;
    const QString path = sentPlan();
    // Other readers find a clean file, the scale in the program's own data of the view entry.
    const QString report = vktest::ezdxfReport(path,
        QStringLiteral("print('scale', [tuple(t) for t in "
                       "doc.viewports.get('*Active')[0].get_xdata('VORKANDA')])\n"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("audit 0 0\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("scale [(1000, 'SCALE'), (1040, 50.0)]\n")))
        << report.toStdString();

    // OK with what the window proposes.
    const qsizetype asked = ui->requests().size();
    WDessin* back = opened(path, [](vk::WindowScript& w) { w.press(QStringLiteral("PushButton1")); });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w_Data_Prefs->echelle, 50.0);
    EXPECT_EQ(back->w_Data_Prefs->unite, 1.0);
    ASSERT_EQ(back->Dim_Liste, sent.Dim_Liste);
    const double dx = back->Liste_Objet(1)->LPointsX(0) - sent.Liste_Objet(1)->LPointsX(0);
    const double dy = back->Liste_Objet(1)->LPointsY(0) - sent.Liste_Objet(1)->LPointsY(0);
    for (int64_t i = 1; i <= sent.Dim_Liste; ++i) {
        SCOPED_TRACE(i);
        const Objet_Dessin& a = *back->Liste_Objet(i);
        const Objet_Dessin& b = *sent.Liste_Objet(i);
        EXPECT_NEAR(a.Min_x - dx, b.Min_x, 1e-6);
        EXPECT_NEAR(a.Max_x - dx, b.Max_x, 1e-6);
        EXPECT_NEAR(a.Min_y - dy, b.Min_y, 1e-6);
        EXPECT_NEAR(a.Max_y - dy, b.Max_y, 1e-6);
    }
    const Objet_Dessin& room = *back->Liste_Objet(3);
    ASSERT_TRUE(room.Rares().mType_Hatch);
    EXPECT_EQ(room.Rares().mType_Hatch->Space1, 5.0);
    EXPECT_FALSE(toldSolid(messagesFrom(asked))) << messagesFrom(asked).join('\n').toStdString();

    // Another scale typed in its place holds: at 1:1 the plan is fifty times as large on paper,
    // shown zoomed out to fit, and its hatch, which keeps its spacing on paper, fills the room.
    const qsizetype again = ui->requests().size();
    back = opened(path, [](vk::WindowScript& w) {
        w.fill(QStringLiteral("EditField1"), QStringLiteral("1")).press(QStringLiteral("PushButton1"));
    });
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w_Data_Prefs->echelle, 1.0);
    ASSERT_EQ(back->Dim_Liste, sent.Dim_Liste);
    EXPECT_NEAR(back->Liste_Objet(1)->Max_x - back->Liste_Objet(1)->Min_x,
        50 * (sent.Liste_Objet(1)->Max_x - sent.Liste_Objet(1)->Min_x), 1e-6);
    const QStringList lines = messagesFrom(again).join('\n').split('\n');
    EXPECT_TRUE(lines.contains(
        QStringLiteral("1 hatch draws as a solid fill at 1 / 1: its lines lie less than a pixel apart in "
                       "this view. The file was drawn at 1 / 50.")))
        << lines.join('\n').toStdString();
}

// Cancel or Escape in the options window: no drawing is made, the drawings open
// stay as they were (the front one too), and nothing is said.
TEST_F(DxfScaleRoad, CancellingTheOptionsWindowOpensNothing)
{
    const QString path = sentPlan();
    const std::pair<const char*, std::function<void(vk::WindowScript&)>> ways[] = {
        { "Cancel", [](vk::WindowScript& w) { w.press(QStringLiteral("PushButton2")); } },
        { "Escape", [](vk::WindowScript& w) { w.key(Qt::Key_Escape); } },
    };
    WDessin& front = *Module1::Dessin_Courant;
    const int64_t objects = front.Dim_Liste;
    const bool changed = front.Fl_Fichiermodifie;
    for (const auto& [name, answer] : ways) {
        SCOPED_TRACE(name);
        const qsizetype asked = ui->requests().size();
        EXPECT_EQ(opened(path, answer), nullptr);
        EXPECT_EQ(drawings(), QList<WDessin*> { &front });
        EXPECT_EQ(Module1::Dessin_Courant.get(), &front);
        EXPECT_EQ(front.Dim_Liste, objects);
        EXPECT_EQ(front.Fl_Fichiermodifie, changed);
        EXPECT_EQ(front.w_Data_Prefs->echelle, 50.0);
        EXPECT_EQ(messagesFrom(asked), QStringList());
        EXPECT_FALSE(DialogDXF::Existe());
    }
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(dismissed, 0);
}

// Started with the file on its command line, the program opens nothing when the options window is
// cancelled, and goes on without a drawing.
TEST_F(DxfScaleRoad, CancelOfAFileOnTheCommandLineOpensNothing)
{
    const QString path = sentPlan();
    stop();
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton2"));
    start({ path }, 0);
    EXPECT_EQ(ui->pendingAnswerCount(), 0);
    EXPECT_TRUE(drawings().isEmpty());
    EXPECT_FALSE(DialogDXF::Existe());

    // With OK, the file opens at the scale it went out at.
    stop();
    ui->answerWindow(QStringLiteral("DialogDXF")).press(QStringLiteral("PushButton1"));
    start({ path }, 0);
    ASSERT_EQ(drawings().size(), 1);
    EXPECT_EQ(drawings().front()->w_Data_Prefs->echelle, 50.0);
}
