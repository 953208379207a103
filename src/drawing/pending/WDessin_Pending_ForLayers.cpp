// PENDING: stand-in bodies of drawing-window members that the layer, group and creation commands
// call and whose own subsystems are not built yet. Each does what those commands need of it and
// names its owner; the owners replace them.

#include "drawing/WDessin.h"

#include "app/translation/Translation.h"
#include "app/Vorkanda.h"
#include "app/menus/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "model/layers/Layer.h"
#include "model/object/Objet_Dessin.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/undo/Undo_Data.h"
#include "palettes/edit/Edit_Palette.h"
#include "palettes/tools/Tools_Palette.h"
#include "platform/graphics/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Ui.h"

#include <QMenu>

#include <type_traits>

