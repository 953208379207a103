// The fillet and chamfer option windows (each case runs for both): the globals they show at
// opening in the drawing's unit, what OK writes and Cancel leaves alone, the cut-lines mode they
// share, the real window driven by key and mouse events, and their sketches on the pixels.

#include "ApplicationAsFound.h"
#include "support/TestDrawing.h"

#include "common/Module1_Globals.h"
#include "common/settings/Data_Prefs.h"
#include "dialogs/construction/Croquis_Raccord.h"
#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "drawing/WDessin.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The tool globals of one window, and its kind.
struct Kind {
    const char* name;
    int64_t* type;
    double* value;
    const char* second; // the second value button's caption
    const char* title;
};
const Kind Kinds[] = {
    { "DialOptionToolConge", &Module1::Conge_Type, &Module1::Valeur_Conge, "R =", "Option fillet" },
    { "DialOptionToolChanfrein", &Module1::Chanfrein_Type, &Module1::Valeur_Chanfrein,
        "L2 =", "Option chamfer" },
};

class RaccordWindows : public vktest::ApplicationTest {
protected:
    RaccordWindows()
    {
        Module1::Points_Par_Metre = 2834.6456692913384;
        Module1::Mode_Coupe = 3;
        drawing->w_Data_Prefs->unite = 1000;
        drawing->w_Data_Prefs->echelle = 1;
        drawing->w_Data_Prefs->nb_virgule = 4;
        // As the start of the program sets them.
        Module1::Couleur_Noir = vk::Color(0, 0, 0);
        Module1::Couleur_Blanc = vk::Color(255, 255, 255);
    }
    ~RaccordWindows() override
    {
        Module1::Mode_Coupe = mMode;
        Module1::Conge_Type = mFilletType;
        Module1::Valeur_Conge = mFillet;
        Module1::Chanfrein_Type = mChamferType;
        Module1::Valeur_Chanfrein = mChamfer;
        Module1::Points_Par_Metre = mPointsPerMetre;
        Module1::Fl_DarkMode = false;
        Module1::Couleur_Noir = mBlack;
        Module1::Couleur_Blanc = mWhite;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What the opener does: makes the window from the globals, shows it and closes it.
    struct Shown {
        QString field1, field2, unit1, unit2;
        bool radios[5];
    };
    static Shown open(
        const Kind& kind, const std::function<void(vk::WindowScript&)>& play, vk::ScriptedUi& ui)
    {
        play(ui.answerWindow(QString::fromLatin1(kind.name)));
        Dialog_Window& window = kind.type == &Module1::Conge_Type
            ? static_cast<Dialog_Window&>(DialOptionToolConge::Instance())
            : static_cast<Dialog_Window&>(DialOptionToolChanfrein::Instance());
        Shown shown {};
        shown.field1 = window.Control<QLineEdit>(QStringLiteral("EditField1")).text();
        shown.field2 = window.Control<QLineEdit>(QStringLiteral("EditField2")).text();
        for (int i = 0; i < 5; ++i)
            shown.radios[i]
                = window.Control<QRadioButton>(QStringLiteral("RadioButton%1").arg(i + 1)).isChecked();
        window.ShowModal();
        shown.unit1 = window.Control<QLabel>(QStringLiteral("Label1")).text();
        shown.unit2 = window.Control<QLabel>(QStringLiteral("Label2")).text();
        window.Close();
        return shown;
    }
    static void cancel(vk::WindowScript& s) { s.press(QStringLiteral("PushButton2")); }
    static void ok(vk::WindowScript& s) { s.press(QStringLiteral("PushButton1")); }

    vktest::DrawingGlobals globals;
    vktest::ScopedDrawing drawing;
    vk::ScopedUi scripted;

private:
    const int64_t mMode = Module1::Mode_Coupe;
    const int64_t mFilletType = Module1::Conge_Type;
    const double mFillet = Module1::Valeur_Conge;
    const int64_t mChamferType = Module1::Chanfrein_Type;
    const double mChamfer = Module1::Valeur_Chanfrein;
    const double mPointsPerMetre = Module1::Points_Par_Metre;
    const vk::Color mBlack = Module1::Couleur_Noir;
    const vk::Color mWhite = Module1::Couleur_Blanc;
};

} // namespace

// At opening the field of the type in force shows the value in the drawing's unit, as that unit
// writes lengths, and the other stays empty; OK reads the typed entry back in that unit.
TEST_F(RaccordWindows, TheValueIsShownAndReadInTheDrawingsUnit)
{
    const struct {
        double unit, scale;
        int64_t decimals, denominator;
        double value;
        const char *shown, *unitName, *typed;
        double stored;
    } cases[] = {
        { 1000, 1, 4, 64, 50, "17.6389", "mm", "10", 28.346456692913385 },
        { -1, 2, 2, 64, 50, "100.00", "pixel", "100", 50 },
        { -4, 1, 2, 8, 1116, "1' 3 1/2\"", "", "1'", 864 },
        { -5, 1, 2, 8, 1116, "15 1/2\"", "", "2\"", 144 },
        { 1000, 1, 4, 64, 50, "17.6389", "mm", "+5", 5 * 2.834645669291339 },
    };
    for (const Kind& kind : Kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + c.typed);
            drawing->w_Data_Prefs->unite = c.unit;
            drawing->w_Data_Prefs->echelle = c.scale;
            drawing->w_Data_Prefs->nb_virgule = c.decimals;
            drawing->w_Data_Prefs->frac_Denominator = c.denominator;
            *kind.type = 1;
            *kind.value = c.value;
            const Shown shown = open(
                kind,
                [&c](vk::WindowScript& s) {
                    s.fill(QStringLiteral("EditField1"), QString::fromUtf8(c.typed))
                        .press(QStringLiteral("PushButton1"));
                },
                scripted.ui());
            EXPECT_EQ(shown.field1, QString::fromUtf8(c.shown));
            EXPECT_EQ(shown.field2, "");
            EXPECT_EQ(shown.unit1, QString::fromUtf8(c.unitName));
            EXPECT_EQ(shown.unit2, QString::fromUtf8(c.unitName));
            EXPECT_TRUE(shown.radios[2] && shown.radios[3]);
            EXPECT_EQ(*kind.type, 1);
            EXPECT_NEAR(*kind.value, c.stored, 1e-9);
            EXPECT_EQ(Module1::Mode_Coupe, 3);
        }
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// OK writes the treatment of the lines and the type of the button chosen with its field's value;
// an OK with the field shown left unedited keeps the value exactly, not rounded as shown; Cancel,
// Escape and no answer write nothing.
TEST_F(RaccordWindows, OkWritesTheThreeGlobalsAndCancelNone)
{
    using Play = std::function<void(vk::WindowScript&)>;
    const struct {
        const char* what;
        int64_t mode, type;
        Play play;
        int64_t modeAfter, typeAfter;
        double valueAfter;
    } cases[] = {
        { "the second measure, its field's value", 3, 1,
            [](vk::WindowScript& s) {
                s.check(QStringLiteral("RadioButton5"))
                    .fill(QStringLiteral("EditField2"), QStringLiteral("18"))
                    .press(QStringLiteral("PushButton1"));
            },
            3, 2, 18 * 2.834645669291339 },
        { "extend and cut", 1, 2,
            [](vk::WindowScript& s) {
                s.check(QStringLiteral("RadioButton2")).press(QStringLiteral("PushButton1"));
            },
            2, 2, 50 },
        { "a mode no button shows", 0, 1, ok, 3, 1, 50 },
        { "a type no button shows", 2, 7, ok, 2, 2, 50 },
        { "Cancel after edits", 1, 1,
            [](vk::WindowScript& s) {
                s.check(QStringLiteral("RadioButton3"))
                    .check(QStringLiteral("RadioButton5"))
                    .fill(QStringLiteral("EditField2"), QStringLiteral("3"))
                    .press(QStringLiteral("PushButton2"));
            },
            1, 1, 50 },
        { "Escape", 2, 2,
            [](vk::WindowScript& s) {
                s.fill(QStringLiteral("EditField2"), QStringLiteral("3")).key(Qt::Key_Escape);
            },
            2, 2, 50 },
    };
    drawing->w_Data_Prefs->nb_virgule = 0;
    for (const Kind& kind : Kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
            Module1::Mode_Coupe = c.mode;
            *kind.type = c.type;
            *kind.value = 50;
            const Shown shown = open(kind, c.play, scripted.ui());
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(shown.radios[i], c.mode == i + 1) << i;
            EXPECT_EQ(shown.radios[3], c.type == 1);
            EXPECT_EQ(shown.radios[4], c.type == 2);
            // 50 units in millimetres without decimals; the value is shown in the field of its type.
            EXPECT_EQ(c.type == 1 ? shown.field1 : shown.field2, "18");
            EXPECT_EQ(c.type == 1 ? shown.field2 : shown.field1, "");
            EXPECT_EQ(Module1::Mode_Coupe, c.modeAfter);
            EXPECT_EQ(*kind.type, c.typeAfter);
            EXPECT_NEAR(*kind.value, c.valueAfter, 1e-9);
        }
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);

    // Nobody answers: the window writes nothing either.
    Module1::Mode_Coupe = 1;
    Module1::Valeur_Conge = 50;
    DialOptionToolConge::Instance().ShowModal();
    DialOptionToolConge::Instance().Close();
    EXPECT_EQ(Module1::Mode_Coupe, 1);
    EXPECT_EQ(Module1::Valeur_Conge, 50);
}

// An entry that gives a length of 0 is refused where it is typed: a message says why
// and the window stays, having written nothing (a Cancel then leaves the globals as they were);
// a length typed then is taken.
TEST_F(RaccordWindows, AnEntryOfNoLengthIsRefusedWithAWord)
{
    for (const Kind& kind : Kinds) {
        for (const char* typed : { "", "0", "*2", "1-1" }) {
            for (const bool thenALength : { false, true }) {
                SCOPED_TRACE(std::string(kind.name) + " \"" + typed + "\"" + (thenALength ? ", then 1" : ", then Cancel"));
                Module1::Mode_Coupe = 2;
                *kind.type = 2;
                *kind.value = 50;
                const Shown shown = open(
                    kind,
                    [&](vk::WindowScript& s) {
                        s.check(QStringLiteral("RadioButton3"))
                            .check(QStringLiteral("RadioButton4"))
                            .fill(QStringLiteral("EditField1"), QString::fromLatin1(typed))
                            .press(QStringLiteral("PushButton1"));
                        scripted->answerMessage(vk::MessageButton::Action);
                        if (thenALength)
                            s.fill(QStringLiteral("EditField1"), QStringLiteral("1")).press(QStringLiteral("PushButton1"));
                        else
                            s.press(QStringLiteral("PushButton2"));
                    },
                    scripted.ui());
                EXPECT_EQ(shown.field2, "17.6389"); // 50 units in millimetres
                const auto& requests = scripted->requests();
                ASSERT_GE(requests.size(), 2);
                const QString message = requests.last().message.Message;
                EXPECT_TRUE(message.contains(QStringLiteral("length")) && message.contains(QStringLiteral("0")))
                    << message.toStdString();
                if (*typed != 0) {
                    EXPECT_TRUE(message.contains(QString::fromLatin1(typed))) << message.toStdString();
                }
                EXPECT_EQ(Module1::Mode_Coupe, thenALength ? 3 : 2);
                EXPECT_EQ(*kind.type, thenALength ? 1 : 2);
                EXPECT_NEAR(*kind.value, thenALength ? 2.834645669291339 : 50, 1e-9);
            }
        }
    }
    EXPECT_EQ(scripted->unansweredCount(), 0);
}

// A treatment chosen in one window is what the other opens with; with no drawing open both show
// and read in the default settings' unit.
TEST_F(RaccordWindows, TheTreatmentIsSharedAndTheDefaultsServeWithoutADrawing)
{
    Module1::Conge_Type = 1;
    open(
        Kinds[0],
        [](vk::WindowScript& s) {
            s.check(QStringLiteral("RadioButton2")).press(QStringLiteral("PushButton1"));
        },
        scripted.ui());
    EXPECT_EQ(Module1::Mode_Coupe, 2);
    Module1::Chanfrein_Type = 2;
    EXPECT_TRUE(open(Kinds[1], cancel, scripted.ui()).radios[1]);

    Module1::Dessin_Courant = nullptr;
    Module1::Gbl_Data_Prefs = vk::Ref<Data_Prefs>::make();
    Module1::Gbl_Data_Prefs->unite = 100;
    Module1::Gbl_Data_Prefs->echelle = 1;
    Module1::Gbl_Data_Prefs->nb_virgule = 2;
    Module1::Valeur_Chanfrein = 2834.6456692913384;
    const Shown shown = open(
        Kinds[1],
        [](vk::WindowScript& s) {
            s.fill(QStringLiteral("EditField2"), QStringLiteral("50")).press(QStringLiteral("PushButton1"));
        },
        scripted.ui());
    EXPECT_EQ(shown.field2, "100.00");
    EXPECT_EQ(shown.unit1, "cm");
    EXPECT_DOUBLE_EQ(Module1::Valeur_Chanfrein, 2834.6456692913384 / 2);
}

// The real window on the offscreen platform, shown without a modal loop: the controls stand where
// the layout puts them, a click on a value button puts the focus in its field with its text
// selected, typing and Return write the globals, and the sketch is on the canvas.
TEST_F(RaccordWindows, RealKeysAndClicksAgreeWithTheScript)
{
    Module1::Conge_Type = 1;
    Module1::Valeur_Conge = 2834.6456692913384 / 100; // 10 mm
    DialOptionToolConge& window = DialOptionToolConge::Instance();
    EXPECT_EQ(window.windowTitle(), "Option fillet");
    EXPECT_EQ(window.size(), QSize(234, 320));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.RadioButton5.text(), "R =");
    EXPECT_EQ(window.GroupBox1.title(), "Cut Lines");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.EditField1.mapTo(&window, QPoint(0, 0)), QPoint(86, 122));
    EXPECT_EQ(window.RadioButton1.mapTo(&window, QPoint(0, 0)), QPoint(30, 202));
    EXPECT_EQ(window.Label1.text(), "mm");
    EXPECT_EQ(window.EditField1.text(), "10.0000");

    // The sketch at half size: line 1 runs through (34.5, 23.5) on the canvas.
    const QColor onLine = window.Canvas1.grab().toImage().pixelColor(34, 23);
    EXPECT_GT(onLine.alpha(), 100);
    EXPECT_LT(onLine.lightness(), 100);

    QTest::mouseClick(&window.RadioButton5, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(window.EditField2.hasFocus());
    QTest::keyClicks(&window.EditField2, QStringLiteral("4"));
    QTest::mouseClick(&window.RadioButton2, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Module1::Conge_Type, 2);
    EXPECT_EQ(Module1::Mode_Coupe, 2);
    EXPECT_DOUBLE_EQ(Module1::Valeur_Conge, 4 * 2.834645669291339);
    window.Close();
}

// The sketches on a picture of twice the canvas's size: black lines on a transparent background,
// white in dark mode; the fillet's arc and the chamfer's segment where each belongs.
TEST_F(RaccordWindows, TheSketchesShowTheirCornerInTheAppearancesColour)
{
    const auto draw = [](Croquis kind) {
        vk::Picture picture(286, 172);
        Dessine_Croquis(picture.Graphics(), kind);
        return picture.image();
    };
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark);
        Module1::Fl_DarkMode = dark;
        for (const Croquis kind : { Croquis::Conge, Croquis::Chanfrein }) {
            const QImage image = draw(kind);
            // On line 1, shared by both sketches.
            const QColor onLine = image.pixelColor(69, 47);
            EXPECT_EQ(onLine.alpha(), 255);
            EXPECT_EQ(onLine.red(), dark ? 255 : 0);
            EXPECT_EQ(image.pixelColor(270, 160).alpha(), 0);
        }
        const QImage fillet = draw(Croquis::Conge);
        const QImage chamfer = draw(Croquis::Chanfrein);
        EXPECT_GT(fillet.pixelColor(152, 84).alpha(), 100);
        EXPECT_EQ(chamfer.pixelColor(152, 84).alpha(), 0);
        EXPECT_GT(chamfer.pixelColor(136, 85).alpha(), 100);
        EXPECT_EQ(fillet.pixelColor(140, 75).alpha(), 0);
    }
}
