// The edit palette shows the selection: the counter, the kind picture, clearing, the layer row
// and the switch between a shape's ends and its centre. The rows themselves are written by the
// drawing objects.

#include "palettes/edit/Edit_Palette.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

// The kinds whose picture the header draws, each with a switch between ends and centre.
bool Genre_Avec_Image(const QString& kind)
{
    // A kind added here also needs a branch in Canvas2_Paint, otherwise the picture is made
    // visible but stays empty.
    return kind == Translation::dc_Oval() || kind == Translation::dc_Rect() || kind == Translation::dc_Line()
        || kind == Translation::dc_RRect() || kind == Translation::dc_CompLine();
}

} // namespace

// With shown 2 and pieces 5 the counter reads "2/5". For a group only the title changes: mKind
// keeps the kind, and the picture still follows it.
void Edit_Palette::Update_NbSelected(const Palettes_Fenetre::SelectionCount& count)
{
    Label16.Text = vk::Str(count.shown) + QLatin1Char('/') + vk::Str(count.pieces);
    mGroupShown = count.group;
    Label15.Text = mGroupShown ? Translation::dc_AGroup() : mKind;
    // The buttons step through the objects, also those of one group.
    if (count.objects > 1) {
        // The buttons are only switched on here. Efface_Donnees hides them, so it has to run
        // before a single object is shown after several.
        BevelButton3.Visible = true;
        BevelButton4.Visible = true;
    }
    Width = UpDownArrows1.Visible ? Largeur_Avec_Fleches : Largeur_Sans_Fleches;
    Canvas2.setVisible(Genre_Avec_Image(mKind));
}

// Collapsing does not fold the palette at once: Minimize only starts the timer, and
// TimerMinimize_Action gives up if something is selected by then. The rest returns captions,
// fields and state to what the next object expects to find.
void Edit_Palette::Efface_Donnees(bool collapse)
{
    try {
        if (collapse)
            Minimize(true);
        Width = Largeur_Sans_Fleches;
        Label1.Text = QStringLiteral("x1 =");
        Label2.Text = QStringLiteral("y1 =");
        Label3.Text = QStringLiteral("x2 =");
        Label4.Text = QStringLiteral("y2 =");
        Label5.Text = QStringLiteral("dx =");
        Label6.Text = QStringLiteral("dy =");
        Label7.Text = QStringLiteral("L =");
        Label20.Text = QStringLiteral("A =");
        // These are the fields of rows 7 and 8, which may have been hidden through Montre_Entree.
        EditField7.Visible = true;
        EditField9.Visible = true;
        // Every row field is emptied, so that a value typed for one object but not applied is
        // never applied to the next one; the scale stays.
        for (cTextField_w_Drop* f : { &EditField1, &EditField2, &EditField3, &EditField4, &EditField5,
                 &EditField6, &EditField7, &EditField9, &EditField10 })
            f->Text.clear();
        for (Edit_Palette_Label* l : { &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14,
                 &Label15, &Label16, &Label17, &Label18, &Label21, &Label24, &Label25, &Label26, &Label27 })
            l->Text.clear();
        mKind.clear();
        mGroupShown = false;
        LayerButton.Caption.clear();
        LayerButton.setToolTip(QString());
        LayerButton.Enabled = false;
        BevelButton3.Visible = false;
        BevelButton4.Visible = false;
        // The arrows disappear together with PolyEdit, because their handlers use it without
        // testing it.
        UpDownArrows1.Visible = false;
        SegmentEdit = 0;
        PolyEdit = nullptr;
        Type_LastObject = 0;
        Canvas2.setVisible(false);
    }
    VK_CATCH("Edit_Palette:Efface_Donnees")
}

// True as soon as one row field holds text, even text that is not a number. EditField8 is not
// looked at: it holds the scale, which Efface_Donnees keeps. An error counts as no data.
bool Edit_Palette::Donnees_True()
{
    try {
        for (const cTextField_w_Drop* f : { &EditField1, &EditField2, &EditField3, &EditField4, &EditField5,
                 &EditField6, &EditField7, &EditField9, &EditField10 }) {
            if (!f->Text.isEmpty())
                return true;
        }
        return false;
    }
    VK_CATCH("Edit_Palette:Donnes_True", false)
}

void Edit_Palette::Ecrit_Echelle(double scale)
{
    // An infinite or NaN scale leaves the field empty instead of showing a text that could not be
    // read back.
    EditField8.Text = std::isfinite(scale) ? vk::DisplayStr(scale, QLocale()) : QString();
}

// A text that gives no number reads as 0, so callers must take 0 as no usable scale.
double Edit_Palette::Echelle_Lue() const
{
    return vk::TypedNumber(Texte_Echelle()).value_or(0);
}

QString Edit_Palette::Texte_Echelle() const
{
    return EditField8.Text.value();
}

// A front drawing must exist. A layer number past the last one leaves the row as it was.
void Edit_Palette::Update_Date_Layer(int64_t layer)
{
    WDessin& dessin = *Module1::Dessin_Courant;
    if (layer > dessin.Tab_Layers.LastIndex())
        return;
    // Within the button's room: a long name widened the palette and narrowed the drawing window.
    Calques::Montre_Nom(LayerButton, dessin.Tab_Layers(layer)->NameLayer, Largeur_Nom_Calque);
    // The button makes the shown object's layer active, so it has nothing to do when that layer
    // already is.
    LayerButton.Enabled = layer != dessin.Actif_Layer;
    // LayerButton_Pressed turns this text back into the layer number, so it must remain a plain
    // integer.
    Label23.Text = vk::Str(layer);
}

void Edit_Palette::Canvas2_Paint(vk::Graphics& g)
{
    const int64_t W = static_cast<int64_t>(g.Width());
    const int64_t H = static_cast<int64_t>(g.Height());
    const int64_t CX = W / 2;
    const int64_t CY = H / 2;
    g.SetDrawingColor(Module1::Fl_DarkMode ? Module1::Couleur_Blanc : Module1::Couleur_Noir);
    const QString& kind = mKind;
    const bool oval = kind == Translation::dc_Oval();
    if (oval) {
        g.DrawOval(1, 1, W - 3, H - 3);
    } else if (kind == Translation::dc_Rect()) {
        g.DrawRectangle(1, 1, W - 3, H - 3);
    } else if (kind == Translation::dc_Line() || kind == Translation::dc_CompLine()) {
        g.DrawLine(1, 1, W - 3, H - 3);
    } else if (kind == Translation::dc_RRect()) {
        // The corners are whole circles joined by four lines. With W = 40 they start at x = 1 and
        // x = 28, and the top line runs from 6 to 34, between the middles of the circles.
        g.DrawOval(1, 1, 10, 10);
        g.DrawOval(W - 12, 1, 10, 10);
        g.DrawOval(1, H - 12, 10, 10);
        g.DrawOval(W - 12, H - 12, 10, 10);
        g.DrawLine(6, 1, W - 6, 1);
        g.DrawLine(6, H - 3, W - 6, H - 3);
        g.DrawLine(1, 6, 1, H - 6);
        g.DrawLine(W - 3, 6, W - 3, H - 6);
    } else {
        // For any other kind nothing is drawn, not even the handles below.
        return;
    }
    // The small squares show which points the fields stand for: the middle one in centre mode,
    // otherwise the two ends. With W = 40 the middle square starts at 18 and the end squares at 0
    // and 35.
    if (Module1::Fl_Edit_Centre) {
        g.FillRectangle(CX - 2, CY - 2, 4, 4);
    } else {
        g.FillRectangle(0, 0, 4, 4);
        g.FillRectangle(W - 5, H - 5, 4, 4);
        // An oval's ends are the corners of its enclosing rectangle and do not lie on the curve,
        // so that rectangle is drawn too.
        if (oval)
            g.DrawRectangle(1, 1, W - 3, H - 3);
    }
}

bool Edit_Palette::Canvas2_MouseDown()
{
    Module1::Fl_Edit_Centre = !Module1::Fl_Edit_Centre;
    Canvas2.update();
    // The step buttons pass -1 and 1; 0 stays on the same object and has its values shown again in
    // the new mode.
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Update_Num_Displayed(0);
    return false;
}
