#pragma once

// The hatch and texture chooser: a grid of 56 previews, the 20 hatches of the hatch table then
// the 36 textures of the texture table. A click makes that pattern the attributes palette's and
// gives it to the selection of the front drawing; the chooser stays up until the pointer leaves
// it or a key is pressed (it holds the keyboard while it is up). It exists once; the palette's
// hatch and texture swatch shows it.

#include "palettes/attributes/Attribut_Palette_Controls.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QPainter;

class Pallet_Hatch_Texture : public QWidget {
public:
    static constexpr int64_t Nb_Hachures = 20;
    static constexpr int64_t Nb_Cases = 56;

    // The one chooser, made on first use.
    static Pallet_Hatch_Texture& Instance();

    // The cell of that index: hatches 0 to 19, textures from 20.
    Attribut_Palette_Canvas& CTab_T(int64_t index) const { return *mCells.at(static_cast<size_t>(index)); }
    void CTab_T_MouseDown(int64_t index);
    void CTab_T_Paint(int64_t index, QPainter& painter);

    // The last cell clicked; -1 before the first click.
    int64_t selected = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Pallet_Hatch_Texture();
    std::array<Attribut_Palette_Canvas*, Nb_Cases> mCells {};
};
