/*
 * Shows the shared text-with-line settings and writes them back when OK is pressed. The
 * constructor builds what does not change; Event_Opening then copies the arrow, fills the font
 * list and loads the values from Module1. Until OK runs Ecrit_Reglages, edits live in the
 * controls, LTextSizePTTA and L_PTTA_Fleche. The selected tool decides the title and whether the
 * two sketches are straight or curved.
 */
#include "dialogs/dimensions/DialogPTTA.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "dialogs/base/Font_Popup.h"
#include "dialogs/dimensions/Arrow_Chooser.h"
#include "dialogs/dimensions/Size_Popup.h"
#include "dialogs/dimensions/Window_Controls.h"
#include "model/styles/TArrow.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SystemAppearance.h"

#include <QLabel>

#include <cmath>
#include <span>

namespace {

struct Point {
    double x;
    double y;
};

// The curve of the spline tool's sketch on Canvas1, from the end of the horizontal stroke down to
// the tip; Canvas2 draws it 3 pixels to the left and 8 up.
constexpr Point kCourbe[]
    = { { 22, 10 }, { 17.41, 11.44 }, { 15.29, 12.93 }, { 13.99, 14.75 }, { 13.23, 16.93 }, { 12.8, 19.64 },
          { 12.31, 27.09 }, { 11.92, 30.34 }, { 11.01, 33.25 }, { 9.33, 35.43 }, { 7.12, 36.78 }, { 3, 38 } };

// With no tools palette this is false, so the title and sketches are those of the straight line.
bool Outil_Courbe()
{
    return Module1::Palette_Outils
        && Module1::Palette_Outils->Tool_Selected == Tools_Palette::Outil_Texte_Ligne_Centre;
}

void Couleur_Croquis(vk::Graphics& g)
{
    g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
}

// The curved sketch moved by (dx, dy), its horizontal stroke ending at x = `strokeEnd`.
void Dessine_Courbe(vk::Graphics& g, double dx, double dy, double strokeEnd)
{
    g.DrawLine(kCourbe[0].x + dx, kCourbe[0].y + dy, strokeEnd, kCourbe[0].y + dy);
    for (size_t i = 1; i < std::size(kCourbe); ++i)
        g.DrawLine(kCourbe[i - 1].x + dx, kCourbe[i - 1].y + dy, kCourbe[i].x + dx, kCourbe[i].y + dy);
    // The tip repeats the last point of kCourbe, (3, 38), so that the two strokes of the head meet
    // the curve's end.
    const Point tip { 3 + dx, 38 + dy };
    g.DrawLine(tip.x, tip.y, 9.56 + dx, 30.45 + dy);
    g.DrawLine(tip.x, tip.y, 12.98 + dx, 37.3 + dy);
}

} // namespace

DialogPTTA::DialogPTTA()
    : Dialog_Choice(
        QStringLiteral("DialogPTTA"), Translation::dc_Textwithline(), Dialog_Frame { 232, 260, false, false })
{
    GroupBox1.setTitle(Translation::dc_TypePrompt());
    GroupBox2.setTitle(Translation::dc_MArrows());
    Label1.setText(Translation::dc_Text());
    Label1.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2.setText(Translation::dc_Text());
    Label2.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label9.setText(Translation::dc_Font());
    Label10.setText(Translation::dc_Size());
    Label11.setText(Translation::dc_Lines());
    for (QLabel* label : { &Label9, &Label10, &Label11 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12.setText(Translation::dc_UnitPixel());
    Label12.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vk::BlackOnWhite(EditField4);
    for (QRadioButton* radio : { &RadioButton1, &RadioButton2 }) {
        QFont font = radio->font();
        font.setPointSize(10);
        radio->setFont(font);
    }
    Remplit_Tailles(PopupMenu4);

    for (vk::Canvas* canvas : { &Canvas1, &Canvas2, &CArrows }) {
        canvas->setTransparent(true);
        canvas->setFocusPolicy(Qt::NoFocus);
    }
    Canvas1.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    Canvas2.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas2_Paint(g); };
    // L_PTTA_Fleche is null until Event_Opening creates it, hence the test before drawing.
    CArrows.Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) {
        if (L_PTTA_Fleche)
            Dessine_Choix_Fleche(g, *L_PTTA_Fleche, false);
    };
    CArrows.MouseDown = [this](int64_t, int64_t) {
        CArrows_MouseDown();
        return false;
    };
    connect(&PopupMenu4, &QComboBox::currentIndexChanged, this, [this] {
        vk::guardEvent(QStringLiteral("DialogPTTA:PopupMenu4_SelectionChanged"),
            [this] { PopupMenu4_SelectionChanged(); });
    });
    OkCancel(PushButton1, Translation::dc_OKButton(), PushButton2, Translation::dc_CancelButton(),
        [this] { Ecrit_Reglages(); });
    setTabOrder(&PushButton1, &PushButton2);
    setTabOrder(&PushButton2, &RadioButton1);
    setTabOrder(&RadioButton1, &RadioButton2);
    setTabOrder(&RadioButton2, &PopupMenu3);
    setTabOrder(&PopupMenu3, &PopupMenu4);
    setTabOrder(&PopupMenu4, &EditField4);
}

void DialogPTTA::Event_Opening()
{
    // Works on a copy, because the chooser edits its arrow in place and Cancel must leave the
    // shared one untouched.
    L_PTTA_Fleche = vk::Ref<TArrow>::make();
    L_PTTA_Fleche->Affecte_avec(Module1::PTTA_Fleche);
    this->Place_Pres_Des_Outils();
    // The fonts must be listed before Affiche_Donnees looks up the row of the stored one.
    Remplit_Polices(PopupMenu3, Module1::Liste_Fonts);
    setWindowTitle(Outil_Courbe() ? Translation::dc_Textwithspline() : Translation::dc_Textwithline());
    Affiche_Donnees();
}

void DialogPTTA::Affiche_Donnees()
{
    EditField4.setText(vk::DisplayStr(Module1::LineSizePTTA, QLocale()));
    EditField4.selectAll();
    (Module1::TypePTTA == 1 ? RadioButton1 : RadioButton2).setChecked(true);
    mFontStored = Module1::TextFontPTTA;
    PopupMenu3.setCurrentIndex(Rang_Police(PopupMenu3, Module1::TextFontPTTA));
    // Remembers the row as shown, -1 if none, so that Ecrit_Reglages can tell an untouched pop-up
    // from a new choice.
    mRangPoliceOuverte = PopupMenu3.currentIndex();
    // While IsOK is false, PopupMenu4_SelectionChanged ignores the signals sent as the size is
    // shown. LTextSizePTTA is then set from the stored size itself, not from a row.
    IsOK = false;
    Affiche_Taille(PopupMenu4, Module1::TextSizePTTA, QString());
    LTextSizePTTA = Module1::TextSizePTTA;
    IsOK = true;
}

void DialogPTTA::Ecrit_Reglages()
{
    // The sign is dropped, so "-2" is stored as 2.
    Module1::LineSizePTTA = std::fabs(vk::CDbl(EditField4.text()));
    Module1::TypePTTA = RadioButton1.isChecked() ? 1 : 2;
    Module1::TextFontPTTA = Police_Gardee(PopupMenu3, mRangPoliceOuverte, mFontStored);
    Module1::TextSizePTTA = LTextSizePTTA;
    // Copies into the existing shared arrow instead of replacing the reference, so whatever holds
    // that object sees the new style.
    Module1::PTTA_Fleche->Affecte_avec(L_PTTA_Fleche);
}

void DialogPTTA::PopupMenu4_SelectionChanged()
{
    if (IsOK)
        Taille_Choisie(PopupMenu4, LTextSizePTTA);
}

void DialogPTTA::CArrows_MouseDown()
{
    // Refreshes even after a dismissed menu, as Choisit_Fleche does not report whether it changed
    // the arrow.
    Choisit_Fleche(L_PTTA_Fleche, false);
    CArrows.Refresh(false);
}

void DialogPTTA::Canvas1_Paint(vk::Graphics& g)
{
    Couleur_Croquis(g);
    if (Outil_Courbe()) {
        Dessine_Courbe(g, 0, 0, 43);
        return;
    }
    // The stroke ends at 43 in a canvas placed at x = 42, so at 85, just left of Label1 at 90 in
    // the same group box: the text beside the line.
    g.DrawLine(16, 10, 43, 10);
    g.DrawLine(3, 38, 15, 10);
    g.DrawLine(3, 38, 3, 28);
    g.DrawLine(3, 38, 11, 32);
}

void DialogPTTA::Canvas2_Paint(vk::Graphics& g)
{
    Couleur_Croquis(g);
    if (Outil_Courbe()) {
        Dessine_Courbe(g, -3, -8, 52);
        return;
    }
    // The straight sketch of Canvas1 moved by (-3, -8), with its stroke drawn on to 52. That
    // stroke lies at height 43 in the group box, running under Label2, which starts at 26: the
    // text above the line.
    g.DrawLine(13, 2, 52, 2);
    g.DrawLine(12, 2, 0, 30);
    g.DrawLine(0, 20, 0, 30);
    g.DrawLine(8, 24, 0, 30);
}
