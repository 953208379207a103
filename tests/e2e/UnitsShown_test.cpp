// Values shown in the unit their labels name, in the running program: a new unit chosen in
// Edit > Preferences converts the snap step and grid spacings the window shows (what the user
// typed in the old unit included) and the mouse-position window's figures with its labels; a
// drawing opened again shows its own unit there and in its arrow-step field; the windows that keep
// what was typed show it in the new unit.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "ApplicationAsFound.h"

#include "app/settings/Data_Prefs.h"
#include "common/Module1_Units.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/text/Numbers.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <iterator>
#include <string>

namespace {

// What the preferences window showed of the snap step and its unit when it came on screen and
// when OK or Cancel hid it.
class PreferencesSeen : public QObject {
public:
    PreferencesSeen() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = dynamic_cast<DialogPrefNew*>(watched);
        if (window != nullptr && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            (event->type() == QEvent::Show ? shown : hidden)
                = QString(window->EditField1.text() + window->Label6.text()).toStdString();
        return false;
    }
    std::string shown;
    std::string hidden;
};

class UnitsShown : public vktest::RunningProgram {
protected:
    ~UnitsShown() override
    {
        // The move windows live with the process: the next start must not find what was typed.
        if (DialogMove::Existe())
            DialogMove::Instance().Close();
        if (DialogMovePoints::Existe())
            DialogMovePoints::Instance().Close();
    }
    // The drawing's unit chosen in the preferences, with the snap step typed before it when
    // `step` is given, and the angle unit when `angles` is.
    void chooseUnit(const QString& unit, const QString& step = {}, const QString& angles = {})
    {
        vk::WindowScript& prefs = ui->answerWindow(QStringLiteral("DialogPrefNew"));
        if (!step.isEmpty())
            prefs.fill(QStringLiteral("EditField1"), step);
        if (!angles.isEmpty())
            prefs.fill(QStringLiteral("PopupMenu3"), angles);
        prefs.fill(QStringLiteral("PopupMenu1"), unit).press(QStringLiteral("PushButton1"));
        user.menu("EditPref");
        ASSERT_EQ(ui->unansweredCount(), 0);
    }
    // A length in metres in drawing units, at the drawing's scale.
    double metres(double length)
    {
        const Data_Prefs& p = *user.drawing().w_Data_Prefs;
        double scale = 0;
        double unit = 0;
        Module1::Calcul_Coef_Unite(scale, unit, 1.0, p.echelle, true);
        return length * scale / unit;
    }
    static WMousePosition& readOut() { return *Module1::Palette_MousePosition; }
    static std::string units()
    {
        std::string all;
        for (int64_t i = 0; i < 4; ++i)
            all += readOut().unitLabel(i).text().toStdString() + ' ';
        return all;
    }

    road::User user;
    PreferencesSeen seen;
};

TEST_F(UnitsShown, ANewUnitConvertsTheFiguresShownWithTheirLabels)
{
    user.click(QPoint(150, 120));
    user.hover(QPoint(260, 200));
    WMousePosition& r = readOut();
    ASSERT_EQ(units(), "m m m m ");
    const double clickX = vk::Val(r.xLC.text());
    const double cursorY = vk::Val(r.yMP.text());
    const double length = vk::Val(r.value_L.text());
    ASSERT_GT(clickX, 0);

    // 0.05 typed in metres, then millimetres chosen: the window shows 50 mm, and OK keeps 0.05 m.
    chooseUnit(QStringLiteral("millimeters"), QStringLiteral("0.05"));
    EXPECT_EQ(seen.hidden, "50 mm");
    const WDessin& w = user.drawing();
    EXPECT_NEAR(w.w_Data_Prefs->pas_Grille, metres(0.05), 1e-12);

    // The mouse-position window: the same places, in millimetres, beside the labels "mm".
    EXPECT_EQ(units(), "mm mm mm mm ");
    const int64_t d = w.w_Data_Prefs->nb_virgule;
    EXPECT_EQ(r.xLC.text().toStdString(), Module1::rtoa(clickX * 1000, d, false).toStdString());
    EXPECT_EQ(r.yMP.text().toStdString(), Module1::rtoa(cursorY * 1000, d, false).toStdString());
    // The length was shown to a tenth of a millimetre in metres.
    EXPECT_NEAR(vk::Val(r.value_L.text()), length * 1000, 0.05);

    // Opened again, the window shows the step in millimetres; in centimetres after that.
    chooseUnit(QStringLiteral("centimeters"));
    EXPECT_EQ(seen.shown, "50 mm");
    EXPECT_EQ(seen.hidden, "5 cm");
    EXPECT_EQ(units(), "cm cm cm cm ");
    EXPECT_EQ(r.xLC.text().toStdString(), Module1::rtoa(clickX * 100, d, false).toStdString());
}

TEST_F(UnitsShown, ADrawingOpenedAgainShowsItsOwnUnit)
{
    chooseUnit(QStringLiteral("millimeters"));
    const QString stepShown = user.drawing().TextField1->text();
    QTemporaryDir folder;
    saveCloseAndReopen(folder.filePath(QStringLiteral("in mm.vrkd")));
    const WDessin& w = user.drawing();
    ASSERT_EQ(w.w_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(units(), "mm mm mm mm ");
    EXPECT_EQ(w.TextField1->text().toStdString(), stepShown.toStdString());
    user.click(QPoint(150, 120));
    EXPECT_EQ(readOut().xLC.text().toStdString(),
        Module1::rtoa((Module1::XClic - w.dx_origine) * 1000 / metres(1), w.w_Data_Prefs->nb_virgule, false)
            .toStdString());
}

// The newcomer's road, without typing a step: millimetres chosen in the preferences of a new
// drawing, of a drawing opened from its file and of a second drawing; the preferences opened
// again show the snap step as the bottom bar shows the arrow-key step (which is one snap step
// until another is typed), in the unit the field names.
TEST_F(UnitsShown, ThePreferencesShowTheSnapStepAsTheBottomBarShowsIt)
{
    QTemporaryDir folder;
    const std::function<void()> roads[] = {
        [] {},
        [&] { saveCloseAndReopen(folder.filePath(QStringLiteral("in metres.vrkd"))); },
        [&] { ASSERT_TRUE(choose("CNewPlan")); },
    };
    for (size_t road = 0; road < std::size(roads); ++road) {
        SCOPED_TRACE(road);
        roads[road]();
        ASSERT_FALSE(HasFatalFailure());
        if (road > 0) {
            // What the previous road chose went into the defaults of new drawings only when asked.
            ASSERT_EQ(user.drawing().w_Data_Prefs->unite, road == 1 ? 1000.0 : 1.0);
            chooseUnit(QStringLiteral("meters"));
        }
        const QLineEdit& bar = *user.drawing().TextField1;
        EXPECT_EQ(bar.text().toStdString() + " m", "0.1 m");
        chooseUnit(QStringLiteral("millimeters"));
        ui->answerWindow(QStringLiteral("DialogPrefNew")).press(QStringLiteral("PushButton2"));
        user.menu("EditPref");
        EXPECT_EQ(seen.shown, bar.text().toStdString() + " mm");
        EXPECT_EQ(seen.shown, "100 mm");
    }
}

// What was typed in the duplicate-and-move window and the move-points window under
// millimetres and degrees, both windows cancelled, then metres and radians chosen: each window
// shows the lengths and angles typed in the new units (the counts as typed), and OK moves by the
// lengths typed.
TEST_F(UnitsShown, TheMoveWindowsShowWhatWasTypedInTheNewUnit)
{
    chooseUnit(QStringLiteral("millimeters"));
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 200));
    WDessin& w = user.drawing();
    ASSERT_EQ(w.Dim_Liste, 1);
    ui->answerWindow(QStringLiteral("DialogMove"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("Circular"))
        .fill(QStringLiteral("EditField13"), QStringLiteral("4"))
        .fill(QStringLiteral("EditField14"), QStringLiteral("90"))
        .fill(QStringLiteral("EditField15"), QStringLiteral("2.5*10"))
        .fill(QStringLiteral("TabPanel1"), QStringLiteral("One direction"))
        .fill(QStringLiteral("EditField2"), QStringLiteral("20"))
        .fill(QStringLiteral("EditField3"), QStringLiteral("0"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("1"))
        .press(QStringLiteral("PushButton2"));
    user.menu("ActionMoveandDuplicate");
    // A frame over the line's right end, dragged with Alt: the offsets to move its points by.
    ui->answerWindow(QStringLiteral("DialogMovePoints"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("-5"))
        .fill(QStringLiteral("EditField2"), QString())
        .press(QStringLiteral("PushButton2"));
    user.chooseTool(Tools_Palette::Outil_Fleche);
    const QPoint frame[] = { QPoint(250, 190), QPoint(270, 210) };
    user.drag(frame[0], frame[1], Qt::AltModifier);
    vktest::releaseHeldInput();
    ASSERT_EQ(ui->unansweredCount(), 0);

    chooseUnit(QStringLiteral("meters"), {}, QStringLiteral("radians"));
    const double left = w.Liste_Objet(1)->Min_x;
    const double right = w.Liste_Objet(1)->Max_x;
    ui->answerWindow(QStringLiteral("DialogMovePoints")).press(QStringLiteral("PushButton1"));
    user.drag(frame[0], frame[1], Qt::AltModifier);
    vktest::releaseHeldInput();
    const DialogMovePoints& points = DialogMovePoints::Instance();
    EXPECT_EQ(points.EditField1.text().toStdString() + ' ' + points.StaticLUnit(0).text().toStdString(),
        "-0.005 m");
    EXPECT_EQ(points.EditField2.text().toStdString(), "");
    EXPECT_NEAR(w.Liste_Objet(1)->Max_x, right - metres(0.005), 1e-9);

    user.click(QPoint(230, 200));
    ASSERT_EQ(w.NbSelected, 1);
    ui->answerWindow(QStringLiteral("DialogMove")).press(QStringLiteral("PushButton1"));
    user.menu("ActionMoveandDuplicate");
    const DialogMove& move = DialogMove::Instance();
    EXPECT_EQ(
        move.EditField2.text().toStdString() + ' ' + move.StaticLUnit(0).text().toStdString(), "0.02 m");
    EXPECT_EQ(move.EditField3.text().toStdString(), "0");
    EXPECT_EQ(move.EditField1.text().toStdString(), "1");
    EXPECT_EQ(move.EditField13.text().toStdString(), "4");
    EXPECT_EQ(move.EditField15.text().toStdString(), "0.025");
    EXPECT_NEAR(vk::Val(move.EditField14.text()), 3.141592653589793 / 2, 1e-12);
    EXPECT_EQ(move.Label21.text().toStdString(), " ");
    ASSERT_EQ(w.Dim_Liste, 2);
    EXPECT_NEAR(w.Liste_Objet(1)->Min_x, left + metres(0.02), 1e-9);
    EXPECT_NEAR(w.Liste_Objet(2)->Min_x, left + metres(0.04), 1e-9);
    EXPECT_EQ(ui->unansweredCount(), 0);
}

} // namespace
