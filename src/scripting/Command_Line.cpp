// The command-line window: its layout, its controls and their handlers (see the header).

#include "scripting/Command_Line.h"

#include "common/AppMenus.h"
#include "common/AppServices.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Windows.h"
#include "common/Palettes_Fenetre.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "scripting/CommandForm.h"
#include "scripting/CommandFormKeys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// The pop-up's rows and the tool each one chooses ("Oval by center" is not offered).
struct Ligne_Forme {
    const char* text;
    int64_t tool;
};
constexpr Ligne_Forme formes[] = { { "Line", Module1::Outil_Ligne }, { "Oval", Module1::Outil_Ovale },
    { "Rect", Module1::Outil_Rect }, { "RdRect", Module1::Outil_RRect }, { "Arc", Module1::Outil_Arc },
    { "Line by center", Module1::Outil_Ligne_Centre }, { "Rect by center", Module1::Outil_Rect_Centre },
    { "RdRect by center", Module1::Outil_RRect_Centre },
    { "Circle by diameter", Module1::Outil_Cercle_Diametre },
    { "Circle by center", Module1::Outil_Cercle_Rayon } };

// The typed commands that one letter stands for in the free-text field, and their syntax lines.
struct Commande_Tapee {
    QChar letter;
    const char* word;
    const char* syntax;
};
const Commande_Tapee commandes[] = {
    { u'G', "Goto", "Goto x0 y0" },
    { u'L', "Line", "Line x0 y0 dx [dy [thickness color]]" },
    { u'D', "DLine", "DLine dx dy [thickness color]" },
    { u'O', "Oval", "Oval x0 y0 dx [dy [thickness colorline colorback]]" },
    { u'R', "Rect", "Rect x0 y0 dx [dy [thickness colorline colorback]]" },
    { u'A', "Arc", "Arc xc yc r ad aa [thickness colorline colorback]" },
    { u'T', "Text", "Text Text x0 y0 [Size colortext colorback]" },
    // No letter stands for these: their words arrive whole, pasted into the field.
    { QChar(), "Line_by_center", "Line_by_center xc yc L angle [thickness color]" },
    { QChar(), "Oval_by_center", "Oval_by_center xc yc dx [dy [thickness colorline colorback]]" },
    { QChar(), "Circle_by_diameter", "Circle_by_diameter x0 y0 D [angle [thickness colorline colorback]]" },
    { QChar(), "Rect_by_center", "Rect_by_center xc yc dx [dy [thickness colorline colorback]]" },
    { QChar(), "RdRect", "RdRect x0 y0 dx [dy rx [ry [thickness colorline colorback]]]" },
    { QChar(), "RdRect_by_center", "RdRect_by_center xc yc dx [dy rx [ry [thickness colorline colorback]]]" },
};

// The time the window system takes to frame a window it shows, in milliseconds.
constexpr int kFramedWithin = 500;

constexpr int64_t premierChamp = 5;
constexpr int64_t pasChamp = 52;
// The form's top, below the free-text field and its syntax line.
constexpr int formeY = 44;

// Whether the letter is one that an empty free-text field turns into a command word.
bool Lettre_De_Commande(const QString& key)
{
    if (key.size() != 1)
        return false;
    for (const Commande_Tapee& commande : commandes)
        if (!commande.letter.isNull() && key.at(0).toUpper() == commande.letter)
            return true;
    return false;
}

} // namespace

Command_Line::Command_Line()
    : Dialog_Single(
        QStringLiteral("Command_Line"), Translation::dc_CommandLine(), { 476, 64 + formeY, true, true })
{
    // A palette of the frame's, as the others are: the window system keeps it above the frame,
    // and the frame's menus take their keys typed in it (Alt with a title's letter).
    const Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool;
    if (QMdiArea* area = application::DrawingWindowArea())
        setParent(area->window(), flags);
    else
        setWindowFlags(flags);
    // The free-text field, where the user types a command line, and under it the syntax of the
    // command word typed; the form below them.
    QLineEdit& text = Make<QLineEdit>(QStringLiteral("Command_Text"), { 5, 4, 466, 19 });
    Make<QLabel>(QStringLiteral("Command_Help"), { 5, 25, 466, 13 });
    QComboBox& popup = Make<QComboBox>(QStringLiteral("PopupMenu1"), { 0, formeY, 20, 18 });
    for (const Ligne_Forme& forme : formes)
        popup.addItem(QLatin1String(forme.text));
    QFont popupFont = popup.font();
    popupFont.setPointSize(12);
    popup.setFont(popupFont);
    QLabel& label = Make<QLabel>(QStringLiteral("Command_Label"), { 38, formeY + 4, 131, 13 });
    label.setText(Translation::dc_CommandLabel());
    static const char* const captions[] = { "x1", "y1", "x2", "y2", "rx", "ry", "WL", "CL", "CB" };
    for (int64_t i = 0; i <= 8; ++i) {
        const int x = static_cast<int>(premierChamp + pasChamp * i);
        QLabel& caption = Make<QLabel>(QStringLiteral("data_Labels"), { x, formeY + 23, 50, 13 }, nullptr, i);
        caption.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        caption.setText(QLatin1String(captions[i]));
        QLineEdit& field
            = Make<QLineEdit>(QStringLiteral("Command_Input"), { x, formeY + 40, 50, 19 }, nullptr, i);
        field.installEventFilter(this);
    }
    setTabOrder(&text, &Command_Input(0));
    for (int64_t i = 0; i < 8; ++i)
        setTabOrder(&Command_Input(i), &Command_Input(i + 1));
    text.installEventFilter(this);

    // The handlers come after the initial values, so that setting them runs none.
    connect(&popup, &QComboBox::currentIndexChanged, this, [this](int row) {
        vk::guardEvent(QStringLiteral("Command_Line:PopupMenu1.SelectionChanged"),
            [this, row] { PopupMenu1_SelectionChanged(row); });
    });
    connect(&text, &QLineEdit::textChanged, this, [this] {
        vk::guardEvent(
            QStringLiteral("Command_Line:Command_Text.TextChanged"), [this] { Command_Text_TextChanged(); });
    });
}

QLineEdit& Command_Line::Command_Text() const
{
    return Control<QLineEdit>(QStringLiteral("Command_Text"));
}
QLabel& Command_Line::Command_Help() const
{
    return Control<QLabel>(QStringLiteral("Command_Help"));
}
QComboBox& Command_Line::PopupMenu1() const
{
    return Control<QComboBox>(QStringLiteral("PopupMenu1"));
}
QLabel& Command_Line::Command_Label() const
{
    return Control<QLabel>(QStringLiteral("Command_Label"));
}
QLabel& Command_Line::data_Labels(int64_t index) const
{
    return Control<QLabel>(QStringLiteral("data_Labels"), index);
}
QLineEdit& Command_Line::Command_Input(int64_t index) const
{
    return Control<QLineEdit>(QStringLiteral("Command_Input"), index);
}

void Command_Line::Show()
{
    const bool opening = !isVisible();
    if (opening) {
        PlaceBesideTheDrawings();
        // The window system frames the window once it is on screen, and may put it a title bar's
        // height off the place asked for: the place is checked again with the frame it drew.
        QTimer::singleShot(kFramedWithin, this, [this] {
            vk::guardEvent(QStringLiteral("Command_Line:Placed"), [this] {
                if (isVisible())
                    PlaceBesideTheDrawings();
            });
        });
    }
    show();
    raise();
    // The window takes the keys where it comes up, in its free-text field, whatever field had
    // the focus when it was hidden: typed letters are a command, not the drawing's shortcuts.
    activateWindow();
    Command_Text().setFocus();
}

void Command_Line::Hide()
{
    // Hidden with the keyboard's focus, the window leaves it to the front drawing, as a window
    // system hands it to the window below: the next key (Alt+C to show it again) has a window
    // to go to.
    const bool active = isActiveWindow();
    hide();
    if (active && Module1::Dessin_Courant) {
        WDessin& drawing = *Module1::Dessin_Courant;
        drawing.window()->activateWindow();
        drawing.setFocus();
    }
}

void Command_Line::Event_Opening()
{
    // The pop-up works as a menu button: no row stays chosen.
    {
        const QSignalBlocker quiet(PopupMenu1());
        PopupMenu1().setCurrentIndex(-1);
    }
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(220, 400);
    const int64_t left = Module1::Command_Line_Left;
    const int64_t top = Module1::Command_Line_Top;
    if (left != 0 && top != 0 && (left != x() || top != y()))
        move(static_cast<int>(left), static_cast<int>(top));
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        move(220, 400);
}

void Command_Line::closeEvent(QCloseEvent* event)
{
    // The close rule of the palettes, though the window is one of the program's own windows.
    Petites_Palettes::Demande_Fermeture(*event, QStringLiteral("Command_Line:CancelClosing"),
        [this](bool quitting) { return Event_CancelClosing(quitting); });
}

bool Command_Line::Event_CancelClosing(bool quitting)
{
    Module1::Command_Line_Left = pos().x();
    Module1::Command_Line_Top = pos().y();
    // Hidden by Hide, which hands the keyboard's focus to the front drawing.
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(
        quitting, appmenus::WindowItem::kCommandLine, [this] { Hide(); });
}

bool Command_Line::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
        return Dialog_Single::eventFilter(watched, event);
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    // A key with Ctrl, Alt or Meta is the menus', as from the drawing and the palettes, or the
    // field's own editing key; only the others are the form's.
    switch (CommandForm::TakerOf(*field, keyEvent)) {
    case CommandForm::KeyTaker::Menus:
        return true;
    case CommandForm::KeyTaker::Field:
        return Dialog_Single::eventFilter(watched, event);
    case CommandForm::KeyTaker::Form:
        break;
    }
    if (type != QEvent::KeyPress)
        return Dialog_Single::eventFilter(watched, event);
    const QString key = vk::Canvas::KeyText(keyEvent);
    if (key.isEmpty())
        return Dialog_Single::eventFilter(watched, event);
    bool taken = false;
    if (field == &Command_Text()) {
        vk::guardEvent(QStringLiteral("Command_Line:Command_Text.KeyDown"),
            [&] { taken = Command_Text_KeyDown(*field, key); });
    } else {
        vk::guardEvent(QStringLiteral("Command_Line:Command_Input.KeyDown"),
            [&] { taken = Command_Input_KeyDown(*field, key); });
    }
    return taken;
}

void Command_Line::update_for_command(const QString& shape)
{
    Command_Label().setText(shape);
    update_Labels_for_command(shape);
    update_Inputs_for_command(shape);
    Command_Input(0).setFocus();
    Command_Input(0).selectAll();
}

void Command_Line::update_Inputs_for_command(const QString& shape)
{
    const int64_t last = CommandForm::Dernier_Champ_Ouvert(shape);
    for (int64_t i = 0; i <= 8; ++i) {
        Command_Input(i).setText(QString());
        Command_Input(i).setEnabled(i <= last);
    }
}

void Command_Line::update_Labels_for_command(const QString& shape)
{
    const std::array<QString, 9> captions = CommandForm::Captions(shape);
    for (int64_t i = 0; i <= 8; ++i)
        data_Labels(i).setText(captions[static_cast<size_t>(i)]);
}

int64_t Command_Line::i_Option_Command(const QString& shape) const
{
    return CommandForm::Option_Command(shape);
}

void Command_Line::Passe_Touche(const QString& key)
{
    if (Palettes_Fenetre::Porte_Outils* tools = Palettes_Fenetre::Outils())
        tools->Event_KeyDown(key);
    else if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->KeyPressed(key);
}

bool Command_Line::Command_Input_KeyDown(QLineEdit& field, const QString& key)
{
    int64_t j = -1;
    for (int64_t i = 0; i <= 8; ++i) {
        if (&Command_Input(i) == &field)
            j = i;
    }
    const int64_t c = key.at(0).unicode();
    const QString shape = Command_Label().text();
    if (j == 2 && CommandForm::Touche_De_Mode(shape, key, [&] { update_Labels_for_command(shape); }))
        return true;
    if (c == 13 || c == 3) {
        if (Module1::Dessin_Courant) {
            Module1::Dessin_Courant->do_NewCommandLine();
            Command_Input(0).setFocus();
            Command_Input(0).selectAll();
        }
        return true;
    }
    // "=" is typed: alone in a field it takes the current position, which chains shapes.
    if (c == 27 || (c >= 58 && c <= 125 && c != 61)) {
        Passe_Touche(key);
        return true;
    }
    if (c == 9) {
        int64_t next = j >= 8 ? 0 : j + 1;
        if (next != 0 && !Command_Input(next).isEnabled())
            next = 0;
        Command_Input(next).setFocus();
        Command_Input(next).selectAll();
        return true;
    }
    return false;
}

bool Command_Line::Command_Text_KeyDown(QLineEdit& field, const QString& key)
{
    const int64_t c = key.at(0).unicode();
    // The letter that starts a command word is the field's own: it chooses no tool or snap mode.
    if (field.text().isEmpty() && !Lettre_De_Commande(key))
        Passe_Touche(key);
    // The command done, the field is empty and keeps the focus: the next letter typed starts the
    // next command, where a word left in the field would take it for an argument and a drawing
    // given the focus would take it for a tool.
    if ((c == 13 || c == 3) && Module1::Dessin_Courant && !field.text().isEmpty()) {
        // A command refused stays in the field, to be mended.
        if (Module1::Dessin_Courant->Do_Command_Line(field.text()))
            field.clear();
        activateWindow();
        field.setFocus();
    }
    // Escape is the drawing's (it cancels the tool), typed in the field empty or not; the window
    // stays where it is.
    if (c == 27) {
        if (!field.text().isEmpty())
            Passe_Touche(key);
        return true;
    }
    return false;
}

void Command_Line::Command_Text_TextChanged()
{
    QLineEdit& field = Command_Text();
    const QString text = field.text();
    if (text.size() == 1) {
        for (const Commande_Tapee& commande : commandes) {
            if (!commande.letter.isNull() && text.at(0).toUpper() == commande.letter) {
                field.setText(QLatin1String(commande.word) + QLatin1Char(' '));
                mWordLetters = 1;
                return;
            }
        }
    }
    if (text.isEmpty())
        mWordLetters = -1;
    // The word spelt out from its first letter: the user who goes on typing it whole, and the
    // space after it, types into the word, not for the drawing.
    if (mWordLetters > 0 && text.size() >= 2) {
        const QString word = text.left(text.size() - 2);
        const QChar typed = text.back();
        const bool spelt = text.at(text.size() - 2) == u' ';
        const bool next
            = spelt && mWordLetters < word.size() && typed.toUpper() == word.at(mWordLetters).toUpper();
        mWordLetters = next ? mWordLetters + 1 : -1;
        if (next || (spelt && typed == u' ')) {
            const QSignalBlocker quiet(field);
            field.setText(text.left(text.size() - 1));
            field.setCursorPosition(static_cast<int>(field.text().size()));
            return;
        }
    }
    for (const Commande_Tapee& commande : commandes) {
        if (CommandForm::Meme_Nom(text, QLatin1String(commande.word) + QLatin1Char(' ')))
            Command_Help().setText(QLatin1String(commande.syntax));
    }
    if (text.size() > 1 && !QStringLiteral(" ,.=+-01234567890").contains(text.back())) {
        const QString last = text.right(1);
        field.setText(text.left(text.size() - 1));
        // Only a drawing is told of the character; without one it is dropped.
        if (Module1::Dessin_Courant)
            Module1::Dessin_Courant->KeyPressed(last);
    }
    field.setFocus();
    field.setCursorPosition(static_cast<int>(field.text().size()));
}

void Command_Line::PopupMenu1_SelectionChanged(int64_t row)
{
    if (row < 0)
        return;
    const QString text = PopupMenu1().itemText(static_cast<int>(row));
    for (const Ligne_Forme& forme : formes) {
        if (text == QLatin1String(forme.text))
            Module1::Selectionne_Outil(forme.tool);
    }
    const QSignalBlocker quiet(PopupMenu1());
    PopupMenu1().setCurrentIndex(-1);
}

namespace Module1 {

::Command_Line& Command_Line()
{
    const bool made = !::Command_Line::Existe();
    ::Command_Line& window = ::Command_Line::Instance();
    // The window is visible when it is made.
    if (made)
        window.Show();
    return window;
}

} // namespace Module1
