#pragma once

// A composed line: a line along which a model made of other drawing objects is repeated.
//
// PENDING: the composed lines are built with their own palette and editor; until then the class
// holds its model and copies it, which is what creating a composed line needs. Drawing along
// the line, its records, palettes and decomposition come with it; meanwhile it behaves as the
// line it derives from (its type code, record and undo values are a line's, so that nothing
// written meanwhile holds a record that a reader could not take back).

#include "model/segments/Objet_Line.h"

class Objet_ComposedLine : public Objet_Line {
public:
    // The model objects, one option code each, and the length along which the model is laid once.
    vk::Array<vk::Ref<Objet_Dessin>> listObjects;
    vk::Array<int64_t> optionObjects;
    double baseLength = 0.0;

    // With nil the object keeps its defaults and an empty model. With a composed line it makes
    // the line copy, then takes the base length and a copy of each model object (copy by kind)
    // with its option code: the copy never shares a model object with its source.
    void Constructor(const vk::Ref<Objet_Dessin>& source) override;
};
