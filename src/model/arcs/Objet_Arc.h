#pragma once

// The arc: an arc of a circle or of an axis-parallel ellipse, given by its centre, a radius
// along x, a radius along y, a start angle and a signed sweep. A whole circle or ellipse is an
// arc whose sweep is a full turn. It may carry an arrow head at either end; filled, hatched or
// textured, its surface is the sector (the pie slice) between the curve and the centre.
//
// Geometry. LPointsX and LPointsY always hold exactly three elements, which are not points:
//   LPointsX(0), LPointsY(0)  the centre
//   LPointsX(1)               the radius along x
//   LPointsY(1)               the start angle, degrees
//   LPointsX(2)               the sweep, signed, degrees
//   LPointsY(2)               the radius along y
// Angles are directions seen from the centre (polar angles), growing from +x towards +y, that
// is clockwise on screen; the end angle is start + sweep. On an ellipse the point in direction
// θ is the point of eccentric angle Geometrie::Angle_equi_ellipse(θ) (in radians). Min_Max
// folds the start angle and the sweep by whole turns into -360.01 .. 360.01.
//
// Moving an arc is the base Deplace, which moves element 0 only (the centre).
//
// Handles: 1 the start point, 2 the end point, 3 the middle (the ellipse point at the mean of
// the two eccentric angles). For the arc HandleX() holds the handle number, HandleY() stays -1.
//
// Creation: std::make_shared<Objet_Arc>(), Constructor(nullptr) or Constructor(source); a new
// arc from nothing keeps the base's two-element arrays until its creator sizes them to three.

#include "model/object/Objet_Dessin.h"

#include <cstdint>
#include <memory>

class TLine;

class Objet_Arc : public Objet_Dessin {
public:
    // Three defining points: the centre, the radii, the start and the sweep.
    static constexpr size_t Points_Prevus = 3;
    Objet_Arc()
        : Objet_Dessin(Points_Prevus)
    {
    }

    // Sense memory of the end and start handle drags: 0 until one has been dragged, then 1 or
    // -1. Kept only in memory: neither the drawing file nor the undo record holds it. One byte,
    // first, so that it takes the room the common fields leave free at their end.
    int8_t Option1 = 0;

    // The arc's own arrow heads at its start and at its end (nil: no head). AArrow gives them
    // copies of other heads' values; Pose_Fleches hands the arc heads made for it.
    const vk::SlimRef<TArrow>& FlecheD() const { return mFleches ? mFleches->debut : Sans_Tete(); }
    const vk::SlimRef<TArrow>& FlecheF() const { return mFleches ? mFleches->fin : Sans_Tete(); }
    // Takes `start` and `end` themselves as the heads (nil: none at that end).
    void Pose_Fleches(const vk::Ref<TArrow>& start, const vk::Ref<TArrow>& end);
    // The start head becomes the end head and the other way round.
    void Echange_Fleches();

    // ---- Overrides of Objet_Dessin, in the base's order.

    // Copies the values of `arrow` into the arc's own start and/or end head; nil or a head of
    // type 0 removes that head.
    void AArrow(const vk::Ref<TArrow>& arrow, bool atStart, bool atEnd) override;
    void Affiche_Attributs() override;
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // Snaps the cursor point (Geometrie::X_Curseur, Y_Curseur) to the centre.
    bool Center_Near(double limit) override;
    // Centre box, then the band around the curve within the angular range (0.02 rad beyond
    // either end), then the sector of a filled or patterned arc.
    bool Clic_On(double x, double y, double tolerance) override;
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // Copies the common part, then Option1, the sweep, the y radius and both arrow heads of an
    // arc source.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // Snaps the cursor point to the start point, else the end point; an end whose handle is
    // being dragged is not offered.
    bool Extremite_Near(double limit) override;
    // Writes the arc's drawing-file record (15 to 25 lines).
    void Fichier_Texte2(vk::LineWriter& stream) override;
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The two radii differ by less than 1e-4.
    bool is_Circle() override;
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // Length of the curve.
    double Longueur_Objet(double factor) override;
    // No size also when the curve has no length (a sweep or a radius of 0): filled or patterned,
    // its bounds hold the centre, but it draws nothing.
    bool Taille_Nulle() override;
    // Folds the angles and recomputes the bounds (with the centre when filled or patterned).
    void Min_Max() override;
    void MirrorH(double x) override;
    void MirrorV(double y) override;
    // Rubber band of the three arc tools while an arc is drawn out, otherwise the drag of the
    // grabbed handle.
    void Modifie(double x, double y) override;
    // Modifie with the cursor held to the nearest constraint direction from Geometrie::X_Inter1,
    // Y_Inter1.
    void Modifie_Contraint(double x, double y) override;
    // Length of the sector's outline (the curve alone for a whole turn).
    double Perimetre_Objet(double factor) override;
    int64_t Return_type() override;
    // Turns the centre about (cx, cy) and adds the angle to the start; the ellipse stays
    // axis-parallel.
    void Rotate(double cx, double cy, double angle) override;
    // Scales centre and radii about the origin; the angles stay.
    void Scale(double factorX, double factorY, bool scaleTextSizes, bool scaleArrows) override;
    // Area of the sector.
    double Surface_Objet(double factor) override;
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    QString Return_Name() override;
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;
    // The drawing-file record as one text.
    QString Return_As_String() override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // ---- The arc's own operations.

    // The start point (Pt1) and the end point (Pt2) under the view, in screen coordinates.
    virtual vk::Ref<TLine> Extremite_Arc(int64_t dx, int64_t dy, double zoom);
    // Turns the hatch or texture into the segments that cover the sector, kept in mObj_Texture.
    virtual void Calcul_Texture();

    // Draws the two arrow heads at the points that Extremite_Arc gives.
    void Draw_Arrow_Arc(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth);

    // ---- Named access to the six geometric values.

    double Centre_X() const { return LPointsX(0); }
    double Centre_Y() const { return LPointsY(0); }
    double Rayon_X() const { return LPointsX(1); }
    double Rayon_Y() const { return LPointsY(2); }
    double Angle_Depart() const { return LPointsY(1); }
    double Balayage() const { return LPointsX(2); }

    // The eccentric angle (radians) of the ellipse point in the polar direction `degrees`;
    // the direction itself in radians on a circle, when the radii differ by less than
    // `circleTolerance`.
    double Parametre_Angle(double degrees, double circleTolerance = Tolerance_Cercle) const;
    // The ellipse point at eccentric angle t.
    QPointF Point_Parametre(double t) const;
    // Position of handle 1 (start), 2 (end) or 3 (middle), in drawing units.
    QPointF Position_Poignee(int64_t handle) const;

    // Radii closer than this are a circle for the bounds, the measures, the flattening and the
    // handles.
    static constexpr double Tolerance_Cercle = 0.00001;

private:
    // Most arcs have no head: both lie in a block of their own, made with the first head and
    // freed with the last.
    struct Fleches {
        vk::SlimRef<TArrow> debut;
        vk::SlimRef<TArrow> fin;
    };
    std::unique_ptr<Fleches> mFleches;
    static const vk::SlimRef<TArrow>& Sans_Tete();
    Fleches& Fleches_Ecrites();
    // Frees the block once it holds no head.
    void Range_Fleches();

    // The shape (radii, folded start and sweep) from which Calcule_Bornes last found the bounds,
    // kept as a 64-bit digest of the four values' bits, and the extreme offsets from the centre
    // of the curve's points: min x, min y, max x, max y. The bounds of that shape at any centre
    // follow from them without walking the curve again, so moving or copying an arc costs no
    // trigonometry. A digest of zero: no shape is kept.
    struct Bornes_Retenues {
        uint64_t forme = 0;
        double ecarts[4] = {};
    };
    Bornes_Retenues mBornes;
    // The digest of a shape; never zero. Two shapes that differ share one by a chance of about
    // one in 2^64.
    static uint64_t Empreinte_Forme(const double (&forme)[4]);
    // The bounds from the kept offsets, when they are those the curve would give to the bit;
    // false when the curve must be walked. Each of these takes the arc's shape (radii, folded
    // start and sweep) and its digest, found once by Min_Max.
    bool Bornes_Par_Ecarts(const double (&forme)[4], uint64_t empreinte);
    // Takes the offsets that the walk of another arc of the very same shape found, when they are
    // still among the few shapes seen last: false when they are not.
    bool Ecarts_D_Une_Forme_Vue(const double (&forme)[4], uint64_t empreinte);
    // The bounds from the ellipse's points over the folded range.
    void Calcule_Bornes(const double (&forme)[4], uint64_t empreinte);
};
