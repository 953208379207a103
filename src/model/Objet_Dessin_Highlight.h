#pragma once

// The look every kind's highlight shares: a band of palette colour 3 (pure green) at alpha 127,
// wider than the object's stroke. Objet_Dessin::Highlight_Polygon lays it along a list of
// points; kinds that build their band themselves (line, arc, texture area) use these two.

namespace vk {
class Graphics;
}

// Sets the drawing colour to the highlight colour: the palette's colour 3 with alpha 127.
void Pose_Couleur_Highlight(vk::Graphics& g);

// Width of the band in screen units for a stroke of `width` drawing units: w = width (times the
// zoom when widths follow it), at least 1; then w + 4 below 4, 2w below 30, 1.5w from 30 on.
double Largeur_Bande_Highlight(double width, double zoom, bool zoomLineWidth);
