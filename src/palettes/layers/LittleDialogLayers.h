#pragma once

// The compact layers window: one row of 270 x 20 pixels that stands in for the layers window
// while it is collapsed. It shows the front drawing's active layer as a row of the layer list
// does: name, "1/" and scale, the active box (always ticked), shown (plan) or printed (notebook),
// the colour flag, the colour swatch and the opacity. Nothing in it is edited: the pointer
// entering it brings the full layers window back at its place.
//
// It shares the layers window's remembered place (Left_DialogLayers, Top_DialogLayers).

#include "common/Palettes_Fenetre.h"
#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace vk {
class Canvas;
class Graphics;
} // namespace vk

class LittleDialogLayers : public Palette_Window, public Palettes_Fenetre::Porte_Petits_Calques {
public:
    static constexpr int Largeur = 270;
    static constexpr int Hauteur = 20;
    // The widest the active layer's name shows, in pixels: the room its label has.
    static constexpr int Largeur_Nom_Maxi = 105;

    LittleDialogLayers();
    ~LittleDialogLayers() override;

    // Colour of the layer shown: a palette index, or below 0 the custom colour in hexColor.
    int64_t CColor = 0;
    QString hexColor;

    QLabel* Label(int n) const { return mLabels.at(static_cast<size_t>(n - 1)); }
    QCheckBox* CheckBox(int n) const { return mCoches.at(static_cast<size_t>(n - 1)); }
    vk::Canvas* Canvas1() const { return mSwatch; }
    bool HasControls() const { return mSwatch != nullptr; }

    // Shows the front drawing's active layer; empties the window with no drawing open.
    void UpdateData() override;
    void EffaceData();
    void Canvas1_Paint(vk::Graphics& g);
    // Brings the full layers window back at this window's place in its stead: the pointer coming
    // over it, or Window > Layers while it stands in.
    void Deplie();

    // ---- Window events.
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Deactivated() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_Moved() override;
    void Event_Opening();

private:
    std::array<QLabel*, 4> mLabels {};
    std::array<QCheckBox*, 3> mCoches {};
    vk::Canvas* mSwatch = nullptr;
};

namespace Module1 {
// The one compact layers window; start-up makes it after the layers window.
inline vk::Ref<LittleDialogLayers> Palette_LittleLayers;
} // namespace Module1
