#pragma once

// PENDING: a stand-in for the composed-line style, until the composed lines themselves are built
// (drawing along a line, records, the styles palette and its editor). It holds what a style is
// made of: the model's objects, measured from the model's origin, the option code of each, and
// the length of the model's base line. The class itself replaces this header.

#include "platform/Array.h"
#include "platform/Ref.h"

#include <cstdint>

class Objet_Dessin;

class Objet_ComposedLine {
public:
    vk::Array<vk::Ref<Objet_Dessin>> listObjects;
    vk::Array<int64_t> optionObjects;
    double baseLength = 0.0;
};
