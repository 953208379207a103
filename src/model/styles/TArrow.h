#pragma once

// An arrow head style: the head drawn at one end of an open shape (segment, arc, point-list
// shapes), the heads of dimension lines and of the text-with-leader tool, and the entries of the
// application's table of ready-made heads.
//
// Kinds (Type): 0 none, 1 oval, 2 open arrow, 3 stroke, 4 rectangle, 5 lozenge, 6 triangle,
// 7 notched arrow; any other value builds and draws nothing. Lengths and Delta are in drawing
// units; the caller that draws a head passes the scale to the target's units. Nothing bounds
// the values: zero, negative and fractional lengths are legal.
//
// A head is never a drawing object of its own: each drawing turns the style into a segment, a
// polygon or an oval at the end point (create_oArrow), draws it Nombre times Delta apart and
// drops it.
//
// One-line text form (Fichier_Texte), used by the preferences and drawing files: seven fields
// joined by tabs: Type, Longueur1, Longueur2, Angle, fl_rempli ("1"/"0"), Nombre, Delta.
//
// Undo form (Enregistre_Undo / Lit_Undo), at full precision:
//   Integer column: Type, Nombre
//   Double column:  Angle, Longueur1, Longueur2, Delta
//   Boolean column: fl_rempli
// The holder writes a lone 0 in the Integer column for a missing head or one of type 0, and
// calls Enregistre_Undo only for a head with a Type; its reader reads that Integer and hands it
// to Lit_Undo as the type.

#include "platform/base/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace vk {
class Graphics;
class PdfKit;
class Picture;
} // namespace vk

class Objet_Dessin;
class Undo_Data;

class TArrow {
public:
    // Runs Constructor: one copy (Nombre 1) of no head (Type 0).
    TArrow();

    // Degrees: for the arrow, triangle and notched arrow the angle of each barb to the axis,
    // for the stroke the angle of the stroke to the axis.
    double Angle = 0.0;
    // Distance between successive copies along the shape, drawing units.
    double Delta = 0.0;
    bool fl_rempli = false;
    double Longueur1 = 0.0;
    double Longueur2 = 0.0;
    // Copies drawn; 0 or less draws none.
    int64_t Nombre = 1;
    int64_t Type = 0;

    // Short form: both lengths from one, one copy, no spacing. A type above 10 is the kind
    // plus 10 for a filled head (12 is a filled arrow; 10 stays 10).
    void Affecte(int64_t type, int64_t length, double angle);
    // Full form: every value as given; the type is stored unchanged.
    void Affecte(int64_t type, int64_t length1, int64_t length2, double angle, bool filled, int64_t number,
        int64_t spacing);
    // Copies the seven values of the source; a nil source gives the values of Constructor.
    void Affecte_avec(const vk::Ref<TArrow>& source);
    void Constructor();

    // The head as a drawing object at (x, y) in target units, pointing along direction
    // (radians, from the end point into the shape), its lengths times scale; nil for a kind
    // that draws nothing.
    vk::Ref<Objet_Dessin> create_oArrow(double x, double y, double lineWidth, double direction, double scale,
        int64_t colourIndex, const QString& hexColour, int64_t opacity);
    // Menu icons: 120 x 40 (DoIcon1) or 140 x 40 (DoIcon2) pixels at twice the resolution, a line
    // with the head at its start, its end or both. Nil after a failure.
    std::shared_ptr<vk::Picture> DoIcon1(bool atStart, bool atEnd);
    std::shared_ptr<vk::Picture> DoIcon2(bool atStart, bool atEnd);
    // Draws the head Nombre times (at most 10000, against a damaged count), copy k lying
    // k * Delta * scale from (x, y) into the shape. A head that points with a tip (open arrow,
    // triangle, notched arrow) ends there with its stroke: however thick the line and whatever
    // g's join, nothing of it reaches past (x, y).
    void Draw_Arrow(vk::Graphics& g, double x, double y, double lineWidth, double direction, double scale,
        int64_t colourIndex, const QString& hexColour, int64_t opacity);
    void Enregistre_Undo(const vk::Ref<Undo_Data>& data);
    QString Fichier_Texte();
    // Reads the undo form back; the type comes from the caller, which has read it already. The
    // three read positions of the Double, Integer and Boolean columns are advanced past the
    // values read. A state that ends inside the head raises, for the reader of the state.
    void Lit_Undo(const vk::Ref<Undo_Data>& data, int64_t type, int64_t& doublePosition,
        int64_t& integerPosition, int64_t& booleanPosition);
    // Multiplies the two lengths and Delta by the factor.
    void ScaleArrow(double factor);
    // Draws the head into the current page of a PDF document, as Draw_Arrow does on screen.
    void Draw_Arrow_inPDF(vk::Graphics& g, vk::PdfKit& pdf, double x, double y, double lineWidth,
        double direction, double scale, int64_t colourIndex, const QString& hexColour, int64_t opacity);

private:
    // Builds the head, brings its stroked tip back onto (x, y), and draws its copies, each with
    // `drawCopy`; a page strokes with the line width as it is, a screen with at least a pixel.
    template <class DrawCopy>
    void drawCopies(vk::Graphics& g, bool page, double x, double y, double lineWidth, double direction,
        double scale, int64_t colourIndex, const QString& hexColour, int64_t opacity, DrawCopy&& drawCopy);
    std::shared_ptr<vk::Picture> doIcon(int64_t width, double first, double second, bool atStart, bool atEnd);
};
