#pragma once

// The fill line of the object records of filled shapes (arcs, box shapes, polygons, splines,
// Bezier curves): the fill flag "1" or "0"; with a hatch or a texture it goes on, each field
// after a tab, with the pattern's line width ep_Hatch, its scale textureScale, and "1" and the
// hatch's record or "2" and the texture's one-line record. A hatch wins over a texture.
// Neither routine has a handler: an error reaches the calling record writer or reader.

#include <QByteArrayView>
#include <QString>

#include <memory>

class Objet_Dessin;
class THachure;
class TTexture;

namespace Module1 {

class Bloc_Lignes;

// The fill line, followed by the line end, appended to a record's lines / the same line as a
// text.
Bloc_Lignes& Lignes_Remplissage(Bloc_Lignes& lines, const Objet_Dessin& shape);
QString Ligne_Remplissage(const Objet_Dessin& shape);

// Reads a fill line into the five fill values; every output is written. A line of five fields
// or fewer is only the fill flag (filled when the whole line is "1"), with no pattern, width
// 0.25 and scale 1. A longer line gives the flag, width and scale from fields 1 to 3, then:
// - field 4 "1": a hatch from fields 5 to 10 when the line has exactly ten fields, none
//   otherwise; six zeros are no hatch, as when they are set on an object;
// - anything else: a texture, its last index from field 5 (cut toward zero), its steps from
//   fields 6 and 7 and one pattern line per complete group of four fields that the last index
//   announces; a group the line does not hold in full is skipped.
// The hatch or texture is new, owned by the caller alone.
void Lit_Ligne_Remplissage(const QString& line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale);
// The same line as the file holds it (UTF-8).
void Lit_Ligne_Remplissage(QByteArrayView line, bool& filled, std::shared_ptr<THachure>& hatch,
    std::shared_ptr<TTexture>& texture, double& hatchWidth, double& scale);

} // namespace Module1
