#pragma once

// The six snap modes of the drawing tools, kept as a test found them and put back after it.

#include "common/Module1_Globals.h"

#include <array>

class SavedSnapModes {
public:
    SavedSnapModes()
        : saved { Module1::Fl_Attir_Grille, Module1::Fl_Attir_Extremite, Module1::Fl_Attir_Centre,
            Module1::Fl_Attir_Intersection, Module1::Fl_Attir_Perpendiculaire, Module1::Fl_Attir_Tangente }
    {
    }

    // No snapping: a press lands where it is, unless a test asks for a snap.
    static void allOff()
    {
        Module1::Fl_Attir_Grille = false;
        Module1::Fl_Attir_Extremite = false;
        Module1::Fl_Attir_Centre = false;
        Module1::Fl_Attir_Intersection = false;
        Module1::Fl_Attir_Perpendiculaire = false;
        Module1::Fl_Attir_Tangente = false;
    }

    void restore() const
    {
        Module1::Fl_Attir_Grille = saved[0];
        Module1::Fl_Attir_Extremite = saved[1];
        Module1::Fl_Attir_Centre = saved[2];
        Module1::Fl_Attir_Intersection = saved[3];
        Module1::Fl_Attir_Perpendiculaire = saved[4];
        Module1::Fl_Attir_Tangente = saved[5];
    }

private:
    std::array<bool, 6> saved;
};
