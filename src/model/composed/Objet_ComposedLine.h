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
// A reader that takes only the leading number of each line reads a plain segment.
//
// PENDING: the composed lines are built with their own palette and editor; until then the line
// is drawn, picked and edited as the segment it derives from, and its type code is a line's.
// Laying the model out along the line (Calcule_Pieces) and the palettes come with them.

#include "model/segments/Objet_Line.h"

class WDessin;

class Objet_ComposedLine : public Objet_Line {
public:
    // The model objects, one option code each, the length along which the model is laid once and
    // the width the model is drawn to.
    vk::Array<vk::Ref<Objet_Dessin>> listObjects;
    vk::Array<int64_t> optionObjects;
    double baseLength = 0.0;
    double largDrawnCL = 0.0;
    // The pieces of the latest layout: one copy of a model object for each of its places along
    // the line, in drawing coordinates, on the line's layer and at its scale, not selected. Empty
    // until the line is laid out; never copied, written or kept in undo.
    vk::Array<vk::Ref<Objet_Dessin>> drawnObjects;

    // With nil the object keeps its defaults and an empty model. With a composed line it makes
    // the line copy, then takes the base length, the drawn width and a copy of each model object
    // (copy by kind) with its option code: the copy never shares a model object with its source.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;

    // PENDING: lays the model out along the line into drawnObjects, as drawing the line does;
    // a line whose base length is not positive keeps the pieces it had. Until composed lines
    // are drawn, the stand-in leaves drawnObjects as it is.
    void Calcule_Pieces();

    // Writes the record above. A model object whose record cannot be had raises: the file
    // writer then keeps the earlier file rather than a composed line without its model.
    void Fichier_Texte2(vk::LineWriter& stream) override;
    // The line's undo values (dash and heads included) under type code 15, then baseLength,
    // largDrawnCL, n, the model objects' own undo records, the n options and the common part.
    void WriteUndo(const vk::Ref<Undo_Data>& data) override;

    // From the record's last line (the layer, then the options): appends `count` options, a
    // missing field reading 0, and sets the base length and the drawn width.
    void Extract_Options_From(const QString& line, int64_t count, double base, double drawnWidth);
    // Reads `count` model records from the model text with the window's record reader (the
    // file's angle factor and version), and moves the objects read out of the window's list into
    // the model. A record that fails is reported by the reader; the others are kept.
    void Extract_Objects_From(
        const QString& text, int64_t count, WDessin& window, double factor, double version);
};
