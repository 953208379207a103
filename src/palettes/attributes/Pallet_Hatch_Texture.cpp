/*
 * Lays out the grid of pattern previews and routes each cell's painting and clicks by its index.
 * An index below Nb_Hachures reads the hatch table; from there on, the index less Nb_Hachures
 * reads the texture table. A click stores the pattern in the attributes palette first and then
 * passes it from there to the front drawing, if one is open. Showing takes the keyboard and hiding
 * gives it back, so the ways out only have to hide the window.
 */
#include "palettes/attributes/Pallet_Hatch_Texture.h"

#include "common/Module1_Globals.h"
#include "common/translation/Translation.h"
#include "drawing/WDessin.h"
#include "geometry/core/Geometrie_Core.h"
#include "model/styles/THachure.h"
#include "model/styles/TTexture.h"
#include "palettes/attributes/Attribut_Palette.h"
#include "palettes/attributes/Module1_PatternIcons.h"
#include "platform/base/ErrorGuard.h"
#include "platform/graphics/Graphics.h"
#include "platform/ui/FitToText.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Seven columns of 40 between margins of 20 give the window's width of 320, and the eight rows
// that 56 cells need give its height of 360. A change here has to be matched in setFixedSize.
constexpr int Colonnes = 7;
constexpr int Cote_Case = 40;
constexpr int Marge = 20;

} // namespace

Pallet_Hatch_Texture& Pallet_Hatch_Texture::Instance()
{
    // Kept for the whole run, hidden between showings.
    static Pallet_Hatch_Texture* const chooser = new Pallet_Hatch_Texture();
    return *chooser;
}

Pallet_Hatch_Texture::Pallet_Hatch_Texture()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(Translation::dc_HatchesAndTexturesTitle());
    setFixedSize(320, 360);
    for (int i = 0; i < Nb_Cases; ++i) {
        // The chooser, as Qt parent, owns the cell; mCells only points to it.
        auto* cell = new Attribut_Palette_Canvas(this);
        cell->setObjectName(QStringLiteral("CTab_T"));
        // Cells fill row by row: cell 20, the first texture, falls in column 6 of row 2, at x 260
        // and y 100.
        cell->setGeometry(
            Marge + Cote_Case * (i % Colonnes), Marge + Cote_Case * (i / Colonnes), Cote_Case, Cote_Case);
        // The index is captured by value, since the handler runs long after the loop variable is
        // gone.
        cell->Paint = [this, i](QPainter& g) {
            vk::guardEvent(QStringLiteral("Pallet_Hatch_Texture:CTab_T.Paint"), [&] { CTab_T_Paint(i, g); });
        };
        cell->MouseDown = [this, i](int64_t, int64_t) {
            vk::guardEvent(
                QStringLiteral("Pallet_Hatch_Texture:CTab_T.MouseDown"), [this, i] { CTab_T_MouseDown(i); });
        };
        mCells.at(static_cast<size_t>(i)) = cell;
    }
    vk::FitToText(*this);
}

void Pallet_Hatch_Texture::CTab_T_MouseDown(int64_t index)
{
    Attribut_Palette& palette = *Module1::Palette_Attributs;
    selected = index;
    palette.CheckBox2.SetValue(true);
    // The palette holds one pattern: the one picked last.
    if (selected < Nb_Hachures) {
        palette.mType_Hatch = Module1::Tab_Hachures(selected);
        palette.mType_Texture = nullptr;
    } else {
        // Cell 20 gives texture 0 and cell 55 texture 35.
        palette.mType_Texture = Module1::Tab_Textures(selected - Nb_Hachures);
        palette.mType_Hatch = nullptr;
    }
    palette.FondTexture.Invalidate();
    if (Module1::Dessin_Courant)
        Module1::Dessin_Courant->Affecte_Hatch_Texture(palette.mType_Hatch, palette.mType_Texture, 0.0, 0.0);
}

void Pallet_Hatch_Texture::CTab_T_Paint(int64_t index, QPainter& painter)
{
    vk::Graphics g(&painter);
    const double W = CTab_T(index).width();
    const double H = CTab_T(index).height();
    if (index >= Nb_Hachures) {
        // This call takes the swatch's own size and doubles it itself, so a cell 40 wide passes
        // 39.
        Module1::Draw_Texture_Icon(g, W - 1, H - 1, Module1::Tab_Textures(index - Nb_Hachures), 1.0, false);
        return;
    }
    const vk::Ref<THachure>& h = Module1::Tab_Hachures(index);
    constexpr double Degre = Geometrie::Radians_Par_Degre;
    // Here the caller does the doubling: a cell 40 wide passes 79, and the spacings are doubled to
    // match. The table's angles are in degrees and are converted to radians.
    Module1::Draw_Hachure_Icon(g, 2 * W - 1, 2 * H - 1, h->Angle1 * Degre, 2 * h->Space1, 2 * h->Space2,
        h->Angle2 * Degre, 2 * h->Space3, 2 * h->Space4, false);
}

void Pallet_Hatch_Texture::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Keys come here while the chooser is up, whichever window the window manager keeps
    // active: a key, Escape among them, puts it away.
    grabKeyboard();
}

void Pallet_Hatch_Texture::hideEvent(QHideEvent* event)
{
    // Undoes the grab made in showEvent; without it the hidden chooser would go on receiving the
    // keys typed for other windows.
    releaseKeyboard();
    QWidget::hideEvent(event);
}

void Pallet_Hatch_Texture::keyPressEvent(QKeyEvent* event)
{
    hide();
    event->ignore();
}

void Pallet_Hatch_Texture::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    hide();
}
