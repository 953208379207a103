// The compact layers window: the active layer's row, its refresh and emptying, the swatch, and
// the hand-back to the full layers window when the pointer enters it.

#include "palettes/layers/LittleDialogLayers.h"

#include "common/AppMenus.h"
#include "common/Module1_Colors.h"
#include "common/Module1_Globals.h"
#include "common/Module1_Windows.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "model/layers/Layer.h"
#include "palettes/base/Small_Palette_Events.h"
#include "palettes/layers/DialogLayers.h"
#include "palettes/layers/DialogLayers_Support.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/FitToText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Shows the current drawing's active layer in one fixed row of labels, check boxes and a colour
// swatch. UpdateData copies the layer's values into the controls, or calls EffaceData when there
// is no layer to show; the swatch is painted later from the colour kept in CColor and hexColor.
// When the pointer enters, Deplie puts the full layers window in this one's place, the reverse of
// DialogLayers::MinimizeDLayers. Both windows share one stored position and one menu item.
const QString Tag = QStringLiteral("LittleDialogLayers:");

} // namespace

LittleDialogLayers::LittleDialogLayers()
    : Palette_Window(QStringLiteral("LittleDialogLayers"), Qt::Tool)
{
    setObjectName(QStringLiteral("LittleDialogLayers"));
    setWindowTitle(Translation::dc_Layers());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::CustomizeWindowHint);
    setFixedSize(Largeur, Hauteur);
    QFont font = QApplication::font();
    font.setPointSize(11);
    // Each label is a child of the window, which deletes it. Object names count from 1 and mLabels
    // from 0, so "Label1" is mLabels[0].
    const auto label = [&](const char* name, int left, int width, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(left, 0, width, 20);
        l->setFont(font);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    mLabels[0] = label("Label1", 8, Largeur_Nom_Maxi, QStringLiteral("Layer0"));
    mLabels[1] = label("Label2", 115, 15, QStringLiteral("1/"));
    mLabels[2] = label("Label3", 130, 30, QStringLiteral("100"));
    // One place for each entry of mCoches: a box added there needs its left edge here too, or the
    // loop reads past the end.
    const int lefts[] = { 160, 180, 200 };
    for (size_t i = 0; i < mCoches.size(); ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setGeometry(lefts[i], 0, 18, 18);
        box->setFocusPolicy(Qt::NoFocus);
        mCoches[i] = box;
    }
    // Ticked once here; UpdateData and EffaceData only set boxes 2 and 3.
    mCoches[0]->setChecked(true);
    mSwatch = new vk::Canvas(this, Tag + QStringLiteral("Canvas1"));
    mSwatch->setObjectName(QStringLiteral("Canvas1"));
    mSwatch->setGeometry(223, 3, 12, 12);
    mSwatch->setEnabled(false);
    mSwatch->setTransparent(true);
    // Painting goes through the members that UpdateData fills, not through the layer, so a repaint
    // needs no current drawing.
    mSwatch->Paint = [this](vk::Graphics& g, const vk::Array<QRect>&) { Canvas1_Paint(g); };
    mLabels[3] = label("Label4", 240, 30, QStringLiteral("100"));
    vk::FitToText(*this);
    // Called directly so that the window already has its stored place before it is first shown.
    Event_Opening();
}

LittleDialogLayers::~LittleDialogLayers() = default;

// Must be called again after a change of drawing, active layer or layer values, since the controls
// hold copies. Label 2 keeps its fixed "1/", so a Scale of 100 reads 1/100 across labels 2 and 3.
void LittleDialogLayers::UpdateData()
{
    if (!Module1::Dessin_Courant) {
        EffaceData();
        return;
    }
    const WDessin& w = *Module1::Dessin_Courant;
    // A drawing whose active layer names no layer shows nothing rather than fail.
    if (w.Actif_Layer < 0 || w.Actif_Layer > w.Tab_Layers.LastIndex()) {
        EffaceData();
        return;
    }
    const Layer& layer = *w.Tab_Layers(w.Actif_Layer);
    // Within the label's room: a long name grew the window over the drawing's title bar.
    Calques::Montre_Nom(*Label(1), layer.NameLayer, Largeur_Nom_Maxi);
    Label(3)->setText(Calques::Texte_Echelle(layer.Scale));
    if (w.Fl_Plan) {
        // Both colour members are set before the Refresh below, because Canvas1_Paint reads them.
        CColor = layer.Couleur;
        hexColor = layer.hexCouleur;
        mSwatch->show();
        mSwatch->Refresh(false);
        // On a plan this box is ticked whatever the layer holds; on other drawings it shows
        // Fl_AImprimer, and the swatch and box 3 are hidden.
        CheckBox(2)->setChecked(true);
        CheckBox(3)->show();
        CheckBox(3)->setChecked(layer.Fl_Color);
        Label(4)->setText(QString::number(layer.Trans));
    } else {
        mSwatch->hide();
        CheckBox(2)->setChecked(layer.Fl_AImprimer);
        CheckBox(3)->hide();
    }
}

void LittleDialogLayers::EffaceData()
{
    if (!HasControls())
        return;
    // Label 2 is left out because its "1/" is fixed text that UpdateData would not write back.
    for (int l : { 1, 3, 4 })
        Label(l)->clear();
    // Montre_Nom may have left a shortened name's full text here, which would outlive the cleared
    // label.
    Label(1)->setToolTip(QString());
    mSwatch->hide();
    CheckBox(2)->setChecked(false);
    CheckBox(3)->setChecked(false);
}

void LittleDialogLayers::Canvas1_Paint(vk::Graphics& g)
{
    // A palette index past the palette (a damaged file) paints the custom colour's reading.
    const int64_t index = CColor < Module1::Nb_Couleurs_Palette ? CColor : -1;
    g.SetDrawingColor(Module1::Couleur_Enregistree(index, hexColor, 100));
    g.FillRectangle(0, 0, mSwatch->width(), mSwatch->height());
}

// Nothing is read back from the controls before hiding, unlike in
// DialogLayers::Event_CancelClosing.
bool LittleDialogLayers::Event_CancelClosing(bool appQuitting)
{
    return Petites_Palettes::Cache_Au_Lieu_De_Fermer(*this, appQuitting, appmenus::WindowItem::kLayers);
}

// Only the place is stored: the height kept for the full window must not be replaced by this
// window's fixed one.
void LittleDialogLayers::Event_Deactivated()
{
    Calques::Retient_Place(*this);
}

bool LittleDialogLayers::Event_KeyDown(const QString& key)
{
    // The result of Touche is handed back to the caller, whereas DialogLayers::Event_KeyDown drops
    // it and returns false.
    return Petites_Palettes::Touche(key);
}

void LittleDialogLayers::Event_MouseEnter()
{
    // The same two conditions guard the full window's enter and exit handlers, so unfolding and
    // collapsing are enabled together.
    if (!appmenus::IsChecked(appmenus::WindowItem::kLayers) || !Module1::Fl_PaletteFocus)
        return;
    Calques::Curseur_Normal();
    Deplie();
}

void LittleDialogLayers::Deplie()
{
    if (!Module1::Palette_Layers)
        return;
    DialogLayers& full = *Module1::Palette_Layers;
    // Done while this window still marks the spot: the full window's content takes the same top
    // left corner, which keeps it under the pointer that entered here.
    Petites_Palettes::Place_Contenu(full, geometry().topLeft());
    hide();
    full.show();
    // MinimizeDLayers set this to true, and TimerMinimize_Action does nothing while it is; left
    // so, the full window would not collapse again.
    full.Fl_minimize = false;
    // A collapse still pending from before is called off until the pointer has come over the
    // full window and left it.
    full.Fl_Ferme = false;
}

void LittleDialogLayers::Event_Moved()
{
    Calques::Retient_Place_Si_Demarre(*this);
}

// The size is fixed by the constructor, so only the place shared with the full window is applied.
void LittleDialogLayers::Event_Opening()
{
    move(static_cast<int>(Module1::Left_DialogLayers), static_cast<int>(Module1::Top_DialogLayers));
}
