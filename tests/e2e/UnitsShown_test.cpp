// Values shown in the unit their labels name, in the running program: a new unit chosen in
// Edit > Preferences converts the snap step and grid spacings the window shows (what the user
// typed in the old unit included) and the mouse-position window's figures with its labels; a
// drawing opened again shows its own unit there and in its arrow-step field; the windows that keep
// what was typed show it in the new unit.

#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "ApplicationAsFound.h"

#include "common/Module1_Units.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "drawing/render/RulerCanvas.h"
#include "model/object/Objet_Dessin.h"
#include "model/settings/Data_Cote.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/composed/Composed_Lines.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/Layers_List.h"
#include "palettes/snap/WMousePosition.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/text/Numbers.h"
#include "palettes/LayersListHands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the preferences window showed of the snap step and its unit when it came on screen and
// when OK or Cancel hid it.
class PreferencesSeen : public QObject {
public:
    PreferencesSeen() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = dynamic_cast<DialogPrefNew*>(watched);
        if (window != nullptr && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            (event->type() == QEvent::Show ? shown : hidden)
                = QString(window->EditField1.text() + window->Label6.text()).toStdString();
            if (event->type() == QEvent::Hide)
                dimensionUnit = window->PopupMenu4.currentText().toStdString();
        }
        return false;
    }
    std::string shown;
    std::string hidden;
    std::string dimensionUnit; // the dimension page's unit when OK or Cancel hid the window
};

// The ruler's labels as the top ruler draws them: each label's number and the place of its mark.
class LabelsDrawn : public FScm10 {
public:
    bool DrawText(vk::Graphics&, const QString& text, int64_t, int64_t position, int64_t, int64_t) override
    {
        labels.push_back({ vk::Val(text), static_cast<double>(position) });
        return false;
    }
    std::vector<std::pair<double, double>> labels;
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
    // The active layer's scale typed in the layers window.
    void scaleOfLayer(const char* scale)
    {
        Module1::Gbl_Data_Prefs->fl_auto_retractable = false;
        DialogLayers& layers = *Module1::Palette_Layers;
        if (!layers.isVisible()) {
            user.menu("WindowsLayers");
            if (!layers.isVisible())
                user.menu("WindowsLayers");
        }
        ASSERT_TRUE(layers.isVisible());
        vktest::typeInCell(*layers.ListBox1(), 0, 2, QString::fromLatin1(scale), Qt::Key_Return);
        road::User::settle();
    }
    // The value the top ruler reads at the drawing x `x`, between the labels on either side of
    // it, with the value of one point of the ruler as its tolerance.
    static std::pair<double, double> topRulerAt(WDessin& w, double x)
    {
        GraphicRuler& ruler = *w.topRuler->ruler;
        auto drawn = std::make_shared<LabelsDrawn>();
        ruler.style = drawn;
        ruler.Update();
        // The ruler's picture has hiDPI_scale pixels to a point.
        const auto& l = drawn->labels;
        const double at = (x + w.deltax) * w.Coef_Zoom * static_cast<double>(ruler.hiDPI_scale);
        for (size_t i = 1; i < l.size(); ++i) {
            if (l[i - 1].second <= at && at <= l[i].second) {
                const double perPoint = (l[i].first - l[i - 1].first) / (l[i].second - l[i - 1].second);
                return { l[i - 1].first + (at - l[i - 1].second) * perPoint, std::abs(perPoint) };
            }
        }
        ADD_FAILURE() << "no labels around x = " << x;
        return { 0, 0 };
    }
    // The arrow-key step of the window in its unit, as its step field should read it.
    static double stepInItsUnit(const WDessin& w)
    {
        double scale = 0;
        double unit = 0;
        Module1::Calcul_Coef_Unite(scale, unit, w.w_Data_Prefs->unite, w.w_Data_Prefs->echelle, false);
        return w.dMoveArrow * scale * unit;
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

// One width dimensioned under metres, under millimetres chosen in the preferences and under
// inches once the dimension settings gave the style centimetres of its own: a style in the
// drawing's unit follows the new unit, the preferences' dimension page showing it; one the user
// set apart stays; each text reads the width in its style's unit, and the texts drawn before keep
// what they read.
TEST_F(UnitsShown, DimensionTextsReadInTheirStylesUnitBeforeAndAfterAChangeOfUnit)
{
    WDessin& w = user.drawing();
    ASSERT_EQ(w.w_Data_Prefs->unite, 1.0);
    ASSERT_EQ(w.w_Data_Cote->Cote_Unite, 1.0);
    // The texts of one dimension of the width from x 200 to 300, placed below it.
    const auto dimension = [&] {
        user.chooseTool(Tools_Palette::Outil_Cote);
        const int64_t before = w.Dim_Liste;
        user.drag(QPoint(200, 200), QPoint(300, 200));
        user.click(QPoint(250, 240));
        std::vector<const Objet_String*> texts;
        for (int64_t i = before + 1; i <= w.Dim_Liste; ++i)
            if (const auto* text = dynamic_cast<const Objet_String*>(w.Liste_Objet(i).get()))
                texts.push_back(text);
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? nullptr : texts.front();
    };
    const Objet_String* inMetres = dimension();
    ASSERT_NE(inMetres, nullptr);
    const QString metresText = inMetres->Texte;
    const double width = vk::Val(metresText); // in metres, to the text's four decimals
    ASSERT_GT(width, 0.1);

    // Millimetres for the drawing; then centimetres set in the dimension settings, and inches
    // for the drawing: the style keeps its own unit.
    const struct {
        const char* drawingUnit;
        const char* styleSetApart; // in the dimension settings first, when given
        const char* styleShown; // on the preferences' dimension page
        double perMetre; // of the style's unit
    } steps[] = { { "millimeters", nullptr, "millimeters", 1000 },
        { "decimal inches", "centimeters", "centimeters", 100 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.drawingUnit);
        if (step.styleSetApart != nullptr) {
            ui->answerWindow(QStringLiteral("DialogPrefCotes"))
                .fill(QStringLiteral("PopupMenu1"), QString::fromLatin1(step.styleSetApart))
                .press(QStringLiteral("PushButton1"));
            user.doubleClickTool(Tools_Palette::Outil_Cote);
            ASSERT_EQ(ui->unansweredCount(), 0);
        }
        chooseUnit(QString::fromLatin1(step.drawingUnit));
        EXPECT_EQ(seen.dimensionUnit, step.styleShown);
        EXPECT_EQ(w.w_Data_Cote->Cote_Unite, step.perMetre);
        const Objet_String* again = dimension();
        ASSERT_NE(again, nullptr);
        // The metres text was rounded to a tenth of a millimetre, this one to its four decimals.
        EXPECT_NEAR(vk::Val(again->Texte), width * step.perMetre, 0.5e-4 * (step.perMetre + 1));
        EXPECT_EQ(inMetres->Texte.toStdString(), metresText.toStdString());
    }
}

// The composite line's model window is a drawing of its own in drawing units at 1:1: the
// mouse-position window names that unit while it is in front, and its step field reads the
// arrow-key step in it (to the accuracy it shows), whatever unit the drawing behind it has.
TEST_F(UnitsShown, TheModelWindowsStepIsInTheUnitItsLabelsName)
{
    chooseUnit(QStringLiteral("millimeters"));
    const WDessin& drawing = user.drawing();
    ASSERT_TRUE(Module1::Palette_ComposedLines);
    Composed_Lines& palette = *Module1::Palette_ComposedLines;
    if (!palette.isVisible()) {
        ASSERT_TRUE(choose("WindowsComposedLines"));
    }
    road::User::settle();
    ASSERT_TRUE(palette.isVisible());
    QTest::mouseClick(&palette.Button1(), Qt::LeftButton);
    road::User::settle();
    WDessin& model = *Module1::Dessin_Courant;
    ASSERT_NE(&model, &drawing);
    ASSERT_TRUE(model.WName.startsWith(QStringLiteral("Edit composite line number")));
    const Data_Prefs& p = *model.w_Data_Prefs;
    const std::string label = Module1::Str_Unite(p.unite).toStdString();
    EXPECT_EQ(units(), label + ' ' + label + ' ' + label + ' ' + label + ' ');
    const double step = stepInItsUnit(model);
    ASSERT_GT(step, 0);
    EXPECT_NEAR(vk::Val(model.TextField1->text()), step, 0.01 * step)
        << model.TextField1->text().toStdString();

    // Closed without keeping the model.
    ui->answerMessage(vk::MessageButton::Alternate);
    model.close();
    road::User::settle();
}

// Line widths are points on paper whatever the drawing's unit: the attributes palette's width
// list shows the same rows under metres, millimetres and inches, and a row chosen with a line
// selected gives it that many points.
TEST_F(UnitsShown, TheWidthListIsInPointsUnderEveryUnit)
{
    WDessin& w = user.drawing();
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    Attribut_Palette& attributes = *Module1::Palette_Attributs;
    const auto rows = [&] {
        attributes.PopupMenu1_Opening();
        QStringList all;
        for (int i = 0; i < attributes.PopupMenu1.count(); ++i)
            all << attributes.PopupMenu1.itemText(i);
        return all;
    };
    const QStringList inMetres = rows();
    ASSERT_GE(inMetres.size(), 9);
    for (const char* choice : { "millimeters", "decimal inches" }) {
        SCOPED_TRACE(choice);
        chooseUnit(QString::fromLatin1(choice));
        EXPECT_EQ(rows(), inMetres);
        user.chooseTool(Tools_Palette::Outil_Fleche);
        user.click(QPoint(230, 200));
        ASSERT_EQ(w.NbSelected, 1);
        // The fifth row, chosen from the keyboard.
        ASSERT_TRUE(attributes.isVisible());
        QTest::keyClick(&attributes.PopupMenu1, Qt::Key_Home);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&attributes.PopupMenu1, Qt::Key_Down);
        road::User::settle();
        ASSERT_EQ(attributes.PopupMenu1.currentIndex(), 4);
        EXPECT_EQ(w.Liste_Objet(1)->Ep_Trait, vk::Val(inMetres.at(4)));
    }
}

// A drawing in millimetres at 1:50 sent out as a DXF file and opened again, the options window
// answered as it offers itself but for the scale: the drawing comes back in millimetres, its top
// ruler reading the line's end, the mouse-position window and the arrow-step field in
// millimetres.
TEST_F(UnitsShown, TheRulersOfADrawingOpenedFromDxfReadInItsUnit)
{
    chooseUnit(QStringLiteral("millimeters"));
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(300, 240));
    WDessin& sent = user.drawing();
    ASSERT_EQ(sent.Dim_Liste, 1);
    const double length = sent.Liste_Objet(1)->Max_x - sent.Liste_Objet(1)->Min_x;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in mm.dxf"));
    ui->answerFile(path);
    ASSERT_TRUE(choose("SaveasDXFfile"));
    ui->answerFile(path);
    ui->answerWindow(QStringLiteral("DialogDXF"))
        .fill(QStringLiteral("EditField1"), QStringLiteral("50"))
        .press(QStringLiteral("PushButton1"));
    // The import's closing word: the file's empty layers deleted.
    ui->answerMessage(vk::MessageButton::Action);
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_EQ(ui->unansweredCount(), 0);
    WDessin& back = *Module1::Dessin_Courant;
    ASSERT_NE(&back, &sent);
    ASSERT_EQ(back.Dim_Liste, 1);
    EXPECT_EQ(back.w_Data_Prefs->unite, 1000.0);
    EXPECT_EQ(back.w_Data_Prefs->echelle, 50.0);
    EXPECT_NEAR(back.Liste_Objet(1)->Max_x - back.Liste_Objet(1)->Min_x, length, 1e-6);
    EXPECT_EQ(units(), "mm mm mm mm ");
    EXPECT_NEAR(vk::Val(back.TextField1->text()), stepInItsUnit(back), 1e-9 * stepInItsUnit(back));
    const double end = back.Liste_Objet(1)->Max_x;
    const auto [value, tolerance] = topRulerAt(back, end);
    EXPECT_NEAR(value, (end - back.dx_origine) / metres(1) * 1000, tolerance);
}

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

// The bottom bar's arrow-step field shows the length one press of an arrow key moves the
// selection by, at the drawing's scale of the moment: after the layers window gives the active
// layer another scale, and after a click selects an object of another layer's scale.
TEST_F(UnitsShown, TheArrowStepFieldShowsTheMoveOfOnePress)
{
    WDessin& w = user.drawing();
    const QLineEdit& step = *w.TextField1;
    ASSERT_EQ(w.w_Data_Prefs->echelle, 50.0);
    ASSERT_EQ(step.text().toStdString(), "0.1");
    // Metres, read at the drawing's scale after the press.
    const auto pressMoves = [&] {
        const double before = w.Liste_Objet(1)->Min_x;
        user.key(Qt::Key_Right);
        return (w.Liste_Objet(1)->Min_x - before) / metres(1);
    };

    scaleOfLayer("1");
    ASSERT_EQ(w.w_Data_Prefs->echelle, 1.0);
    EXPECT_EQ(step.text().toStdString(), "0.002");
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 200));
    ASSERT_EQ(w.NbSelected, 1);
    EXPECT_NEAR(pressMoves(), vk::Val(step.text()), 1e-12);

    scaleOfLayer("50");
    ASSERT_EQ(w.w_Data_Prefs->echelle, 50.0);
    EXPECT_EQ(step.text().toStdString(), "0.1");
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(230, 200));
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.w_Data_Prefs->echelle, 1.0);
    EXPECT_EQ(step.text().toStdString(), "0.002");
    EXPECT_NEAR(pressMoves(), vk::Val(step.text()), 1e-12);
}

// The arrow keys move by one snap step until the user types a step of their own: a new snap
// step from the preferences, the unit unchanged, is the new step; a typed step stays through
// the next one.
TEST_F(UnitsShown, TheArrowStepFollowsTheSnapStepUntilAStepIsTyped)
{
    WDessin& w = user.drawing();
    QLineEdit& step = *w.TextField1;
    ASSERT_EQ(step.text().toStdString(), "0.1");
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 200));
    ASSERT_EQ(w.NbSelected, 1);
    const auto pressMoves = [&] {
        const double before = w.Liste_Objet(1)->Min_x;
        user.key(Qt::Key_Right);
        return (w.Liste_Objet(1)->Min_x - before) / metres(1);
    };

    chooseUnit(QStringLiteral("meters"), QStringLiteral("0.25"));
    EXPECT_EQ(step.text().toStdString(), "0.25");
    user.chooseTool(Tools_Palette::Outil_Fleche);
    user.click(QPoint(230, 200));
    ASSERT_EQ(w.NbSelected, 1);
    EXPECT_NEAR(pressMoves(), 0.25, 1e-12);

    QTest::mouseClick(&step, Qt::LeftButton);
    QTest::keyClick(&step, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&step, QStringLiteral("0.3"));
    chooseUnit(QStringLiteral("meters"), QStringLiteral("0.5"));
    EXPECT_EQ(step.text().toStdString(), "0.3");
    user.click(QPoint(230, 200));
    ASSERT_EQ(w.NbSelected, 1);
    EXPECT_NEAR(pressMoves(), 0.3, 1e-12);
}

// A click that selects an object of another layer's scale gives the drawing that scale, and the
// top ruler reads the drawing at it, as the mouse-position window does.
TEST_F(UnitsShown, TheRulersFollowTheScaleOfTheObjectClicked)
{
    WDessin& w = user.drawing();
    scaleOfLayer("1");
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 200));
    ASSERT_EQ(w.Dim_Liste, 1);
    const double end = w.Liste_Objet(1)->LPointsX(0);
    scaleOfLayer("50");
    ASSERT_EQ(w.w_Data_Prefs->echelle, 50.0);
    const auto [atFifty, fiftyTolerance] = topRulerAt(w, end);
    EXPECT_NEAR(atFifty, (end - w.dx_origine) / metres(1), fiftyTolerance);

    user.chooseTool(Tools_Palette::Outil_Fleche);
    const QPoint onEnd(static_cast<int>(std::lround((end + w.deltax) * w.Coef_Zoom)), 200);
    user.click(onEnd);
    ASSERT_EQ(w.NbSelected, 1);
    ASSERT_EQ(w.w_Data_Prefs->echelle, 1.0);
    const auto [value, tolerance] = topRulerAt(w, end);
    const double expected = (end - w.dx_origine) / metres(1);
    EXPECT_NEAR(value, expected, tolerance);
    const double clicked = (Module1::XClic - w.dx_origine) / metres(1);
    EXPECT_NEAR(vk::Val(readOut().xLC.text()), clicked,
        0.5 * std::pow(10.0, -static_cast<double>(w.w_Data_Prefs->nb_virgule)));
}

// The x of the first end of a line, in the unit of the moment, as three displays show it after
// each change of unit in the preferences (metres to millimetres, millimetres to inches): the
// edit palette's first row with the line selected again (the preferences leave nothing
// selected), the top ruler where the end lies, and the mouse-position window after a click on
// the end. Each shows the length its labels name.
TEST_F(UnitsShown, EveryDisplayConvertsToTheNewUnit)
{
    user.chooseTool(Tools_Palette::Outil_Ligne);
    user.drag(QPoint(200, 200), QPoint(260, 240));
    WDessin& w = user.drawing();
    ASSERT_EQ(w.Dim_Liste, 1);
    user.chooseTool(Tools_Palette::Outil_Fleche);
    const double end = w.Liste_Objet(1)->LPointsX(0);
    const QPoint onEnd(static_cast<int>(std::lround((end + w.deltax) * w.Coef_Zoom)), 200);
    Edit_Palette& edit = *Module1::Palette_Edit;

    struct Shown {
        double value; // in the unit of the drawing
        double reference; // the drawing x it stands for
        double tolerance; // of the figures shown
    };
    const struct {
        const char* name;
        std::function<Shown()> read;
    } displays[] = {
        { "edit palette",
            [&] {
                user.click(onEnd);
                EXPECT_EQ(w.NbSelected, 1);
                if (w.w_Data_Prefs->fl_Affiche_Unite) {
                    EXPECT_EQ(edit.Title.value(), Module1::Str_Edit_Unite(w.w_Data_Prefs->unite));
                }
                return Shown { vk::Val(edit.Label8.Text.value()), end,
                    0.5 * std::pow(10.0, -static_cast<double>(w.w_Data_Prefs->nb_virgule)) };
            } },
        { "top ruler",
            [&] {
                const auto [value, tolerance] = topRulerAt(w, end);
                return Shown { value, end, tolerance };
            } },
        { "mouse position",
            [&] {
                user.click(onEnd);
                return Shown { vk::Val(readOut().xLC.text()), Module1::XClic,
                    0.5 * std::pow(10.0, -static_cast<double>(w.w_Data_Prefs->nb_virgule)) };
            } },
    };
    const struct {
        const char* choice;
        double perMetre;
        const char* name;
    } roads[] = { { "meters", 1, "m" }, { "millimeters", 1000, "mm" },
        { "decimal inches", 39.37007874015748, "inch" } };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        chooseUnit(QString::fromLatin1(road.choice));
        // The preferences leave nothing selected, and the edit palette no figure of the old unit.
        EXPECT_EQ(w.NbSelected, 0);
        EXPECT_TRUE(edit.Label8.Text.isEmpty());
        EXPECT_EQ(
            units(), std::string(road.name) + ' ' + road.name + ' ' + road.name + ' ' + road.name + ' ');
        for (const auto& display : displays) {
            SCOPED_TRACE(display.name);
            const Shown shown = display.read();
            const double expected = (shown.reference - w.dx_origine) / metres(1) * road.perMetre;
            EXPECT_NEAR(shown.value, expected, shown.tolerance + 1e-9 * std::abs(expected));
        }
    }
}

} // namespace
