// The preferences in the running program: Edit > Preferences answered in its window, the new
// settings in effect in the front drawing (its unit in the arrow-step field, the constraint
// angles a constrained line keeps to), kept through a quit and a new start; and the same window
// cancelled, which changes nothing.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "TestSupport.h"

#include "app/preferences/Vorkanda_Preferences.h"
#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "platform/files/UserFolders.h"
#include "platform/graphics/FontNames.h"
#include "platform/text/Numbers.h"

#include <QComboBox>
#include <QFontInfo>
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

// What the preferences window showed when it came on screen and when OK hid it: the grid
// spacings with their unit, and the dimension font pop-up.
class PreferencesShown : public QObject {
public:
    PreferencesShown() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = dynamic_cast<DialogPrefNew*>(watched);
        if (window == nullptr || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
            return false;
        const QString grid = window->Edit_Grid_X.text() + QLatin1Char('/') + window->Edit_Grid_Y.text()
            + window->Label6.text();
        (event->type() == QEvent::Show ? shown : hidden) = grid.toStdString();
        if (event->type() == QEvent::Show) {
            fonts = window->PopupMenu6.count();
            font = window->PopupMenu6.currentText().toStdString();
        }
        return false;
    }
    std::string shown;
    std::string hidden;
    int fonts = 0;
    std::string font;
};

// The grid spacings show to the drawing's display accuracy, in metres and after a change to
// millimetres, and OK with the fields untouched keeps the spacings exactly; the dimension font
// pop-up lists the fonts and shows the one the style's "System" font is drawn with, which OK
// keeps as it is.
TEST_F(PreferencesInTheProgram, LengthsShowAtTheDisplayAccuracyAndTheStyleFontIsShown)
{
    WDessin& w = user.drawing();
    Data_Prefs& p = *w.w_Data_Prefs;
    ASSERT_EQ(p.unite, 1.0);
    p.nb_virgule = 4;
    double scale = 0;
    double unit = 0;
    Module1::Calcul_Coef_Unite(scale, unit, 1.0, p.echelle, false);
    p.grid_X = 0.0176388888888889 / (scale * unit);
    p.grid_Y = 0.000012 / (scale * unit);
    const double gridX = p.grid_X;
    const double gridY = p.grid_Y;
    ASSERT_EQ(w.w_Data_Cote->Cote_TextFont, "System");

    PreferencesShown seen;
    ui->answerWindow(QStringLiteral("DialogPrefNew")).press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ASSERT_EQ(ui->unansweredCount(), 0);
    // Too small for four decimals, Δy keeps four significant digits rather than reading 0.
    EXPECT_EQ(seen.shown, "0.0176/0.000012 m");
    EXPECT_EQ(p.grid_X, gridX);
    EXPECT_EQ(p.grid_Y, gridY);
    EXPECT_GT(seen.fonts, 0);
    EXPECT_EQ(seen.fonts, Module1::Liste_Fonts.Count());
    EXPECT_EQ(seen.font, QFontInfo(QFont(vk::FontFamilyOf(QStringLiteral("System")))).family().toStdString());
    EXPECT_EQ(w.w_Data_Cote->Cote_TextFont, "System");

    // Millimetres at three decimals: the spacings follow the unit and the accuracy.
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .fill(QStringLiteral("PopupMenu2"), QStringLiteral("X.XXX"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ASSERT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(seen.hidden, "17.639/0.012 mm");
    EXPECT_EQ(p.unite, 1000.0);
    EXPECT_EQ(p.grid_X, gridX);
    EXPECT_EQ(p.grid_Y, gridY);

    // A spacing typed over the rounded text is taken as typed.
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .showPage(QStringLiteral("TabPanel2"), Translation::dc_Affichage())
        .fill(QStringLiteral("Edit_Grid_X"), QStringLiteral("20"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    EXPECT_NEAR(p.grid_X * scale * unit, 0.02, 1e-12);
    EXPECT_EQ(p.grid_Y, gridY);
}

// The settings a drawing file keeps are part of the drawing: OK that changes them marks the
// drawing modified, so that closing asks; OK that changes nothing, and Cancel, leave it saved.
TEST_F(PreferencesInTheProgram, NewSettingsOfTheDrawingMarkItModified)
{
    WDessin& w = user.drawing();
    ASSERT_FALSE(w.Fl_Fichiermodifie);
    ui->answerWindow(QStringLiteral("DialogPrefNew")).press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ASSERT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(w.Fl_Fichiermodifie);
    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .key(Qt::Key_Escape);
    user.menu("EditPref");
    EXPECT_FALSE(w.Fl_Fichiermodifie);

    ui->answerWindow(QStringLiteral("DialogPrefNew"))
        .fill(QStringLiteral("PopupMenu1"), QStringLiteral("millimeters"))
        .press(QStringLiteral("PushButton1"));
    user.menu("EditPref");
    ASSERT_EQ(ui->unansweredCount(), 0);
    EXPECT_EQ(w.w_Data_Prefs->unite, 1000.0);
    EXPECT_TRUE(w.Fl_Fichiermodifie);
    EXPECT_TRUE(w.isWindowModified());
}

} // namespace

// A settings file damaged between two runs: the next start tells once that the built-in settings
// are used and where the damaged file now is, and goes on with them; the start after it, from the
// file that closing wrote, says nothing.
TEST_F(PreferencesInTheProgram, ADamagedSettingsFileIsToldOnceAtTheNextStart)
{
    stop();
    const QString file = vk::applicationDataFolder().Child(QStringLiteral("Vorkanda")).NativePath()
        + QStringLiteral("/") + Preferences::Nom_Fichier;
    ASSERT_TRUE(QFile::exists(file));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("VorkandaPref V5.10\n12\n");
    }
    const auto told = [this] {
        QStringList explanations;
        for (const auto& request : ui->requests())
            if (request.message.Message == QStringLiteral("The settings were reset to the built-in ones."))
                explanations.append(request.message.Explanation);
        return explanations;
    };
    start();
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told()[0].contains(file)) << told()[0].toStdString();
    EXPECT_TRUE(told()[0].endsWith(QStringLiteral("It was set aside as \u201C%1.damaged\u201D.").arg(file)))
        << told()[0].toStdString();
    EXPECT_EQ(vktest::fileBytes(file + QStringLiteral(".damaged")), QByteArray("VorkandaPref V5.10\n12\n"));
    EXPECT_EQ(Module1::Gbl_Data_Prefs->unite, 1.0);

    stop();
    start();
    EXPECT_EQ(told().size(), 1);
}
