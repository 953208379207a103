#pragma once

// The compact snap palette: a strip of 99 × 20 pixels that takes the snap palette's place while
// palettes retract by themselves. It shows the capital letter of each snap mode that is on, each
// at its fixed place ("G" grid, "E" vertices, "C" centres, "I" intersections, "P"
// perpendiculars, "T" tangents); a mode that is off leaves its place empty. Nothing in it can be
// clicked: the mouse entering it brings the full snap palette back at the same place.
//
// It shares the snap palette's remembered place (Left_Attir_Palette, Top_Attir_Palette) and its
// close rule: the close box hides it and unchecks Window > Snap.

#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>

class Little_Attir_Palette : public Palette_Window {
public:
    static constexpr int Largeur = 99;
    static constexpr int Hauteur = 20;

    // Builds the strip invisible, at the snap palettes' place, every letter shown.
    Little_Attir_Palette();
    ~Little_Attir_Palette() override;

    // The letters "G", "E", "C", "I", "P", "T", left to right.
    QLabel& Label(int number) { return *mLabels.at(static_cast<size_t>(number - 1)); }

    // Shows the letter of each mode that is on and hides the others; shown or hidden strip alike.
    void Update();

    // ---- Window events.
    bool Event_CancelClosing(bool appQuitting) override;
    // A deactivation, and a move once start-up has placed the palettes, keep the frame place
    // that both snap palettes open at.
    void Event_Deactivated() override;
    void Event_Moved() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_Opening();

private:
    std::array<QLabel*, 6> mLabels {};
};

namespace Module1 {
// The one compact snap palette; the preferences reader makes it after the snap palette.
inline vk::Ref<Little_Attir_Palette> Palette_LittleAttir;
} // namespace Module1
