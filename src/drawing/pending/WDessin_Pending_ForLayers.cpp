// PENDING: stand-in bodies of drawing-window members that the layer, group and creation commands
// call and whose own subsystems are not built yet. Each does what those commands need of it and
// names its owner; the owners replace them.

#include "drawing/WDessin.h"

#include "app/Translation.h"
#include "app/Vorkanda.h"
#include "app/Vorkanda_MenuBar.h"
#include "common/Module1_Globals.h"
#include "model/Layer.h"
#include "model/Objet_Dessin.h"
#include "model/Objet_Dessin_Clone.h"
#include "model/Undo_Data.h"
#include "palettes/Edit_Palette.h"
#include "palettes/Tools_Palette.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"
#include "platform/Ui.h"

#include <QMenu>

#include <type_traits>

