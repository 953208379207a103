/*
 * Draws the pictures through canvases that call back into the window, opens the link buttons'
 * addresses through the system, and hides the window on a key or mouse press that reaches it. The
 * constructor sets the fixed texts and connects the buttons and the timer's action; Event_Opening
 * then completes the version line.
 */
#include "dialogs/document/WAbout.h"

#include "common/ProjectPictures.h"
#include "common/VorkandaVersion.h"
#include "common/translation/Translation.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

const QString WAbout::Home_Page = QStringLiteral("https://www.vorkanda.example/");
const QString WAbout::French_Page = QStringLiteral("https://www.vorkanda.example/fr/");
const QString WAbout::Forum_Page = QStringLiteral("https://www.vorkanda.example/forums/");
const QString WAbout::Author_Mail = QStringLiteral("author@vorkanda.example");
// BevelButton2_Action compares this with the text of Label5, so it must match the French
// translation letter for letter; otherwise the link leads to Home_Page.
const QString WAbout::French_Latest_Line = QStringLiteral("Voir la dernière version de Vorkanda");

WAbout_Canvas::WAbout_Canvas(QWidget* parent)
    : QWidget(parent)
{
    setEnabled(false);
    // A press on a picture falls through to the window, whose mousePressEvent then hides it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

// A canvas without a painter draws nothing. With a tag the painter runs inside vk::guardEvent, as
// for Canvas1, whose painter can throw; Canvas2 has no tag, and its painter merely skips a missing
// icon.
void WAbout_Canvas::paintEvent(QPaintEvent*)
{
    if (!Paint)
        return;
    QPainter g(this);
    if (Tag.isEmpty())
        Paint(g);
    else
        vk::guardEvent(Tag, [&] { Paint(g); });
}

namespace {

// The link buttons: an underlined caption, centred, that takes no focus.
void Bouton_Lien(QPushButton& button, const QString& caption)
{
    button.setText(caption);
    button.setFlat(true);
    button.setFocusPolicy(Qt::NoFocus);
    button.setAutoDefault(false);
    QFont font = button.font();
    font.setUnderline(true);
    button.setFont(font);
}

void Etiquette_Centree(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
}

} // namespace

WAbout::WAbout()
    : Dialog_Single(
        QStringLiteral("WAbout"), Translation::dc_About(), Dialog_Frame { 300, 328, false, false })
{
    Canvas1.Tag = QStringLiteral("About:Canvas1.Paint");
    Canvas1.Paint = [this](QPainter& g) { Canvas1_Paint(g); };
    Etiquette_Centree(Label2, QString());
    Bouton_Lien(BevelButton2, Translation::dc_GotoVorkanda());
    Etiquette_Centree(Label5, Translation::dc_Seeforlatest());
    Timer1.setPeriod(1500);
    Timer1.setAction([this] { Close(); });
    Etiquette_Centree(Label7, Translation::dc_traducteur());
    Bouton_Lien(BevelButton3, Translation::dc_Version());
    Bouton_Lien(BevelButton5, Translation::dc_GotoForum());
    Canvas2.Paint = [this](QPainter& g) { Canvas2_Paint(g); };
    // The canvas starts hidden, so Canvas2_Paint does not run unless something shows it.
    Canvas2.hide();
    OnPressed(BevelButton2, [this] { BevelButton2_Action(); });
    OnPressed(BevelButton3, [this] { BevelButton3_Action(); });
    OnPressed(BevelButton5, [this] { BevelButton5_Action(); });
}

// With "Version xxx" and "7.2" the marker is found at 8 and the result is "Version 7.2". The
// version may have any length, since only the marker's three characters are cut out. A text
// without the marker comes back unchanged.
QString WAbout::Version_Line(const QString& text, const QString& version)
{
    QString line = text;
    const qsizetype at = line.indexOf(QStringLiteral("xxx"));
    if (at >= 0)
        line.replace(at, 3, version);
    return line;
}

void WAbout::Event_Opening()
{
    // Starts again from the translated text, not from the button's caption, which has lost its
    // marker once the version is in it.
    BevelButton3.setText(Version_Line(Translation::dc_Version(), QStringLiteral(VK_VERSION_TEXT)));
}

void WAbout::Canvas1_Paint(QPainter& g)
{
    const ImageSetRef logo = logo_long_clear();
    if (!logo)
        throw vk::NilObjectException(QStringLiteral("The logo picture is missing"));
    // Stretched to the canvas, whatever the picture's proportions.
    g.drawPixmap(Canvas1.rect(), logo->normal);
}

void WAbout::Canvas2_Paint(QPainter& g)
{
    if (const ImageSetRef icon = iconsVRKD())
        g.drawPixmap(0, 0, icon->normal);
}

void WAbout::BevelButton2_Action()
{
    vk::ui().openUrl(QUrl(Label5.text() == French_Latest_Line ? French_Page : Home_Page));
}

void WAbout::BevelButton3_Action()
{
    vk::ui().openUrl(QUrl(QStringLiteral("mailto:") + Author_Mail + QStringLiteral("?subject=Vorkanda")));
}

void WAbout::BevelButton5_Action()
{
    vk::ui().openUrl(QUrl(Forum_Page));
}

// The base class handler is not called, so Escape and Return are treated here like any other key.
void WAbout::keyPressEvent(QKeyEvent* event)
{
    vk::guardEvent(QStringLiteral("About:KeyDown"), [this] { hide(); });
    event->ignore();
}

void WAbout::closeEvent(QCloseEvent* event)
{
    // A close that arrives after a key or mouse press has already hidden the window skips the
    // hide; the base handler gets the event in both cases.
    if (isVisible())
        vk::guardEvent(QStringLiteral("About:CancelClosing"), [this] { hide(); });
    Dialog_Single::closeEvent(event);
}

void WAbout::mousePressEvent(QMouseEvent* event)
{
    vk::guardEvent(QStringLiteral("About:MouseDown"), [this] { hide(); });
    event->ignore();
}
