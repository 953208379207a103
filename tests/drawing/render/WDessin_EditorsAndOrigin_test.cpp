// The in-place text editors' events (the edited text becomes the only selection, Enter ends the
// edit, the plain editor grows with its text) and the origin marker (a drag proposes the new
// origin, the origin window confirms or cancels it).

#include "drawing/WindowEvents_TestSupport.h"

#include "dialogs/options/Dialog_Origin.h"
#include "drawing/render/RulerCanvas.h"
#include "model/texts/Objet_String.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "platform/graphics/Graphics.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace WDessin_Editeurs {
int64_t Hauteur_Apres_Retour(const QString& text, int64_t height);
}

namespace {

using TextEditors = WindowEvents;
using OriginMarker = WindowEvents;

} // namespace

// Return grows the plain editor by one line of its height; an empty editor counts one line.
TEST(PlainEditorHeight, ReturnAddsOneLineOfTheEditorsHeight)
{
    EXPECT_EQ(WDessin_Editeurs::Hauteur_Apres_Retour(QStringLiteral("ab\ncd"), 40), 60);
    EXPECT_EQ(WDessin_Editeurs::Hauteur_Apres_Retour(QStringLiteral("ab"), 15), 30);
    EXPECT_EQ(WDessin_Editeurs::Hauteur_Apres_Retour(QString(), 20), 40);
    EXPECT_EQ(WDessin_Editeurs::Hauteur_Apres_Retour(QStringLiteral("a\nb\nc"), 50), 64);
}

// A press in the editor makes the edited text the only selection and rebuilds the picture; a
// press while it is already selected only makes the editor writable.
TEST_F(TextEditors, APressSelectsTheEditedTextAlone)
{
    addLine(w(), 0, 0, 10, 10)->isSelected = true;
    addLine(w(), 0, 0, 20, 20)->isSelected = true;
    w().Liste_Objet.Append(std::make_shared<Objet_String>());
    w().Dim_Liste = 3;
    w().NbSelected = 2;
    w().Liste_Selected.ResizeTo(2);
    w().Liste_Selected(1) = 1;
    w().Liste_Selected(2) = 2;
    w().NumStringEdit = 3;
    w().EditField1->setReadOnly(true);

    EXPECT_FALSE(w().EditField1_MouseDown(w().EditField1, 3, 3));
    EXPECT_FALSE(w().EditField1->isReadOnly());
    EXPECT_EQ(w().NbSelected, 1);
    EXPECT_EQ(w().Liste_Selected(1), 3);
    EXPECT_FALSE(w().Liste_Objet(1)->isSelected);
    EXPECT_TRUE(w().Liste_Objet(3)->isSelected);
    EXPECT_EQ(WDessinEventsProbe::WPNbSelected(w()), -1);

    w().EditField1->setReadOnly(true);
    EXPECT_FALSE(w().EditField1_MouseDown(w().EditField1, 3, 3));
    EXPECT_FALSE(w().EditField1->isReadOnly());
    EXPECT_EQ(w().NbSelected, 1);
}

// Enter ends either edit keeping the text; Escape goes to the keyboard handling; every key is
// still the editor's.
TEST_F(TextEditors, EnterEndsTheEditAndEveryKeyStaysTheEditors)
{
    w().EditField1->show();
    EXPECT_FALSE(w().EditField1_KeyDown(w().EditField1, QString(QChar(3))));
    EXPECT_FALSE(w().EditField1->isVisible());
    Module1::Palette_Outils->Tool_Selected = 1;
    EXPECT_FALSE(w().EditField1_KeyDown(w().EditField1, QString(QChar(27))));
    EXPECT_EQ(Module1::Palette_Outils->Tool_Selected, 0) << "Escape reached the drawing's keyboard";
    EXPECT_FALSE(w().EditField1_KeyDown(w().EditField1, QString(QChar(13))));
    EXPECT_FALSE(w().EditField_NoStyled_KeyDown(w().EditField_NoStyled, QString(QChar(3))));
    EXPECT_FALSE(w().EditField_NoStyled->isVisible());

    w().EditField_NoStyled->setPlainText(QStringLiteral("ab\ncd"));
    w().EditField_NoStyled->resize(80, 40);
    EXPECT_FALSE(w().EditField_NoStyled_KeyDown(w().EditField_NoStyled, QString(QChar(13))));
    EXPECT_EQ(w().EditField_NoStyled->height(), 60);
}

// The plain editor keeps a right-aligned text's right edge and grows to the left.
TEST_F(TextEditors, ThePlainEditorFollowsTheTextsAlignment)
{
    auto text = std::make_shared<Objet_String>();
    text->LPointsX(0) = 100;
    text->LPointsX(1) = 300;
    text->Option2 = 2;
    w().Liste_Objet.Append(text);
    w().Dim_Liste = 1;
    w().NumStringEdit = 1;
    w().w_Data_Prefs->fl_Rulers = false;
    w().leftRuler->resize(0, w().leftRuler->height());
    QTextEdit* editor = w().EditField_NoStyled;
    editor->setPlainText(QStringLiteral("a"));
    const int narrowRight = editor->geometry().right();
    const int narrowLeft = editor->x();
    editor->setPlainText(QStringLiteral("a much longer text"));
    EXPECT_EQ(editor->geometry().right(), narrowRight);
    EXPECT_LT(editor->x(), narrowLeft);
    EXPECT_EQ(narrowRight + 1, 300);

    editor->setPlainText(QString());
    const double size = editor->currentFont().pointSizeF();
    EXPECT_EQ(editor->width(), static_cast<int>(20 + size));
}

// The pointer over an editor shows the I-beam and keeps the surface's hover away.
TEST_F(TextEditors, ThePointerOverAnEditorIsNoted)
{
    w().EditField1_MouseEnter(w().EditField1);
    EXPECT_TRUE(WDessinEventsProbe::MouseInEditor(w()));
    w().EditField1_MouseExit(w().EditField1);
    EXPECT_FALSE(WDessinEventsProbe::MouseInEditor(w()));
}

// In dark mode the palette is told black for white characters and white for black ones.
TEST_F(TextEditors, TheAttributesPaletteShowsTheColourAsTheDrawingHoldsIt)
{
    const vk::Ref<Attribut_Palette> saved = Module1::Palette_Attributs;
    Module1::Palette_Attributs = vk::Ref<Attribut_Palette>::make();
    QTextEdit* editor = w().EditField1;
    editor->setPlainText(QStringLiteral("abc"));
    QTextCharFormat white;
    white.setForeground(Qt::white);
    QTextCursor cursor = editor->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(white);
    cursor.setPosition(1);
    editor->setTextCursor(cursor);

    Module1::Fl_DarkMode = true;
    w().EditField1_SelectionChanged(editor);
    EXPECT_EQ(Module1::Palette_Attributs->LColor, Module1::Return_Color_Index(Module1::Couleur_Noir));
    Module1::Fl_DarkMode = false;
    w().EditField1_SelectionChanged(editor);
    EXPECT_EQ(Module1::Palette_Attributs->LColor, Module1::Return_Color_Index(Module1::Couleur_Blanc));
    Module1::Palette_Attributs = saved;
}

// ---- Origin marker

// A press and release on the marker proposes (0, 0); OK stores what the window holds, Cancel
// puts the previous origin back.
TEST_F(OriginMarker, TheMarkerProposesAnOriginThatTheWindowConfirms)
{
    w().w_Data_Prefs->unite = -1; // pixels: drawing units as typed
    w().w_Data_Prefs->echelle = 1;
    w().w_Data_Prefs->nb_virgule = 0;
    w().dx_origine = 7;
    w().dy_origine = 9;
    const auto proposed = [this] {
        const vk::ScriptedUi::Request& shown = ui->requests().last();
        EXPECT_EQ(shown.window, "Dialog_Origin");
        return Dialog_Origin::Existe() ? QString() : QStringLiteral("closed");
    };
    QStringList seen;
    const auto answer = [&](const char* button) {
        ui->answerWindow(QStringLiteral("Dialog_Origin")).press(QString::fromLatin1(button));
    };
    answer("PushButton1");
    EXPECT_TRUE(w().Originator_MouseDown(w().Originator, 4, 4));
    w().Originator_MouseUp(w().Originator, 4, 4);
    EXPECT_EQ(proposed(), "closed");
    EXPECT_EQ(w().dx_origine, 0);
    EXPECT_EQ(w().dy_origine, 0);

    // Dragged over the drawing and released right of the marker and below it.
    answer("PushButton1");
    w().Originator_MouseDown(w().Originator, 4, 4);
    w().Originator_MouseDrag(w().Originator, 116, 66);
    EXPECT_EQ(Module1::XClic_Pixel, 116);
    w().Originator_MouseUp(w().Originator, 116, 66);
    EXPECT_EQ(w().dx_origine, 100);
    EXPECT_EQ(w().dy_origine, 50);

    // Released over the top ruler's band: y is 0. Cancel puts the origin back exactly.
    w().dx_origine = 100.125;
    answer("PushButton2");
    w().Originator_MouseDrag(w().Originator, 66, 10);
    w().Originator_MouseUp(w().Originator, 66, 10);
    EXPECT_EQ(w().dx_origine, 100.125);
    EXPECT_EQ(w().dy_origine, 50);
    ui->answerWindow(QStringLiteral("Dialog_Origin")).key(Qt::Key_Escape);
    w().Originator_MouseUp(w().Originator, 66, 10);
    EXPECT_EQ(w().dx_origine, 100.125);
    EXPECT_EQ(ui->unansweredCount(), 0);
    EXPECT_FALSE(w().Fl_Fichiermodifie);
}

// The window proposes the origin in the drawing's unit: with the drawing's decimals and the
// locale's decimal mark, or in feet and inches. OK with the text as proposed stores the origin
// at the precision shown.
TEST_F(OriginMarker, TheWindowProposesTheOriginInTheDrawingsUnit)
{
    const struct {
        double unit;
        int64_t decimals;
        QLocale locale;
        const char* proposed;
        const char* label;
        double x; // the stored origin, drawing units
    } cases[] = {
        { 1000, 2, QLocale::c(), "35.28;17.64", "mm", 35.28 * 2.8346456692913384 },
        { 1000, 2, QLocale(QLocale::French, QLocale::France), "35,28;17,64", "mm",
            35.28 * 2.8346456692913384 },
        { 1000, 0, QLocale::c(), "35;18", "mm", 35 * 2.8346456692913384 },
        { -4, 2, QLocale::c(), "1 1/2\"; 3/4\"", "", 108 }, // no whole inch: a blank before the fraction
        { -5, 2, QLocale::c(), "1 1/2\";0 3/4\"", "", 108 },
    };
    Data_Prefs& prefs = *w().w_Data_Prefs;
    prefs.echelle = 1;
    prefs.frac_Denominator = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        QLocale::setDefault(c.locale);
        prefs.unite = c.unit;
        prefs.nb_virgule = c.decimals;
        Dialog_Origin& window = Dialog_Origin::Instance();
        ui->answerWindow(QStringLiteral("Dialog_Origin")).press(QStringLiteral("PushButton1"));
        QString proposed;
        QString label;
        QObject::connect(&window.PushButton1, &QPushButton::pressed, &window, [&] {
            proposed = window.TextField_x.text() + QLatin1Char(';') + window.TextField_y.text();
            label = window.Label_unitx.text() + window.Label_unity.text();
        });
        w().Originator_MouseDown(w().Originator, 4, 4);
        w().Originator_MouseDrag(w().Originator, 116, 66);
        w().Originator_MouseUp(w().Originator, 116, 66);
        EXPECT_EQ(proposed, QString::fromUtf8(c.proposed));
        EXPECT_EQ(label, QString::fromLatin1(c.label) + QString::fromLatin1(c.label));
        EXPECT_NEAR(w().dx_origine, c.x, 1e-9);
    }
    QLocale::setDefault(QLocale::system());
}

// Typed values: an expression in the display unit, at the drawing scale; a text with no finite
// value gives 0 with a beep, never an origin that is not a number.
TEST_F(OriginMarker, TypedValuesBecomeTheOriginInDrawingUnits)
{
    Data_Prefs& prefs = *w().w_Data_Prefs;
    prefs.unite = 100;
    const struct {
        double scale;
        const char* x;
        const char* y;
        double dx, dy;
        int64_t beeps;
    } cases[] = {
        { 1, "10+2.5", "", 354.3307086614173, 0, 0 },
        { 2, "10+2.5", "-5", 177.16535433070865, -5 * 2834.6456692913384 / 100 / 2, 0 },
        { 1, "12 mm", "abc", 12 * 28.346456692913385, 0, 0 },
        { 1, "1/0", "3", 0, 3 * 28.346456692913385, 1 }, // no value: 0, with a beep
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        prefs.echelle = c.scale;
        w().dx_origine = 7;
        w().dy_origine = 9;
        const int64_t beeps = ui->beepCount();
        ui->answerWindow(QStringLiteral("Dialog_Origin"))
            .fill(QStringLiteral("TextField_x"), QString::fromLatin1(c.x))
            .fill(QStringLiteral("TextField_y"), QString::fromLatin1(c.y))
            .key(Qt::Key_Return);
        w().Originator_MouseUp(w().Originator, 116, 66);
        EXPECT_NEAR(w().dx_origine, c.dx, 1e-9);
        EXPECT_NEAR(w().dy_origine, c.dy, 1e-9);
        EXPECT_EQ(ui->beepCount() - beeps, c.beeps);
        EXPECT_TRUE(std::isfinite(w().topRuler->ruler->origin));
    }
    EXPECT_FALSE(w().Fl_Fichiermodifie);
}

TEST_F(OriginMarker, TheRulersAndTheMarkerHaveNoThicknessWithoutRulers)
{
    w().Originator_Opening(w().Originator);
    EXPECT_EQ(w().Originator->size(), QSize(16, 16));
    w().w_Data_Prefs->fl_Rulers = false;
    w().Originator_Opening(w().Originator);
    w().topRuler_Opening(w().topRuler);
    w().leftRuler_Opening(w().leftRuler);
    EXPECT_EQ(w().Originator->size(), QSize(0, 0));
    EXPECT_EQ(w().topRuler->height(), 0);
    EXPECT_EQ(w().leftRuler->width(), 0);
}

// The marker's cross, black in light mode, light on grey in dark mode.
TEST_F(OriginMarker, TheMarkerDrawsItsCross)
{
    Module1::Fl_DarkMode = false;
    QImage light = w().Originator->grab().toImage();
    EXPECT_LT(qGray(light.pixel(8, 5)), 100);
    EXPECT_LT(qGray(light.pixel(5, 8)), 100);
    Module1::Fl_DarkMode = true;
    QImage dark(16, 16, QImage::Format_RGB32);
    {
        vk::Graphics g(&dark);
        w().Originator_Paint(w().Originator, g, {});
    }
    EXPECT_GT(qGray(dark.pixel(8, 5)), 180);
    EXPECT_EQ(dark.pixel(14, 14) & 0xFFFFFF, 0x505050u);
    Module1::Fl_DarkMode = false;
}
