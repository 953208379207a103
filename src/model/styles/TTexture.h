#pragma once

// A texture: a rectangular tile of straight pattern lines, repeated side by side in steps of
// PasdeduplicationX and row by row in steps of PasdeduplicationY to fill a closed shape. The
// pattern lines are in tile coordinates (relative to the tile's origin corner), drawing units at
// scale 1, and may reach outside the tile.
//
// Two records carry the same values in the same order: the last index of TabLines (-1 when
// there is none), the two steps, then Pt1X, Pt1Y, Pt2X, Pt2Y of each pattern line. The stream
// record (Fichier_Texte) writes them one per line, the line record (Fichier_Texte_OneLine) joins
// them with tabs.
//
// A texture of the application's table may be held by several drawing objects at once: they
// share it, so refilling an entry in place changes them all.

#include "platform/base/Array.h"

#include <QString>

namespace vk {
class LineWriter;
}

// One straight segment: a pattern line of a texture, and the segment type of the hatch and
// texture generators and other geometry code.
class TLine {
public:
    TLine() = default;
    TLine(double x1, double y1, double x2, double y2) { Affecte(x1, y1, x2, y2); }

    double Pt1X = 0.0;
    double Pt1Y = 0.0;
    double Pt2X = 0.0;
    double Pt2Y = 0.0;

    void Affecte(double x1, double y1, double x2, double y2)
    {
        Pt1X = x1;
        Pt1Y = y1;
        Pt2X = x2;
        Pt2Y = y2;
    }
};

class TTexture {
public:
    // Runs Constructor.
    TTexture();

    // The tile's width and height: the steps of the repetition.
    double PasdeduplicationX = 0.0;
    double PasdeduplicationY = 0.0;
    // The pattern lines, in the order they were added.
    vk::Array<TLine> TabLines;

    // Removes every pattern line; the steps are kept.
    void Constructor();
    // Writes the stream record, one value per line.
    void Fichier_Texte(vk::LineWriter& stream);
    // Appends a pattern line after the last one.
    void New_Line(double x1, double y1, double x2, double y2);
    // The line record: the same values joined by tabs, no line end; empty after a failure.
    QString Fichier_Texte_OneLine();
};
