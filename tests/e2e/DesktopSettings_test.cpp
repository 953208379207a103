// Every window and palette of the running program under the desktop's settings. Under a dark
// theme each caption a user reads (labels, buttons, check boxes, radio buttons) is drawn in a
// colour that stands out from the ground it lies on, as the theme's own text colour does (captions
// drawn black were black on dark grey). Under a locale whose decimal mark is a comma, every field
// and caption shows its numbers with that mark, as the user types them.

#include "e2e/EveryWindow.h"
#include "e2e/RoadUser.h"
#include "e2e/RunningProgram.h"

#include "palettes/Palettes_Toutes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A dark theme as a desktop gives it: light text on dark grounds, fields included.
QPalette darkTheme()
{
    QPalette p;
    const QColor ground(53, 53, 53);
    const QColor text(230, 230, 230);
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, ground);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, ground);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, ground);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// How far the caption's ink stands out from its ground, in lightness (0 to 255): the ground is
// the commonest colour of the caption's place, the ink the pixel the most unlike it.
int contrast(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    if (counts.isEmpty())
        return 255;
    QRgb ground = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    const int g = QColor(ground).lightness();
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        most = std::max(most, std::abs(QColor(it.key()).lightness() - g));
    return most;
}

// A line drawn and selected: the edit palette shows its rows.
void aLineSelected()
{
    road::User user;
    WDessin& w = *Module1::Dessin_Courant;
    w.Add_Line(10, 20, 160, 120, 1, 0, false, false, false, 0);
    w.Ordonne_Liste();
    w.Empile_Undo();
    user.menu("EditSelectAll");
    ASSERT_EQ(w.NbSelected, 1);
}

class DarkTheme : public vktest::RunningProgram {
protected:
    DarkTheme()
        : kept(QApplication::palette())
    {
        QApplication::setPalette(darkTheme());
        settle();
    }
    ~DarkTheme() override
    {
        QApplication::setPalette(kept);
        settle();
    }

    // The captions of the window as it shows now, each against its ground.
    void expectReadable(QWidget& window, const QString& name)
    {
        settle();
        const QImage picture = window.grab().toImage();
        if (const QString folder = qEnvironmentVariable("VK_DARK_SHOTS"); !folder.isEmpty())
            picture.save(folder + u'/' + name + QStringLiteral(".png"));
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->isEnabled() || !window.isAncestorOf(control))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull())
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            if (text.trimmed().isEmpty() || control->width() < 2 || control->height() < 2)
                continue;
            // (What a folded window leaves out of sight, no one reads.)
            const QRect place(control->mapTo(&window, QPoint()), control->size());
            if (!picture.rect().contains(place))
                continue;
            const QImage caption = picture.copy(place);
            // Black ink on the theme's grounds stands out by 53 at most; the theme's text colour by
            // some 180 (80 in the thin strokes of a colon, as smoothing draws them).
            EXPECT_GE(contrast(caption), 70)
                << name.toStdString() << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " \"" << text.toStdString()
                << "\" hardly stands out from its ground";
            ++checked;
        }
    }

    QPalette kept;
    int checked = 0;
};

TEST_F(DarkTheme, EveryCaptionOfEveryWindowAndPaletteStandsOutFromItsGround)
{
    aLineSelected();
    vktest::walkEveryWindow([this](QWidget& window, const QString& name) { expectReadable(window, name); },
        [] { settle(); });
    EXPECT_GT(checked, 300) << "the walk read the captions";
}

// Save as > Other under the dark theme writes what a light page shows: the black outline black
// on white, the same picture as under a light theme; the palettes drawn next, before the drawing
// is painted again, are still dark.
TEST_F(DarkTheme, APictureSavedShowsTheLightPage)
{
    WDessin& w = *Module1::Dessin_Courant;
    w.Add_Rect(20, 20, 220, 120, 2, 7, QString(), 0, QString(), false, 100, 100);
    w.Ordonne_Liste();
    w.Empile_Undo();
    w.Canvas1->repaint();
    QWidget& tools = *Module1::Palette_Outils;
    ASSERT_TRUE(tools.isVisible());
    const QImage palette = tools.grab().toImage();
    QTemporaryDir folder;
    const auto saved = [&](const char* name) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        ui->answerFile(file);
        EXPECT_TRUE(choose("SaveasOther"));
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    };
    const QImage dark = saved("dark.png");
    ASSERT_FALSE(dark.isNull());
    EXPECT_EQ(tools.grab().toImage(), palette) << "the tools palette as it was";
    int black = 0, white = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x) {
            const int lightness = QColor(dark.pixel(x, y)).lightness();
            black += lightness < 60;
            white += lightness > 200;
        }
    EXPECT_GT(black, 400) << "the outline is black";
    EXPECT_GT(white, dark.width() * dark.height() / 2) << "on a white ground";
    QApplication::setPalette(kept);
    w.Canvas1->repaint();
    settle();
    EXPECT_EQ(saved("light.png"), dark) << "the same picture as under a light theme";
}

// The program started anew under a German locale, as the user's session gives it.
class CommaLocale : public vktest::RunningProgram {
protected:
    CommaLocale()
    {
        stop();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        start();
    }
    ~CommaLocale() override
    {
        stop();
        QLocale::setDefault(kept);
        start();
    }

    // No text the window shows holds a number written with a point for its decimal mark.
    void expectCommas(QWidget& window, const QString& name)
    {
        // The about window's version is a version, not a number.
        if (name == QLatin1String("WAbout"))
            return;
        static const QRegularExpression pointed(QStringLiteral(R"(\d\.\d)"));
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || !window.isAncestorOf(control))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* field = qobject_cast<QLineEdit*>(control))
                text = field->text();
            else if (auto* popup = qobject_cast<QComboBox*>(control))
                text = popup->currentText();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text();
            if (text.isEmpty())
                continue;
            ++checked;
            EXPECT_FALSE(pointed.match(text).hasMatch())
                << name.toStdString() << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString() << " shows \"" << text.toStdString() << "\"";
        }
    }

    const QLocale kept;
    int checked = 0;
};

TEST_F(CommaLocale, EveryFieldAndCaptionShowsNumbersWithTheLocalesDecimalMark)
{
    // The palettes as they first show, before the choice of an object writes their fields.
    vktest::walkEveryPalette(
        [this](QWidget& palette, const QString& name) { expectCommas(palette, name); }, [] { settle(); });
    const int atFirst = checked;
    EXPECT_GT(atFirst, 60) << "the first walk read the palettes' texts";
    aLineSelected();
    // The drawing window's bars first: its arrow-key step among them.
    expectCommas(*Module1::Dessin_Courant, QStringLiteral("drawing window"));
    vktest::walkEveryWindow([this](QWidget& window, const QString& name) { expectCommas(window, name); },
        [] { settle(); });
    EXPECT_GT(checked - atFirst, 300) << "the walk read the texts";
}

} // namespace
