#pragma once

// PENDING: the palette windows are built with their own palettes; until then the application
// reaches each palette's window through this table, filled by whoever makes the palette (the
// preferences reader, start-up for the composed-line palette). An empty slot is a palette not
// made yet. When the palette globals hold the windows themselves, this table goes and the
// application uses the globals.

#include "app/application/Vorkanda_PaletteMaking.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstddef>

// The twelve palettes in the order in which deactivation hides them and closing closes them.
enum class Palette_Id : std::size_t {
    Text,
    Attributs,
    MousePosition,
    Layers,
    Attir,
    Outils,
    Edit,
    ScriptTools,
    LittleAttir,
    LittleLayers,
    Library,
    ComposedLines,
};

inline constexpr std::size_t Nb_Palettes = 12;

struct Palettes_Fenetres {
    std::array<QPointer<QWidget>, Nb_Palettes> Fenetres;
    // The layers window is minimised into its compact form.
    bool Layers_Fl_minimize = false;

    QWidget* operator[](Palette_Id id) const { return Fenetres[static_cast<std::size_t>(id)]; }
    void Set(Palette_Id id, QWidget* window) { Fenetres[static_cast<std::size_t>(id)] = window; }
    // Shows or hides the palette (while the program starts, a palette to show waits for the
    // end of start-up: Module1::Montre_Palette); nothing for a palette not made yet.
    void Montre(Palette_Id id, bool visible = true) const
    {
        if (QWidget* window = (*this)[id])
            Module1::Montre_Palette(*window, visible);
    }
};
