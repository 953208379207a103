#pragma once

// The look every kind's highlight shares: a band of palette colour 3 (pure green) at alpha 127,
// wider than the object's stroke. Objet_Dessin::Highlight_Polygon lays it along a list of
// points; kinds that stroke their band themselves (line, arc, texture area) use the routines
// below, with the ends rounded when the front drawing asks for round pens, inside a saved
// graphics state.

namespace vk {
class Graphics;
}

// Sets the drawing colour to the highlight colour: the palette's colour 3 with alpha 127.
void Pose_Couleur_Highlight(vk::Graphics& g);

// Width of the band in screen units for a stroke of `width` drawing units: w = width (times the
// zoom when widths follow it), at least 1; then w + 4 below 4, 2w below 30, 1.5w from 30 on.
double Largeur_Bande_Highlight(double width, double zoom, bool zoomLineWidth);

// Whether the drawing being drawn (Module1::Dessin_Affiche) draws with rounded line ends
// (fl_RoundPen of its settings). Without a drawing window NilObjectException reaches the caller.
// The drawing window's side defines it (app/module1).
bool Stylo_Rond_Dessin_Courant();

// Sets g up to stroke a band of pen w: the highlight colour, the pen, rounded ends when
// `styloRond` (the drawing's round pens, by default those of the drawing being drawn), square-cut
// otherwise, and no dash. The caller saves the graphics state first (Etat_Graphique_Sauve).
void Prepare_Bande_Highlight(vk::Graphics& g, double w, bool styloRond = Stylo_Rond_Dessin_Courant());

// Saves the graphics state at its making and restores it on every way out.
class Etat_Graphique_Sauve {
public:
    explicit Etat_Graphique_Sauve(vk::Graphics& g);
    ~Etat_Graphique_Sauve();
    Etat_Graphique_Sauve(const Etat_Graphique_Sauve&) = delete;
    Etat_Graphique_Sauve& operator=(const Etat_Graphique_Sauve&) = delete;

private:
    vk::Graphics& mG;
};
