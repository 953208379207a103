#pragma once

// The palettes of a first start laid out beside the drawing area: in columns along the left and
// right edges of the free area, each palette at the size it opens out to, none over another,
// and the drawing windows take what is left between the columns.
//
// Palettes come in the order of their importance. Each goes where it costs the drawing the least
// width: beside the last palette of a column when the column is wide enough, below it when the
// column is tall enough (the column widening to it if it is wider), else in a new column on the
// side that is narrower so far. The drawing keeps at least half the free area's width: a palette
// that finds no place then gets none, and the caller leaves it hidden rather than over the
// drawing or another palette.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace Module1 {

struct Disposition_Palettes {
    // The outer frame's top-left corner of each palette, in the order given; none for a palette
    // that has no place beside a drawing area of the least width.
    QList<std::optional<QPoint>> places;
    // What the columns leave to the drawing windows.
    QRect dessin;
};

// Lays out palettes whose outer frames, opened out, have the sizes `cadres` inside `libre`.
Disposition_Palettes Colonnes_Palettes(const QRect& libre, const QList<QSize>& cadres);

// The top-left corner nearest to `voulue` of a frame of size `cadre` that lies inside `libre`
// and covers none of `prises`; none when there is no such place. A palette left to the Window
// menu takes it, so that it opens beside the others, over the drawing if need be.
std::optional<QPoint> Place_Libre(
    const QRect& libre, const QSize& cadre, const QList<QRect>& prises, const QPoint& voulue);

} // namespace Module1
