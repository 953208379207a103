#pragma once

// A composed line: a line along which a model made of other drawing objects is repeated.
//
// It holds its model (the objects, one option code each, the base length and the drawn width),
// copies it with itself, and keeps all of it through the drawing file and through undo: a
// drawing opened and saved again gives back its composed lines' records byte for byte.
//
// Drawing-file record: a segment's record (type 1, width, scale, colour, points, dash, groups,
// arrow heads, layer) whose lines carry more fields after their first one:
//   "1 15"; width, baseLength, number of model objects n, largDrawnCL; scale, a blank, then the
//   model objects' records end to end with every line end written as "\&&13\"; ...; the layer,
//   then one blank and one option per model object.
// A reader that takes only the leading number of each line reads a plain segment. A composed
// line of the model is written with this same record, its own model's line ends one "&" longer
// ("\&&&13\"), and so on down.
//
// Layout: the model is laid along the line from its first point, one period of baseLength at a
// time, each model object by its option code (0 once, 1 adapted to the length, 2 repeated, 3
// repeated and adapted), spread across the line to the drawn width and turned onto the line's
// direction (Objet_ComposedLine_Layout.cpp). Drawing lays the model out anew every time; the hit
// test, the PDF output and the breakdown lay it out again when the line changed since, so that a
// line never drawn (a page not shown, an export right after a move) gives its pieces too. A
// layout that would make more than Pieces_Maximum pieces (a damaged period) makes none: the line
// is then drawn as its plain segment, and the first such line is logged.
//
// The segment's own stroke is never drawn; the pieces keep their model object's style and take
// the line's scale and layer only.

#include "model/segments/Objet_Line.h"

#include <functional>
#include <vector>

namespace vk {
class LineReader;
}

class Objet_ComposedLine : public Objet_Line {
public:
    // The model objects, one option code each, the length along which the model is laid once and
    // the width the model is drawn to.
    vk::Array<vk::Ref<Objet_Dessin>> listObjects;
    vk::Array<int64_t> optionObjects;
    double baseLength = 0.0;
    // The model's width across the line (greatest Max_y less least Min_y of the model objects);
    // below 0 until CalcLargeurModel works it out. Never written or copied.
    double largModelCL = -1.0;
    // The width across the line at which the pieces are spread; 0 or below: not set (the model's
    // own width is then taken at the first layout).
    double largDrawnCL = -1.0;
    // The model objects with the least Min_y and the greatest Max_y (CalcLargeurModel).
    int64_t indObjMinY = 0;
    int64_t indObjMaxY = 0;
    // The pieces of the latest layout: one copy of a model object for each of its places along
    // the line, in drawing coordinates, on the line's layer and at its scale, not selected. Empty
    // until the line is laid out; never copied, written or kept in undo.
    vk::Array<vk::Ref<Objet_Dessin>> drawnObjects;

    // The most pieces one layout makes.
    static constexpr int64_t Pieces_Maximum = 200000;
    // The most levels of composed lines inside models that a file is read with: a composed line
    // deeper down is read with an empty model, and counted in tooDeepModels, which a
    // reader compares before and after its reading to tell the user.
    static constexpr int64_t Modeles_Imbriques_Maximum = 16;
    static inline int64_t tooDeepModels = 0;

    // With nil the object keeps its defaults and an empty model. With a composed line it makes
    // the line copy, then takes the base length, the drawn width and a copy of each model object
    // (copy by kind) with its option code: the copy never shares a model object with its source.
    // The drawn width goes with the copy, so that a duplicate, a pasted copy or a line moved to
    // another layer looks as its source did; the model's width is worked out again.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;

    // Lays the model out along the line into drawnObjects: placed, spread to the drawn width,
    // turned, on the line's layer and at its scale. A base length that is not positive keeps the
    // pieces of the previous layout; an empty model, or one that would give more than
    // Pieces_Maximum pieces, gives none.
    void Calcule_Pieces();
    // Lays the model out again only when the line, its model settings or its layer and scale
    // changed since the last layout (or there was none).
    void Pieces_A_Jour();
    // Sets largModelCL, indObjMinY, indObjMaxY and, when it is not set, largDrawnCL; returns the
    // greatest distance of the model from its axis. An empty model is 0 wide.
    double CalcLargeurModel();
    // The last layout was refused for its size: the line is drawn as its plain segment.
    bool Drawn_As_Segment() const { return mTrop_De_Pieces; }

    // ---- Overrides of the segment, in the base's order.

    // The segment's values, then the kind "Comp. line" and the drawn width "w =" in the unit.
    double Affiche_Donnees(double unit, int64_t angleUnit, int64_t decimals, double originX, double originY,
        bool invertedY) override;
    // On the segment, or on any piece of the layout.
    bool Clic_On(double x, double y, double tolerance) override;
    // The pieces, then the handles of the segment when selected; nothing at all while the base
    // length is not positive.
    void Dessine(vk::Graphics& g, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The segment's fields, then the drawn width typed in EditField10 (a length in the unit).
    void Lit_Data_EditPalet(double lengthFactor, double unitFactor, double originX, double originY,
        bool invertedY, double unit) override;
    double Longueur_Objet(double factor) override;
    int64_t Return_type() override;
    // The pieces of the layout, each as it draws itself into a PDF page.
    void Dessine_inPDF(
        vk::Graphics& g, vk::PdfKit& pdf, int64_t dx, int64_t dy, double zoom, bool zoomLineWidth) override;
    // The localised kind name ("Composite Lines").
    QString Return_Name() override;

    using Objet_Line::Dessine;
    using Objet_Line::Dessine_inPDF;

    // Writes the record above. A model object whose record cannot be had raises: the file
    // writer then keeps the earlier file rather than a composed line without its model.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The same record as one text: what a composed line inside another one's model is written
    // as, so that it comes back whole, model and options included. Empty when it cannot be had.
    QString Return_As_String() override;
    // The line's undo values (dash and heads included) under type code 15, then baseLength,
    // largDrawnCL, n, the model objects' own undo records, the n options and the common part.
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;

    // From the record's last line (the layer, then the options): appends `count` options, a
    // missing field reading 0, and sets the base length and the drawn width.
    void Extract_Options_From(const QString& line, int64_t count, double base, double drawnWidth);
    // How the model's records are read: up to `count` records of `models`, stopping at its end,
    // by the drawing's record reader (with the file's angle factor and version); gives back the
    // objects they made, in order, each copied out of the drawing, which keeps none of them.
    using ModelReader
        = std::function<vk::Array<vk::Ref<Objet_Dessin>>(vk::LineReader& models, int64_t count)>;
    // Reads `count` model records from the model text with `read`, into the model. A damaged
    // record raises vk::IOException, the file's damage, which its reader tells. Composed lines
    // of the model come back whole, models included, to Modeles_Imbriques_Maximum levels.
    void Extract_Objects_From(const QString& text, int64_t count, const ModelReader& read);

private:
    // The lines of the drawing-file record.
    QStringList Lignes_Composees();
    // What the last layout was made from; Pieces_A_Jour compares it with the line as it is.
    struct Cle_Disposition {
        bool faite = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, base = 0, drawn = 0, echelle = 0;
        int64_t layer = 0;
        std::vector<int64_t> options;
        std::vector<const Objet_Dessin*> model;
        bool operator==(const Cle_Disposition&) const = default;
    };
    Cle_Disposition Cle_Actuelle() const;
    Cle_Disposition mCle;
    // The layout was refused for its size: drawn as the plain segment.
    bool mTrop_De_Pieces = false;
};
