/*
 * Collects the criteria for selecting objects: their kinds, their attributes and the method. The
 * constructor builds the controls and ties each attribute box to the control it governs;
 * Event_Opening then fills them from the attribute and text palettes. Choices that no control
 * holds in full, the two colours and the text size, are kept in members that the swatch and size
 * handlers update. Two flags tell the program's own changes from the user's: Fl_ManuelUpdate for
 * the kind boxes and IsOk for the size menu. Nothing is selected in the drawing here.
 */
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"

#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/styles/DialogFontSize.h"
#include "drawing/WDessin.h"
#include "model/settings/Data_Cote.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/text/Text_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"
#include "platform/ui/Ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>
#include <limits>

namespace {

// The size rows the list offers when the program's list of text sizes is shorter.
constexpr int64_t Tailles_Standard[9] = { 9, 10, 12, 14, 18, 20, 24, 36, 42 };

// A typed or palette size as a whole number of points, truncated toward zero; sizes beyond the
// 64-bit range stand at its ends. Not finite: none.
std::optional<int64_t> Taille_Entiere(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // A little below 2 to the power 63 (about 9.223e18), so the cast below never gets a value
    // outside the 64-bit range, which would be undefined. 12.9 gives 12, -3.5 gives -3 and 1e19
    // gives the greatest integer.
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(value));
}

} // namespace

DialogSelectSpecial::DialogSelectSpecial()
    : Dialog_Choice(QStringLiteral("DialogSelectSpecial"), Translation::dc_SelectSpecial(),
        Dialog_Frame { 400, 395, false, false })
{
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton());

    GroupBox1.setTitle(Translation::dc_CObject());
    RadioButton1.setText(Translation::dc_All());
    RadioButton2.setText(Translation::dc_Some());
    RadioButton3.setText(Translation::dc_Aucun());
    const std::pair<QCheckBox*, QString> kinds[]
        = { { &CheckBox1, Translation::dc_Line() }, { &CheckBox2, Translation::dc_Rect() },
              { &CheckBox3, Translation::dc_RRect() }, { &CheckBox4, Translation::dc_Oval() },
              { &CheckBox5, Translation::dc_Polygon() }, { &CheckBox6, Translation::dc_Text() },
              { &CheckBox7, Translation::dc_BTexture() }, { &CheckBox8, Translation::dc_Arc() },
              { &CheckBox14, Translation::dc_Spline() }, { &CheckBox15, Translation::dc_AGroup() } };
    for (const auto& [box, caption] : kinds) {
        box->setText(caption);
        // A plain pointer for the handler, which outlives the loop.
        QCheckBox* kind = box;
        connect(kind, &QCheckBox::toggled, this, [this, kind] { Kind_ValueChanged(*kind); });
    }
    connect(
        &RadioButton1, &QRadioButton::toggled, this, [this] { AllOrNone_ValueChanged(RadioButton1, true); });
    connect(
        &RadioButton3, &QRadioButton::toggled, this, [this] { AllOrNone_ValueChanged(RadioButton3, false); });

    GroupBox2.setTitle(Translation::dc_Attributs2());
    vk::BlackOnWhite(EditField1);
    // Each swatch is bound to its own index and colour text by reference. A click changes those
    // members and the next paint reads them again, so a Refresh is enough to show a new colour.
    const std::tuple<vk::Canvas*, int64_t*, QString*> swatches[]
        = { { &Canvas1, &LColor, &LhexColor }, { &Canvas2, &FColor, &FhexColor } };
    for (const auto& [canvas, index, hex] : swatches) {
        vk::Canvas& swatch = *canvas;
        int64_t& colourIndex = *index;
        QString& colourText = *hex;
        swatch.setFocusPolicy(Qt::NoFocus);
        swatch.setTransparent(true);
        swatch.MouseDown = [this, &swatch, &colourIndex, &colourText](int64_t, int64_t) {
            return Swatch_MouseDown(swatch, colourIndex, colourText);
        };
        swatch.Paint = [&swatch, &colourIndex, &colourText](vk::Graphics& g, const vk::Array<QRect>&) {
            const vk::Color kept = g.DrawingColor();
            const int w = swatch.width(), h = swatch.height();
            g.SetDrawingColor(vk::Color(0, 0, 0, 0));
            g.DrawRectangle(0, 0, w - 1, h - 1);
            g.SetDrawingColor(Swatch_Color(colourIndex, colourText));
            // The fill starts one pixel inside the frame: in a swatch 20 wide the frame spans
            // columns 0 to 19 and the fill columns 1 to 18.
            g.FillRectangle(1, 1, w - 2, h - 2);
            g.SetDrawingColor(kept);
        };
    }
    // An attribute box enables its control only while ticked. The signal comes on changes alone,
    // so Event_Opening sets the first, disabled state itself.
    const std::pair<QCheckBox*, QWidget*> attributes[]
        = { { &CheckBox9, &EditField1 }, { &CheckBox10, &Canvas1 }, { &CheckBox11, &Canvas2 },
              { &CheckBox12, &PopupMenu1 }, { &CheckBox13, &PopupMenu2 } };
    for (const auto& [box, governed] : attributes) {
        QWidget* control = governed;
        connect(box, &QCheckBox::toggled, this, [control](bool on) { control->setEnabled(on); });
    }
    CheckBox9.setText(Translation::dc_Pensize());
    CheckBox10.setText(Translation::dc_Pencolor());
    CheckBox11.setText(Translation::dc_CouleurFond());
    CheckBox12.setText(Translation::dc_Font());
    CheckBox13.setText(Translation::dc_Size());
    // Makes ten rows, nine sizes and a last one for any other size. Event_Opening and
    // Last_Size_Row only rewrite their texts and count on this number. The menu is filled before
    // its handler is connected, so filling it runs nothing.
    for (int64_t size : Tailles_Standard)
        PopupMenu2.addItem(vk::Str(size));
    PopupMenu2.addItem(QStringLiteral("..."));
    PopupMenu2.setCurrentIndex(0);
    connect(&PopupMenu2, &QComboBox::currentIndexChanged, this, [this] {
        vk::guardEvent(
            QStringLiteral("DialogSelectSpecial:PopupMenu2"), [this] { PopupMenu2_SelectionChanged(); });
    });
    CheckBox16.setText(Translation::dc_Dash());
    connect(&CheckBox16, &QCheckBox::toggled, this, [this] { CheckBox16_ValueChanged(); });
    RadioButton8.setText(Translation::dc_yes());
    RadioButton8.setChecked(true);
    RadioButton9.setText(Translation::dc_No());
    CheckBox17.setText(Translation::dc_LongObjet());

    GroupBox3.setTitle(Translation::dc_Method());
    // A no-break space gives the two groups a title that is not empty yet shows no text.
    GroupBox4.setTitle(QString(QChar(0x00A0)));
    GroupBox5.setTitle(QString(QChar(0x00A0)));
    RadioButton4.setText(Translation::dc_Allobjects());
    RadioButton5.setText(Translation::dc_Withmouse());
    RadioButton6.setText(Translation::dc_Deselectallbefore());
    RadioButton7.setText(Translation::dc_Addtoselection());

    // The kind boxes' tab order follows their making, not their places.
    setTabOrder(&PushButton1, &PushButton2);
}

// The ten kind boxes, whose numbers do not follow on: 9 to 13 and 16 are attribute boxes, so the
// kinds are 1 to 8, 14 and 15. The const_cast lets this const method give out pointers through
// which the boxes can be changed.
std::array<QCheckBox*, 10> DialogSelectSpecial::Kinds() const
{
    auto* self = const_cast<DialogSelectSpecial*>(this);
    return { &self->CheckBox1, &self->CheckBox2, &self->CheckBox3, &self->CheckBox4, &self->CheckBox5,
        &self->CheckBox6, &self->CheckBox7, &self->CheckBox8, &self->CheckBox14, &self->CheckBox15 };
}

void DialogSelectSpecial::Event_Opening()
{
    // Centred on the main display: across its full width, down its available height.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A window 400 wide on a display 1920 wide goes to (1920 - 400) / 2 = 760; halves are cut
        // off, so 322.5 becomes 322.
        const double left = (screen->geometry().width() - width()) / 2.0;
        const double top = (screen->availableGeometry().height() - height()) / 2.0;
        move(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
    }
    for (const QString& font : Module1::Liste_Fonts_Menu)
        PopupMenu1.addItem(font);
    // A combo box selects its first item by itself when it is filled. Cleared here, the menu shows
    // a font only if the search further down finds the palette's.
    PopupMenu1.setCurrentIndex(-1);

    // Without a palette the members keep the values they had. A text size that is not finite
    // counts as 0.
    if (Module1::Palette_Attributs) {
        const Attribut_Palette& attributes = *Module1::Palette_Attributs;
        LColor = attributes.LColor;
        FColor = attributes.FColor;
        LhexColor = attributes.hexColorLine;
        FhexColor = attributes.hexColorBack;
        LPSize = attributes.LSize;
    }
    if (Module1::Palette_Text) {
        LTextSize = Taille_Entiere(Module1::Palette_Text->TPSize).value_or(0);
        LTextFont = Module1::Palette_Text->TPFont;
    }
    // Sends toggled when it was off, and AllOrNone_ValueChanged then ticks all the kind boxes.
    RadioButton1.setChecked(true);
    EditField1.setText(vk::DisplayStr(LPSize, QLocale()));
    EditField1.setEnabled(false);
    Canvas1.setEnabled(false);
    Canvas2.setEnabled(false);
    RadioButton4.setChecked(true);
    RadioButton6.setChecked(true);
    PopupMenu2.setEnabled(false);
    PopupMenu1.setEnabled(false);
    RadioButton8.setEnabled(false);
    RadioButton9.setEnabled(false);

    // Compared in lower case, so that a difference of case alone does not lose the font. The first
    // match wins; without one no font is selected.
    const QString font = LTextFont.toLower();
    for (int row = 0; row < PopupMenu1.count(); ++row) {
        if (PopupMenu1.itemText(row).toLower() == font) {
            PopupMenu1.setCurrentIndex(row);
            break;
        }
    }

    // Rows 0 to 8 are the first nine sizes of the program's list, which the list window edits.
    const int64_t listed = std::min<int64_t>(9, Module1::Tab_TextSizes.LastIndex() + 1);
    for (int row = 0; row < 9; ++row) {
        const int64_t size = row < listed ? Module1::Tab_TextSizes(row) : Tailles_Standard[row];
        PopupMenu2.setItemText(row, vk::Str(size));
    }
    Last_Size_Row(QStringLiteral("..."), false);
    bool found = false;
    // Only rows that come from the program's list are searched. Any other size, even one of the
    // standard sizes that fill up the menu, is shown in the last row, followed by "...", and
    // selected there.
    for (int64_t i = 0; i < listed && !found; ++i) {
        if (Module1::Tab_TextSizes(i) == LTextSize) {
            PopupMenu2.setCurrentIndex(static_cast<int>(i));
            found = true;
        }
    }
    if (!found)
        Last_Size_Row(vk::Str(LTextSize) + QStringLiteral("..."), true);
    // From here on a change of row counts as the user's: PopupMenu2_SelectionChanged returns at
    // once while this is false.
    IsOk = true;
}

void DialogSelectSpecial::AllOrNone_ValueChanged(QRadioButton& button, bool tick)
{
    // While this is false, Kind_ValueChanged ignores the ticks made by the loop, so they do not
    // count as choices of the user. Both ways out set it back to true.
    Fl_ManuelUpdate = false;
    // A button being switched off leaves the boxes alone, so going from all or none to "some"
    // keeps the ticks as they are.
    if (!button.isChecked()) {
        Fl_ManuelUpdate = true;
        return;
    }
    for (QCheckBox* box : Kinds())
        box->setChecked(tick);
    Fl_ManuelUpdate = true;
}

// Moves the choice to "some" as soon as a box contradicts it. Unticking one kind under "all"
// checks RadioButton2, which switches RadioButton1 off; AllOrNone_ValueChanged then returns early
// and the other nine ticks stay. Ticking the last box again does not bring "all" back.
void DialogSelectSpecial::Kind_ValueChanged(QCheckBox& box)
{
    if (!Fl_ManuelUpdate)
        return;
    if (box.isChecked() && RadioButton3.isChecked())
        RadioButton2.setChecked(true);
    if (!box.isChecked() && RadioButton1.isChecked())
        RadioButton2.setChecked(true);
}

bool DialogSelectSpecial::Swatch_MouseDown(vk::Canvas& swatch, int64_t& index, QString& hexColour)
{
    // Kept before the menu runs, because Menu_Couleur can change both through its references even
    // when it returns false. "Other..." needs them as the picker's first colour and to restore the
    // swatch when nothing is picked.
    const int64_t keptIndex = index;
    const QString keptText = hexColour;
    if (Module1::Menu_Couleur(index, hexColour)) {
        swatch.Refresh(false);
    } else if (index == Module1::Index_Autre_Couleur) {
        // "Other...": the criterion compares palette indexes, so the colour picked stands for
        // the nearest palette colour; no pick leaves the swatch as it was.
        vk::Color colour = Swatch_Color(keptIndex, keptText);
        if (vk::ui().selectColor(colour, QString())) {
            // The index now names a palette colour, so the colour text is emptied; Swatch_Color
            // does not read it for indexes 0 to 255.
            index = Module1::Return_Color_Index(colour);
            hexColour.clear();
            swatch.Refresh(false);
        } else {
            index = keptIndex;
            hexColour = keptText;
        }
    }
    return false;
}

vk::Color DialogSelectSpecial::Swatch_Color(int64_t index, const QString& hexColour)
{
    // An index from 0 to 255 is a place in the palette; with any other, such as -1, the colour
    // comes from the text.
    if (index >= 0 && index <= 255)
        return Module1::Tab_Couleurs(index);
    return Module1::Couleur_Enregistree(-1, hexColour, 100);
}

// Rewrites the last row's text without this counting as a choice. The last row ends up selected if
// asked for or if it was already; otherwise the current row stays.
void DialogSelectSpecial::Last_Size_Row(const QString& text, bool select)
{
    // The former value is put back at the end, not simply true, so that a call during the opening
    // does not let the size handler act too early.
    const bool gate = IsOk;
    IsOk = false;
    {
        const QSignalBlocker quiet(PopupMenu2);
        const int last = PopupMenu2.count() - 1;
        const bool wasSelected = PopupMenu2.currentIndex() == last;
        const int current = PopupMenu2.currentIndex();
        PopupMenu2.setItemText(last, text);
        if (select || wasSelected)
            PopupMenu2.setCurrentIndex(last);
        else
            PopupMenu2.setCurrentIndex(current);
    }
    IsOk = gate;
}

void DialogSelectSpecial::PopupMenu2_SelectionChanged()
{
    if (!IsOk)
        return;
    const int n = PopupMenu2.count();
    const int s = PopupMenu2.currentIndex();
    if (s < 0)
        return;
    if (s != n - 1) {
        // A text that gives no finite number leaves LTextSize as it was. The last row then loses
        // any size shown there, as the choice is now a listed one.
        if (const std::optional<int64_t> size = Taille_Entiere(vk::CDbl(PopupMenu2.itemText(s))))
            LTextSize = *size;
        Last_Size_Row(Translation::dc_MOther(), false);
        return;
    }
    // The last row asks for a size. The prompt starts from the text size of dimensions, taken from
    // the front drawing or, without one, from the program's settings, and not from LTextSize.
    DialogFontSize& prompt = DialogFontSize::Instance();
    const int64_t dimensionSize = Module1::Dessin_Courant
        ? Module1::Dessin_Courant->w_Data_Cote->Cote_TextSize
        : Module1::Gbl_Data_Cote->Cote_TextSize;
    prompt.EditField1.setText(vk::Str(dimensionSize));
    prompt.ShowModal();
    // The answer is read before Close(), while the shared prompt still holds it. A prompt left
    // without OK keeps the former LTextSize.
    if (prompt.isOK) {
        // A size no whole number holds (infinite, not a number) changes nothing.
        if (const std::optional<int64_t> size = Taille_Entiere(vk::CDbl(prompt.EditField1.text()))) {
            LTextSize = *size;
            Last_Size_Row(Translation::dc_MOther() + vk::Str(LTextSize), true);
        }
    }
    prompt.Close();
}

// The yes and no buttons count only while the dash box is ticked. Unticking disables both and
// keeps their choice for the next tick.
void DialogSelectSpecial::CheckBox16_ValueChanged()
{
    RadioButton8.setEnabled(CheckBox16.isChecked());
    RadioButton9.setEnabled(CheckBox16.isChecked());
}
