#pragma once

// The rotated box: the common base of the rectangle, the rounded rectangle, the oval, the
// picture and the text. A box is the axis-aligned rectangle spanned by two opposite corners,
// turned by `angle` degrees about its centre.
//
// Geometry:
//   LPointsX(0), LPointsY(0)  (X0, Y0), the first corner of the unturned box
//   LPointsX(1), LPointsY(1)  (X1, Y1), the opposite corner; after Min_Max X0 <= X1, Y0 <= Y1
//   angle                     degrees, positive from +x towards +y (clockwise on screen)
// In the box's own frame (x axis along `angle`) the corners are, in this fixed order:
//   0 (-W/2, -H/2), 1 (+W/2, -H/2), 2 (+W/2, +H/2), 3 (-W/2, +H/2)
// with W = |X1 - X0| and H = |Y1 - Y0|; unturned they are top-left, top-right, bottom-right,
// bottom-left. LocalPointsX() / LocalPointsY() give them in drawing units, corner 0 repeated at
// index 4 so that they close an outline, as the last Calcul_Sommets (run by Min_Max) found them:
// none before the first, and valid until the geometry changes again. Only a turned box keeps
// them; an unturned box's corners are its bounds, which that Min_Max took from them, so they
// are read from the bounds, to the bit what a kept copy would hold.
//
// Turned or not: a box is unturned only when `angle` is exactly 0. A mirrored unturned box gets
// 360, which is the same shape but counts as turned: the handle numbering and Min_Max's handle
// relabelling go by that exact test.
//
// Handles (isModif, HandleX(), HandleY()):
//   unturned  HandleX(), HandleY() in {0, 1}: the corner (X[HandleX()], Y[HandleY()])
//   turned    HandleX() in 0..3, HandleY() -1: corner HandleX()
//   (2, 2)    the rounded rectangle's corner-diameter handle, at any angle
//   (-1, -1)  none
//
// Every change of the defining points or of the angle ends with the virtual Min_Max. A locked
// box beeps and stays as it is under Rotate, MirrorH, MirrorV, Modifie and Modifie_Contraint.
//
// The class is a base: the drawing kinds derive from it and bring their own drawing, records
// and type code (Return_type answers 0 here).

#include "model/object/Objet_Dessin.h"

#include <QPointF>

#include <cmath>

class Objet_4Poignees : public Objet_Dessin {
public:
    // Two defining points: the corners of the unturned box.
    static constexpr size_t Points_Prevus = 2;
    Objet_4Poignees()
        : Objet_Dessin(Points_Prevus)
    {
    }

    // ---- Fields, in their declaration order.

private:
    // What the last Calcul_Sommets found: no corners yet, an unturned box (its corners are its
    // bounds) or a turned one (its corners kept in mTourneX and its partner). One byte, first, so
    // that it takes the room the common fields leave free at their end.
    enum class Sommets_Calcules : uint8_t { Aucun, Droits, Tournes };
    Sommets_Calcules mSommets = Sommets_Calcules::Aucun;

public:
    // Rotation about the centre, degrees; 0 for a new box. Min_Max folds it into [-360, 360].
    double angle = 0.0;

private:
    // The x of the four corners and corner 0 again of a turned box, drawing units; no storage
    // otherwise. Their y is the other array of its pair (mTourneX.Partner()): one handle keeps
    // both, which saves a block size on every box.
    vk::Array<double> mTourneX;

public:
    // ---- Overrides of Objet_Dessin, in the base's order.

    // Attributes palette: the common style, then the box's hatch or texture swatch.
    void Affiche_Attributs() override;
    // Edit palette: corners or centre, size, angle, perimeter, area (and circle values of an
    // oval); returns Ech_Obj, 0 after an error.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // The first of the four corner handles within the square of half side `tolerance` around
    // the click; records it in the handle record, which is cleared first on every call.
    bool Clic_On_Poignees(double x, double y, double tolerance) override;
    // Copies the common part and, from a box, the angle; the corner cache waits for Min_Max.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
    // The four corner handles (and a rounded rectangle's corner-diameter handle), turned with
    // the box; one handle for a box of at most 3 pixels. Marks the box selected.
    void Dessine_Poignees(vk::Graphics& g, int64_t dx, int64_t dy, double zoom) override;
    // Snaps the cursor point (Geometrie::X_Curseur, Y_Curseur) onto the first corner within the
    // squared radius `limit`, skipping the corner being dragged; sets Module1::Attir_Distance.
    bool Extremite_Near(double limit) override;
    // The highlight band along the outline; a text's band has a fixed width of 2.
    void Highlight(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // Takes the values typed in the edit palette back into the box (no Min_Max: the caller's).
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    // Orders the defining points (OrderPoints), rebuilds the corners and the bounding box,
    // and folds the angle into [-360, 360].
    void Min_Max() override;
    // Orders the defining points, X0 <= X1 and Y0 <= Y1, relabelling the held handle of an
    // unturned box; nothing else (the corners and the bounds wait for Min_Max).
    void OrderPoints();
    // Mirror about the vertical line X = x / the horizontal line Y = y; the angle becomes
    // 360 - angle.
    void MirrorH(double x) override;
    void MirrorV(double y) override;
    // Drags the held handle to (x, y); also shapes a box that a tool is drawing out.
    void Modifie(double x, double y) override;
    // The same drag, squaring the box.
    void Modifie_Contraint(double x, double y) override;
    // Turns the centre about (cx, cy) by `angle` radians and adds that angle to the box's.
    void Rotate(double cx, double cy, double angle) override;

    using Objet_Dessin::Dessine;
    using Objet_Dessin::Dessine_inPDF;

    // ---- The box's own operations.

    // Sets the fill / stroke colour index; nothing else (no custom colour, no lock test).
    virtual void ACFond(int64_t colour);
    virtual void ACLine(int64_t colour);
    // Finds the corners from the defining points and the angle; Min_Max then takes the bounds
    // from them.
    virtual void Calcul_Sommets();

    // ---- Reading the box.

    // Whether the box counts as turned: any angle but exactly 0 (360 included).
    bool Est_Tourne() const { return angle != 0.0; }
    // Corner i (0 to 3, 4 repeats 0) as the last Min_Max left it; an index outside 0 to 4, or
    // any index before the first Min_Max, raises vk::OutOfBoundsException.
    QPointF Sommet(int64_t i) const
    {
        if (mSommets == Sommets_Calcules::Tournes)
            return QPointF(mTourneX(i), mTourneX.Partner()(i));
        return Sommet_Droit(i);
    }
    // The x / y coordinates of the corners 0 to 4 as the last Min_Max left them (empty before
    // the first): a turned box's kept arrays, an unturned box's made from its bounds.
    vk::Array<double> LocalPointsX() const { return Coordonnees_Sommets(false); }
    vk::Array<double> LocalPointsY() const { return Coordonnees_Sommets(true); }
    // The closed outline in drawing units: the four corners and the first again (for an
    // unturned box taken from the defining points).
    vk::Array<QPointF> Contour() const;
    // The same five points, into an array of the caller's (a repaint's, which keeps no array).
    void Contour(QPointF (&points)[5]) const;

private:
    // Corner i of an unturned box, from its bounds; checked like an array of the five corners
    // (empty before the first Min_Max).
    QPointF Sommet_Droit(int64_t i) const;
    // LocalPointsX() (y false) or LocalPointsY() (y true).
    vk::Array<double> Coordonnees_Sommets(bool y) const;
};

// The corners of the box spanned by (x0, y0) and (x1, y1) turned by `angleDegres` about its
// centre, in the fixed corner order, corner 0 repeated at index 4; X and Y are emptied and
// refilled in place. Unturned (angle exactly 0) the corners are the defining coordinates
// themselves, without rounding. A turned box of zero width takes the half-diagonal's direction
// as the quarter turn 1.5707963267949.
void Calcul_Sommets_Boite(double x0, double y0, double x1, double y1, double angleDegres,
    vk::Array<double>& X, vk::Array<double>& Y);

// The width W and the height H of the unturned box, |X1 - X0| and |Y1 - Y0|.
inline double BoxWidth(const Objet_4Poignees& box)
{
    return std::abs(box.LPointsX(1) - box.LPointsX(0));
}
inline double BoxHeight(const Objet_4Poignees& box)
{
    return std::abs(box.LPointsY(1) - box.LPointsY(0));
}

// The angle folded by whole turns into [-360, 360] (360 and -360 stay as they are); an angle
// that is not finite stays as it is. Exact: no loop, so a huge angle folds at once.
double Replie_Angle_Boite(double degres);
