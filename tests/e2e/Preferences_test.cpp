// The preferences in the running program: Edit > Preferences answered in its window, the new
// settings in effect in the front drawing (its unit in the arrow-step field, the constraint
// angles a constrained line keeps to), kept through a quit and a new start; and the same window
// cancelled, which changes nothing.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "app/settings/Data_Prefs.h"
#include "app/translation/Translation.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "model/object/Objet_Dessin.h"
#include "platform/text/Numbers.h"

#include <QLineEdit>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

class PreferencesInTheProgram : public vktest::RunningProgram {
protected:
    // The direction of the drawing's last object, a segment, in degrees from the x axis, turning
    // as the canvas's y grows (downward), as the constraint angles count.
    double lastLineAngle()
    {
        const WDessin& w = user.drawing();
        const Objet_Dessin& o = *w.Liste_Objet(w.Dim_Liste);
        return std::atan2(o.LPointsY(1) - o.LPointsY(0), o.LPointsX(1) - o.LPointsX(0)) * 180
            / std::numbers::pi;
    }
    std::vector<double> angles()
    {
        std::vector<double> a;
        for (int64_t i = 0; i <= Module1::Tab_ConstrainAngles.LastIndex(); ++i)
            a.push_back(Module1::Tab_ConstrainAngles(i));
        return a;
    }

    road::User user;
};

TEST_F(PreferencesInTheProgram, OkTakesEffectAndIsKeptAfterARestartCancelChangesNothing)
{
    const QString panel = QStringLiteral("TabPanel2");
    WDessin& w = user.drawing();
    ASSERT_EQ(w.w_Data_Prefs->unite, 1.0);
    const double stepInMetres = vk::Val(w.TextField1->text());
    vk::WindowScript& prefs = ui->answerWindow(QStringLiteral("DialogPrefNew"))
                                  .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
                                  .showPage(panel, Translation::dc_MConstrainangles());
    const char* typed[9] = { "0", "30", "60", "90", "", "", "", "", "" };
    for (int i = 0; i < 9; ++i)
        prefs.fill(QStringLiteral("EditAngle(%1)").arg(i), QString::fromLatin1(typed[i]));
    prefs.showPage(panel, Translation::dc_Affichage())
        .fill(QStringLiteral("Edit_dim_handles"), QStringLiteral("12"))
        .showPage(panel, Translation::dc_Menu_Outils())
        .check(QStringLiteral("CheckBox_Tools(38)"), false)
        .check(QStringLiteral("CheckBox_defaultPrefs"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(DialogPrefNew::Existe());

    // The drawing shows its arrow-key step in millimetres, and a constrained line drawn at about
    // 25 degrees keeps to 30, an angle the table did not have (it went to 45 before).
    EXPECT_EQ(w.w_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(w.TextField1->text().toStdString(), vk::DisplayStr(stepInMetres * 1000).toStdString());
    EXPECT_EQ(w.w_Data_Prefs->dim_handles, 12);
    EXPECT_EQ(angles(), (std::vector<double> { 0, 30, 60, 90 }));
    user.chooseTool(Tools_Palette::Outil_Ligne_Contrainte);
    user.drag(QPoint(100, 200), QPoint(300, 293));
    ASSERT_GE(w.Dim_Liste, 1);
    EXPECT_NEAR(lastLineAngle(), 30, 1e-9);

    // Quit and start again: the defaults and the angles come back from the preferences file,
    // and a new drawing takes them.
    stop();
    Module1::Tab_ConstrainAngles = vk::Array<double>();
    start();
    EXPECT_EQ(Module1::Gbl_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->dim_handles, 12);
    EXPECT_FALSE(Module1::Gbl_Data_Prefs->tools_In_Menu(38));
    EXPECT_TRUE(Module1::Gbl_Data_Prefs->tools_In_Menu(37));
    EXPECT_EQ(angles(), (std::vector<double> { 0, 30, 60, 90 }));
    WDessin& again = user.drawing();
    EXPECT_EQ(again.w_Data_Prefs->unite, 1000.0);

    // Cancel after changes on several pages leaves the drawing, the defaults and the angles.
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("meters"))
        .check(QStringLiteral("CheckBox_defaultPrefs"))
        .showPage(panel, Translation::dc_MConstrainangles())
        .fill(QStringLiteral("EditAngle(1)"), QStringLiteral("45"))
        .showPage(panel, Translation::dc_Affichage())
        .fill(QStringLiteral("Edit_dim_handles"), QStringLiteral("6"))
        .key(Qt::Key_Escape);
    user.menu("EditPref");
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(again.w_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(again.w_Data_Prefs->dim_handles, 12);
    EXPECT_EQ(Module1::Gbl_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(angles(), (std::vector<double> { 0, 30, 60, 90 }));
}

} // namespace
