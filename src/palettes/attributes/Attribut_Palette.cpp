// The attributes palette window: its controls, opening, collapse, position, translucency under
// the mouse, closing (it hides instead) and the keys typed into it.

#include "palettes/attributes/Attribut_Palette.h"

#include "common/AppMenus.h"
#include "common/Module1_Cursor.h"
#include "common/Module1_Globals.h"
#include "common/Module1_ToolNumbers.h"
#include "common/Module1_Windows.h"
#include "common/settings/Data_Prefs.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/snap/Attir_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/WindowHeight.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPainter>

namespace {

// Tools under which a palette with nothing selected may collapse: the arrow, cut lines, zoom,
// cut and extend, parallels, lasso, hand and scissors.
bool Outil_Sans_Attributs(int64_t tool)
{
    // Any number not listed, a tool added later included, falls to the default and keeps the
    // palette open while a drawing is current.
    switch (tool) {
    case Module1::Outil_Fleche:
    case Module1::Outil_Decoupe:
    case Module1::Outil_Zoom:
    case Module1::Outil_Coupe_Lignes:
    case Module1::Outil_Paralleles:
    case Module1::Outil_Lasso:
    case Module1::Outil_Main:
    case Module1::Outil_Ciseaux:
        return true;
    default:
        return false;
    }
}

// The design font of the palette's controls.
QFont Police_Controles()
{
    // Starting from the application font keeps its family; only the size and the styles are
    // forced.
    QFont font = QApplication::font();
    font.setPointSize(11);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

// Places a control by the palette's content coordinates, whatever box holds it.
void Place(QWidget& control, int left, int top, int width, int height)
{
    QPoint origin(left, top);
    // A child's geometry counts from its parent's corner, so the box's position is taken off.
    // LineColor, asked for at (77, 29) in a box at (5, 7), gets the geometry (72, 22). The box
    // must therefore have its final position before its controls are placed.
    if (QWidget* box = control.parentWidget(); box != nullptr && box->isWindow() == false)
        origin -= box->pos();
    control.setGeometry(origin.x(), origin.y(), width, height);
}

// The label belongs to the box through Qt's parent link; the returned pointer only gives access to
// it.
QLabel* Nouveau_Libelle(QWidget* box, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, box);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(Police_Controles());
    Place(*label, left, top, 15, 20);
    return label;
}

void Prepare_Champ(Attribut_Palette_TextField& field, const QString& text, int left, int top, int width)
{
    vk::BlackOnWhite(field);
    field.setFont(Police_Controles());
    field.setText(text);
    field.setPlaceholderText(QStringLiteral("0-100"));
    Place(field, left, top, width, 20);
}

// Controls whose help tags go when the help-tags preference is off.
void Regle_Bulle(QWidget& control)
{
    // This only erases, so it has to run after _CreateControls0 has set the tags, and it cannot
    // bring a tag back when the preference is turned on again.
    if (!Module1::Fl_HelpTags)
        control.setToolTip(QString());
}

} // namespace

// The group boxes are initialised before the controls that take them as parents, in the order the
// header declares the members; reordering those declarations would hand a control an unset parent.
// The body then fills the controls, binds their handlers and sets the default attributes, in that
// order.
Attribut_Palette::Attribut_Palette()
    : Palette_Window(QStringLiteral("Attribut_Palette"),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , GroupBox1(new QGroupBox(this))
    , LineColor(*new Attribut_Palette_Canvas(GroupBox1))
    , Tr_L_TextField(*new Attribut_Palette_TextField(GroupBox1))
    , Label2(nullptr)
    , CDottedLine(*new Attribut_Palette_Canvas(GroupBox1))
    , PopupMenu1(*new Attribut_Palette_PopupMenu(GroupBox1))
    , GroupBox2(new QGroupBox(this))
    , FondColor(*new Attribut_Palette_Canvas(GroupBox2))
    , CheckBox1(*new Attribut_Palette_CheckBox(GroupBox2))
    , Tr_F_TextField(*new Attribut_Palette_TextField(GroupBox2))
    , Label1(nullptr)
    , FondTexture(*new Attribut_Palette_Canvas(GroupBox2))
    , CheckBox2(*new Attribut_Palette_CheckBox(GroupBox2))
    , scale_TextField(*new Attribut_Palette_TextField(GroupBox2))
    , Label3(nullptr)
    , Label4(nullptr)
    , epHT_TextField(*new Attribut_Palette_TextField(GroupBox2))
    , TimerMinimize(QStringLiteral("Attribut_Palette:TimerMinimize.Action"))
{
    setWindowTitle(Translation::dc_Attributs());
    setFixedSize(static_cast<int>(Largeur), static_cast<int>(Hauteur_Depliee));
    _CreateControls0();
    // Binding comes after the controls are filled, so adding the rows of the width menu and
    // ticking its first row run no change handler.
    Lie_Evenements();
    // The controls' own openings run before the window's.
    Regle_Bulle(LineColor);
    Regle_Bulle(CDottedLine);
    // This runs before Opening, so the dash pattern and the arrow heads have not been created yet
    // when the width menu is prepared.
    PopupMenu1_Opening();
    Regle_Bulle(FondColor);
    Regle_Bulle(CheckBox1);
    Regle_Bulle(FondTexture);
    Regle_Bulle(CheckBox2);
    vk::FitToText(*this);
    Opening();
}

// The control references need no delete: the controls are children of the group boxes and the
// boxes children of the window, so Qt destroys them with it.
Attribut_Palette::~Attribut_Palette() = default;

void Attribut_Palette::_CreateControls0()
{
    GroupBox1->setTitle(Translation::dc_Line());
    GroupBox1->setFont(Police_Controles());
    GroupBox1->setGeometry(5, 7, 150, 80);

    LineColor.setToolTip(Translation::dc_Linecolor());
    Place(LineColor, 77, 29, 18, 18);
    Prepare_Champ(Tr_L_TextField, QStringLiteral("100"), 98, 28, 35);
    Label2 = Nouveau_Libelle(GroupBox1, QStringLiteral("%"), 138, 28);
    Place(CDottedLine, 9, 58, 142, 20);
    PopupMenu1.setToolTip(Translation::dc_Linesthickness());
    PopupMenu1.setFont(Police_Controles());
    // The nine widths take rows 0 to 8 and the "..." added after them takes row 9, so the last row
    // is not a width. Row 0, selected below, is 0.25.
    for (const double width : { 0.25, 0.75, 1.0, 1.25, 2.0, 3.0, 4.0, 6.0, 8.0 })
        PopupMenu1.AddRow(Texte_Epaisseur(width));
    PopupMenu1.AddRow(QStringLiteral("..."));
    PopupMenu1.SetSelectedRowIndex(0);
    Place(PopupMenu1, 9, 28, 65, 26);

    GroupBox2->setTitle(Translation::dc_Back());
    GroupBox2->setFont(Police_Controles());
    GroupBox2->setGeometry(5, 94, 150, 92);

    FondColor.setToolTip(Translation::dc_Backcolor());
    Place(FondColor, 32, 115, 30, 30);
    Place(CheckBox1, 11, 124, 16, 14);
    Prepare_Champ(Tr_F_TextField, QStringLiteral("100"), 71, 120, 35);
    Label1 = Nouveau_Libelle(GroupBox2, QStringLiteral("%"), 111, 120);
    Place(FondTexture, 32, 150, 30, 30);
    Place(CheckBox2, 11, 159, 16, 14);
    Prepare_Champ(scale_TextField, QStringLiteral("1"), 76, 155, 25);
    // The labels are created after the fields, so Qt would stack them on top: this one covers 67
    // to 82 while its field begins at 76.
    Label3 = Nouveau_Libelle(GroupBox2, QStringLiteral("x"), 67, 155);
    Label4 = Nouveau_Libelle(GroupBox2, QString(QChar(0x2013)), 107, 155);
    // The width is written with the locale's decimal mark. This text is provisional: Opening
    // replaces it with Ep_Hatch_Texture.
    Prepare_Champ(epHT_TextField, vk::DisplayStr(0.25, QLocale()), 117, 155, 34);
    // The labels stand before their fields and overlap them; the fields stay on top.
    scale_TextField.raise();
    epHT_TextField.raise();

    // The Tab key visits only the fields, the menu and the boxes.
    setTabOrder(&Tr_L_TextField, &PopupMenu1);
    // Each pair begins with the control that ended the pair before it, so putting a new control
    // into the chain means changing two pairs.
    setTabOrder(&PopupMenu1, &CheckBox1);
    setTabOrder(&CheckBox1, &Tr_F_TextField);
    setTabOrder(&Tr_F_TextField, &CheckBox2);
    setTabOrder(&CheckBox2, &scale_TextField);
    setTabOrder(&scale_TextField, &epHT_TextField);

    // Running from construction: the first collapse comes about a second after the palette.
    TimerMinimize.setPeriod(1000);
    // It fires once and stays stopped until Minimize arms it again with the delay from the
    // settings.
    TimerMinimize.setRunMode(vk::Timer::Single);
}

void Attribut_Palette::Lie_Evenements()
{
    TimerMinimize.setAction([this] { TimerMinimize_Action(); });

    // The paint handlers of the two colour swatches catch their own errors, so they are bound
    // directly, while the presses are wrapped in vk::guardEvent here.
    LineColor.Paint = [this](QPainter& g) { LineColor_Paint(g); };
    LineColor.MouseDown = [this](int64_t, int64_t) {
        vk::guardEvent(
            QStringLiteral("Attribut_Palette:LineColor.MouseDown"), [this] { LineColor_MouseDown(); });
    };
    FondColor.Paint = [this](QPainter& g) { FondColor_Paint(g); };
    FondColor.MouseDown = [this](int64_t, int64_t) {
        vk::guardEvent(
            QStringLiteral("Attribut_Palette:FondColor.MouseDown"), [this] { FondColor_MouseDown(); });
    };
    CDottedLine.Paint = [this](QPainter& g) { CDottedLine_Paint(g); };
    CDottedLine.MouseDown = [this](int64_t x, int64_t) {
        vk::guardEvent(QStringLiteral("Attribut_Palette:CDottedLine.MouseDown"),
            [this, x] { CDottedLine_MouseDown(x); });
    };
    FondTexture.Paint = [this](QPainter& g) { FondTexture_Paint(g); };
    FondTexture.MouseDown = [this](int64_t, int64_t) {
        vk::guardEvent(
            QStringLiteral("Attribut_Palette:FondTexture.MouseDown"), [this] { FondTexture_MouseDown(); });
    };
    // No guard is needed around the key handlers here: the field's keyPressEvent already calls
    // KeyDown inside vk::guardEvent.
    scale_TextField.KeyDown = [this](const QString& key) { scale_TextField_KeyDown(key); };
    epHT_TextField.KeyDown = [this](const QString& key) { epHT_TextField_KeyDown(key); };
    Tr_L_TextField.KeyDown = [this](const QString& key) { Tr_L_TextField_KeyDown(key); };
    Tr_F_TextField.KeyDown = [this](const QString& key) { Tr_F_TextField_KeyDown(key); };
    // One handler serves the four fields and is told which one got the focus. The pointer is
    // captured by value because the loop variable is gone by the time the handler runs.
    for (Attribut_Palette_TextField* field :
        { &Tr_L_TextField, &Tr_F_TextField, &scale_TextField, &epHT_TextField })
        field->FocusReceived = [this, field] { Tr_L_TextField_FocusReceived(*field); };
    // The toggled signal also comes when code changes the box. Code that must not set off the
    // handler blocks the signals, as FondColor_MouseDown does.
    QObject::connect(&CheckBox1, &QCheckBox::toggled, this, [this] {
        vk::guardEvent(
            QStringLiteral("Tools_Palette:CheckBox1.Action"), [this] { CheckBox1_ValueChanged(); });
    });
    QObject::connect(&CheckBox2, &QCheckBox::toggled, this, [this] {
        vk::guardEvent(
            QStringLiteral("Tools_Palette:CheckBox1.Action"), [this] { CheckBox2_ValueChanged(); });
    });
    // The signal comes only when the row number changes, whether by the user or by code, so
    // choosing the current row again does nothing. Emptying the menu also sends it, with row -1.
    QObject::connect(&PopupMenu1, &QComboBox::currentIndexChanged, this, [this] {
        vk::guardEvent(
            QStringLiteral("Attribut_Palette:PopupMenu1.change"), [this] { PopupMenu1_SelectionChanged(); });
    });
}

void Attribut_Palette::Opening()
{
    Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
    move(static_cast<int>(Module1::Left_Attribut_Palette), static_cast<int>(Module1::Top_Attribut_Palette));
    LColor = 7;
    FColor = 0;
    // These three objects must exist before anything uses them; SetContinuousLine, for one, goes
    // through DottedLine without testing it.
    ArrowBegin = vk::Ref<TArrow>::make();
    ArrowEnd = vk::Ref<TArrow>::make();
    DottedLine = vk::Ref<TPointille>::make();
    Fl_EditPopupMenu = true;
    epHT_TextField.SetText(vk::DisplayStr(Module1::Ep_Hatch_Texture, QLocale()));
}

void Attribut_Palette::SetHeight(int64_t height)
{
    vk::SetWindowHeight(*this, height);
}

int64_t Attribut_Palette::Height() const
{
    return vk::WindowHeight(*this);
}

void Attribut_Palette::Minimize()
{
    TimerMinimize.setRunMode(vk::Timer::Single);
    // The delay from the settings replaces the one second set at construction.
    TimerMinimize.setPeriod(Module1::Gbl_Minimize_Delay);
    TimerMinimize.Reset();
}

// Collapses only if the settings ask for it and, when there is a current drawing, nothing is
// selected in it and the tool needs no attributes. With the lasso and no selection it collapses;
// with one object selected it stays open. A refusal does not rearm the timer, so the palette then
// waits for the next Minimize.
void Attribut_Palette::TimerMinimize_Action()
{
    // Without a settings record nothing asks for collapsing palettes.
    if (!Module1::Gbl_Data_Prefs || !Module1::Gbl_Data_Prefs->fl_auto_retractable)
        return;
    // With no current drawing the selection and tool tests are skipped and the palette collapses.
    // A tools palette not yet created counts as the arrow.
    if (Module1::Dessin_Courant) {
        const int64_t tool
            = Module1::Palette_Outils ? Module1::Palette_Outils->Tool_Selected : Module1::Outil_Fleche;
        if (Module1::Dessin_Courant->NbSelected != 0 || !Outil_Sans_Attributs(tool))
            return;
    }
    // With 0, a colour reaching ColorPicker1_ColorSelected matches neither the stroke nor the fill
    // and changes nothing.
    fl_color_edited = 0;
    SetHeight(0);
}

void Attribut_Palette::Activated()
{
    // A remembered position may lie on a display that is no longer connected; the palette then
    // goes to a fixed place instead.
    if (!Module1::Is_On_Screen(x(), y(), width(), height()))
        Module1::Place_Sur_Ecran(*this, QPoint(66, 358));
}

void Attribut_Palette::Deactivated()
{
    Module1::Left_Attribut_Palette = pos().x();
    Module1::Top_Attribut_Palette = pos().y();
}

void Attribut_Palette::Moved()
{
    // Moves made during start-up, such as the one in Opening, are not the user's and must not be
    // recorded as the remembered position.
    if (!Module1::Fl_App_Ready)
        return;
    // pos() and move() both count from the window's outer frame, so saving here and restoring in
    // Opening does not shift the palette by its title bar.
    Module1::Left_Attribut_Palette = pos().x();
    Module1::Top_Attribut_Palette = pos().y();
}

bool Attribut_Palette::CancelClosing(bool appQuitting)
{
    // Hiding keeps the object and its current attributes, which new objects go on taking while the
    // palette is out of sight.
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(appQuitting, appmenus::WindowItem::kAttributes, [this] {
        fl_color_edited = 0;
        hide();
    });
}

void Attribut_Palette::Palette_KeyDown(const QString& key)
{
    // A current drawing takes the key alone; the snap and tools palettes are then not asked from
    // here.
    if (Module1::Dessin_Courant) {
        Module1::Dessin_Courant->KeyPressed(key);
        return;
    }
    // Without a drawing the key goes to the snap palette, then to the tools palette.
    Module1::Touche_Palette_Attir(key);
    if (Module1::Palette_Outils)
        Module1::Palette_Outils->KeyPressed(key);
}

void Attribut_Palette::Palette_MouseEnter()
{
    if (!Module1::Fl_PaletteFocus)
        return;
    show();
    // Shown, not raised: a palette under the pointer never comes over the program's other
    // windows (Find/Replace, the layers and scripts windows).
    Module1::SetTransparency(*this, 1.0F);
    // A drawing tool's cursor may be set for the whole application.
    Module1::Set_App_MouseCursor(QCursor(Qt::ArrowCursor));
}

void Attribut_Palette::Palette_MouseExit()
{
    // Undoes the full opacity given by Palette_MouseEnter, under the same setting, so with the
    // setting off neither touches the transparency.
    if (Module1::Fl_PaletteFocus)
        Module1::SetTransparency(*this, static_cast<float>(Module1::Gbl_Transparency));
}

void Attribut_Palette::SetContinuousLine()
{
    // Empties the list inside the shared object instead of putting a new object in its place, so
    // whoever holds the same pattern sees the continuous line too.
    DottedLine->valeurs.RemoveAll();
}

