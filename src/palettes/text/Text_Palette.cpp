// The text palette window: its settings and controls, and what it does with a text's attributes
// and with the user's choices.

#include "palettes/text/Text_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/base/Ticks.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/WindowHeight.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <cmath>

namespace {

// Lowers the display guard on every way out, an error included: a guard left up would make
// every later choice in the palette do nothing.
class Garde {
public:
    explicit Garde(bool& flag)
        : mFlag(flag)
    {
        mFlag = true;
    }
    ~Garde() { mFlag = false; }
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    bool& mFlag;
};

// The in-place editor of the front drawing, when it is shown and enabled.
QTextEdit* Editeur_Actif(WDessin& w)
{
    QTextEdit* editor = w.EditField1;
    return editor != nullptr && !editor->isHidden() && editor->isEnabled() ? editor : nullptr;
}

int64_t Taille_Table(int64_t j)
{
    return j <= Module1::Tab_TextSizes.LastIndex() ? Module1::Tab_TextSizes(j) : 0;
}

} // namespace

// As the palette places its buttons: centred captions in the system font, no icon.
Text_Palette_Button::Text_Palette_Button(QWidget* parent, int64_t index)
    : bevelButtonReplacement(parent, QStringLiteral("Text_Palette:BevelButton"))
    , mIndex(index)
{
    setFocusPolicy(Qt::NoFocus);
    SetTextFont(QStringLiteral("System"));
    SetCaptionAlign(3);
    SetCaptionPlacement(1);
    SetTextUnit(2);
}

Text_Palette::Text_Palette()
    : Palette_Window(QStringLiteral("Text_Palette"),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Label1(this)
    , Label2(this)
    , PopupMenuFont(this)
    , PopupMenu2(this)
    , TimerMinimize(QStringLiteral("Text_Palette:TimerMinimize"))
{
    setObjectName(QStringLiteral("Text_Palette"));
    setProperty("vk_floating", true);
    setWindowTitle(Translation::dc_Text());
    setFixedSize(Largeur, Hauteur);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    hide();
    _CreateControls0();
    vk::FitToTextAnew(*this);
    Event_Opening();
}

Text_Palette::~Text_Palette() = default;

Palettes_Fenetre::Porte_Texte* Palettes_Fenetre::Texte()
{
    return Module1::Palette_Text.get();
}

void Text_Palette::_CreateControls0()
{
    Label1.setGeometry(9, 3, 60, 14);
    Label1.setText(Translation::dc_Font());
    Label2.setGeometry(9, 47, 60, 14);
    Label2.setText(Translation::dc_Size());
    PopupMenuFont.setGeometry(5, 19, 80, 26);
    PopupMenu2.setGeometry(5, 63, 80, 26);
    Label1.setObjectName(QStringLiteral("Label1"));
    Label2.setObjectName(QStringLiteral("Label2"));
    PopupMenuFont.setObjectName(QStringLiteral("PopupMenuFont"));
    PopupMenu2.setObjectName(QStringLiteral("PopupMenu2"));
    for (const char* row : { "9", "10", "12", "14", "18", "20", "24", "36", "42", "..." })
        PopupMenu2.addItem(QString::fromLatin1(row));
    PopupMenu2.setCurrentIndex(0);
    connect(&PopupMenuFont, &QComboBox::currentIndexChanged, this, [this](int) {
        vk::guardEvent(
            QStringLiteral("Text_Palette:PopupMenuFont"), [this] { PopupMenuFont_SelectionChanged(); });
    });
    connect(&PopupMenu2, &QComboBox::currentIndexChanged, this, [this](int) {
        vk::guardEvent(QStringLiteral("Text_Palette:PopupMenu2"), [this] { PopupMenu2_SelectionChanged(); });
    });

    const char* styles[] = { "B", "I", "U" };
    const QString styleTips[]
        = { Translation::dc_Bold(), Translation::dc_Italic(), Translation::dc_Underline() };
    const char* positions[] = { "I..", ".I.", "..I" };
    const QString positionTips[]
        = { Translation::dc_Left(), Translation::dc_Center(), Translation::dc_Right() };
    for (int k = 0; k < 3; ++k) {
        auto* style = new Text_Palette_Button(this, k);
        style->setGeometry(9 + 25 * k, 95, 22, 22);
        style->SetCaption(QString::fromLatin1(styles[k]));
        style->SetBold(k == 0);
        style->SetItalic(k == 1);
        style->SetUnderline(k == 2);
        style->setToolTip(Module1::Fl_HelpTags ? styleTips[k] : QString());
        style->setObjectName(QStringLiteral("BevelButtonStyle%1").arg(k));
        style->events.Action = [this, style] {
            vk::guardEvent(
                QStringLiteral("Text_Palette:BevelButtonStyle"), [&] { BevelButtonStyle_Action(*style); });
        };
        BevelButtonStyle[k] = style;

        auto* pos = new Text_Palette_Button(this, k);
        pos->setGeometry(9 + 25 * k, 121, 22, 22);
        pos->SetCaption(QString::fromLatin1(positions[k]));
        pos->setToolTip(Module1::Fl_HelpTags ? positionTips[k] : QString());
        pos->setObjectName(QStringLiteral("BevelButtonPos%1").arg(k));
        pos->events.Action = [this, pos] {
            vk::guardEvent(
                QStringLiteral("Text_Palette:BevelButtonPos"), [&] { BevelButtonPos_Action(*pos); });
        };
        BevelButtonPos[k] = pos;
    }

    TimerMinimize.setAction([this] { TimerMinimize_Action(); });
    TimerMinimize.setPeriod(10000000);
    TimerMinimize.setRunMode(vk::Timer::Single);

    // The size menu is filled as it opens.
    Update_PopupMenu2();
    if (!Module1::Fl_HelpTags)
        PopupMenu2.setToolTip(QString());
}

// ---- Showing a text's attributes

void Text_Palette::Affiche_Donnees(
    const QString& font, double size, bool bold, bool italic, bool underline, int64_t alignment)
{
    try {
        Garde garde(Fl_AfficheDonnees);
        Montre_Police(font);
        if (PopupMenu2.count() > 9)
            PopupMenu2.setItemText(9, QStringLiteral("..."));
        const double rounded = std::round(size * 100.0) / 100.0;
        bool found = false;
        for (int j = 0; j <= 8; ++j) {
            if (static_cast<double>(Taille_Table(j)) == rounded) {
                PopupMenu2.setCurrentIndex(j);
                found = true;
                break;
            }
        }
        // Shown as it is told from the sizes of the menu: to two decimals (a 5 m text of a plan
        // read at 1:1 is 19701.57 points, not 15 digits of them).
        if (!found && PopupMenu2.count() > 9) {
            PopupMenu2.setItemText(9, vk::DisplayStr(rounded, QLocale()) + QStringLiteral("..."));
            PopupMenu2.setCurrentIndex(9);
        }
        BevelButtonStyle[0]->setValue(bold);
        BevelButtonStyle[1]->setValue(italic);
        BevelButtonStyle[2]->setValue(underline);
        // Texts and files carry the code; one outside 0 to 2 shows as left.
        const int64_t code = alignment >= 0 && alignment <= 2 ? alignment : 0;
        for (Text_Palette_Button* b : BevelButtonPos)
            b->setValue(false);
        BevelButtonPos[code]->setValue(true);
    }
    VK_CATCH("Text_Palette:Affiche_Donnees")
    TPFont = font;
    TPSize = size;
}

void Text_Palette::Affiche_Donnees(
    const QString& font, int64_t size, bool bold, bool italic, bool underline, Qt::Alignment alignment)
{
    int64_t code = 0;
    if (alignment & Qt::AlignRight)
        code = 2;
    else if (alignment & Qt::AlignHCenter)
        code = 1;
    Affiche_Donnees(font, static_cast<double>(size), bold, italic, underline, code);
}

void Text_Palette::ChangeTaille(bool expand)
{
    try {
        if (expand) {
            // As built; its controls may have grown to their texts, and the palette with them and
            // for its title.
            vk::SetWindowWidth(*this, Largeur);
            vk::SetWindowHeight(*this, Hauteur);
        } else {
            TimerMinimize.setRunMode(vk::Timer::Single);
            TimerMinimize.setPeriod(Module1::Gbl_Minimize_Delay);
            TimerMinimize.Reset();
        }
        Expanded = expand;
    }
    VK_CATCH("Text_Palette:ChangeTaille")
}

void Text_Palette::Update_PopupMenu2()
{
    Garde garde(Fl_AfficheDonnees);
    PopupMenu2.clear();
    const int64_t defaultSize = Module1::Gbl_Data_Prefs ? Module1::Gbl_Data_Prefs->s_DFSize : -1;
    int remembered = -1;
    for (int j = 0; j <= 8; ++j) {
        PopupMenu2.addItem(vk::Str(Taille_Table(j)));
        if (Taille_Table(j) == defaultSize)
            remembered = j;
    }
    PopupMenu2.addItem(QStringLiteral("..."));
    PopupMenu2.setCurrentIndex(remembered);
}

void Text_Palette::build_PopupMenuFont()
{
    // Rows are rebuilt without a selection; no font goes to a drawing meanwhile.
    Garde garde(Fl_AfficheDonnees);
    PopupMenuFont.clear();
    for (const QString& name : Module1::Liste_Fonts_Menu)
        PopupMenuFont.addItem(name);
    PopupMenuFont.setCurrentIndex(-1);
    Montre_Police(TPFont);
}

// The font's row when the menu offers it (the letter case ignored); else no row, with the font's
// name shown in the box all the same. A font the menu leaves out (Helvetica, the default of new
// texts, which few systems have by that name) is still the text's font, and a box left showing
// the previous text's font, or nothing, would tell the user something else.
void Text_Palette::Montre_Police(const QString& font)
{
    const QString wanted = font.toLower();
    for (int i = 0; i < PopupMenuFont.count(); ++i) {
        if (PopupMenuFont.itemText(i).toLower() == wanted) {
            PopupMenuFont.setCurrentIndex(i);
            return;
        }
    }
    PopupMenuFont.setCurrentIndex(-1);
    PopupMenuFont.setPlaceholderText(font);
}

// ---- The user's choices

void Text_Palette::Choix_Menu(QComboBox& menu, void (WDessin::*command)(int64_t))
{
    WDessin* w = Module1::Dessin_Courant.get();
    if (w == nullptr || Fl_AfficheDonnees)
        return;
    const int row = menu.currentIndex();
    if (row < 0)
        return;
    (w->*command)(row);
    // The command may have shown other attributes meanwhile (a new default size); the chosen
    // row shows again, without being applied a second time.
    Garde garde(Fl_AfficheDonnees);
    menu.setCurrentIndex(row);
}

void Text_Palette::PopupMenuFont_SelectionChanged()
{
    Choix_Menu(PopupMenuFont, &WDessin::DoFontFontName);
}

void Text_Palette::PopupMenu2_SelectionChanged()
{
    Choix_Menu(PopupMenu2, &WDessin::DoFontSize);
}

void Text_Palette::BevelButtonStyle_Action(Text_Palette_Button& button)
{
    const int64_t k = button.Index();
    button.setValue(!button.Value());
    WDessin* w = Module1::Dessin_Courant.get();
    if (w == nullptr || Fl_AfficheDonnees)
        return;
    const bool on = button.Value();
    if (QTextEdit* editor = Editeur_Actif(*w)) {
        if (k == 0)
            editor->setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (k == 1)
            editor->setFontItalic(on);
        else if (k == 2)
            editor->setFontUnderline(on);
        return;
    }
    if (k == 0)
        w->DoFontBold(on);
    else if (k == 1)
        w->DoFontItalic(on);
    else if (k == 2)
        w->DoFontUnderline(on);
}

void Text_Palette::BevelButtonPos_Action(Text_Palette_Button& button)
{
    const int64_t k = button.Index();
    for (Text_Palette_Button* b : BevelButtonPos)
        b->setValue(false);
    button.setValue(true);
    WDessin* w = Module1::Dessin_Courant.get();
    if (w == nullptr || Fl_AfficheDonnees)
        return;
    if (QTextEdit* editor = Editeur_Actif(*w)) {
        const Qt::Alignment alignments[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
        editor->setAlignment(alignments[k]);
        return;
    }
    w->Change_Pos_of_String(k);
}

// ---- Folding, place, opacity, keys and closing

void Text_Palette::TimerMinimize_Action()
{
    if (Expanded || !Module1::Gbl_Data_Prefs || !Module1::Gbl_Data_Prefs->fl_auto_retractable)
        return;
    vk::SetWindowHeight(*this, 0);
}

void Text_Palette::Event_Opening()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(static_cast<int>(Module1::Left_Text_Palette), static_cast<int>(Module1::Top_Text_Palette));
    Expanded = true;
    build_PopupMenuFont();
}

void Text_Palette::Event_Activated()
{
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        Module1::Place_Sur_Ecran(*this, QPoint(120, 400));
}

void Text_Palette::Event_Deactivated()
{
    Module1::Left_Text_Palette = pos().x();
    Module1::Top_Text_Palette = pos().y();
}

void Text_Palette::Event_Moved()
{
    if (Module1::Fl_App_Ready)
        Event_Deactivated();
}

bool Text_Palette::Event_CancelClosing(bool quitting)
{
    if (quitting)
        Module1::Quit_Ticks = vk::Ticks();
    if (!quitting && vk::Ticks() - Module1::Quit_Ticks > 30) {
        if (QAction* item = appmenus::FindWindowItem(appmenus::WindowItem::kText))
            item->setChecked(false);
        hide();
        return true;
    }
    return false;
}

bool Text_Palette::Event_KeyDown(const QString& key)
{
    return Petites_Palettes::Touche(key);
}

void Text_Palette::Event_MouseEnter()
{
    try {
        if (!Module1::Fl_PaletteFocus)
            return;
        show();
        // Shown, not raised: a palette under the pointer never comes over the program's other
        // windows (Find/Replace, the layers and scripts windows).
        Module1::SetTransparency(*this, 1.0f);
        setCursor(Qt::ArrowCursor);
    }
    VK_CATCH("Text_Palette:MouseEnter")
}

void Text_Palette::Event_MouseExit()
{
    if (Module1::Fl_PaletteFocus)
        Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}
