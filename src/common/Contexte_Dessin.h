#pragma once

// What the drawing kinds, the geometry and the number entry read of the front drawing window,
// handed to them as a value so that they do not reach the window: its zoom and snap distance, the
// scale, the fraction denominator and the angle unit of its settings, the gesture in progress, the
// tool chosen and the regular-polygon tool's settings. The routines that read it take it as their
// last argument, the front window's by default.

#include <cstdint>

struct Contexte_Dessin {
    bool ouvert = false; // made from an open drawing window; the fields below are then its own
    bool reglages = false; // the window has its settings (echelle, fracDenominator)
    double coefZoom = 0.0; // canvas points per drawing unit
    double accrocheCarre = 0.0; // the snap distance, squared, in drawing units
    double echelle = 0.0; // the drawing's scale
    int64_t fracDenominator = 0; // the fractions of an inch that lengths are written in
    int64_t uniteAngle = 0; // the unit angles are shown in: 1 radians, 3 grades, otherwise degrees
    bool outils = false; // the tools palette is there (outilChoisi)
    int64_t outilChoisi = 0; // the tool chosen in the tools palette (Module1_ToolNumbers.h)
    int64_t objetDrag = -1; // the object the gesture creates, drags or edits; 0 the frame, -1 none
    bool fl_Create = false; // the gesture's object is still being drawn out
    int64_t regPoly_modeDrawing = 0; // the regular-polygon tool: how the pointer sizes it
    double regPoly_XValue = 0.0; // its fixed size, drawing units
    int64_t regPoly_XType = 0; // what the fixed size measures

    // This context, or NilObjectException when it was made without a window (Exige) or without
    // the window's settings (Exige_Reglages): for the readers that need them, as reading the
    // window itself would.
    const Contexte_Dessin& Exige() const;
    const Contexte_Dessin& Exige_Reglages() const;
    // The chosen tool, or NilObjectException without the tools palette, as reading the palette
    // itself would.
    int64_t Outil_Choisi() const;
};

// The context of the front drawing window (Module1::Dessin_Courant); `ouvert` false when no
// drawing window is open. Never raises.
Contexte_Dessin Contexte_Dessin_Courant();
