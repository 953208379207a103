#pragma once

// A filled shape written as an associative pair: a solid HATCH whose one boundary path names its
// source object (group 330 after the path's count 97), and that object, a closed polyline, a
// circle, an ellipse, a circular arc or a text. The pair is read as ONE filled object: the outline
// as its entity made it (its geometry, colour, width, dash and layer), filled with the hatch's
// colour, in the outline's place in the list; the hatch's own polygon goes.
//
// Either may come first in the file. The pair folds only when the handle the hatch names is the
// outline's own (group 5) and the path follows the outline: the same vertices for a polyline,
// points on the curve that go round it for a circle or an ellipse, the sector for an arc (its
// curve and its two radii, as a filled arc is filled to its centre), a box round it for a text.
// Anything else stays as it is read: a hatch associated with another kind of object or with a
// path that does not follow its object, or an outline that no hatch names.
//
// Only the entities of the drawing take part; the handles are forgotten at the start and at the
// end of each file read.

#include "dxf/import/entities/DXF_HatchIslands.h"
#include "dxf/import/sections/DXF_GroupPair.h"

#include "platform/base/Ref.h"

#include <QString>

#include <memory>

class Objet_Dessin;

namespace DXF_Module {

// The handle (group 5) of the entity being read in the drawing, as its readers' common groups
// took it (the bytes of its line); empty when it gave none. The entity dispatch empties it
// before each entity.
extern DXF_Line DXF_Entity_Handle;

void DXF_Forget_Hatch_Links();

// A solid hatch made one fill object of its one path, associated with the object whose handle
// is `boundary`.
void DXF_Associated_Hatch(
    const QString& boundary, const vk::Ref<Objet_Dessin>& fill, const DXF_Outline& path);

// An entity of the drawing that may bound an associative hatch made one object.
// `handle` as its line holds it, or as text.
void DXF_Hatch_Boundary(const DXF_Line& handle, const std::shared_ptr<Objet_Dessin>& outline);
void DXF_Hatch_Boundary(const DXF_Line& handle, const vk::Ref<Objet_Dessin>& outline);
void DXF_Hatch_Boundary(const QString& handle, const vk::Ref<Objet_Dessin>& outline);

} // namespace DXF_Module
