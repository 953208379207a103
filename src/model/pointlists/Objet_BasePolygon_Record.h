#pragma once

// The records shared by the point-list kinds that store their points as the polygon does (the
// polygon, the spline and the Bezier path): the drawing-file record and the undo values, each
// over the point arrays the kind records.
//
// Drawing-file record, one value per line:
//   the type line; Ep_Trait; Ech_Obj; line colour; fill colour; fill line; the last index n;
//   X0; Y0; ... Xn; Yn; dash (1 or 5 lines); group and lock (1 or 2); arrow heads (always the
//   one-line form); Num_Layer.
//
// Undo values, by column:
//   Integer: the type code, CLine, TrLine, CFond, TrFond, n, start head (0 or its values), end
//            head
//   Double:  Ep_Trait, Ech_Obj, the n + 1 pairs X(i), Y(i), the heads' values
//   Boolean: isRempli, dashed, the heads' values
//   String:  the dash pattern's text when dashed
// then the common part of Objet_Dessin::WriteUndo. The heads keep their full precision.
//
// Source: Objet_BasePolygon_Record.cpp.

#include "model/pointlists/Objet_BasePolygon.h"
#include "model/records/Module1_RecordLines.h"
#include "platform/base/Array.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The drawing-file record of `object`, its points X / Y and its first line `typeLine`, whole:
// a failure gives no line at all.
Module1::Bloc_Lignes Lignes_Liste_Points(Objet_BasePolygon& object, const Module1::Valeur_Ligne& typeLine,
    const vk::Array<double>& X, const vk::Array<double>& Y);

// The undo values of `object`, its points X / Y, under type code `code`, the common part
// included. No handler.
void Ajoute_Undo_Liste_Points(Objet_BasePolygon& object, int64_t code, const vk::Array<double>& X,
    const vk::Array<double>& Y, const vk::Ref<Undo_Data>& data);
