#pragma once

// Files that ship with the program, and the codes of the drawing's line-cap and line-join
// settings, module Module1.

#include "platform/files/FileRef.h"
#include "platform/graphics/Graphics.h"

#include <QString>

#include <cstdint>

namespace Module1 {

// Name of the folder of resources inside the program's folder.
inline constexpr char Dossier_Ressources[] = "Zelvimo Resources";

// The file `name` (a bare file name: the colour profiles the PDF writer asks for) shipped with
// the program: looked for in the program's folder, then in its resources folder. Nil when it is
// in neither. Only these two folders are searched, never the folders above the program, where
// anyone able to write there could have left a file of that name for the program to load.
vk::FileRef Get_Resource_File(const QString& name);
// The same for a program installed in `programFolder`.
vk::FileRef Get_Resource_File(const QString& name, const vk::FileRef& programFolder);

// Line-cap code for the drawing's cap setting: 1 → 0 butt, 2 → 1 round, anything else → 2 square.
int64_t Code_LineCap(int64_t setting);
// Line-join code for the drawing's join setting: 1 → 1 bevel, 2 → 0 miter, anything else → 2
// round.
int64_t Code_LineJoin(int64_t setting);

// The graphics context's cap and join for those codes. The context numbers its joins in another
// order (round before bevel), so a code is never cast to the context's type.
vk::Graphics::LineCapTypes LineCap_Type(int64_t code);
vk::Graphics::LineJoinTypes LineJoin_Type(int64_t code);

} // namespace Module1
