#pragma once

// The mouse-position window: a small floating read-out of the front drawing in three rows: the
// point of the last click, the cursor, and what separates them (dx, dy, the distance L and the
// direction angle A from the click to the cursor). Nothing in it can be typed into or clicked;
// the front drawing writes its read-outs (WDessin::Affiche_MousePosition) while its Window-menu
// item carries its check mark, and its unit labels when a drawing opens, comes to the front or
// takes new general settings.
//
// The read-outs start empty and keep the last text written. The window hides instead of closing
// (but while the program quits), keeps its frame's place in Left_WMousePosition and
// Top_WMousePosition each time it is deactivated and each time the user moves it (a window
// dragged by its title bar need not be activated), and never turns translucent by itself.

#include "palettes/base/Palette_Window.h"
#include "platform/base/Ref.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class WMousePosition : public Palette_Window {
public:
    static constexpr int Largeur = 347;
    static constexpr int Hauteur = 60;

    // Builds the window invisible, at its stored place, with the front drawing's unit.
    WMousePosition();
    ~WMousePosition() override;

    // ---- Read-outs, in the drawing's display unit.
    QLabel xLC, yLC; // last click
    QLabel xMP, yMP; // cursor
    QLabel value_dx, value_dy, value_L, value_A; // cursor minus last click, distance, direction

    // The unit label of index 0 to 3 (beside the cursor's x and y, then the last click's);
    // OutOfBoundsException otherwise.
    QLabel& unitLabel(int64_t index);
    // Puts one unit text into the four unit labels.
    void update_unitLabels(const QString& unitText);

    // ---- Window events.
    void Event_Activated() override;
    bool Event_CancelClosing(bool appQuitting) override;
    void Event_Deactivated() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_MouseEnter() override;
    void Event_Moved() override;
    void Event_Opening();

private:
    void CreateControls();

    std::array<QLabel*, 4> mUnitLabels {};
};

namespace Module1 {
// The one mouse-position window; the preferences reader makes it at start-up.
inline vk::Ref<WMousePosition> Palette_MousePosition;
} // namespace Module1
