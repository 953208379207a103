// The edit palette window: its settings and its controls, placed in points relative to the
// window, in creation order.

#include "palettes/edit/Edit_Palette.h"

#include "common/translation/Translation.h"
#include "model/object/Objet_Dessin.h"
#include "model/pointlists/Objet_BasePolygon.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/FitToText.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/WindowHeight.h"

#include <QFont>

namespace {

// Coordinates count from the control's parent, not from the window. The controls of the header
// strip still use window coordinates, because their parent Canvas1 lies at 0, 0; moving Canvas1
// would move them all.
void Place(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(left, top, width, height);
}

// A caption: right-aligned, never takes the focus.
void Legende(Edit_Palette_Label& label, int left, int top, int width, const QString& text)
{
    Place(label, left, top, width, 14);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setFocusPolicy(Qt::NoFocus);
    label.Text = text;
}

// A value label: left-aligned, its text selectable by the user.
void Valeur(Edit_Palette_Label& label, int left, int top, int width)
{
    Place(label, left, top, width, 14);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The default width ends a field at 95 + 55 = 150, inside Largeur_Sans_Fleches (152), so the
// fields stay whole when the palette is narrowed.
void Champ(cTextField_w_Drop& field, int left, int top, int width = 55)
{
    Place(field, left, top, width, 20);
}

} // namespace

// The controls are members, so they are destroyed in reverse order of declaration, before the
// window base, and each leaves its parent as it goes; Qt therefore does not delete them a second
// time. A control must stay declared after its parent in the header: Canvas1 comes before the
// labels, the buttons and Canvas2 built on it.
Edit_Palette::Edit_Palette()
    : Palette_Window(QStringLiteral("Edit_Palette"),
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Canvas1(this, QStringLiteral("Edit_Palette:Canvas1"))
    , Label16(&Canvas1)
    , Label151(&Canvas1)
    , Label15(&Canvas1)
    , Label30(&Canvas1)
    , BevelButton4(&Canvas1)
    , BevelButton3(&Canvas1)
    , Canvas2(&Canvas1, QStringLiteral("Edit_Palette:Canvas2"))
    , Label1(this)
    , EditField1(this)
    , Label2(this)
    , EditField2(this)
    , Label3(this)
    , EditField3(this)
    , Label4(this)
    , EditField4(this)
    , Label5(this)
    , EditField5(this)
    , Label6(this)
    , EditField6(this)
    , Label7(this)
    , EditField7(this)
    , Label8(this)
    , Label9(this)
    , Label10(this)
    , Label11(this)
    , Label12(this)
    , Label13(this)
    , Label14(this)
    , Label17(this)
    , Label18(this)
    , Label19(this)
    , EditField9(this)
    , EditField8(this)
    , Label20(this)
    , Label21(this)
    , Label22(this)
    , Label23(this)
    , Label24(this)
    , Label25(this)
    , TimerMinimize(QStringLiteral("Edit_Palette:TimerMinimize"))
    , Label26(this)
    , Label27(this)
    , Label28(this)
    , LayerButton(this)
    , UpDownArrows1(this)
    , BevelButton1(this)
    , BevelButton2(this)
    , EditField10(this)
    , Title([this] { return windowTitle(); }, [this](const QString& t) { setWindowTitle(t); })
    // Widths are those of the palette as built, narrowed or widened for the polygon's arrows; its
    // controls may have grown to their texts, and the palette with them and for its title. The
    // user cannot resize the palette; the program folds and widens it.
    , Width([this] { return int64_t(width() - vk::FittedGrowth(*this).width()); },
          [this](int64_t w) { vk::SetWindowWidth(*this, w); })
    , Height([this] { return vk::WindowHeight(*this); }, [this](int64_t h) { vk::SetWindowHeight(*this, h); })
{
    setObjectName(QStringLiteral("Edit_Palette"));
    setProperty("vk_floating", true);
    Layout();
    _CreateControls0();
    _CreateControls1();
    // Fitted once its opening has widened its captions, so that those keep apart from the
    // controls beside them.
    Event_Opening();
    vk::FitToTextAnew(*this);
}

Edit_Palette::~Edit_Palette()
{
    // Liste_Montree is shared and outlives the palette, so it must not keep pointing at the
    // PolyEdit that dies here. When it points at another list, it is left alone.
    if (Objet_BasePolygon::Liste_Montree == &PolyEdit)
        Objet_BasePolygon::Liste_Montree = nullptr;
}

void Edit_Palette::Layout()
{
    setWindowTitle(Translation::dc_Edit());
    // Starts at the wide size, 172, the only one that has room for the point arrows and buttons
    // placed from 152 on.
    setFixedWidth(static_cast<int>(Largeur_Avec_Fleches));
    vk::SetWindowHeight(*this, Hauteur_Pleine);
    // Controls without a font of their own inherit this one; the size is in pixels so that the
    // text keeps its proportion to the fixed 14-high labels.
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    hide();
}

void Edit_Palette::_CreateControls0()
{
    Place(Canvas1, 0, 0, 172, 41);
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };

    Place(Label16, 67, 5, 100, 14);
    // Has the "shown/pieces" form that Update_NbSelected writes, with six digits on each side.
    Label16.Text = QStringLiteral("999999/999999");
    Legende(Label151, 1, 5, 58, Translation::dc_Selected());
    Legende(Label15, 35, 22, 70, Translation::dc_Selected());
    Place(Label30, 61, 5, 5, 14);
    Label30.Text = QStringLiteral(":");
    // Label16 and Label30 are placed without Legende, which would have kept the focus away from
    // them.
    for (Edit_Palette_Label* l : { &Label16, &Label151, &Label15, &Label30 })
        l->setFocusPolicy(Qt::NoFocus);

    // The strip's second line is packed tightly: picture 5 to 34, Label15 35 to 105, "<" 108 to
    // 128, ">" 130 to 150. A wider item would cover its neighbour or pass the narrow width of 152.
    Place(BevelButton4, 130, 20, 20, 18);
    BevelButton4.Caption = QStringLiteral(">");
    BevelButton4.Pressed = [this] { BevelButton4_Pressed(); };
    Place(BevelButton3, 108, 20, 20, 18);
    BevelButton3.Caption = QStringLiteral("<");
    BevelButton3.Pressed = [this] { BevelButton3_Pressed(); };

    Place(Canvas2, 5, 20, 29, 19);
    Canvas2.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas2_Paint(g); };
    // The click's position is dropped: the whole picture acts as one button.
    Canvas2.MouseDown = [this](int64_t, int64_t) { return Canvas2_MouseDown(); };

    struct Ligne {
        Edit_Palette_Label& caption;
        cTextField_w_Drop& field;
        const char* text;
        int top;
    };
    // Rows 1 to 7 of the table in the header, 19 apart. The captions are starting texts, which
    // Ecrit_Legende can replace by row number.
    const Ligne lignes[] = {
        { Label1, EditField1, "x1 =", 45 },
        { Label2, EditField2, "y1 =", 64 },
        { Label3, EditField3, "x2 =", 83 },
        { Label4, EditField4, "y2 =", 102 },
        { Label5, EditField5, "dx =", 121 },
        { Label6, EditField6, "dy =", 140 },
        { Label7, EditField7, "L =", 159 },
    };
    for (const Ligne& l : lignes) {
        Legende(l.caption, 0, l.top, 35, QString::fromUtf8(l.text));
        // A field is 20 high against 14 for its caption, so it starts 2 higher to sit level with
        // it: row 1 has its caption at 45 to 59 and its field at 43 to 63. With rows 19 apart,
        // neighbouring fields overlap by one pixel, row 2's starting at 62.
        Champ(l.field, 95, l.top - 2);
    }
    // Must keep the start and step of the captions above: the seventh value lands at 45 + 6 x 19 =
    // 159, level with "L =". The list is in row order, so a swapped label would show its value on
    // the wrong row.
    int top = 45;
    for (Edit_Palette_Label* v : { &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14 }) {
        Valeur(*v, 39, top, 55);
        top += 19;
    }
    Valeur(Label17, 39, 197, 55);
}

void Edit_Palette::_CreateControls1()
{
    // Rows 10 and 11 have no field, so their values may run to 39 + 75 = 114. A value beside a
    // field stops at 94, just before the field at 95.
    Valeur(Label18, 39, 235, 75);
    Legende(Label19, 3, 253, 49, Translation::dc_Scale());
    // Field numbers are not row numbers from here on: EditField9 belongs to row 8, EditField10 to
    // row 9, and EditField8 is the scale field, outside the numbered rows.
    Champ(EditField9, 95, 176);
    Champ(EditField8, 90, 250, 40);
    // Only the user's edits of the scale mark it changed: the program writes the shown
    // object's scale into the field at every display.
    connect(&EditField8, &QLineEdit::textEdited, this, [this](const QString&) {
        vk::guardEvent(
            QStringLiteral("Edit_Palette:EditField8.TextChange"), [this] { EditField8_TextEdited(); });
    });
    Legende(Label20, 0, 178, 35, QStringLiteral("A ="));
    Valeur(Label21, 39, 178, 55);
    Legende(Label22, 0, 272, 48, Translation::dc_Layer());
    // Keeps the index of the layer that the layer button shows; lies below the window's edge.
    Place(Label23, 42, 310, 93, 14);
    Label23.setFocusPolicy(Qt::NoFocus);
    // Captions of rows 9 and 11, whose values are placed earlier; only the equal tops, 197 with
    // Label17 and 235 with Label18, hold each pair together.
    Legende(Label24, 0, 197, 35, QStringLiteral("L ="));
    Legende(Label25, 0, 235, 35, QStringLiteral("S ="));

    // The timer is only prepared here, not started; folding is asked for through Minimize.
    TimerMinimize.setAction([this] { TimerMinimize_Action(); });
    TimerMinimize.setPeriod(1000);
    TimerMinimize.setRunMode(vk::Timer::Single);

    Valeur(Label26, 39, 216, 75);
    Legende(Label27, 0, 216, 35, QStringLiteral("P ="));
    Place(Label28, 57, 253, 28, 14);
    // Fills the gap between the scale caption and its field, so that the line reads as a fraction
    // whose denominator is typed.
    Label28.Text = QStringLiteral("= 1/");
    Label28.setFocusPolicy(Qt::NoFocus);

    Place(LayerButton, 53, 272, 93, 16);
    LayerButton.Caption = Translation::dc_UntitledLayer();
    // Without the focus policy, a click on the button could take the keyboard focus from a number
    // field being edited.
    LayerButton.setFocusPolicy(Qt::NoFocus);
    LayerButton.Pressed = [this] { LayerButton_Pressed(); };

    // This column lies past 152, so narrowing the palette to Largeur_Sans_Fleches cuts it off. The
    // arrows stand at 70 to 93, between the "-" buttons, which are level with the fields of rows 1
    // and 4.
    Place(UpDownArrows1, 154, 70, 13, 23);
    UpDownArrows1.setToolTip(Translation::dc_OthersidesOfPolygon());
    UpDownArrows1.DownPressed = [this] {
        vk::guardEvent(
            QStringLiteral("Edit_Palette:UpDownArrows1.Down"), [this] { UpDownArrows1_DownPressed(); });
    };
    UpDownArrows1.UpPressed = [this] {
        vk::guardEvent(
            QStringLiteral("Edit_Palette:UpDownArrows1.up"), [this] { UpDownArrows1_UpPressed(); });
    };

    Place(BevelButton1, 152, 44, 18, 18);
    BevelButton1.Caption = QStringLiteral("-");
    BevelButton1.Pressed = [this] { BevelButton1_Pressed(); };
    Place(BevelButton2, 152, 101, 18, 18);
    BevelButton2.Caption = QStringLiteral("-");
    BevelButton2.Pressed = [this] { BevelButton2_Pressed(); };

    Champ(EditField10, 95, 195);
    // Row 9 starts as a value without a field; Montre_Entree is the way to show the field by its
    // row number.
    EditField10.Visible = false;

    // The fields are found by type, so one added later is coloured too, as long as it is a
    // descendant of the palette.
    for (auto* field : findChildren<cTextField_w_Drop*>())
        vk::BlackOnWhite(*field);
    // The fields in the order of their rows, the scale field after the angle row.
    QWidget* ordre[] = { &EditField1, &EditField2, &EditField3, &EditField4, &EditField5, &EditField6,
        &EditField7, &EditField9, &EditField8, &EditField10 };
    // Each call puts a field right after its predecessor, so the pairs must be linked from first
    // to last: ten fields give nine calls, from EditField1 and EditField2 to EditField8 and
    // EditField10. Tab passes over EditField10 while it is hidden.
    for (size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    // Every control answers to its name.
    const std::pair<QObject*, const char*> noms[] = { { &Canvas1, "Canvas1" }, { &Label16, "Label16" },
        { &Label151, "Label151" }, { &Label15, "Label15" }, { &Label30, "Label30" },
        { &BevelButton4, "BevelButton4" }, { &BevelButton3, "BevelButton3" }, { &Canvas2, "Canvas2" },
        { &Label1, "Label1" }, { &EditField1, "EditField1" }, { &Label2, "Label2" },
        { &EditField2, "EditField2" }, { &Label3, "Label3" }, { &EditField3, "EditField3" },
        { &Label4, "Label4" }, { &EditField4, "EditField4" }, { &Label5, "Label5" },
        { &EditField5, "EditField5" }, { &Label6, "Label6" }, { &EditField6, "EditField6" },
        { &Label7, "Label7" }, { &EditField7, "EditField7" }, { &Label8, "Label8" }, { &Label9, "Label9" },
        { &Label10, "Label10" }, { &Label11, "Label11" }, { &Label12, "Label12" }, { &Label13, "Label13" },
        { &Label14, "Label14" }, { &Label17, "Label17" }, { &Label18, "Label18" }, { &Label19, "Label19" },
        { &EditField9, "EditField9" }, { &EditField8, "EditField8" }, { &Label20, "Label20" },
        { &Label21, "Label21" }, { &Label22, "Label22" }, { &Label23, "Label23" }, { &Label24, "Label24" },
        { &Label25, "Label25" }, { &Label26, "Label26" }, { &Label27, "Label27" }, { &Label28, "Label28" },
        { &LayerButton, "LayerButton" }, { &UpDownArrows1, "UpDownArrows1" },
        { &BevelButton1, "BevelButton1" }, { &BevelButton2, "BevelButton2" },
        { &EditField10, "EditField10" } };
    // The list is kept by hand: a new control needs its own entry to be found by name.
    for (const auto& [control, name] : noms)
        control->setObjectName(QString::fromLatin1(name));
}
